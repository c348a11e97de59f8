// SPDX-License-Identifier: MIT
// The progression clause: the published examples, the edges of the rule,
// the table steps of the older years, and every year of the table against
// the rule stated once more in rational arithmetic on the exact tariffs.
#include "calc/progression.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <boost/rational.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "referenztarif.h"
#include "selection/jahre.h"

namespace rvest::calc {
namespace {

using selection::Steuerjahr;

const Steuerjahr& Jahr(int kalenderjahr) {
    return *selection::JahrNachKalenderjahr(kalenderjahr);
}

Progression Rechne(int kalenderjahr, std::int64_t einkommen, std::int64_t hundertstel) {
    return BerechneProgression(Jahr(kalenderjahr).zeile, einkommen, hundertstel).value();
}

// ---------------------------------------------------------------------------
// The published examples: rate and tax exactly as printed.

enum class Tabelle { Grund, Splitting };

struct Beispiel {
    std::string name;
    int kalenderjahr;
    std::int64_t einkommen;
    std::int64_t progressionHundertstel;
    Tabelle tabelle;
    std::int64_t satz;  // millionths, as printed with four decimals of a percent
    std::int64_t steuer;
};

void PrintTo(const Beispiel& b, std::ostream* os) {
    *os << b.kalenderjahr << ", " << b.einkommen << " + " << b.progressionHundertstel << "/100";
}

class Veroeffentlicht : public testing::TestWithParam<Beispiel> {};

TEST_P(Veroeffentlicht, SatzUndSteuerWieGedruckt) {
    const Beispiel& b = GetParam();
    const Progression p = Rechne(b.kalenderjahr, b.einkommen, b.progressionHundertstel);
    const Sondersatz& s = b.tabelle == Tabelle::Grund ? p.grund : p.splitting;
    EXPECT_TRUE(p.angewandt);
    EXPECT_EQ(s.satz, b.satz);
    EXPECT_EQ(s.steuer, b.steuer);
}

INSTANTIATE_TEST_SUITE_P(
    Beispiele, Veroeffentlicht,
    testing::Values(
        // The official guidance's two cases on a joint income of 40,000:
        // 10,000 of unemployment benefit (S = 50,000, splitting tax 5,854),
        // and 3,000 of it repaid (S = 37,000, splitting tax 2,540). The second
        // is 6.86486... %, cut to 6.8648, and 2,745.92 brought down to 2,745:
        // rounding either would give 6.8649 % and 2,746.
        Beispiel{"Arbeitslosengeld", 2025, 40000, 1000000, Tabelle::Splitting, 117080, 4683},
        Beispiel{"ZurueckgezahltesArbeitslosengeld", 2025, 40000, -300000, Tabelle::Splitting,
                 68648, 2745},
        // A couple with 100,000 and 20,000 of benefits: 28,830 on 120,000.
        Beispiel{"Zusammen100000Mit20000", 2025, 100000, 2000000, Tabelle::Splitting, 240250,
                 24025},
        // A single person with 40,000 and 15,000: 12,509 on 55,000.
        Beispiel{"Einzeln40000Mit15000", 2025, 40000, 1500000, Tabelle::Grund, 227436, 9097}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The edges of the rule.

// P = 0 leaves the ordinary result: no special rate, and the taxes of the
// recalculation for the same income, DM years and negative incomes included.
TEST(ProgressionNull, SteuernDerNeuberechnung) {
    const double einkommen[] = {-100, 0, 53, 54, 100, 5454, 19999, 40000, 55555, 123457, 1000000};
    for (const Steuerjahr& jahr : selection::Steuerjahre()) {
        for (double e : einkommen) {
            SCOPED_TRACE(testing::Message() << jahr << ", " << e);
            const Ergebnis ordentlich = Berechne(e, jahr.zeile, false).value();
            const Progression p =
                BerechneProgression(jahr.zeile, static_cast<std::int64_t>(e), 0).value();
            EXPECT_FALSE(p.angewandt);
            EXPECT_EQ(p.grund.satz, 0);
            EXPECT_EQ(p.splitting.satz, 0);
            EXPECT_EQ(p.grund.steuer, ordentlich.GrundBetragTarif);
            EXPECT_EQ(p.splitting.steuer, ordentlich.SplittBetragTarif);
        }
    }
}

struct Rand {
    std::string name;
    std::int64_t einkommen;
    std::int64_t progressionHundertstel;
    bool satzPositiv;    // otherwise both rates are exactly 0
    bool steuerPositiv;  // otherwise both taxes are exactly 0
};

void PrintTo(const Rand& r, std::ostream* os) {
    *os << r.einkommen << " + " << r.progressionHundertstel << "/100";
}

class Randfall : public testing::TestWithParam<Rand> {};

TEST_P(Randfall, SatzUndSteuer) {
    const Rand& r = GetParam();
    const Progression p = Rechne(2025, r.einkommen, r.progressionHundertstel);
    EXPECT_TRUE(p.angewandt);
    for (const Sondersatz& s : {p.grund, p.splitting}) {
        if (r.satzPositiv)
            EXPECT_GT(s.satz, 0);
        else
            EXPECT_EQ(s.satz, 0);
        if (r.steuerPositiv)
            EXPECT_GT(s.steuer, 0);
        else
            EXPECT_EQ(s.steuer, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regel, Randfall,
    testing::Values(
        // Repaid benefits that use up the income bring the rate down to 0, not below.
        Rand{"SummeNull", 30000, -3000000, false, false},
        Rand{"SummeNegativ", 30000, -4000050, false, false},
        // No taxable income pays nothing, however high the rate.
        Rand{"OhneEinkommen", 0, 5000000, true, false},
        Rand{"NegativesEinkommen", -5000, 6000000, true, false},
        // An income below the basic allowance is taxed at the special rate.
        Rand{"UnterDemGrundfreibetrag", 10000, 3000000, true, true}),
    [](const auto& info) { return info.param.name; });

// The rate depends on S alone, and S is the exact sum brought down: the
// cents of P count together with the income, not each by itself.
TEST(ProgressionSumme, SatzNurAusDerAbgerundetenSumme) {
    const struct {
        std::int64_t einkommen, hundertstel, anderesEinkommen, andereHundertstel;
    } gleicheSumme[] = {
        {55000, -1, 54000, 99900},   // S = 54,999: 54,999.99 brought down
        {55000, 99, 54000, 100099},  // S = 55,000: 55,000.99 and 55,000.99
        {55001, -99, 55000, 1},      // S = 55,000: 55,000.01 brought down
    };
    for (const auto& f : gleicheSumme) {
        SCOPED_TRACE(testing::Message() << f.einkommen << " + " << f.hundertstel << "/100");
        const Progression a = Rechne(2025, f.einkommen, f.hundertstel);
        const Progression b = Rechne(2025, f.anderesEinkommen, f.andereHundertstel);
        EXPECT_EQ(a.grund.satz, b.grund.satz);
        EXPECT_EQ(a.splitting.satz, b.splitting.satz);
    }
    // 54,999 and 55,000 are different sums, with different rates.
    EXPECT_NE(Rechne(2025, 55000, -1).grund.satz, Rechne(2025, 55000, 1).grund.satz);
}

// ---------------------------------------------------------------------------
// The older years' table steps: S is taken to the step the way the taxable
// income is, for the basic table S itself, for the splitting table half of
// S; the rate divides by S, and the tax is on the taxable income itself.

struct Stufenfall {
    std::string name;
    int kalenderjahr;
    std::int64_t einkommen;
    std::int64_t progressionHundertstel;
    std::int64_t summe;        // S
    double summeGestuft;       // S taken down to the step
    double halbeSummeGestuft;  // half of S taken down to the step
};

void PrintTo(const Stufenfall& f, std::ostream* os) {
    *os << f.kalenderjahr << ", " << f.einkommen << " + " << f.progressionHundertstel << "/100";
}

class Tabellenstufe : public testing::TestWithParam<Stufenfall> {};

TEST_P(Tabellenstufe, TarifAufDerStufeDerSumme) {
    const Stufenfall& f = GetParam();
    const tariffs::Tarif T = Jahr(f.kalenderjahr).zeile.tarif;
    const auto grund = static_cast<std::int64_t>(T(f.summeGestuft));
    const auto splitting = 2 * static_cast<std::int64_t>(T(f.halbeSummeGestuft));
    const Progression p = Rechne(f.kalenderjahr, f.einkommen, f.progressionHundertstel);
    EXPECT_EQ(p.grund.satz, grund * 1000000 / f.summe);
    EXPECT_EQ(p.splitting.satz, splitting * 1000000 / f.summe);
    EXPECT_EQ(p.grund.steuer, f.einkommen * p.grund.satz / 1000000);
    EXPECT_EQ(p.splitting.steuer, f.einkommen * p.splitting.satz / 1000000);
}

INSTANTIATE_TEST_SUITE_P(
    Stufen, Tabellenstufe,
    testing::Values(
        // 54-DM steps: 50,000 DM lie on the step from 49,950, their half on
        // the step from 24,948.
        Stufenfall{"Dm1996", 1996, 40000, 1000000, 50000, 49950, 24948},
        Stufenfall{"Dm1999MitPfennig", 1999, 40000, 100399, 41003, 40986, 20466},
        // 2001 evaluates the middle of the step it is handed: at 49,977, not 50,027.
        Stufenfall{"Dm2001", 2001, 40000, 1000000, 50000, 49950, 24948},
        // Negative P in a DM year: 33,000 DM lie on the step from 32,994.
        Stufenfall{"Dm2000Negativ", 2000, 40000, -700000, 33000, 32994, 16470},
        // 36-euro steps, evaluated in their middle: 50,000 lie on the step
        // from 49,968, their half on the step from 24,984. The tax is on the
        // income of 40,000, not on its step 39,996.
        Stufenfall{"Euro2002", 2002, 40000, 1000000, 50000, 49968, 24984},
        Stufenfall{"Euro2003Negativ", 2003, 40000, -300000, 37000, 36972, 18468}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Every year against the rule in rational arithmetic, the tariff evaluated
// exactly by the reference of the tariff tests.

using Ganz = boost::multiprecision::cpp_int;
using Bruch = boost::rational<Ganz>;

Ganz Abgerundet(const Bruch& v) {  // toward minus infinity
    Ganz q = v.numerator() / v.denominator();
    if (v < Bruch(q)) q -= 1;
    return q;
}

// S, or S / 2, taken down to the step; here always >= 0.
double Gestuft(const Ganz& betrag, int schritt) {
    return Ganz(betrag / schritt * schritt).convert_to<double>();
}

struct Erwartet {
    bool angewandt;
    Ganz grundSatz, splittSatz, grundSteuer, splittSteuer;
};

Erwartet NachDerRegel(const Steuerjahr& jahr, long long e, long long hundertstel) {
    const test::Referenztarif& referenz = *test::ReferenzFuer(jahr.zeile.tarif);
    const int schritt = jahr.zeile.schritt;
    if (hundertstel == 0) {
        // The ordinary taxes: x and the half income truncated toward zero.
        const long long x = e / schritt * schritt;
        const long long y = e / 2 / schritt * schritt;
        return {false, 0, 0, referenz.steuer(static_cast<double>(x)),
                2 * referenz.steuer(static_cast<double>(y))};
    }
    Erwartet r{true, 0, 0, 0, 0};
    // S: the taxable income plus P, down to whole units; the half of S for
    // the splitting table, down to whole units again.
    const Ganz s = Abgerundet(Bruch(e) + Bruch(hundertstel, 100));
    if (s <= 0) return r;
    const Ganz halb = Abgerundet(Bruch(s, 2));
    const Bruch grundTarif{Ganz(referenz.steuer(Gestuft(s, schritt)))};
    const Bruch splittTarif{Ganz(2 * referenz.steuer(Gestuft(halb, schritt)))};
    // Percent with four decimals, cut: the rate in millionths.
    r.grundSatz = Abgerundet(grundTarif / s * 100 * 10000);
    r.splittSatz = Abgerundet(splittTarif / s * 100 * 10000);
    if (e > 0) {
        r.grundSteuer = Abgerundet(Bruch(e) * Bruch(r.grundSatz, 1000000));
        r.splittSteuer = Abgerundet(Bruch(e) * Bruch(r.splittSatz, 1000000));
    }
    return r;
}

class JedesJahr : public testing::TestWithParam<Steuerjahr> {};

TEST_P(JedesJahr, WieDieRegel) {
    const Steuerjahr& jahr = GetParam();
    std::vector<long long> einkommen;
    for (long long e = -300; e <= 400000; e += 997) einkommen.push_back(e);
    // the smallest steps, and an income whose tax needs more than 64 bits
    // once multiplied by a million (beyond 2^53 the tariff's double could no
    // longer hold the tax itself)
    for (long long e : {0LL, 1LL, 53LL, 54LL, 1000000LL, 12345679LL, 987654321LL, 50000000000000LL})
        einkommen.push_back(e);
    const long long progression[] = {-5000000, -1234567, -1,      0,       1,
                                     99,       12345,    1000000, 5555555, 30000000};
    for (long long e : einkommen) {
        for (long long p : progression) {
            const Erwartet soll = NachDerRegel(jahr, e, p);
            const Progression ist = BerechneProgression(jahr.zeile, e, p).value();
            const bool gleich =
                ist.angewandt == soll.angewandt && soll.grundSatz == ist.grund.satz &&
                soll.splittSatz == ist.splitting.satz && soll.grundSteuer == ist.grund.steuer &&
                soll.splittSteuer == ist.splitting.steuer;
            ASSERT_TRUE(gleich) << e << " + " << p << "/100: got rates " << ist.grund.satz << ' '
                                << ist.splitting.satz << ", taxes " << ist.grund.steuer << ' '
                                << ist.splitting.steuer << "; the rule gives " << soll.grundSatz
                                << ' ' << soll.splittSatz << ", " << soll.grundSteuer << ' '
                                << soll.splittSteuer;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Jahre, JedesJahr, testing::ValuesIn(selection::Steuerjahre()),
                         [](const auto& info) { return std::to_string(info.param.vonJahr); });

// ---------------------------------------------------------------------------
// Beyond the range: S outside 64 bits gives no result.

TEST(ProgressionGrenze, SummeJenseitsVon64Bit) {
    const TarifZeile& zeile = Jahr(2025).zeile;
    constexpr std::int64_t Max = INT64_MAX;
    EXPECT_FALSE(BerechneProgression(zeile, Max, 100));
    EXPECT_FALSE(BerechneProgression(zeile, INT64_MIN, -100));
    EXPECT_TRUE(BerechneProgression(zeile, Max - 1, 100));
    EXPECT_TRUE(BerechneProgression(zeile, Max, 99));  // S = Max, the cents brought down
}

}  // namespace
}  // namespace rvest::calc
