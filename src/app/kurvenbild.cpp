// SPDX-License-Identifier: MIT
#include "app/kurvenbild.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QTextLayout>
#include <algorithm>

#include "app/gestaltung.h"
#include "app/zahleingabe.h"
#include "calc/ergebnisliste.h"
#include "calc/zahlformat.h"
#include "selection/jahre.h"
#include "selection/rechnung.h"

namespace rvest::app {

namespace selection = rvest::selection;
using selection::Kurvenpunkt;

namespace {

// Margins of the plot inside the picture: room for the rate labels on the
// left, the income labels and the axis title below.
constexpr double RandLinks = 46;
constexpr double RandRechts = 30;  // half the widest income label
constexpr double RandOben = 12;
constexpr double RandUnten = 42;
constexpr int Schriftpixel = 11;

const QColor Gitter(225, 225, 225);
const QColor Achsenfarbe(64, 64, 64);
const QColor Markenfarbe(96, 96, 96);
const QColor Kastengrund(255, 255, 255, 225);

QString Zahl(std::string_view muster, calc::Erweitert wert) {
    return QString::fromStdString(calc::Zahlformat(muster, wert, RegionaleTrennzeichen()));
}

QString Prozent(calc::Erweitert satz) {
    return Zahl("##0.0", satz) + QStringLiteral(" %");
}

// A box with a translucent ground, so that the curves show faintly through.
void Kasten(QPainter& maler, const QRectF& kasten) {
    maler.setPen(QPen(Gitter.darker(130), 1));
    maler.setBrush(Kastengrund);
    maler.drawRect(kasten);
}

// A box of text lines, its top-left corner at ecke.
void Textkasten(QPainter& maler, QPointF ecke, const QStringList& zeilen, const QSizeF& groesse) {
    const QRectF kasten(ecke, groesse);
    Kasten(maler, kasten);
    maler.setPen(Qt::black);
    const QFontMetricsF masse(maler.font());
    double y = kasten.top() + 3 + masse.ascent();
    for (const QString& zeile : zeilen) {
        maler.drawText(QPointF(kasten.left() + 5, y), zeile);
        y += masse.height();
    }
}

QSizeF Kastengroesse(const QPainter& maler, const QStringList& zeilen, double zusatzBreite = 0) {
    const QFontMetricsF masse(maler.font());
    double breite = 0;
    for (const QString& zeile : zeilen) breite = std::max(breite, masse.horizontalAdvance(zeile));
    return {breite + zusatzBreite + 10, masse.height() * static_cast<double>(zeilen.size()) + 6};
}

// A text in lines no wider than breite in the font on the device: broken at
// a blank where one fits, inside a word only where the word alone is wider.
QStringList Umbrochen(const QString& text, const QFont& schrift, const QPaintDevice* geraet,
                      double breite) {
    QTextLayout satz(text, schrift, geraet);
    QTextOption umbruch;
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    satz.setTextOption(umbruch);
    QStringList zeilen;
    satz.beginLayout();
    for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
        zeile.setLineWidth(std::max(breite, 1.0));
        zeilen << text.mid(zeile.textStart(), zeile.textLength()).trimmed();
    }
    satz.endLayout();
    return zeilen;
}

// The legend's lines: each entry broken to the width the plot leaves, with
// the sample on its first line; the box they need.
struct Legende {
    struct Zeile {
        QString text;
        qsizetype eintrag;
        bool erste;
    };
    QFont schrift;
    std::vector<Zeile> zeilen;
    QSizeF groesse;
};

constexpr double Muster = 26;          // the length of a line's sample in the legend
constexpr double LegendenAbstand = 8;  // between the legend and the plot's edges
constexpr int KleinsteLegendenschrift = 7;

// The legend in the picture's font where it fits into the plot, else in the
// largest smaller one in which it does, down to KleinsteLegendenschrift:
// where the plot is narrow the lines break, and a small plot would leave
// them taller than it is.
Legende LegendeFuer(const QStringList& eintraege, const QRectF& feld, const QPaintDevice* geraet) {
    Legende legende;
    for (int pixel = Schriftpixel; pixel >= KleinsteLegendenschrift; --pixel) {
        legende.schrift = gestaltung::Arial(pixel);
        const QFontMetricsF masse(legende.schrift, geraet);
        const double textbreite = feld.width() - 2 * LegendenAbstand - Muster - 16;
        legende.zeilen.clear();
        double breite = 0;
        for (qsizetype i = 0; i < eintraege.size(); ++i) {
            bool erste = true;
            for (const QString& zeile :
                 Umbrochen(eintraege[i], legende.schrift, geraet, textbreite)) {
                legende.zeilen.push_back({zeile, i, erste});
                breite = std::max(breite, masse.horizontalAdvance(zeile));
                erste = false;
            }
        }
        legende.groesse = {breite + Muster + 16,
                           masse.height() * static_cast<double>(legende.zeilen.size()) + 6};
        if (legende.groesse.height() <= feld.height() - 2 * LegendenAbstand) break;
    }
    return legende;
}

}  // namespace

const std::vector<Kurvenbild::Kurvenart>& Kurvenbild::Kurvenarten() {
    static const std::vector<Kurvenart> arten{
        {"Grenzsteuersatz Grundtabelle", &Kurvenpunkt::grundGrenzSatz, QColor(220, 0, 0)},
        {"Durchschnittssatz Grundtabelle", &Kurvenpunkt::grundMittSatz, gestaltung::Blau},
        {"Durchschnittssatz Splittingtabelle", &Kurvenpunkt::splittMittSatz, QColor(0, 150, 0)},
        {"Gesamtbelastung Grundtabelle", &Kurvenpunkt::gesamtMittSatz, QColor(150, 60, 170)},
    };
    return arten;
}

Kurvenbild::Kurvenbild() {
    berechneKurven();
}

bool Kurvenbild::setze(const selection::Eingaben& eingaben, const QString& euroZeichen) {
    const QString zeichen = euroZeichen.trimmed();
    const bool zeichenNeu = zeichen != euroZeichen_;
    euroZeichen_ = zeichen;
    selection::Eingaben ohneEinkommen = eingaben;
    ohneEinkommen.eingabe = eingaben_.eingabe;
    const bool kurvenNeu = ohneEinkommen != eingaben_;
    if (!kurvenNeu && eingaben.eingabe == eingaben_.eingabe) return zeichenNeu;
    eingaben_ = eingaben;
    const selection::Achse achse = selection::Einkommensachse(eingaben_.eingabe, betraegeInDm());
    if (kurvenNeu || achse.maximum != einkommensachse_.maximum ||
        achse.tick != einkommensachse_.tick)
        berechneKurven();
    else
        berechneMarke();
    return true;
}

bool Kurvenbild::setzeVergleichsjahr(int jahrIndex) {
    if (!selection::JahrNachIndex(jahrIndex)) jahrIndex = KeinVergleich;
    if (jahrIndex == vergleich_) return false;
    vergleich_ = jahrIndex;
    berechneKurven();
    return true;
}

bool Kurvenbild::betraegeInDm() const {
    return selection::BetraegeInDm(eingaben_.jahrIndex, eingaben_.euroEingabe);
}

// The curves over the whole income axis, Punktzahl intervals apart, and the
// rate axis that holds them all.
void Kurvenbild::berechneKurven() {
    const bool inDm = betraegeInDm();
    einkommensachse_ = selection::Einkommensachse(eingaben_.eingabe, inDm);
    const double bis = einkommensachse_.maximum;
    const double schritt = bis / Punktzahl;
    kurve_ = selection::Kurve(eingaben_, 0, bis, schritt);
    vergleichskurve_.clear();
    if (vergleich_ != KeinVergleich)
        vergleichskurve_ = selection::Vergleichskurve(eingaben_, vergleich_, 0, bis, schritt);
    double hoechster = 0;
    for (const auto* punkte : {&kurve_, &vergleichskurve_})
        for (const Kurvenpunkt& p : *punkte)
            for (const Kurvenart& art : Kurvenarten())
                hoechster = std::max(hoechster, static_cast<double>(p.*art.satz));
    satzachse_ = selection::Satzachse(hoechster);
    berechneMarke();
}

void Kurvenbild::berechneMarke() {
    const double einkommen = eingaben_.eingabe;
    marke_ = selection::PunktBei(eingaben_);
    if (marke_ && !(einkommen >= 0 && einkommen <= einkommensachse_.maximum)) marke_.reset();
}

QString Kurvenbild::Jahrestext(int jahrIndex) {
    const selection::Steuerjahr* jahr = selection::JahrNachIndex(jahrIndex);
    if (!jahr) return {};
    // The submenu's caption without its access key: "1996+97", "2010..12".
    return QString::fromUtf8(jahr->menuText.data(), static_cast<qsizetype>(jahr->menuText.size()))
        .remove(QLatin1Char('&'));
}

QString Kurvenbild::legendentext(const Kurvenart& art) const {
    return QString::fromStdString(
        selection::Legendentext(art.legende, art.satz == &Kurvenpunkt::gesamtMittSatz, eingaben_,
                                RegionaleTrennzeichen(), waehrungstext().toStdString()));
}

QString Kurvenbild::waehrungstext() const {
    return betraegeInDm() ? QStringLiteral("DM") : euroZeichen_;
}

QStringList Kurvenbild::markentexte() const {
    if (!marke_) return {};
    const QString waehrung = QStringLiteral(" ") + waehrungstext();
    const bool mitCent = !betraegeInDm() && selection::JahrNachIndex(jahr())->istDmJahr();
    return {
        QStringLiteral("Einkommen ") + Zahl(calc::BetragMuster, marke_->einkommen) + waehrung,
        QStringLiteral("Steuer ") +
            Zahl(mitCent ? calc::BetragMusterCent : calc::BetragMuster, marke_->grundSteuer) +
            waehrung,
        QStringLiteral("Durchschnittssatz ") + Prozent(marke_->grundMittSatz),
        QStringLiteral("Grenzsteuersatz ") + Prozent(marke_->grundGrenzSatz) + fuerZehnProzent(),
    };
}

// The main window's marginal rate is another quantity: the rate on an income
// 10 % higher, in whole percent. Named beside the curve's slope, the two
// differ visibly rather than under one name. It is the main window's own:
// the door's for the same inputs, whole.
QString Kurvenbild::fuerZehnProzent() const {
    const std::optional<selection::Werte> werte = selection::RechneWerte(eingaben_);
    if (!werte || !werte->ergebnis.SaetzeGueltig) return {};
    return QStringLiteral(", für +10 %: ") +
           Zahl(calc::SatzMuster, werte->ergebnis.GrundGrenzSatz) + QStringLiteral(" %");
}

QRectF Kurvenbild::Zeichenfeld(const QRectF& flaeche) {
    return flaeche.adjusted(RandLinks, RandOben, -RandRechts, -RandUnten);
}

std::optional<double> Kurvenbild::einkommenBei(const QRectF& flaeche, QPointF punkt) const {
    const QRectF feld = Zeichenfeld(flaeche);
    if (!feld.contains(punkt) || feld.width() <= 0) return std::nullopt;
    return (punkt.x() - feld.left()) / feld.width() * einkommensachse_.maximum;
}

QString Kurvenbild::zeigertext(double einkommen) const {
    QString text = QStringLiteral("Einkommen ") + Zahl(calc::BetragMuster, einkommen) +
                   QStringLiteral(" ") + waehrungstext();
    const auto saetze = [](const Kurvenpunkt& p) {
        return QStringLiteral("Grenzsteuersatz ") + Prozent(p.grundGrenzSatz) +
               QStringLiteral(", Durchschnittssatz ") + Prozent(p.grundMittSatz) +
               QStringLiteral(" (Splitting ") + Prozent(p.splittMittSatz) +
               QStringLiteral("), gesamt ") + Prozent(p.gesamtMittSatz);
    };
    selection::Eingaben bei = eingaben_;
    bei.eingabe = einkommen;
    if (const auto p = selection::PunktBei(bei)) text += QStringLiteral(": ") + saetze(*p);
    if (vergleich_ != KeinVergleich)
        if (const auto v = selection::VergleichspunktBei(bei, vergleich_))
            text +=
                QStringLiteral("; ") + Jahrestext(vergleich_) + QStringLiteral(": ") + saetze(*v);
    return text;
}

void Kurvenbild::male(QPainter& maler, const QRectF& flaeche) const {
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setFont(gestaltung::Arial(Schriftpixel));
    maler.fillRect(flaeche, Qt::white);
    const QRectF feld = Zeichenfeld(flaeche);
    if (feld.width() <= 0 || feld.height() <= 0) {
        maler.restore();
        return;
    }
    const QFontMetricsF masse(maler.font());
    const double xMax = einkommensachse_.maximum;
    const double yMax = satzachse_.maximum;
    const auto x = [&](double einkommen) { return feld.left() + einkommen / xMax * feld.width(); };
    const auto y = [&](double satz) { return feld.bottom() - satz / yMax * feld.height(); };

    // grid, ticks and their labels
    for (const double tick : selection::Ticks(einkommensachse_)) {
        const double px = x(tick);
        maler.setPen(QPen(Gitter, 1));
        maler.drawLine(QPointF(px, feld.top()), QPointF(px, feld.bottom()));
        maler.setPen(QPen(Achsenfarbe, 1));
        maler.drawLine(QPointF(px, feld.bottom()), QPointF(px, feld.bottom() + 4));
        const QString text = Zahl(calc::BetragMuster, tick);
        maler.drawText(
            QPointF(px - masse.horizontalAdvance(text) / 2, feld.bottom() + 6 + masse.ascent()),
            text);
    }
    for (const double tick : selection::Ticks(satzachse_)) {
        const double py = y(tick);
        maler.setPen(QPen(Gitter, 1));
        maler.drawLine(QPointF(feld.left(), py), QPointF(feld.right(), py));
        maler.setPen(QPen(Achsenfarbe, 1));
        maler.drawLine(QPointF(feld.left() - 4, py), QPointF(feld.left(), py));
        const QString text = Zahl("##0", tick) + QStringLiteral(" %");
        maler.drawText(
            QPointF(feld.left() - 7 - masse.horizontalAdvance(text), py + masse.ascent() / 2 - 1),
            text);
    }
    maler.setPen(QPen(Achsenfarbe, 1));
    maler.drawLine(feld.bottomLeft(), feld.topLeft());
    maler.drawLine(feld.bottomLeft(), feld.bottomRight());
    const QString achsentitel = QStringLiteral("zu versteuerndes Einkommen in ") + waehrungstext();
    maler.drawText(QPointF(feld.center().x() - masse.horizontalAdvance(achsentitel) / 2,
                           flaeche.bottom() - 4 - masse.descent()),
                   achsentitel);

    // the curves: the comparison year dashed, under the year's own
    maler.save();
    maler.setClipRect(feld.adjusted(-1, -1, 1, 1));
    QPolygonF linie;
    for (const auto& [punkte, stil] :
         {std::pair{&vergleichskurve_, Qt::DashLine}, std::pair{&kurve_, Qt::SolidLine}}) {
        // The legend's first curve on top: the whole burden, which lies on
        // the average rate up to the surcharge's limit, goes under it.
        for (auto art = Kurvenarten().rbegin(); art != Kurvenarten().rend(); ++art) {
            linie.clear();
            linie.reserve(static_cast<qsizetype>(punkte->size()));
            for (const Kurvenpunkt& p : *punkte)
                linie.append(QPointF(x(p.einkommen), y(static_cast<double>(p.*art->satz))));
            maler.setPen(QPen(art->farbe, 1.6, stil));
            maler.drawPolyline(linie);
        }
    }
    maler.restore();

    // the marker at the income, its figures beside it; a line wider than
    // the plot goes on below, so that no figure is cut off at its edge
    if (marke_) {
        const double px = x(marke_->einkommen);
        maler.setPen(QPen(Markenfarbe, 1.2));
        maler.drawLine(QPointF(px, feld.top()), QPointF(px, feld.bottom()));
        QStringList texte;
        for (const QString& zeile : markentexte())
            texte << Umbrochen(zeile, maler.font(), maler.device(), feld.width() - 14);
        const QSizeF groesse = Kastengroesse(maler, texte);
        const double links =
            px + 6 + groesse.width() <= feld.right() ? px + 6 : px - 6 - groesse.width();
        Textkasten(maler, QPointF(std::max(links, feld.left() + 2), feld.top() + 6), texte,
                   groesse);
    }

    // the legend, bottom right, where the rates of high incomes leave room;
    // never above the plot, so that its first line shows, and cut off by the
    // plot where even the smallest font leaves it taller
    QStringList eintraege;
    for (const Kurvenart& art : Kurvenarten()) eintraege << legendentext(art);
    const bool vergleich = vergleich_ != KeinVergleich;
    if (vergleich) eintraege << Jahrestext(jahr()) << Jahrestext(vergleich_);
    const Legende legende = LegendeFuer(eintraege, feld, maler.device());
    maler.setClipRect(feld);
    maler.setFont(legende.schrift);
    const QFontMetricsF legendenmasse(maler.font());
    const QPointF ecke(feld.right() - legende.groesse.width() - LegendenAbstand,
                       std::max(feld.bottom() - legende.groesse.height() - LegendenAbstand,
                                feld.top() + LegendenAbstand));
    Kasten(maler, QRectF(ecke, legende.groesse));
    const double zeilenhoehe = legendenmasse.height();
    const auto arten = static_cast<qsizetype>(Kurvenarten().size());
    for (std::size_t i = 0; i < legende.zeilen.size(); ++i) {
        const Legende::Zeile& zeile = legende.zeilen[i];
        const double mitte = ecke.y() + 3 + zeilenhoehe * (static_cast<double>(i) + 0.5);
        if (zeile.erste) {
            const bool istArt = zeile.eintrag < arten;
            const QColor farbe =
                istArt ? Kurvenarten()[static_cast<std::size_t>(zeile.eintrag)].farbe : Achsenfarbe;
            const Qt::PenStyle stil =
                !istArt && zeile.eintrag == eintraege.size() - 1 ? Qt::DashLine : Qt::SolidLine;
            maler.setPen(QPen(farbe, 1.6, stil));
            maler.drawLine(QPointF(ecke.x() + 5, mitte), QPointF(ecke.x() + 5 + Muster, mitte));
        }
        maler.setPen(Qt::black);
        maler.drawText(
            QPointF(ecke.x() + 11 + Muster, mitte - zeilenhoehe / 2 + legendenmasse.ascent()),
            zeile.text);
    }
    maler.restore();
}

}  // namespace rvest::app
