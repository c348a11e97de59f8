// SPDX-License-Identifier: MIT
// Ergebnisbereich: the collapsed window's face below the entry. The captions
// of both tables, their taxes with the currency beside them, their average
// and marginal rates, the currency button EuBtn and the fold button. It
// draws itself from the Sitzung and from whether the window is unfolded.
//
// Where an input beside the income changes the taxes (an income under the
// progression clause, children), a mark stands at each tax's caption and its tooltip
// says what applies, so that no one reads a tax that does not belong to the
// inputs. Below the taxes, folded too, the line Haushaltszeile names every
// household input in words ("mit Haushalt: 2 Kinder, Kirchensteuer 9 %");
// a click on it opens the assessment's window, as its key does. Without
// such an input the area looks as it always did.
#pragma once

#include <functional>
#include <optional>

#include "app/ergebnisbindung.h"
#include "calc/ergebnisliste.h"

class QLabel;
class QToolButton;
class QWidget;

namespace rvest::selection {
class Sitzung;
}

namespace rvest::app {

class Ergebnisbereich {
public:
    // Builds the controls on the window in their designed order. falten runs
    // on a click of the fold button, euBtn on a click of EuBtn with its new
    // state (down: euro entry).
    // bescheid runs on a click of the household line.
    Ergebnisbereich(QWidget* fenster, std::function<void()> falten, std::function<void(bool)> euBtn,
                    std::function<void()> bescheid);

    void zeige(const rvest::selection::Sitzung& sitzung) const;
    // The fold button's caption; the client's width folded or unfolded.
    void zeigeFalte(bool aufgeklappt) const;
    int breite(bool aufgeklappt) const;
    // The client's height: down to the fold button, or to the household
    // line where it shows.
    int hoehe() const;

    // What lies under the mouse: an amount of a table (its text or its
    // currency), or another label of the area (a caption or a rate).
    std::optional<calc::Tabelle> betragsTabelle(const QWidget* widget) const {
        return bindung_.betragsTabelle(widget);
    }
    bool istBeschriftung(const QWidget* widget) const;

    const Ergebnisbindung& bindung() const { return bindung_; }

    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* EuBtn = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* GrundMarke = nullptr;  // the marks of the taxes, shown while an input applies
    QLabel* SplittMarke = nullptr;
    QLabel* Haushaltszeile = nullptr;  // the household inputs in words, while any is given

private:
    Ergebnisbindung bindung_;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* GrundMitt = nullptr;
    QLabel* GrundGrenz = nullptr;
    QLabel* SplittMitt = nullptr;
    QLabel* SplittGrenz = nullptr;
};

}  // namespace rvest::app
