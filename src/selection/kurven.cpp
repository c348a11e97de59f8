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

// The comparison year's inputs where it is read on the axis of eingaben as
// it stands: every year on a euro axis (a DM year under euro entry), a DM
// year on a DM axis under DM entry. None for a euro year on a DM axis,
// which is read at euro equivalents (InEuro).
std::optional<Eingaben> AufDerAchse(const Eingaben& eingaben, int jahrIndex) {
    const bool achseInDm = BetraegeInDm(eingaben.jahrIndex, eingaben.euroEingabe);
    const Steuerjahr* jahr = JahrNachIndex(jahrIndex);
    if (achseInDm && !(jahr && jahr->istDmJahr())) return std::nullopt;
    Eingaben vergleich = eingaben;
    vergleich.jahrIndex = jahrIndex;
    vergleich.euroEingabe = !achseInDm;
    return vergleich;
}

// The inputs of a euro year read on a DM axis at a DM income: its euro
// equivalent under euro entry, and the DM progression income, spouse 2's
// income and the extraordinary income in euro hundredths, brought down
// toward minus infinity.
Eingaben InEuro(Eingaben eingaben, int jahrIndex, double einkommen) {
    eingaben.jahrIndex = jahrIndex;
    eingaben.euroEingabe = true;
    eingaben.eingabe = static_cast<double>(einkommen / UmrechnungDmJeEuro);
    eingaben.progression = calc::PfennigInCentAbgerundet(eingaben.progression);
    if (eingaben.partnerEinkommen)
        eingaben.partnerEinkommen = calc::PfennigInCentAbgerundet(*eingaben.partnerEinkommen);
    eingaben.ausserordentlich = calc::PfennigInCentAbgerundet(eingaben.ausserordentlich);
    return eingaben;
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

// The marginal rate of the fifth rule at the taxed income x (in the
// tariff's currency) with the extraordinary income a fixed: with V = x - a,
// 5 T'(V + a/5) - 4 T'(V) where V >= 0, T'(x/5) where V < 0; T' the
// tariff's slope, or under the clause with P that of the tax at the special
// rate of its argument plus P (where V < 0, plus what P exceeds -V by).
// p: P in hundredths of the tariff's currency, 0 without the clause.
calc::Erweitert GrenzsatzMitFuenftel(const calc::TarifZeile& zeile,
                                     const std::vector<double>& grenzen, double x,
                                     calc::Erweitert a, std::int64_t p) {
    const auto steigung = [&](double einkommen, std::int64_t mitP) {
        if (mitP == 0) return Grenzsatz(zeile, grenzen, einkommen);
        const auto ganz = static_cast<std::int64_t>(std::floor(einkommen));
        const std::optional<calc::Progression> prog = calc::BerechneProgression(zeile, ganz, mitP);
        return GrenzsatzMitProgression(zeile, grenzen, einkommen, calc::Erweitert(mitP) / 100,
                                       prog ? calc::Erweitert(prog->grund.satz) / 10000 : 0);
    };
    if (x <= 0) return 0;
    const calc::Erweitert v = calc::Erweitert(x) - a;
    if (v >= 0)
        return 5 * steigung(static_cast<double>(v + a / 5), p) -
               4 * steigung(static_cast<double>(v), p);
    const calc::Erweitert rest = std::max(calc::Erweitert(0), calc::Erweitert(p) + v * 100);
    return steigung(x / 5, p > 0 ? static_cast<std::int64_t>(rest) : 0);
}

// The point of a year at an entry value, the year's zone bounds at hand.
std::optional<Kurvenpunkt> Punkt(const Steuerjahr& jahr, const std::vector<double>& grenzen,
                                 const Eingaben& eingaben) {
    const auto werte = RechneWerte(eingaben);
    const bool umrechnen = jahr.istDmJahr() && eingaben.euroEingabe;
    const auto tarifEinkommen = TarifEinkommen(eingaben.eingabe, umrechnen);
    if (!werte || !tarifEinkommen) return std::nullopt;

    const calc::Ergebnis& ergebnis = werte->ergebnis;
    const calc::Zuschlaege& z = werte->zuschlaege;
    Kurvenpunkt p;
    p.einkommen = eingaben.eingabe;
    p.grundSteuer = ergebnis.GrundBetrag;
    // The slope is taken where the assessed tax takes the tariff: at the
    // income less the children's allowances that came off (see kurven.h).
    const double besteuert =
        *tarifEinkommen -
        (werte->kinder ? static_cast<double>(werte->kinder->grund.freibetraege) : 0);
    const calc::Erweitert umrechnung = umrechnen ? UmrechnungDmJeEuro : calc::Erweitert(1.0);
    if (eingaben.ausserordentlich != 0) {
        // The amounts in the tariff's currency: a euro amount in a DM year
        // in pfennig, as the door converts it.
        const auto inTarif = [&](std::int64_t hundertstel) {
            return umrechnen ? calc::CentInPfennigAbgerundet(hundertstel).value_or(0) : hundertstel;
        };
        p.grundGrenzSatz =
            GrenzsatzMitFuenftel(jahr.zeile, grenzen, besteuert,
                                 calc::Erweitert(inTarif(eingaben.ausserordentlich)) / 100,
                                 inTarif(eingaben.progression));
    } else if (werte->progression) {
        p.grundGrenzSatz =
            GrenzsatzMitProgression(jahr.zeile, grenzen, besteuert,
                                    calc::Erweitert(eingaben.progression) * umrechnung / 100,
                                    calc::Erweitert(werte->progression->grund.satz) / 10000);
    } else {
        p.grundGrenzSatz = Grenzsatz(jahr.zeile, grenzen, besteuert);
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

std::string Legendentext(std::string_view name, bool gesamtbelastung, const Eingaben& eingaben,
                         const calc::Trennzeichen& trenn, std::string_view waehrung) {
    std::string text(name);
    if (gesamtbelastung) {
        text += " (mit Soli";
        if (eingaben.kirchensteuer != calc::Kirchensteuer::Keine)
            text += " und " + std::to_string(static_cast<int>(eingaben.kirchensteuer)) +
                    " % Kirchensteuer";
        text += ')';
    }
    if (eingaben.kinder == 1) text += ", 1 Kind";
    if (eingaben.kinder > 1) text += ", " + std::to_string(eingaben.kinder) + " Kinder";
    if (eingaben.progression != 0) {
        text += ", § 32b: ";
        calc::HundertstelAnhaengen(text, eingaben.progression, trenn);
        text += ' ';
        text += waehrung;
        text += " Progressionseinkünfte";
    }
    if (eingaben.ausserordentlich != 0) {
        text += ", § 34: ";
        calc::HundertstelAnhaengen(text, eingaben.ausserordentlich, trenn);
        text += ' ';
        text += waehrung;
        text += " außerordentlich";
    }
    return text;
}

std::optional<Kurvenpunkt> PunktBei(const Eingaben& eingaben) {
    const Steuerjahr* jahr = JahrNachIndex(eingaben.jahrIndex);
    if (!jahr) return std::nullopt;
    return Punkt(*jahr, tariffs::Zonengrenzen(jahr->zeile.tarif), eingaben);
}

std::vector<Kurvenpunkt> Kurve(const Eingaben& eingaben, double von, double bis, double schritt) {
    const Steuerjahr* jahr = JahrNachIndex(eingaben.jahrIndex);
    if (!jahr) return {};
    const std::vector<double> grenzen = tariffs::Zonengrenzen(jahr->zeile.tarif);
    Eingaben bei = eingaben;
    return Punkte(von, bis, schritt, [&](double einkommen) {
        bei.eingabe = einkommen;
        return Punkt(*jahr, grenzen, bei);
    });
}

std::optional<Kurvenpunkt> VergleichspunktBei(const Eingaben& eingaben, int jahrIndex) {
    if (const auto vergleich = AufDerAchse(eingaben, jahrIndex)) return PunktBei(*vergleich);
    return AufDmAchse(PunktBei(InEuro(eingaben, jahrIndex, eingaben.eingabe)), eingaben.eingabe);
}

std::vector<Kurvenpunkt> Vergleichskurve(const Eingaben& eingaben, int jahrIndex, double von,
                                         double bis, double schritt) {
    if (const auto vergleich = AufDerAchse(eingaben, jahrIndex))
        return Kurve(*vergleich, von, bis, schritt);
    const Steuerjahr* jahr = JahrNachIndex(jahrIndex);
    if (!jahr) return {};
    const std::vector<double> grenzen = tariffs::Zonengrenzen(jahr->zeile.tarif);
    return Punkte(von, bis, schritt, [&](double einkommen) {
        return AufDmAchse(Punkt(*jahr, grenzen, InEuro(eingaben, jahrIndex, einkommen)), einkommen);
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
