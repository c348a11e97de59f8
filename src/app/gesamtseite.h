// SPDX-License-Identifier: MIT
// GesamtSeite: the pages "Gesamt" and "Haushalt". "Gesamt" is the whole
// burden of both tables: a grid of the tax, the solidarity surcharge, the
// church tax and their total, every amount with two decimals so that each
// column adds up, below the church-tax choice. "Haushalt" holds the
// household's inputs, the progression income and the number of children,
// and what they give: where the progression income is not 0 the special
// rate of each table; with children per table whether the allowances or the
// Kindergeld applied, the Kindergeld of the year, the allowances deducted
// and the burden less the Kindergeld. The taxes, surcharges and totals of
// "Gesamt" follow both inputs. The pages lay themselves out, and so follow
// double size.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/ergebnisbindung.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace rvest::selection {
class Sitzung;
}

namespace rvest::app {

class GesamtSeite {
public:
    // kirchensteuer runs with the percentage the user chose: 0, 8 or 9;
    // progression with the amount typed, in hundredths, whenever the entry
    // holds a readable amount (an empty entry is 0); kinder with the number
    // of children typed or stepped to.
    // seite is the page "Gesamt", haushalt the page "Haushalt".
    GesamtSeite(QWidget* seite, QWidget* haushalt, std::function<void(int)> kirchensteuer,
                std::function<void(std::int64_t)> progression, std::function<void(int)> kinder);

    // The choice, the currency, the amounts and the rules in the hints.
    void zeige(const rvest::selection::Sitzung& sitzung) const;

    const Ergebnisbindung& bindung() const { return bindung_; }
    // The amount a label of the page shows, for a copy; none for the
    // page's other labels.
    std::optional<QString> betrag(const QWidget* widget) const;

    QButtonGroup* KirchensteuerKnoepfe = nullptr;  // its ids the percentages
    QLineEdit* Progressionseinkuenfte = nullptr;
    QSpinBox* Kinder = nullptr;

private:
    Ergebnisbindung bindung_;
    // the amounts that are no entries of the result list or carry a hint
    QLabel* GesamtWaehrung = nullptr;
    QLabel* HaushaltWaehrung = nullptr;
    QLabel* GrundSteuer = nullptr;
    QLabel* SplittSteuer = nullptr;
    QLabel* GrundSoli = nullptr;
    QLabel* SplittSoli = nullptr;
    QLabel* GrundKirche = nullptr;
    QLabel* SplittKirche = nullptr;
    QLabel* SondersatzText = nullptr;  // the special rates' row, shown with the clause
    QLabel* GrundSondersatz = nullptr;
    QLabel* SplittSondersatz = nullptr;
    QLabel* GrundAnsatz = nullptr;  // "Freibeträge" or "Kindergeld"
    QLabel* SplittAnsatz = nullptr;
    QLabel* GrundNachKindergeld = nullptr;
    QLabel* SplittNachKindergeld = nullptr;
    std::vector<QLabel*> kinderZeilen_;  // shown only with children
};

}  // namespace rvest::app
