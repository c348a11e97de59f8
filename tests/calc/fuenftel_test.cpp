// SPDX-License-Identifier: MIT
// The fifth rule: the official worked examples row by row, the edges of the
// rule, and every year of the rule against the rule stated once more in
// rational arithmetic on the exact tariffs, over random incomes.
#include "calc/fuenftel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <boost/rational.hpp>
#include <cstdint>
#include <random>
#include <string>

#include "referenztarif.h"
#include "selection/jahre.h"

namespace rvest::calc {
namespace {

using selection::Steuerjahr;

const Steuerjahr& Jahr(int kalenderjahr) {
    return *selection::JahrNachKalenderjahr(kalenderjahr);
}

// ---------------------------------------------------------------------------
// The worked examples of the income tax guidance (H 34.2 EStH 2025, on the
// tariff of 2025): every row of the notice as printed. The first two are
// couples (splitting table), the last two single persons with unemployment
// benefit under the progression clause; the second and the fourth have an
// extraordinary income beyond the income.

struct Beispiel {
    std::string name;
    std::int64_t einkommen;
    std::int64_t ausserordentlichHundertstel;
    std::int64_t progressionHundertstel;
    bool splitting;
    // V, T(V), T(V + A/5), the five-fold difference, the tax, as printed
    std::array<std::int64_t, 5> gedruckt;
};

void PrintTo(const Beispiel& b, std::ostream* os) {
    *os << b.name;
}

class AmtlichesBeispiel : public testing::TestWithParam<Beispiel> {};

TEST_P(AmtlichesBeispiel, ZeilenWieGedruckt) {
    const Beispiel& b = GetParam();
    const Fuenftelsteuer steuer(Jahr(2025).zeile, b.ausserordentlichHundertstel,
                                b.progressionHundertstel);
    const Fuenftelrechnung r =
        b.splitting ? steuer.splittingRechnung(b.einkommen) : steuer.grundRechnung(b.einkommen);
    EXPECT_EQ((std::array{r.verbleibend, r.steuerVerbleibend, r.steuerMitFuenftel,
                          r.fuenffacherUnterschied, r.steuer}),
              b.gedruckt);
    EXPECT_TRUE(r.angewandt);
    EXPECT_EQ(b.splitting ? steuer.splitting(b.einkommen) : steuer.grund(b.einkommen),
              b.gedruckt[4]);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EStH2025, AmtlichesBeispiel,
    testing::Values(
        // 72,150 with a compensation of 25,000: 5,102 on 47,150, 6,430 on 52,150.
        Beispiel{"Beispiel1", 72150, 2500000, 0, true, {47150, 5102, 6430, 6640, 11742}},
        // 182,150 with a gain of 225,000: five times the tax of 36,430.
        Beispiel{"Beispiel2", 182150, 22500000, 0, true, {-42850, 0, 2402, 12010, 12010}},
        // 96,800 with 30,000 and 20,000 of benefits: 29.4285 % on 66,800
        // (rate of 86,800), 30.2413 % on 72,800 (rate of 92,800).
        Beispiel{"Beispiel3", 96800, 3000000, 2000000, false, {66800, 19658, 22015, 11785, 31443}},
        // 15,000 with 30,000 and 40,000 of benefits: of these only the 25,000
        // beyond the negative remaining income count, 13.3642 % of 28,000 on
        // 3,000.
        Beispiel{"Beispiel4", 15000, 3000000, 4000000, false, {-15000, 0, 400, 2000, 2000}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// ---------------------------------------------------------------------------
// The edges of the rule, in every year of it: no extraordinary income is the
// plain tax; no income, or a negative one, pays nothing whatever A is.

TEST(FuenftelRand, OhneAusserordentlichesUndOhneEinkommen) {
    for (const Steuerjahr& jahr : selection::Steuerjahre()) {
        if (jahr.vonJahr < FuenftelAbJahr) continue;
        SCOPED_TRACE(testing::Message() << jahr);
        const Fuenftelsteuer ohne(jahr.zeile, 0);
        for (const std::int64_t x : {0, 53, 54, 20000, 55555, 250001}) {
            EXPECT_EQ(ohne.grund(x), GrundsteuerGestuft(jahr.zeile, x)) << x;
            EXPECT_EQ(ohne.splitting(x), SplittingsteuerGestuft(jahr.zeile, x)) << x;
        }
        for (const std::int64_t x : {0, -1, -100000}) {
            const Fuenftelrechnung r =
                Fuenftelsteuer(jahr.zeile, 5000000, 3000000).grundRechnung(x);
            EXPECT_EQ(r.steuer, 0) << x;
            EXPECT_EQ(r.steuerMitFuenftel, 0) << x;
            EXPECT_EQ(r.verbleibend, x - 50000) << x;
        }
    }
}

// ---------------------------------------------------------------------------
// Every year of the rule against the rule in rational arithmetic, the tariff
// evaluated exactly by the reference of the tariff tests.

using Ganz = boost::multiprecision::cpp_int;
using Bruch = boost::rational<Ganz>;

Ganz Abgerundet(const Bruch& v) {  // toward minus infinity
    Ganz q = v.numerator() / v.denominator();
    if (v < Bruch(q)) q -= 1;
    return q;
}

// The table's tax on a whole income as the legal tables take it: the tariff
// at the income (the splitting table: twice at its half, brought down)
// taken down to the year's step; nothing for no income.
Ganz Tabellensteuer(const Steuerjahr& jahr, const Ganz& einkommen, bool splitting) {
    if (einkommen <= 0) return 0;
    const test::Referenztarif& referenz = *test::ReferenzFuer(jahr.zeile.tarif);
    const int schritt = jahr.zeile.schritt;
    const Ganz basis = splitting ? einkommen / 2 : einkommen;
    const Ganz tarif = referenz.steuer(Ganz(basis / schritt * schritt).convert_to<double>());
    return splitting ? 2 * tarif : tarif;
}

// T of the law: the table's tax, or under the progression clause with P
// hundredths the rate of the income plus P (brought down to whole units),
// cut to four decimals of a percent, on the income, brought down.
Ganz T(const Steuerjahr& jahr, const Ganz& einkommen, const Ganz& p, bool splitting) {
    if (p == 0) return Tabellensteuer(jahr, einkommen, splitting);
    const Ganz s = Abgerundet(Bruch(einkommen) + Bruch(p, 100));
    if (s <= 0 || einkommen <= 0) return 0;
    const Ganz satz = Abgerundet(Bruch(Tabellensteuer(jahr, s, splitting), s) * 1000000);
    return Abgerundet(Bruch(einkommen) * Bruch(satz, 1000000));
}

// Section 34 (1) sentences 2 and 3, with the progression income counted in
// full beside V and V + A/5, and where V < 0 only by what it exceeds -V;
// applied only where it taxes less than T(x).
Ganz NachDerRegel(const Steuerjahr& jahr, long long x, long long a, long long p, bool splitting) {
    if (x <= 0) return 0;
    const Bruch v = Bruch(x) - Bruch(a, 100);
    Ganz regel;
    if (v >= 0) {
        const Ganz tv = T(jahr, Abgerundet(v), p, splitting);
        regel = tv + 5 * (T(jahr, Abgerundet(v + Bruch(a, 500)), p, splitting) - tv);
    } else {
        const Ganz rest = p > 0 ? std::max(Ganz(0), Abgerundet(Bruch(p) + v * 100)) : Ganz(0);
        regel = 5 * T(jahr, Abgerundet(Bruch(x, 5)), rest, splitting);
    }
    return std::min(regel, T(jahr, x, p, splitting));
}

class JedesJahrDerRegel : public testing::TestWithParam<Steuerjahr> {};

TEST_P(JedesJahrDerRegel, WieDieRegel) {
    const Steuerjahr& jahr = GetParam();
    std::mt19937_64 zufall(static_cast<std::uint64_t>(jahr.vonJahr));
    std::uniform_int_distribution<long long> einkommen(-500, 300000), anteil(0, 1500),
        progression(-3000000, 6000000), art(0, 3);
    for (int i = 0; i < 300; ++i) {
        const long long x = einkommen(zufall);
        // A from nothing to one and a half times the income, with cents;
        // every fourth case none at all, or without the progression clause.
        const long long a = art(zufall) == 0 ? 0 : std::max(0LL, x) * anteil(zufall) / 10 + i;
        const long long p = art(zufall) == 0 ? 0 : progression(zufall);
        const Fuenftelsteuer steuer(jahr.zeile, a, p);
        for (const bool splitting : {false, true}) {
            const Ganz soll = NachDerRegel(jahr, x, a, p, splitting);
            const std::int64_t ist = splitting ? steuer.splitting(x) : steuer.grund(x);
            ASSERT_EQ(Ganz(ist), soll) << x << " with " << a << "/100 extraordinary, " << p
                                       << "/100 progression, splitting " << splitting;
        }
    }
}

std::vector<Steuerjahr> JahreDerRegel() {
    std::vector<Steuerjahr> jahre;
    for (const Steuerjahr& jahr : selection::Steuerjahre())
        if (jahr.vonJahr >= FuenftelAbJahr) jahre.push_back(jahr);
    return jahre;
}

INSTANTIATE_TEST_SUITE_P(Jahre, JedesJahrDerRegel, testing::ValuesIn(JahreDerRegel()),
                         [](const auto& info) { return std::to_string(info.param.vonJahr); });

// The rule applies only where it lowers the tax. 54 DM of severance pay in
// 2000 on 38,000 DM: V = 37,946 and V + A/5 = 37,956 lie on the same step
// (from 37,908), so the five-fold difference is 0 and the rule gives
// T(37,908), below T(37,962) of the whole income's step: it applies. With
// 1.20 DM at 37,963 DM, V = 37,961 stays on the step from 37,908 while
// V + A/5 = 37,962 climbs onto the next: five times the step's difference,
// which the whole income pays once. The tax is then the whole income's.
TEST(FuenftelGuenstiger, NurWoSieDieSteuerSenkt) {
    const Steuerjahr& jahr = Jahr(2000);
    const auto stufe = [&](std::int64_t x) { return GrundsteuerGestuft(jahr.zeile, x); };
    const Fuenftelrechnung klein = Fuenftelsteuer(jahr.zeile, 120).grundRechnung(37963);
    EXPECT_EQ(klein.ohneRegel, stufe(37963));
    EXPECT_EQ(klein.steuerVerbleibend + klein.fuenffacherUnterschied,
              stufe(37961) + 5 * (stufe(37962) - stufe(37961)));
    EXPECT_FALSE(klein.angewandt);
    EXPECT_EQ(klein.steuer, stufe(37963));
    const Fuenftelrechnung guenstig = Fuenftelsteuer(jahr.zeile, 5400).grundRechnung(38000);
    EXPECT_TRUE(guenstig.angewandt);
    EXPECT_EQ(guenstig.steuer, stufe(37946));
    EXPECT_LT(guenstig.steuer, guenstig.ohneRegel);
}

// ---------------------------------------------------------------------------
// Named cases of both branches in a DM year with its 54-DM step and in 2026,
// each against the rule above: V >= 0, and V < 0 < x, where the whole
// income is extraordinary and a fifth of it is taxed five times.

struct Fall {
    std::string name;
    int kalenderjahr;
    std::int64_t einkommen;
    std::int64_t ausserordentlichHundertstel;
    bool verbleibendNegativ;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class Zweig : public testing::TestWithParam<Fall> {};

TEST_P(Zweig, WieDieRegel) {
    const Fall& f = GetParam();
    const Steuerjahr& jahr = Jahr(f.kalenderjahr);
    const Fuenftelsteuer steuer(jahr.zeile, f.ausserordentlichHundertstel);
    for (const bool splitting : {false, true}) {
        const Fuenftelrechnung r =
            splitting ? steuer.splittingRechnung(f.einkommen) : steuer.grundRechnung(f.einkommen);
        EXPECT_EQ(r.verbleibend < 0, f.verbleibendNegativ);
        EXPECT_EQ(Ganz(r.steuer),
                  NachDerRegel(jahr, f.einkommen, f.ausserordentlichHundertstel, 0, splitting));
        // the rule taxes less than the tariff on the whole income here
        EXPECT_LT(r.steuer, splitting ? SplittingsteuerGestuft(jahr.zeile, f.einkommen)
                                      : GrundsteuerGestuft(jahr.zeile, f.einkommen));
        if (f.verbleibendNegativ) {
            EXPECT_EQ(r.steuerVerbleibend, 0);
            EXPECT_EQ(r.fuenffacherUnterschied, 5 * r.steuerMitFuenftel);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Zweig,
                         testing::Values(
                             // 120,000 DM with 60,000.50 DM of severance pay: V = 59,999 and
                             // V + A/5 = 71,999 (the pfennig brought down), on the steps from
                             // 59,994 and 71,982.
                             Fall{"Dm2000VerbleibendPositiv", 2000, 120000, 6000050, false},
                             // 150,000 DM, of which 200,000 DM extraordinary: 30,000 DM on the
                             // step from 29,970, five times.
                             Fall{"Dm2000VerbleibendNegativ", 2000, 150000, 20000000, true},
                             Fall{"Jahr2026VerbleibendPositiv", 2026, 95000, 4000000, false},
                             Fall{"Jahr2026VerbleibendNegativ", 2026, 150000, 16000001, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rvest::calc
