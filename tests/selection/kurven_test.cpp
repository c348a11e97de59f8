// SPDX-License-Identifier: MIT
// The curve data: the marginal rate as the tariff's slope at the zone bounds
// and in the stepped DM tariff, the average rates as the recalculation gives
// them, the points of a range, and the axes' clean ticks.
#include "selection/kurven.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>

#include "../tariffs/erweitert_druck.h"
#include "selection/jahre.h"
#include "selection/rechnung.h"
#include "tariffs/tarife.h"

namespace rvest::selection {
namespace {

using calc::Erweitert;

constexpr int J1995 = 0;
constexpr int J2002 = 6;
constexpr int J2001 = 5;
constexpr int J2024 = 23;
constexpr int J2025 = 24;
constexpr int J2026 = 25;

// A slope as the curve forms it: the tax difference over the step, in percent.
Erweitert Satz(Erweitert differenz, int schritt) {
    return differenz * 100 / schritt;
}

TEST(Steigungsschritt, HundertAufGanzeTabellenstufen) {
    EXPECT_EQ(Steigungsschritt(JahrNachIndex(J1995)->zeile), 108);  // 2 × 54 DM
    EXPECT_EQ(Steigungsschritt(JahrNachIndex(J2002)->zeile), 108);  // 3 × 36 euro
    EXPECT_EQ(Steigungsschritt(JahrNachIndex(J2026)->zeile), 100);
}

struct Grenzsatz {
    const char* name;
    int jahrIndex;
    double einkommen;
    Erweitert satz;
};

class GrenzsatzAnZonengrenzen : public testing::TestWithParam<Grenzsatz> {};

// The tax differences are worked out by hand from the zone formulas of the
// law, the window as the curve takes it: 1,000 euro (1,080 DM) centred on the
// stepped income, narrowed so that it stays inside the income's zone, down
// to one slope step on the income's side of a bound.
const Grenzsatz grenzsaetze[] = {
    // 2026: free up to 12,348 euro, 14 % at the start of zone 1 (12,349),
    // 23.97 % at the start of zone 2 (whole euro over 100: 24), 42 % from
    // 69,879 and 45 % from 277,826.
    {"j2026_frei", J2026, 12248, 0},                          // 12147..12349 all free
    {"j2026_grundfreibetrag", J2026, 12348, 0},               // 12248..12348, below zone 1
    {"j2026_zone1_anfang", J2026, 12349, Satz(14, 100)},      // T(12449) = 14
    {"j2026_zone1_mitte", J2026, 15000, Satz(189, 1000)},     // 532 - 343; slope 18.85 %
    {"j2026_zone1_ende", J2026, 17700, Satz(48, 200)},        // 1059 - 1011 over 17600..17800
    {"j2026_zone2_anfang", J2026, 17800, Satz(24, 100)},      // 1059 - 1035
    {"j2026_zone2_nach_500", J2026, 18300, Satz(241, 1000)},  // 1276 - 1035; slope 24.14 %
    {"j2026_zone2_mitte", J2026, 40000, Satz(317, 1000)},     // 7368 - 7051; slope 31.66 %
    {"j2026_zone3_anfang", J2026, 69879, Satz(42, 100)},      // 18255 - 18213
    {"j2026_zone3_ende", J2026, 277726, Satz(84, 200)},       // 105551 - 105467
    {"j2026_vor_zone4", J2026, 277800, Satz(42, 100)},        // 105540 - 105498: still 42
    {"j2026_zone4_anfang", J2026, 277826, Satz(45, 100)},     // 105596 - 105551
    {"j2026_zone4", J2026, 400000, Satz(450, 1000)},          // 160754 - 160304
    // 2024 as amended: free up to 11,784 euro, 42 % from 66,761, 45 % from
    // 277,826.
    {"j2024_grundfreibetrag", J2024, 11784, 0},
    {"j2024_zone1_anfang", J2024, 11785, Satz(14, 100)},  // T(11885) = 14
    {"j2024_zone2", J2024, 30000, Satz(286, 1000)},       // 4555 - 4269; slope 28.68 %
    {"j2024_zone3_anfang", J2024, 66761, Satz(42, 100)},
    {"j2024_zone4_anfang", J2024, 277826, Satz(45, 100)},
    // 1995 in DM, 54-DM steps: 53 % from 120,042 DM. At the bound one slope
    // step of 108 DM, whose whole-DM tax gives 57 or 58 DM; inside the zone
    // 1,080 DM, within 0.1 % of 53 %.
    {"j1995_53_prozent_anfang", J1995, 120042, Satz(57, 108)},  // 40837 - 40780
    {"j1995_eine_stufe_weiter", J1995, 120096, Satz(58, 108)},  // 40866 - 40808
    {"j1995_in_der_stufe", J1995, 120095, Satz(57, 108)},       // steps to 120042
    {"j1995_53_prozent", J1995, 130000, Satz(572, 1080)},       // 46332 - 45760
    // 2002/03 in 36-euro steps, the step's middle evaluated: 48.5 % from the
    // step whose middle reaches 55,008 euro.
    {"j2002_spitze", J2002, 55008, Satz(52, 108)},
    {"j2002_in_der_spitze", J2002, 60012, Satz(524, 1080)},  // 19504 - 18980
};

TEST_P(GrenzsatzAnZonengrenzen, SteigungUeberDenSchritt) {
    const Grenzsatz& g = GetParam();
    const auto punkt =  // DM years under DM entry
        PunktBei({.jahrIndex = g.jahrIndex, .euroEingabe = false, .eingabe = g.einkommen});
    ASSERT_TRUE(punkt);
    EXPECT_EQ(punkt->grundGrenzSatz, g.satz) << static_cast<double>(punkt->grundGrenzSatz);
}

INSTANTIATE_TEST_SUITE_P(Kurven, GrenzsatzAnZonengrenzen, testing::ValuesIn(grenzsaetze),
                         [](const auto& info) { return std::string(info.param.name); });

// Inside a zone the curve is smooth: on an axis of 1,001 points, the change
// from one point to the next changes by well under a point wherever the
// three points lie at least half a window from every bound (the zones'
// marginal rates are straight lines or constants). A slope over one slope
// step of the whole-amount tax would jump by a whole point back and forth.
TEST(Kurven, GrenzsatzGlattInDerZone) {
    struct Fall {
        int jahrIndex;
        double bis;
    };
    for (const Fall f :
         {Fall{J1995, 240000}, Fall{J2002, 120000}, Fall{J2024, 120000}, Fall{J2026, 320000}}) {
        const Steuerjahr& jahr = *JahrNachIndex(f.jahrIndex);
        SCOPED_TRACE(testing::Message() << jahr);
        const std::vector<double> grenzen = tariffs::Zonengrenzen(jahr.zeile.tarif);
        ASSERT_FALSE(grenzen.empty());
        const double abstand = 5 * Steigungsschritt(jahr.zeile) + 2 * jahr.zeile.schritt;
        const auto nahAnGrenze = [&](const Kurvenpunkt& p) {
            for (const double g : grenzen)
                if (std::fabs(p.einkommen - g) < abstand) return true;
            return false;
        };
        const auto kurve =
            Kurve({.jahrIndex = f.jahrIndex, .euroEingabe = false}, 0, f.bis, f.bis / 1000);
        ASSERT_EQ(kurve.size(), 1001u);
        int verglichen = 0;
        for (std::size_t i = 2; i < kurve.size(); ++i) {
            const Kurvenpunkt& a = kurve[i - 2];
            const Kurvenpunkt& b = kurve[i - 1];
            const Kurvenpunkt& c = kurve[i];
            bool grenzeDazwischen = false;
            for (const double g : grenzen) grenzeDazwischen |= a.einkommen < g && g <= c.einkommen;
            if (grenzeDazwischen || nahAnGrenze(a) || nahAnGrenze(b) || nahAnGrenze(c)) continue;
            ++verglichen;
            const Erweitert zweiteDifferenz =
                c.grundGrenzSatz - 2 * b.grundGrenzSatz + a.grundGrenzSatz;
            // Half a point: the rounding of the tax moves a rate by at most 0.1
            // point in the window, by 0.25 in 1995's transition range, which
            // multiplies a whole DM amount by 2.5.
            EXPECT_LT(std::fabs(static_cast<double>(zweiteDifferenz)), 0.5) << b.einkommen;
        }
        EXPECT_GT(verglichen, 900);  // the bounds leave out only a few points
    }
}

// The whole burden's average rate: tax, solidarity surcharge and church tax
// of the basic table over the income. The totals in hundredths are worked
// out by hand: 2026, 100,000 euro: tax 30,864, surcharge 11.9 % of the tax
// above 20,350 (1,251.16, below 5.5 % of the tax), 9 % church tax 2,777.76.
struct Gesamtfall {
    const char* name;
    int jahrIndex;
    double einkommen;
    calc::Kirchensteuer kirchensteuer;
    long long gesamtHundertstel;
};

class GesamtbelastungBei : public testing::TestWithParam<Gesamtfall> {};

const Gesamtfall gesamtfaelle[] = {
    {"j2026_kirche9_milderungszone", J2026, 100000, calc::Kirchensteuer::Neun, 3489292},
    {"j2026_unter_freigrenze", J2026, 45000, calc::Kirchensteuer::Keine, 883500},
    {"j2026_unter_freigrenze_kirche8", J2026, 45000, calc::Kirchensteuer::Acht, 954180},
    // 116,028 + 5.5 % (6,381.54)
    {"j2024_voller_soli", J2024, 300000, calc::Kirchensteuer::Keine, 12240954},
    // DM: 63,018 + 7.5 % (4,726.35) + 9 % (5,671.62)
    {"j1995_dm_kirche9", J1995, 162000, calc::Kirchensteuer::Neun, 7341597},
};

TEST_P(GesamtbelastungBei, IstSummeDurchEinkommen) {
    const Gesamtfall& g = GetParam();
    const Eingaben eingaben{.jahrIndex = g.jahrIndex,
                            .euroEingabe = false,
                            .eingabe = g.einkommen,
                            .kirchensteuer = g.kirchensteuer};
    const auto punkt = PunktBei(eingaben);
    ASSERT_TRUE(punkt);
    // hundredths over the income are percent
    const Erweitert erwartet = Erweitert(g.gesamtHundertstel) / g.einkommen;
    EXPECT_NEAR(static_cast<double>(punkt->gesamtMittSatz), static_cast<double>(erwartet), 1e-12);
    // the same point of the curve, and the tax alone is the average rate
    const auto kurve = Kurve(eingaben, g.einkommen, g.einkommen, 1);
    ASSERT_EQ(kurve.size(), 1u);
    EXPECT_EQ(kurve[0], *punkt);
    EXPECT_EQ(punkt->grundMittSatz, punkt->grundSteuer * 100 / g.einkommen);
}

INSTANTIATE_TEST_SUITE_P(Kurven, GesamtbelastungBei, testing::ValuesIn(gesamtfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Without church tax the whole burden lies on the average rate as long as
// the tax stays within the surcharge's exemption limit, and above it from
// there on; with church tax it lies above wherever there is tax.
TEST(Kurven, GesamtbelastungUeberDemDurchschnittssatz) {
    for (const Steuerjahr& jahr : Steuerjahre()) {
        for (const bool euro : {false, true}) {
            if (euro && !jahr.istDmJahr()) continue;  // euro years know one entry only
            SCOPED_TRACE(testing::Message() << jahr << (euro ? " euro" : " DM"));
            int unterGrenze = 0;
            int darueber = 0;
            for (const Kurvenpunkt& p :
                 Kurve({.jahrIndex = jahr.index, .euroEingabe = euro}, 0, 150000, 150)) {
                const auto ergebnis = BerechneErgebnis(p.einkommen, jahr.index, euro);
                ASSERT_TRUE(ergebnis);
                if (ergebnis->GrundBetragTarif <= jahr.soli.freigrenze) {
                    ++unterGrenze;
                    EXPECT_EQ(p.gesamtMittSatz, p.grundMittSatz) << p.einkommen;
                } else {
                    ++darueber;
                    EXPECT_GT(p.gesamtMittSatz, p.grundMittSatz) << p.einkommen;
                }
            }
            EXPECT_GT(unterGrenze, 0);
            EXPECT_GT(darueber, 0);
            for (const Kurvenpunkt& p : Kurve({.jahrIndex = jahr.index,
                                        .euroEingabe = euro,
                                        .kirchensteuer = calc::Kirchensteuer::Acht},
                                              0, 150000, 1500)) {
                if (p.grundSteuer > 0)
                    EXPECT_GT(p.gesamtMittSatz, p.grundMittSatz) << p.einkommen;
                else
                    EXPECT_EQ(p.gesamtMittSatz, 0) << p.einkommen;
            }
        }
    }
}

// Inside a 54-DM step the DM tariff does not move: every point of the step
// is the point at its start, amounts and rates alike.
TEST(Kurven, DmTarifInStufen) {
    for (int jahrIndex = 0; jahrIndex <= 5; ++jahrIndex) {
        for (const double stufe : {5616.0, 27000.0, 64800.0, 120042.0, 200016.0}) {
            const auto bei = [&](double einkommen) {
                return PunktBei(
                    {.jahrIndex = jahrIndex, .euroEingabe = false, .eingabe = einkommen});
            };
            const auto anfang = bei(stufe);
            const auto ende = bei(stufe + 53.99);
            const auto naechste = bei(stufe + 54);
            ASSERT_TRUE(anfang && ende && naechste);
            SCOPED_TRACE(testing::Message() << *JahrNachIndex(jahrIndex) << " at " << stufe);
            EXPECT_EQ(ende->grundSteuer, anfang->grundSteuer);
            EXPECT_EQ(ende->grundGrenzSatz, anfang->grundGrenzSatz);
            EXPECT_EQ(ende->grundMittSatz, anfang->grundMittSatz);
            EXPECT_LE(anfang->grundSteuer, naechste->grundSteuer);
        }
    }
}

// The point is the window's own recalculation: its tax and its average
// rates are those of BerechneErgebnis, and the average rate is the tax over
// the income for incomes on the table step; under euro entry in a DM year
// the tax is in euro with cents and the marginal rate is the DM slope.
TEST(Kurven, PunktIstDieNeuberechnung) {
    for (const Steuerjahr& jahr : Steuerjahre()) {
        for (const bool euro : {false, true}) {
            for (const double einkommen : {1.0, 9720.0, 30024.0, 75060.0, 300024.0}) {
                SCOPED_TRACE(testing::Message() << jahr << (euro ? " euro " : " DM ") << einkommen);
                const auto punkt =
                    PunktBei({.jahrIndex = jahr.index, .euroEingabe = euro, .eingabe = einkommen});
                const auto ergebnis = BerechneErgebnis(einkommen, jahr.index, euro);
                ASSERT_TRUE(punkt && ergebnis);
                EXPECT_EQ(punkt->einkommen, einkommen);
                EXPECT_EQ(punkt->grundSteuer, ergebnis->GrundBetrag);
                EXPECT_EQ(punkt->grundMittSatz,
                          ergebnis->SaetzeGueltig ? ergebnis->GrundMittSatz : 0);
                EXPECT_EQ(punkt->splittMittSatz,
                          ergebnis->SaetzeGueltig ? ergebnis->SplittMittSatz : 0);
                const bool umgerechnet = jahr.istDmJahr() && euro;
                if (!umgerechnet && einkommen > 1) {
                    // 9720, 30024, 75060 and 300024 are multiples of 108: on every table step
                    EXPECT_EQ(punkt->grundMittSatz, punkt->grundSteuer * 100 / einkommen);
                }
                if (umgerechnet) {
                    EXPECT_TRUE(ergebnis->MitCent);
                    const double dm = static_cast<double>(
                        static_cast<std::int64_t>(einkommen * Erweitert::Dezimal("1.95583")));
                    EXPECT_EQ(
                        punkt->grundGrenzSatz,
                        PunktBei({.jahrIndex = jahr.index, .euroEingabe = false, .eingabe = dm})
                            ->grundGrenzSatz);
                }
            }
        }
    }
}

// With a progression income the curve follows the clause with it fixed: the
// tax is the door's, and the marginal rate is the slope of E r(E + P). In
// 2025 a single 40,000 with 15,000 has r = 22.7436 %; the tariff's slope at
// 55,000 is (2 x 176.64 z + 2,397) / 10,000 with z = 3.7557, 37.2381 %; so
// 22.7436 + 40/55 (37.2381 - 22.7436) = 33.2851 %, a point higher than the
// 31.9 % of the tariff's own slope at 40,000, within the curve's 0.1 %.
TEST(Kurven, FolgtDemProgressionsvorbehalt) {
    const Eingaben eingaben{
        .jahrIndex = J2025, .euroEingabe = true, .eingabe = 40000, .progression = 1500000};
    const auto punkt = PunktBei(eingaben);
    const auto werte = RechneWerte(eingaben);
    ASSERT_TRUE(punkt && werte);
    EXPECT_EQ(punkt->grundSteuer, 9097);
    EXPECT_EQ(punkt->grundSteuer, werte->ergebnis.GrundBetrag);
    EXPECT_EQ(punkt->grundMittSatz, werte->ergebnis.GrundMittSatz);
    EXPECT_NEAR(static_cast<double>(punkt->grundGrenzSatz), 33.2851, 0.1);
    // the same curve, point for point
    const auto kurve = Kurve(eingaben, 40000, 40000, 1);
    ASSERT_EQ(kurve.size(), 1u);
    EXPECT_EQ(kurve[0], *punkt);
}

// With an extraordinary income A the curve follows the fifth rule with A
// fixed while the income varies: the tax is the door's, and the marginal
// rate the slope of T(V) + 5 (T(V + A/5) - T(V)) in x, 5 T'(V + A/5) -
// 4 T'(V), or where V < 0 the slope of 5 T(x/5), T'(x/5). 2025 by the law,
// in zone 2 T'(y) = (2 x 176.64 z + 2,397) / 100 percent with
// z = (y - 17,443) / 10,000: the guidance's 72,150 with 25,000 gives
// 5 x 36.2313 - 4 x 34.4649 = 43.2969 % (at 52,150 and 47,150); 100,000 of
// which 150,000 are extraordinary give T'(20,000) = 24.8733 %. Each slope
// is the curve's, within 0.1 %: five of them less four, within 0.9 %.
TEST(Kurven, FolgtDerFuenftelregelung) {
    const struct {
        double einkommen;
        std::int64_t ausserordentlich;
        double grenzsatz;
        double genau;
    } faelle[] = {{72150, 2500000, 43.2969, 0.9}, {100000, 15000000, 24.8733, 0.1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.einkommen);
        const Eingaben eingaben{
            .jahrIndex = J2025, .eingabe = f.einkommen, .ausserordentlich = f.ausserordentlich};
        const auto punkt = PunktBei(eingaben);
        const auto werte = RechneWerte(eingaben);
        ASSERT_TRUE(punkt && werte);
        EXPECT_EQ(punkt->grundSteuer, werte->ergebnis.GrundBetrag);
        EXPECT_EQ(punkt->grundMittSatz, werte->ergebnis.GrundMittSatz);
        EXPECT_NEAR(static_cast<double>(punkt->grundGrenzSatz), f.grenzsatz, f.genau);
        // A beyond the income on the axis: every point has a result
        EXPECT_EQ(Kurve(eingaben, 0, 200000, 1000).size(), 201u);
    }
}

// With children the marginal rate is the slope of the assessed tax. Where
// some children's allowances came off it is the tax of the income less them
// plus their Kindergeld, a constant: the slope of the same inputs without
// children at the income less the allowances. Where the Kindergeld sufficed
// it is the tariff's own. 2025 by the law: one parent's allowances are
// 3,336 + 1,464 = 4,800 euro a child against half the Kindergeld, 1,530; in
// zone 2 the slope is (2 x 176.64 z + 2,397) / 100 percent with
// z = (x - 17,443) / 10,000. At 60,000 both children's allowances save more
// (1,832 and 1,750): the slope at 50,400 is 35.6130 %, where the tariff at
// 60,000 has 39.0045 %; at 30,000 the first saves 1,323 and the Kindergeld
// stays (28.4061 %); at 70,000 in the 42 % zone one child's allowances save
// 1,997 and bring the slope down to zone 2's at 65,200 (40.8416 %). With 15,000 of progression
// income the special rate of 50,400 + 15,000 is 16,572 / 65,400 = 25.3394 %, and the slope 25.3394
// + 50,400 / 65,400 (T'(65,400) - 25.3394) = 37.3405 %. 2001 under euro entry: 40,000 euro are
// 78,233 DM, one parent's allowances 3,456 + 1,512 = 4,968 DM came off. 1995 knew allowance and
// Kindergeld side by side.
struct Kinderfall {
    const char* name;
    Eingaben mitKindern;
    Eingaben gemindert;            // no children, at the income less the allowances
    std::optional<double> gesetz;  // the law's slope in percent, where worked out above
};

void PrintTo(const Kinderfall& f, std::ostream* os) {
    *os << f.name;
}

class GrenzsatzMitKindern : public testing::TestWithParam<Kinderfall> {};

const Kinderfall kinderfaelle[] = {
    {"j2025_zwei_kinder_freibetraege",
     {.jahrIndex = J2025, .eingabe = 60000, .kinder = 2},
     {.jahrIndex = J2025, .eingabe = 50400},
     35.6130},
    {"j2025_kindergeld_genuegt",
     {.jahrIndex = J2025, .eingabe = 30000, .kinder = 1},
     {.jahrIndex = J2025, .eingabe = 30000},
     28.4061},
    {"j2025_aus_zone3_in_zone2",
     {.jahrIndex = J2025, .eingabe = 70000, .kinder = 1},
     {.jahrIndex = J2025, .eingabe = 65200},
     40.8416},
    {"j2025_mit_progression",
     {.jahrIndex = J2025, .eingabe = 60000, .progression = 1500000, .kinder = 2},
     {.jahrIndex = J2025, .eingabe = 50400, .progression = 1500000},
     37.3405},
    {"j2001_euroeingabe",
     {.jahrIndex = J2001, .euroEingabe = true, .eingabe = 40000, .kinder = 1},
     {.jahrIndex = J2001, .euroEingabe = false, .eingabe = 73265},
     std::nullopt},
    {"j1995_nebeneinander",
     {.jahrIndex = J1995, .euroEingabe = false, .eingabe = 60000, .kinder = 2},
     {.jahrIndex = J1995, .euroEingabe = false, .eingabe = 60000},
     std::nullopt},
};

TEST_P(GrenzsatzMitKindern, SteigungDerFestgesetztenSteuer) {
    const Kinderfall& f = GetParam();
    const auto punkt = PunktBei(f.mitKindern);
    const auto gemindert = PunktBei(f.gemindert);
    ASSERT_TRUE(punkt && gemindert);
    EXPECT_EQ(punkt->grundGrenzSatz, gemindert->grundGrenzSatz)
        << static_cast<double>(punkt->grundGrenzSatz);
    if (f.gesetz) {  // within the curve's 0.1 % of the law's slope
        EXPECT_NEAR(static_cast<double>(punkt->grundGrenzSatz), *f.gesetz, 0.1);
    }
    // the same point on the curve
    const auto kurve = Kurve(f.mitKindern, f.mitKindern.eingabe, f.mitKindern.eingabe, 1);
    ASSERT_EQ(kurve.size(), 1u);
    EXPECT_EQ(kurve[0], *punkt);
}

INSTANTIATE_TEST_SUITE_P(Kurven, GrenzsatzMitKindern, testing::ValuesIn(kinderfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The splitting table taxes a couple as twice one spouse with half the
// income: its average rate at an income is the basic one at half of it.
TEST(Kurven, SplittingIstGrundtabelleBeiHalbemEinkommen) {
    for (const Steuerjahr& jahr : Steuerjahre()) {
        for (const double haelfte : {10800.0, 21600.0, 43200.0, 86400.0, 172800.0, 518400.0}) {
            SCOPED_TRACE(testing::Message() << jahr << " half " << haelfte);
            const auto paar =
                PunktBei({.jahrIndex = jahr.index, .euroEingabe = false, .eingabe = 2 * haelfte});
            const auto einzeln =
                PunktBei({.jahrIndex = jahr.index, .euroEingabe = false, .eingabe = haelfte});
            ASSERT_TRUE(paar && einzeln);
            EXPECT_EQ(paar->splittMittSatz, einzeln->grundMittSatz);
        }
    }
}

// With spouse 2's income fixed the splitting curve is the couple's over
// spouse 1's income: its average rate at x is the one of the joint income
// x + E2 over that sum, the basic curve spouse 1's alone. In 2026 with
// 60,000 euro of spouse 2: at x = 0 the couple pays 2 T(30,000) = 8,434 on
// 60,000, where spouse 1 has no rates; at x = 30,000, 2 T(45,000) = 17,670
// on 90,000, and spouse 1 alone T(30,000) = 4,217.
TEST(Kurven, SplittingKurveDesEhepaars) {
    const Eingaben e2{.jahrIndex = J2026, .partnerEinkommen = 6000000};
    const auto kurve = Kurve(e2, 0, 30000, 30000);
    ASSERT_EQ(kurve.size(), 2u);
    EXPECT_EQ(kurve[0].grundMittSatz, 0);
    EXPECT_EQ(kurve[0].splittMittSatz, calc::Erweitert(8434) * 100 / 60000);
    EXPECT_EQ(kurve[1].splittMittSatz, calc::Erweitert(17670) * 100 / 90000);
    EXPECT_EQ(kurve[1].grundMittSatz, calc::Erweitert(4217) * 100 / 30000);
    EXPECT_EQ(kurve[1].grundGrenzSatz,
              PunktBei({.jahrIndex = J2026, .eingabe = 30000})->grundGrenzSatz);
}

TEST(Kurven, PunkteDesBereichs) {
    const Eingaben j2026{.jahrIndex = J2026};
    const auto kurve = Kurve(j2026, 0, 120000, 120);
    ASSERT_EQ(kurve.size(), 1001u);
    EXPECT_EQ(kurve.front().einkommen, 0);
    EXPECT_EQ(kurve[500].einkommen, 60000);
    EXPECT_EQ(kurve.back().einkommen, 120000);
    EXPECT_EQ(kurve.front().grundMittSatz, 0);  // no rates at 0: the curve starts at 0 %
    for (const Kurvenpunkt& p : {kurve[103], kurve[700]})
        EXPECT_EQ(p.grundGrenzSatz,
                  PunktBei({.jahrIndex = J2026, .eingabe = p.einkommen})->grundGrenzSatz);
    // a range whose end is off the grid stops at the last point before it
    EXPECT_EQ(Kurve(j2026, 0, 1000, 300).back().einkommen, 900);
}

// A comparison year is drawn on the main year's income axis: in euro a DM
// year converts as under euro entry, in DM a euro year is read at the euro
// equivalent of each DM income.
TEST(Kurven, VergleichAufDerAchseDesJahres) {
    const Eingaben euroAchse{.jahrIndex = J2026};  // a euro year: its axis is in euro
    const Eingaben dmAchse{.jahrIndex = J1995, .euroEingabe = false};
    EXPECT_EQ(Vergleichskurve(euroAchse, J1995, 0, 120000, 1200),
              Kurve({.jahrIndex = J1995, .euroEingabe = true}, 0, 120000, 1200));
    EXPECT_EQ(Vergleichskurve(dmAchse, J1995, 0, 240000, 2400),
              Kurve({.jahrIndex = J1995, .euroEingabe = false}, 0, 240000, 2400));
    EXPECT_EQ(Vergleichskurve(euroAchse, J2024, 0, 120000, 1200),
              Kurve({.jahrIndex = J2024}, 0, 120000, 1200));
    const auto inDm = Vergleichskurve(dmAchse, J2026, 0, 240000, 2400);
    ASSERT_EQ(inDm.size(), 101u);
    for (const Kurvenpunkt& p : inDm) {
        SCOPED_TRACE(p.einkommen);
        const auto euro =
            PunktBei({.jahrIndex = J2026,
                      .eingabe = static_cast<double>(p.einkommen / Erweitert::Dezimal("1.95583"))});
        ASSERT_TRUE(euro);
        EXPECT_EQ(p.grundGrenzSatz, euro->grundGrenzSatz);
        EXPECT_EQ(p.grundMittSatz, euro->grundMittSatz);
        EXPECT_EQ(p.splittMittSatz, euro->splittMittSatz);
        EXPECT_EQ(p.grundSteuer, euro->grundSteuer * Erweitert::Dezimal("1.95583"));
    }
    EXPECT_EQ(inDm[50].einkommen, 120000);
}

TEST(Kurven, KeinePunkte) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Eingaben j2026{.jahrIndex = J2026};
    EXPECT_TRUE(Kurve(j2026, 0, 1000, 0).empty());
    EXPECT_TRUE(Kurve(j2026, 0, 1000, -5).empty());
    EXPECT_TRUE(Kurve(j2026, 0, 1000, nan).empty());
    EXPECT_TRUE(Kurve(j2026, 0, inf, 100).empty());
    EXPECT_TRUE(Kurve(j2026, 1000, 0, 100).empty());
    EXPECT_TRUE(Kurve({.jahrIndex = 26}, 0, 1000, 100).empty());  // no such year
    // beyond the recalculation's range; converted to DM it leaves the range
    EXPECT_FALSE(PunktBei({.jahrIndex = J2026, .eingabe = 1e19}));
    EXPECT_FALSE(PunktBei({.jahrIndex = J1995, .eingabe = 5e18}));
    EXPECT_FALSE(PunktBei({.jahrIndex = -1, .eingabe = 1000}));
}

// The legend: the whole burden says what it adds, every curve the
// household it follows, in the order the page "Haushalt" holds it.
TEST(Kurven, Legendentext) {
    struct Fall {
        std::string_view name;
        bool gesamt;
        Eingaben eingaben;
        std::string_view waehrung;
        std::string_view text;
    };
    const Fall faelle[] = {
        {"Grenzsteuersatz Grundtabelle", false, {}, "€", "Grenzsteuersatz Grundtabelle"},
        {"Gesamtbelastung Grundtabelle", true, {}, "€", "Gesamtbelastung Grundtabelle (mit Soli)"},
        {"Gesamtbelastung Grundtabelle",
         true,
         {.kirchensteuer = calc::Kirchensteuer::Neun},
         "€",
         "Gesamtbelastung Grundtabelle (mit Soli und 9 % Kirchensteuer)"},
        {"Grenzsteuersatz Grundtabelle",
         false,
         {.kinder = 1},
         "€",
         "Grenzsteuersatz Grundtabelle, 1 Kind"},
        {"Gesamtbelastung Grundtabelle",
         true,
         {.kirchensteuer = calc::Kirchensteuer::Acht, .progression = -500050, .kinder = 3},
         "DM",
         "Gesamtbelastung Grundtabelle (mit Soli und 8 % Kirchensteuer), 3 Kinder, § 32b: "
         "-5.000,50 DM Progressionseinkünfte"},
        {"Durchschnittssatz Splittingtabelle",
         false,
         {.progression = std::numeric_limits<std::int64_t>::max()},
         "EUR",
         "Durchschnittssatz Splittingtabelle, § 32b: 92.233.720.368.547.758,07 EUR "
         "Progressionseinkünfte"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Legendentext(f.name, f.gesamt, f.eingaben, {}, f.waehrung), f.text);
}

TEST(Kurven, BetraegeInDm) {
    EXPECT_TRUE(BetraegeInDm(J1995, false));
    EXPECT_FALSE(BetraegeInDm(J1995, true));
    EXPECT_FALSE(BetraegeInDm(J2026, false));  // euro years have no DM entry
    EXPECT_FALSE(BetraegeInDm(99, false));
}

struct AchsenFall {
    const char* name;
    double einkommen;
    bool inDm;
    double maximum;
    double tick;
};

class Einkommensachsen : public testing::TestWithParam<AchsenFall> {};

const AchsenFall achsen[] = {
    {"leer", 0, false, 120000, 20000},
    {"klein", 45000, false, 120000, 20000},
    {"gerade_noch_untergrenze", 80000, false, 120000, 20000},
    {"anderthalbfach", 100000, false, 150000, 25000},
    {"aufgerundet", 133333, false, 200000, 50000},  // 199,999.5 up to the tick
    {"gross", 1000000000, false, 1500000000, 250000000},
    {"dm_untergrenze", 45000, true, 250000, 50000},  // 240,000 up to the tick
    {"dm_anderthalbfach", 200000, true, 300000, 50000},
    {"negativ", -50000, false, 120000, 20000},
    {"unendlich", std::numeric_limits<double>::infinity(), false, 120000, 20000},
};

TEST_P(Einkommensachsen, MindestensAnderthalbfachAufGanzeTicks) {
    const AchsenFall& f = GetParam();
    const Achse achse = Einkommensachse(f.einkommen, f.inDm);
    EXPECT_EQ(achse.maximum, f.maximum);
    EXPECT_EQ(achse.tick, f.tick);
}

INSTANTIATE_TEST_SUITE_P(Kurven, Einkommensachsen, testing::ValuesIn(achsen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Achsen, SchoenerSchritt) {
    struct Fall {
        double spanne;
        int teile;
        double schritt;
    };
    const Fall faelle[] = {
        {120000, 6, 20000}, {150000, 6, 25000}, {100, 6, 20}, {45, 6, 10}, {60, 6, 10},
        {7, 6, 2},          {200, 6, 50},       {0, 6, 1},    {-3, 6, 1},  {100, 0, 1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SchoenerSchritt(f.spanne, f.teile), f.schritt) << f.spanne << " / " << f.teile;
}

TEST(Achsen, SatzachseUndTicks) {
    EXPECT_EQ(Satzachse(45).maximum, 50);
    EXPECT_EQ(Satzachse(45).tick, 10);
    EXPECT_EQ(Satzachse(53.7).maximum, 60);
    EXPECT_EQ(Satzachse(0).maximum, 10);
    const std::vector<double> ticks{0, 25000, 50000, 75000, 100000, 125000, 150000};
    EXPECT_EQ(Ticks(Einkommensachse(100000, false)), ticks);
    EXPECT_TRUE(Ticks(Achse{}).empty());
}

}  // namespace
}  // namespace rvest::selection
