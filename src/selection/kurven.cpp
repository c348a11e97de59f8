// SPDX-License-Identifier: MIT
#include "selection/kurven.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "selection/jahre.h"
#include "selection/rechnung.h"
#include "tariffs/tarife.h"

namespace rvest::selection {
namespace {

constexpr int SteigungUngefaehr = 100;  // the slope step before it is brought to the table step
constexpr int HalbesFensterInSchritten = 5;  // the marginal rate's window: ten slope steps
constexpr double UntergrenzeEuro = 120000;
constexpr double UntergrenzeDm = 240000;
constexpr int HoechstensTicks = 6;
constexpr double MindestSatz = 10;

using calc::UmrechnungDmJeEuro;

// The income in the tariff's currency at which the slope is taken: a euro
// entry in a DM year becomes whole DM, as the recalculation makes it. The
// slope is then taken in DM; its rate does not depend on the display currency.
std::optional<double> TarifEinkommen(double eingabe, bool umrechnen) {
    if (!umrechnen) return eingabe;
    return calc::EuroInGanzeDm(eingabe);
}

// The marginal rate in percent at the income x in the tariff's currency: the
// tariff's difference across the window around x brought down to its table
// step s, inside the zone of s (see kurven.h).
calc::Erweitert Grenzsatz(const calc::TarifZeile& zeile, const std::vector<double>& grenzen,
                          double x) {
    const double stufe = zeile.schritt;
    const double s = std::floor(x / stufe) * stufe;
    double zoneAb = -std::numeric_limits<double>::infinity();
    double zoneBis = std::numeric_limits<double>::infinity();
    for (const double grenze : grenzen) {
        if (grenze > s) {
            zoneBis = grenze;
            break;
        }
        zoneAb = grenze;
    }
    const double h = Steigungsschritt(zeile);
    double halb = std::min({HalbesFensterInSchritten * h, s - zoneAb, zoneBis - s});
    halb = std::floor(halb / stufe) * stufe;  // both ends on the table step
    double links = s - halb;
    double rechts = s + halb;
    if (halb < h) {
        // Close to a bound: one slope step on the income's side of it.
        const bool nachOben = zoneBis - s >= h;
        links = nachOben ? s : s - h;
        rechts = nachOben ? s + h : s;
    }
    const calc::Erweitert differenz = calc::Erweitert(zeile.tarif(rechts)) - zeile.tarif(links);
    return differenz * 100 / (rechts - links);
}

// The household with its DM progression income in euro hundredths, brought
// down toward minus infinity, for a euro year read on a DM axis.
Haushalt InEuro(const Haushalt& haushalt) {
    return {calc::PfennigInCentAbgerundet(haushalt.progression), haushalt.kinder};
}

// The marginal rate with the progression clause: r + E / S (T'(S) - r), in
// percent, with r the special rate and S the sum brought down.
calc::Erweitert GrenzsatzMitProgression(const calc::TarifZeile& zeile,
                                        const std::vector<double>& grenzen, double einkommen,
                                        calc::Erweitert progression, calc::Erweitert satzProzent) {
    const calc::Erweitert genau = calc::Erweitert(einkommen) + progression;
    auto ganz = static_cast<std::int64_t>(genau);
    if (calc::Erweitert(ganz) > genau) --ganz;
    if (ganz <= 0) return 0;
    const auto summe = static_cast<double>(ganz);
    const calc::Erweitert anteil = calc::Erweitert(std::max(0.0, einkommen)) / summe;
    return satzProzent + anteil * (Grenzsatz(zeile, grenzen, summe) - satzProzent);
}

// The point of a year at an entry value, the year's zone bounds at hand.
std::optional<Kurvenpunkt> Punkt(const Steuerjahr& jahr, const std::vector<double>& grenzen,
                                 double eingabe, bool euroEingabe,
                                 calc::Kirchensteuer kirchensteuer, const Haushalt& haushalt) {
    const auto werte = RechneWerte({.jahrIndex = jahr.index,
                                    .euroEingabe = euroEingabe,
                                    .eingabe = eingabe,
                                    .kirchensteuer = kirchensteuer,
                                    .progression = haushalt.progression,
                                    .kinder = haushalt.kinder});
    const auto tarifEinkommen = TarifEinkommen(eingabe, jahr.istDmJahr() && euroEingabe);
    if (!werte || !tarifEinkommen) return std::nullopt;

    const calc::Ergebnis& ergebnis = werte->ergebnis;
    const calc::Zuschlaege& z = werte->zuschlaege;
    Kurvenpunkt p;
    p.einkommen = eingabe;
    p.grundSteuer = ergebnis.GrundBetrag;
    if (werte->progression) {
        const calc::Erweitert umrechnung =
            jahr.istDmJahr() && euroEingabe ? UmrechnungDmJeEuro : calc::Erweitert(1.0);
        p.grundGrenzSatz =
            GrenzsatzMitProgression(jahr.zeile, grenzen, *tarifEinkommen,
                                    calc::Erweitert(haushalt.progression) * umrechnung / 100,
                                    calc::Erweitert(werte->progression->grund.satz) / 10000);
    } else {
        p.grundGrenzSatz = Grenzsatz(jahr.zeile, grenzen, *tarifEinkommen);
    }
    if (ergebnis.SaetzeGueltig) {
        p.grundMittSatz = ergebnis.GrundMittSatz;
        p.splittMittSatz = ergebnis.SplittMittSatz;
        // The whole burden over the same income as the average rate: that
        // rate scaled by the total over the tax as shown, both in hundredths.
        // The factor first: it is exactly 1 where nothing is added.
        if (z.GrundSteuer > 0)
            p.gesamtMittSatz = ergebnis.GrundMittSatz *
                               (calc::Erweitert(z.GrundGesamt) / calc::Erweitert(z.GrundSteuer));
    }
    return p;
}

// The points of a range, each from the given function of its income.
template <class PunktBeiEinkommen>
std::vector<Kurvenpunkt> Punkte(double von, double bis, double schritt, PunktBeiEinkommen punkt) {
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

// A year's point read on a DM axis at the euro equivalent of a DM income,
// its tax brought back to DM.
std::optional<Kurvenpunkt> AufDmAchse(std::optional<Kurvenpunkt> p, double einkommen) {
    if (p) {
        p->einkommen = einkommen;
        p->grundSteuer *= UmrechnungDmJeEuro;
    }
    return p;
}

}  // namespace

int Steigungsschritt(const calc::TarifZeile& zeile) {
    return (SteigungUngefaehr + zeile.schritt - 1) / zeile.schritt * zeile.schritt;
}

std::string Legendentext(std::string_view name, bool gesamtbelastung,
                         calc::Kirchensteuer kirchensteuer, const Haushalt& haushalt,
                         const calc::Trennzeichen& trenn, std::string_view waehrung) {
    std::string text(name);
    if (gesamtbelastung) {
        text += " (mit Soli";
        if (kirchensteuer != calc::Kirchensteuer::Keine)
            text += " und " + std::to_string(static_cast<int>(kirchensteuer)) + " % Kirchensteuer";
        if (haushalt.kinder == 1) text += ", 1 Kind";
        if (haushalt.kinder > 1) text += ", " + std::to_string(haushalt.kinder) + " Kinder";
        text += ')';
    }
    if (haushalt.progression != 0) {
        text += ", § 32b: ";
        calc::HundertstelAnhaengen(text, haushalt.progression, trenn);
        text += ' ';
        text += waehrung;
        text += " Progressionseinkünfte";
    }
    return text;
}

std::optional<Kurvenpunkt> PunktBei(double eingabe, int jahrIndex, bool euroEingabe,
                                    calc::Kirchensteuer kirchensteuer, const Haushalt& haushalt) {
    const Steuerjahr* jahr = JahrNachIndex(jahrIndex);
    if (!jahr) return std::nullopt;
    return Punkt(*jahr, tariffs::Zonengrenzen(jahr->zeile.tarif), eingabe, euroEingabe,
                 kirchensteuer, haushalt);
}

std::vector<Kurvenpunkt> Kurve(int jahrIndex, bool euroEingabe, double von, double bis,
                               double schritt, calc::Kirchensteuer kirchensteuer,
                               const Haushalt& haushalt) {
    const Steuerjahr* jahr = JahrNachIndex(jahrIndex);
    if (!jahr) return {};
    const std::vector<double> grenzen = tariffs::Zonengrenzen(jahr->zeile.tarif);
    return Punkte(von, bis, schritt, [&](double einkommen) {
        return Punkt(*jahr, grenzen, einkommen, euroEingabe, kirchensteuer, haushalt);
    });
}

std::optional<Kurvenpunkt> VergleichspunktBei(double einkommen, int jahrIndex, bool achseInDm,
                                              calc::Kirchensteuer kirchensteuer,
                                              const Haushalt& haushalt) {
    const Steuerjahr* jahr = JahrNachIndex(jahrIndex);
    if (!achseInDm || (jahr && jahr->istDmJahr()))
        return PunktBei(einkommen, jahrIndex, !achseInDm, kirchensteuer, haushalt);
    return AufDmAchse(PunktBei(static_cast<double>(einkommen / UmrechnungDmJeEuro), jahrIndex, true,
                               kirchensteuer, InEuro(haushalt)),
                      einkommen);
}

std::vector<Kurvenpunkt> Vergleichskurve(int jahrIndex, bool achseInDm, double von, double bis,
                                         double schritt, calc::Kirchensteuer kirchensteuer,
                                         const Haushalt& haushalt) {
    const Steuerjahr* jahr = JahrNachIndex(jahrIndex);
    if (!achseInDm || (jahr && jahr->istDmJahr()))
        return Kurve(jahrIndex, !achseInDm, von, bis, schritt, kirchensteuer, haushalt);
    if (!jahr) return {};
    const std::vector<double> grenzen = tariffs::Zonengrenzen(jahr->zeile.tarif);
    const Haushalt inEuro = InEuro(haushalt);
    return Punkte(von, bis, schritt, [&](double einkommen) {
        return AufDmAchse(Punkt(*jahr, grenzen, static_cast<double>(einkommen / UmrechnungDmJeEuro),
                                true, kirchensteuer, inEuro),
                          einkommen);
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
