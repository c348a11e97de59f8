// SPDX-License-Identifier: MIT
// Zahleingabe: the income entry, a line edit that holds a number.
//
// The entry keeps two texts apart. Its own text is what the user typed (or,
// after setValue, the value written plainly); it is shown while the entry has
// the keyboard focus, and every change of it raises geaendert(). Without the
// focus the entry shows its value through its display format (a Zahlformat
// pattern such as ",0.   DM"); switching between the two is no change and
// raises nothing. An empty own text reads as 0.
//
// Typing accepts the digits, "." and "," as decimal separator and a leading
// "-"; any other character is refused with a beep. The button at the right
// end opens a small drop-down calculator whose result can be taken over.
#pragma once

#include <QLineEdit>
#include <QString>
#include <optional>

#include "calc/betragstext.h"
#include "calc/zahlformat.h"

namespace rvest::app {

class Rechner;

// The window reads every amount with the core's one reader, a lone "."
// before three digits as thousands ("80.000" is eighty thousand), as its
// own labels write amounts and as a German letter does.
inline constexpr rvest::calc::EinzelnerPunkt Punkt = rvest::calc::EinzelnerPunkt::Tausender;

// A whole text as an amount, read so: "80.000", "12,5", "50.000,00 €".
// More digits than a double holds read as infinity, which no tax table
// reaches, rather than as 0, whose results would be wrong. None for a
// text that is no amount.
std::optional<double> LeseZahl(const QString& text);

// The separators of the user's regional settings, for the core's formatter.
rvest::calc::Trennzeichen RegionaleTrennzeichen();

class Zahleingabe : public QLineEdit {
    Q_OBJECT

public:
    explicit Zahleingabe(QWidget* parent = nullptr);

    double value() const;
    // Own text := the value with up to two decimals, the regional decimal
    // separator and no grouping; zero gives an empty text.
    void setValue(double wert);
    QString eigenerText() const { return eigenerText_; }
    // Replaces the whole own text as a paste does (the edit's undo takes it
    // back), without raising geaendert(): the caller has the value already.
    // False when the text was the own text already.
    bool ersetzeStill(const QString& text);

    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format);

    // The calculator's button, for whoever wants to press it.
    QAction* rechnerAktion() const { return rechnerAktion_; }

signals:
    void geaendert();
    void zeichenAbgewiesen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void zeige(const QString& text);
    void aktualisiereAnzeige();
    void oeffneRechner();

    QString eigenerText_;
    QString displayFormat_;
    bool eigenerTextSichtbar_ = false;  // from focus in to the next real focus out
    bool still_ = false;                // ersetzeStill is at work
    QAction* rechnerAktion_ = nullptr;
    Rechner* rechner_ = nullptr;
};

}  // namespace rvest::app
