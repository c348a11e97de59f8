// SPDX-License-Identifier: MIT
// GesamtSeite: the page "Gesamt", the whole burden of both tables. The
// church-tax choice, then a grid of the tax, the solidarity surcharge, the
// church tax and their total, every amount with two decimals so that each
// column adds up. The taxes, surcharges and totals follow the household's
// inputs of the page "Haushalt".
#pragma once

#include <QString>
#include <optional>

#include "app/betragsraster.h"
#include "app/eingabeweg.h"

class QButtonGroup;
class QLabel;
class QWidget;

namespace rvest::selection {
class Sitzung;
}

namespace rvest::app {

class GesamtSeite {
public:
    // The church tax the user chooses goes its way as the Eingaben's field.
    GesamtSeite(QWidget* seite, Eingabeweg eingaben);

    // The choice, the currency, the amounts and the rules in the hints.
    void zeige(const rvest::selection::Sitzung& sitzung) const;

    const Ergebnisbindung& bindung() const { return raster_.bindung(); }
    // The amount a label of the page shows, for a copy; none for the
    // page's other labels.
    std::optional<QString> betrag(const QWidget* widget) const { return raster_.wert(widget); }

    QButtonGroup* KirchensteuerKnoepfe = nullptr;  // its ids the percentages

private:
    Betragsraster raster_;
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
