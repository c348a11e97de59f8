// SPDX-License-Identifier: MIT
// Steuerberechnung: the household's assessment in a window of its own.
//
// On the left every input of the calculation, one row each (the tax year,
// the entry currency, the income, the church tax, the progression income,
// the children, spouse 2's income), each changing the main window's Sitzung through the
// Eingabeweg as the main window's own controls do; on the right the
// computation as a German tax notice lays it out, one column per table (with
// spouse 2's income: spouse 1 alone, spouse 2 alone, the couple jointly), row
// by row from selection/bescheid.h, every number the door's text of an entry
// of the result list with its unit beside it. Nothing here computes, and
// nothing is read back from a control: zeige() draws both sides from the
// Sitzung.
//
// Resizable and laid out, it grows with its font; at the main window's double
// size its font doubles. Ctrl+Shift+C copies it as a German table, the inputs
// first; Escape closes it; its place is kept as the curves window's is
// (app/nebenfenster.h), in the settings file's section [Steuerberechnung].
#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/eingabeweg.h"
#include "app/einstellungen/einstellungen.h"

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;

namespace rvest::selection {
class Sitzung;
}

namespace rvest::app {

class Eingabefeld;

class Steuerberechnung : public QWidget {
    Q_OBJECT

public:
    explicit Steuerberechnung(Eingabeweg eingaben, QWidget* parent = nullptr);
    ~Steuerberechnung() override;

    // Both sides from the Sitzung; doppelt: the main window is at double size.
    void zeige(const rvest::selection::Sitzung& sitzung, bool doppelt);

    // The copy: "Eingabe<TAB>Wert" for every input, a blank line, then the
    // tables' heads and every row shown, each amount with its unit.
    QString alsText() const;

    einstellungen::Kurvenfensterlage lage() const;
    void setzeLage(const einstellungen::Kurvenfensterlage& lage);

signals:
    // Closed by Escape, its close box or Alt+F4, not with the main window.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Per row the caption, and per column (the basic table, the splitting
    // table, spouse 2 alone) the value and its unit.
    struct Bescheidzeile {
        QLabel* beschriftung;
        QLabel* werte[3];
        QLabel* einheiten[3];
    };

    void baueEingaben(QGridLayout* raster, const Eingabeweg& eingaben);
    void baueBescheid(QGridLayout* raster);
    void setzeSchrift(bool doppelt);
    void passeGroesseAn();
    void KopierenClick() const;

    std::vector<std::unique_ptr<Eingabefeld>> eingabefelder_;
    std::vector<QLabel*> eingabeBeschriftungen_;
    std::vector<QString> eingabeTexte_;  // each input's value in words, for the copy
    std::vector<QLabel*> spaltenkoepfe_;
    std::vector<Bescheidzeile> zeilen_;
    QLabel* Bescheidhinweis = nullptr;
    QLabel* Splittingvorteil = nullptr;  // below the rows, with spouse 2's income
    QScrollArea* rollbereich_ = nullptr;
    QBoxLayout* seiten_ = nullptr;    // the inputs beside the computation, or above it
    QHBoxLayout* knoepfe_ = nullptr;  // why there is nothing to show, where there is not
    QFont grundschrift_;
    bool doppelt_ = false;
    bool ehepaar_ = false;         // spouse 2's column shown
    bool groesseGemerkt_ = false;  // placed from the settings, or shown once
};

}  // namespace rvest::app
