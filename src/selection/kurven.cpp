#include "selection/kurven.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "selection/jahre.h"

namespace rvest::selection {
namespace {

constexpr int SteigungUngefaehr = 100;  // the slope step before it is brought to the table step
constexpr double UntergrenzeEuro = 120000;
constexpr double UntergrenzeDm = 240000;
constexpr int HoechstensTicks = 6;
constexpr double MindestSatz = 10;

// The legal conversion rate, as the recalculation converts a euro entry.
constexpr long double DmJeEuro = 1.95583L;

// The income in the tariff's currency at which the slope is taken: a euro
// entry in a DM year becomes whole DM, as the recalculation makes it. The
// slope is then taken under DM entry, so that both ends lie exactly one slope
// step apart in DM; its rate does not depend on the display currency.
std::optional<double> TarifEinkommen(double eingabe, bool umrechnen) {
    if (!umrechnen) return eingabe;
    const long double dm = std::trunc(eingabe * DmJeEuro);
    if (!(std::fabs(dm) < 0x1p63L)) return std::nullopt;
    return static_cast<double>(dm);
}

}  // namespace

int Steigungsschritt(const calc::TarifZeile& zeile) {
    return (SteigungUngefaehr + zeile.schritt - 1) / zeile.schritt * zeile.schritt;
}

std::optional<Kurvenpunkt> PunktBei(double eingabe, int jahrIndex, bool euroEingabe) {
    const Steuerjahr* jahr = JahrNachIndex(jahrIndex);
    if (!jahr) return std::nullopt;
    const bool umgerechnet = jahr->istDmJahr() && euroEingabe;
    const auto ergebnis = BerechneErgebnis(eingabe, jahrIndex, euroEingabe);
    const auto tarifEinkommen = TarifEinkommen(eingabe, umgerechnet);
    if (!ergebnis || !tarifEinkommen) return std::nullopt;

    // The slope's two ends, both in the tariff's currency; without a
    // conversion the lower end is the point's own recalculation.
    const int h = Steigungsschritt(jahr->zeile);
    const auto unten = umgerechnet ? calc::Berechne(*tarifEinkommen, jahr->zeile, false) : ergebnis;
    const auto oben = calc::Berechne(*tarifEinkommen + h, jahr->zeile, false);
    if (!unten || !oben) return std::nullopt;

    Kurvenpunkt p;
    p.einkommen = eingabe;
    p.grundSteuer = ergebnis->GrundBetrag;
    p.grundGrenzSatz = (oben->GrundBetrag - unten->GrundBetrag) * 100 / h;
    if (ergebnis->SaetzeGueltig) {
        p.grundMittSatz = ergebnis->GrundMittSatz;
        p.splittMittSatz = ergebnis->SplittMittSatz;
    }
    return p;
}

namespace {

// The points of a range, each from the given function of its income.
template <class Punkt>
std::vector<Kurvenpunkt> Punkte(double von, double bis, double schritt, Punkt punkt) {
    std::vector<Kurvenpunkt> punkte;
    if (!(schritt > 0) || !std::isfinite(schritt) || !std::isfinite(von) || !(bis >= von))
        return punkte;
    const double anzahl = std::floor((bis - von) / schritt) + 1;
    if (!(anzahl < 0x1p31)) return punkte;
    punkte.reserve(static_cast<std::size_t>(anzahl));
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(anzahl); ++i)
        if (const auto p = punkt(von + static_cast<double>(i) * schritt)) punkte.push_back(*p);
    return punkte;
}

}  // namespace

std::vector<Kurvenpunkt> Kurve(int jahrIndex, bool euroEingabe, double von, double bis,
                               double schritt) {
    return Punkte(von, bis, schritt,
                  [=](double einkommen) { return PunktBei(einkommen, jahrIndex, euroEingabe); });
}

std::optional<Kurvenpunkt> VergleichspunktBei(double einkommen, int jahrIndex, bool achseInDm) {
    const Steuerjahr* jahr = JahrNachIndex(jahrIndex);
    if (!achseInDm || (jahr && jahr->istDmJahr()))
        return PunktBei(einkommen, jahrIndex, !achseInDm);
    auto p = PunktBei(static_cast<double>(einkommen / DmJeEuro), jahrIndex, true);
    if (p) {
        p->einkommen = einkommen;
        p->grundSteuer *= DmJeEuro;
    }
    return p;
}

std::vector<Kurvenpunkt> Vergleichskurve(int jahrIndex, bool achseInDm, double von, double bis,
                                         double schritt) {
    return Punkte(von, bis, schritt, [=](double einkommen) {
        return VergleichspunktBei(einkommen, jahrIndex, achseInDm);
    });
}

bool BetraegeInDm(int jahrIndex, bool euroEingabe) {
    const Steuerjahr* jahr = JahrNachIndex(jahrIndex);
    return jahr && jahr->istDmJahr() && !euroEingabe;
}

double SchoenerSchritt(double spanne, int hoechstensTeile) {
    if (!(spanne > 0) || !std::isfinite(spanne) || hoechstensTeile < 1) return 1;
    const double roh = spanne / hoechstensTeile;
    const double zehnerpotenz = std::pow(10.0, std::floor(std::log10(roh)));
    for (const double faktor : {1.0, 2.0, 2.5, 5.0})
        if (faktor * zehnerpotenz * hoechstensTeile >= spanne) return faktor * zehnerpotenz;
    return 10 * zehnerpotenz;
}

namespace {

Achse AufGanzeTicks(double mindestens) {
    const double tick = SchoenerSchritt(mindestens, HoechstensTicks);
    return {std::ceil(mindestens / tick) * tick, tick};
}

}  // namespace

Achse Einkommensachse(double einkommen, bool inDm) {
    double mindestens = inDm ? UntergrenzeDm : UntergrenzeEuro;
    if (std::isfinite(einkommen)) mindestens = std::max(mindestens, 1.5 * einkommen);
    return AufGanzeTicks(mindestens);
}

Achse Satzachse(double hoechsterSatz) {
    double mindestens = MindestSatz;
    if (std::isfinite(hoechsterSatz)) mindestens = std::max(mindestens, hoechsterSatz);
    return AufGanzeTicks(mindestens);
}

std::vector<double> Ticks(const Achse& achse) {
    std::vector<double> ticks;
    if (!(achse.tick > 0) || !(achse.maximum >= 0)) return ticks;
    const auto anzahl = static_cast<std::int64_t>(std::llround(achse.maximum / achse.tick));
    for (std::int64_t i = 0; i <= anzahl; ++i) ticks.push_back(static_cast<double>(i) * achse.tick);
    return ticks;
}

}  // namespace rvest::selection
