// SPDX-License-Identifier: MIT
// Kurvenbild: the picture of the curves window, without the window.
//
// It holds what the picture shows: the inputs of the main window's
// calculation as one selection::Eingaben (year, entry currency, income,
// church tax, progression income, children), the euro mark and the
// comparison year; the curves the core computes from them; and one painting
// routine that serves the screen, the PNG and SVG files and the clipboard.
// The curves are computed again when an input other than the income
// changes, or the income axis; a new income on the same axis moves the
// marker alone.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "selection/kurven.h"
#include "selection/rechnung.h"

class QPainter;

namespace rvest::app {

class Kurvenbild {
public:
    // The curves of one year, in drawing order; a further curve is one more
    // row here and one more field of Kurvenpunkt.
    struct Kurvenart {
        const char* legende;
        calc::Erweitert selection::Kurvenpunkt::*satz;
        QColor farbe;
    };
    static const std::vector<Kurvenart>& Kurvenarten();

    static constexpr int Punktzahl = 1000;  // points per curve over the income axis
    static constexpr int KeinVergleich = -1;

    Kurvenbild();

    // The inputs of the main window's calculation, whole, and the euro mark
    // of its amounts; says whether the picture changed. A new income on the
    // same income axis moves the marker alone; any other input computes the
    // curves again.
    bool setze(const selection::Eingaben& eingaben, const QString& euroZeichen);
    bool setzeVergleichsjahr(int jahrIndex);  // KeinVergleich: none

    int jahr() const { return eingaben_.jahrIndex; }
    int vergleichsjahr() const { return vergleich_; }
    const selection::Eingaben& eingaben() const { return eingaben_; }
    double einkommen() const { return eingaben_.eingabe; }
    const selection::Achse& einkommensachse() const { return einkommensachse_; }
    const selection::Achse& satzachse() const { return satzachse_; }
    const std::vector<selection::Kurvenpunkt>& kurve() const { return kurve_; }
    const std::vector<selection::Kurvenpunkt>& vergleichskurve() const { return vergleichskurve_; }

    // The marker at the income: its figures, and its texts as drawn beside it.
    std::optional<selection::Kurvenpunkt> marke() const { return marke_; }
    QStringList markentexte() const;

    // The year's caption ("2026", "1996+97") and the currency of the amounts.
    static QString Jahrestext(int jahrIndex);
    QString waehrungstext() const;
    // A curve's line in the legend: the whole burden says what it adds.
    QString legendentext(const Kurvenart& art) const;

    // Paints the whole picture into the rectangle.
    void male(QPainter& maler, const QRectF& flaeche) const;

    // The plot area inside the picture, and the income at a point of it;
    // nothing outside the plot.
    static QRectF Zeichenfeld(const QRectF& flaeche);
    std::optional<double> einkommenBei(const QRectF& flaeche, QPointF punkt) const;
    // What the pointer shows at an income: income, marginal and average rates.
    QString zeigertext(double einkommen) const;

private:
    void berechneKurven();
    void berechneMarke();
    QString fuerZehnProzent() const;
    bool betraegeInDm() const;

    selection::Eingaben eingaben_;  // the income is the marker's
    int vergleich_ = KeinVergleich;
    QString euroZeichen_ = QStringLiteral("€");

    selection::Achse einkommensachse_;
    selection::Achse satzachse_;
    std::vector<selection::Kurvenpunkt> kurve_;
    std::vector<selection::Kurvenpunkt> vergleichskurve_;
    std::optional<selection::Kurvenpunkt> marke_;
};

}  // namespace rvest::app
