// SPDX-License-Identifier: MIT
// HaushaltSeite: the page "Haushalt", the household's inputs and what they
// give. The progression income and the number of children; where the
// progression income is not 0 the special rate of each table; with children
// per table for how many of them the allowances apply, the Kindergeld of the
// year, the allowances deducted and the burden less the Kindergeld: each an
// entry of the result list, as every front end shows them.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/betragsraster.h"
#include "app/eingabeweg.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;
class QWidget;

namespace rvest::selection {
class Sitzung;
}

namespace rvest::app {

class HaushaltSeite {
public:
    // The progression income goes its way, in hundredths, whenever its entry
    // holds a readable amount (an empty entry is 0); the number of children
    // whenever it is typed or stepped to.
    // bescheid: the button that opens the assessment's window.
    HaushaltSeite(QWidget* seite, Eingabeweg eingaben, std::function<void()> bescheid);

    // The inputs as the Sitzung holds them, the currency and the results.
    void zeige(const rvest::selection::Sitzung& sitzung) const;

    const Ergebnisbindung& bindung() const { return raster_.bindung(); }
    // The value a label of the page shows, for a copy; none for the page's
    // other labels.
    std::optional<QString> betrag(const QWidget* widget) const { return raster_.wert(widget); }

    QLineEdit* Progressionseinkuenfte = nullptr;
    QSpinBox* Kinder = nullptr;
    QToolButton* BescheidKnopf = nullptr;

private:
    Betragsraster raster_;
    QLabel* HaushaltWaehrung = nullptr;
};

}  // namespace rvest::app
