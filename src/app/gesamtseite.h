// SPDX-License-Identifier: MIT
// GesamtSeite: the page "Gesamt", the whole burden of both tables. A grid of
// the tax, the solidarity surcharge, the church tax and their total, every
// amount with two decimals so that each column adds up, below the
// church-tax choice. The page lays itself out, and so follows double size.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/ergebnisbindung.h"

class QButtonGroup;
class QLabel;
class QWidget;

namespace rvest::selection {
class Sitzung;
}

namespace rvest::app {

class GesamtSeite {
public:
    // kirchensteuer runs with the percentage the user chose: 0, 8 or 9.
    GesamtSeite(QWidget* seite, std::function<void(int)> kirchensteuer);

    // The choice, the currency, the amounts and the rules in the hints.
    void zeige(const rvest::selection::Sitzung& sitzung) const;

    const Ergebnisbindung& bindung() const { return bindung_; }
    // The amount a label of the page shows, for a copy; none for the
    // page's other labels.
    std::optional<QString> betrag(const QWidget* widget) const;

    QButtonGroup* KirchensteuerKnoepfe = nullptr;  // its ids the percentages

private:
    Ergebnisbindung bindung_;
    // the amounts that are no entries of the result list or carry a hint
    QLabel* GesamtWaehrung = nullptr;
    QLabel* GrundSteuer = nullptr;
    QLabel* SplittSteuer = nullptr;
    QLabel* GrundSoli = nullptr;
    QLabel* SplittSoli = nullptr;
    QLabel* GrundKirche = nullptr;
    QLabel* SplittKirche = nullptr;
};

}  // namespace rvest::app
