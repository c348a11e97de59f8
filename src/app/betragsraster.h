// SPDX-License-Identifier: MIT
// Betragsraster: the grid of a page of amounts, "Gesamt" or "Haushalt". A
// head with the currency of the amounts and the names of both tables, then
// one row for each result: its caption, the basic and the splitting table's
// value, in the tables' colours. The page declares its rows as a table of
// Rasterzeile; a row shows only where its input is given (selection::Gilt),
// and a total stands on the amounts' background, as the taxes of the result
// area do. The grid lays itself out, and so follows double size.
#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

#include "app/ergebnisbindung.h"
#include "calc/ergebnisliste.h"

class QGridLayout;
class QLabel;
class QWidget;

namespace rvest::selection {
struct Eingaben;
}

namespace rvest::app {

// A label of such a page: its object name, its text, the name screen readers
// hear, vertically centred.
QLabel* Rasterlabel(const char* name, const QString& text, const QString& zugaenglich,
                    Qt::Alignment ausrichtung = Qt::AlignLeft);

// One value of a row: its label's object name, the key of the result it
// shows where it is an entry of the result list (the page sets the others),
// and the page's member that keeps the label where the page sets it.
struct Rasterwert {
    const char* name;
    const char* ergebnis = nullptr;
    QLabel** ablage = nullptr;
};

struct Rasterzeile {
    const char* name;  // the caption's object name
    const char* text;  // the caption
    Rasterwert grund;
    Rasterwert splitt;
    // shown only where its input is given
    calc::Bedingung bedingung = calc::Bedingung::Immer;
    bool summe = false;             // a total: on the amounts' background
    const char* hinweis = nullptr;  // the values' tooltip
    bool eng = false;               // the caption two percent narrower, to keep to its column
};

class Betragsraster {
public:
    // rand: the grid's left and right margin; abstand: the gap between its
    // columns. Its rows have no gap.
    Betragsraster(QWidget* seite, int rand, int abstand);

    // The page's own controls above the rows.
    QGridLayout* raster() const { return raster_; }

    // The head: the tables' names in row zeile, and the label of the
    // amounts' currency, named vorsilbe + "Waehrung", in the cell given
    // (right-aligned outside the captions' column). kurz: "Grund" and
    // "Splitting", for a page whose columns are narrower than the names;
    // screen readers hear the whole names.
    QLabel* kopf(const char* vorsilbe, int zeile, int waehrungsZeile, int waehrungsSpalte,
                 bool kurz = false);

    // The rows below the head, in their order; then the two tables' columns
    // share the width. fuellend: an empty row below them takes the height
    // left.
    void zeilen(std::initializer_list<Rasterzeile> zeilen, bool fuellend = false);

    // The bound values' texts, and each row shown where its input is given.
    void zeige(const std::vector<std::string>& texte,
               const rvest::selection::Eingaben& eingaben) const;

    const Ergebnisbindung& bindung() const { return bindung_; }
    // The text of a value of the rows, for a copy; none for the grid's
    // other labels.
    std::optional<QString> wert(const QWidget* widget) const;

private:
    struct Zeile {
        calc::Bedingung bedingung;
        QLabel* beschriftung;
        QLabel* werte[2];
    };

    QGridLayout* raster_;
    Ergebnisbindung bindung_;
    std::vector<Zeile> zeilen_;
};

}  // namespace rvest::app
