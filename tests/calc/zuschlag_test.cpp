// SPDX-License-Identifier: MIT
// Solidarity surcharge, church tax and total: the rules of every row, worked
// values, the incomes where each year's surcharge starts and where its relief
// zone ends, a property over ranges, and every amount against an independent
// evaluation in rational arithmetic.
#include "calc/zuschlag.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "../tariffs/erweitert_druck.h"
#include "selection/jahre.h"

namespace rvest::calc {
namespace {

using Ganz = boost::multiprecision::cpp_int;
using Bruch = boost::multiprecision::cpp_rational;
using selection::Steuerjahr;

__extension__ typedef unsigned __int128 UInt128;

// An amount of the code under test as an arbitrary-precision integer.
Ganz AlsGanz(Int128 n) {
    const UInt128 betrag = n < 0 ? UInt128{0} - static_cast<UInt128>(n) : n;
    Ganz g = Ganz(static_cast<std::uint64_t>(betrag >> 64)) << 64;
    g += static_cast<std::uint64_t>(betrag);
    return n < 0 ? Ganz(-g) : g;
}

Bruch Dez(const char* text) {
    Ganz zaehler = 0, nenner = 1;
    bool nachDemPunkt = false;
    for (const char* c = text; *c; ++c) {
        if (*c == '.') {
            nachDemPunkt = true;
            continue;
        }
        zaehler = zaehler * 10 + (*c - '0');
        if (nachDemPunkt) nenner *= 10;
    }
    return Bruch(zaehler, nenner);
}

Ganz Abgerundet(const Bruch& v) {  // the values here are never negative
    return numerator(v) / denominator(v);
}

// The surcharge rules as the law states them, by tax year.
struct Regel {
    int vonJahr, bisJahr;
    const char* satz;  // percent
    long long freigrenze;
    const char* milderung;  // percent
};

// clang-format off
const Regel gesetz[] = {
    {1995, 1997, "7.5", 1332, "20"},
    {1998, 2001, "5.5", 1836, "20"},
    {2002, 2020, "5.5", 972, "20"},
    {2021, 2022, "5.5", 16956, "11.9"},
    {2023, 2023, "5.5", 17543, "11.9"},
    {2024, 2024, "5.5", 18130, "11.9"},
    {2025, 2025, "5.5", 19950, "11.9"},
    {2026, 2026, "5.5", 20350, "11.9"},
};
// clang-format on

const Regel& GesetzFuer(const Steuerjahr& jahr) {
    for (const Regel& r : gesetz)
        if (r.vonJahr <= jahr.vonJahr && jahr.vonJahr <= r.bisJahr) return r;
    throw std::logic_error("no rule for a year of the table");
}

// ---------------------------------------------------------------------------
// The independent evaluation: rationals from the law's decimals.

// The surcharge on a tax in hundredths of the tariff's currency, fractions dropped.
Ganz SoliReferenz(const Ganz& steuer, const Ganz& freigrenze, const Regel& r) {
    if (steuer <= freigrenze) return 0;
    const Bruch voll = Dez(r.satz) / 100 * steuer;
    const Bruch gemildert = Dez(r.milderung) / 100 * (steuer - freigrenze);
    return Abgerundet(std::min(voll, gemildert) * 100);
}

// Hundredths of a DM to the nearest euro cent.
Ganz InEuroCent(const Ganz& pfennig) {
    return Abgerundet(Bruch(pfennig) / Dez("1.95583") + Bruch(1, 2));
}

// The amount a result label shows, in hundredths: its text read back.
Ganz Gezeigt(Erweitert betrag, bool mitCent) {
    const std::string text = Zahlformat(mitCent ? "###,##0.00" : "###,##0.", betrag, {"", "."});
    Ganz g = 0;
    for (char c : text)
        if (c != '.') g = g * 10 + (c - '0');
    return mitCent ? g : g * 100;
}

struct Spalte {
    Ganz soli, kirche, gesamt;
};

Spalte SpalteReferenz(long long steuer, Erweitert betrag, long long freigrenze, const Regel& r,
                      int kirchenProzent, bool mitCent) {
    Spalte s;
    s.soli = SoliReferenz(steuer, freigrenze, r);
    s.kirche = Abgerundet(Bruch(Ganz(steuer) * kirchenProzent, 100) * 100);
    if (mitCent) {
        s.soli = InEuroCent(s.soli);
        s.kirche = InEuroCent(s.kirche);
    }
    s.gesamt = Gezeigt(betrag, mitCent) + s.soli + s.kirche;
    return s;
}

testing::AssertionResult WieReferenz(const Ergebnis& e, const Steuerjahr& jahr, int kirche) {
    const Regel& r = GesetzFuer(jahr);
    const Zuschlaege z = BerechneZuschlaege(e, jahr.soli, KirchensteuerNachProzent(kirche).value());
    const Spalte g =
        SpalteReferenz(e.GrundBetragTarif, e.GrundBetrag, r.freigrenze, r, kirche, e.MitCent);
    const Spalte s =
        SpalteReferenz(e.SplittBetragTarif, e.SplittBetrag, 2 * r.freigrenze, r, kirche, e.MitCent);
    const Ganz ist[] = {AlsGanz(z.GrundSoli),          AlsGanz(z.SplittSoli),
                        AlsGanz(z.GrundKirchensteuer), AlsGanz(z.SplittKirchensteuer),
                        AlsGanz(z.GrundGesamt),        AlsGanz(z.SplittGesamt),
                        AlsGanz(z.GrundSteuer),        AlsGanz(z.SplittSteuer)};
    const Ganz soll[] = {g.soli,
                         s.soli,
                         g.kirche,
                         s.kirche,
                         g.gesamt,
                         s.gesamt,
                         Gezeigt(e.GrundBetrag, e.MitCent),
                         Gezeigt(e.SplittBetrag, e.MitCent)};
    for (int i = 0; i < 8; ++i)
        if (ist[i] != soll[i])
            return testing::AssertionFailure()
                   << "amount " << i << ": got " << ist[i] << ", expected " << soll[i] << " (taxes "
                   << e.GrundBetragTarif << ' ' << e.SplittBetragTarif << ')';
    return testing::AssertionSuccess();
}

// ---------------------------------------------------------------------------
// Each row carries the rule of its years.

TEST(ZuschlagRegel, JedeZeileTraegtDasRechtIhrerJahre) {
    for (const Steuerjahr& jahr : selection::Steuerjahre())
        for (int kalenderjahr = jahr.vonJahr; kalenderjahr <= jahr.bisJahr; ++kalenderjahr) {
            SCOPED_TRACE(kalenderjahr);
            const Regel* r = nullptr;
            for (const Regel& g : gesetz)
                if (g.vonJahr <= kalenderjahr && kalenderjahr <= g.bisJahr) r = &g;
            ASSERT_TRUE(r);
            EXPECT_EQ(Bruch(jahr.soli.satzPromille, 10), Dez(r->satz));
            EXPECT_EQ(jahr.soli.freigrenze, r->freigrenze);
            EXPECT_EQ(Bruch(jahr.soli.milderungPromille, 10), Dez(r->milderung));
        }
}

// ---------------------------------------------------------------------------
// Worked values, in hundredths: basic surcharge, church tax, total; then the
// splitting table's.

struct Beispiel {
    const char* name;
    double eingabe;
    int kalenderjahr;
    bool euroEingabe;
    int kirche;
    long long grundSoli, grundKirche, grundGesamt;
    long long splittSoli, splittKirche, splittGesamt;
};

void PrintTo(const Beispiel& b, std::ostream* os) {
    *os << b.eingabe << " in " << b.kalenderjahr << (b.euroEingabe ? " euro" : " DM") << ", church "
        << b.kirche << " %";
}

// clang-format off
const Beispiel beispiele[] = {
    // taxes 10548 and 5700, both below their limits
    {"Jahr2026_50000", 50000, 2026, true, 9, 0, 94932, 1149732, 0, 51300, 621300},
    // basic tax 30864 in the relief zone: 11.9 % of (30864 - 20350); splitting 21096 below 40700
    {"Jahr2026_100000", 100000, 2026, true, 9, 125116, 277776, 3489292, 0, 189864, 2299464},
    {"Jahr2026_100000OhneKirche", 100000, 2026, true, 0, 125116, 0, 3211516, 0, 0, 2109600},
    // 30742 DM: the full 5.5 %; splitting 22080 DM, 5.5 % = 1214.40 against 20 % of 18408
    {"Jahr1998_100000Dm", 100000, 1998, false, 8, 169081, 245936, 3489217, 121440, 176640, 2506080},
    // 100000 euro are 195583 DM, stepped 195534; the basic tax of 80790 DM is
    // 41307.27 euro; 5.5 % of it is 4443.45 DM = 2271.90 euro, 8 % is
    // 6463.20 DM = 3304.58 euro. Splitting: 59422 DM = 30381.99 euro,
    // 3268.21 DM = 1671.01 euro and 4753.76 DM = 2430.56 euro.
    {"Jahr1998_100000Euro", 100000, 1998, true, 8, 227190, 330458, 4688375, 167101, 243056, 3448356},
};
// clang-format on

class ZuschlagBeispiel : public testing::TestWithParam<Beispiel> {};

TEST_P(ZuschlagBeispiel, GibtDieSechsBetraege) {
    const Beispiel& b = GetParam();
    const Steuerjahr& jahr = *selection::JahrNachKalenderjahr(b.kalenderjahr);
    const auto e = Berechne(b.eingabe, jahr.zeile, b.euroEingabe);
    ASSERT_TRUE(e);
    const Zuschlaege z =
        BerechneZuschlaege(*e, jahr.soli, KirchensteuerNachProzent(b.kirche).value());
    EXPECT_EQ(z.GrundSoli, b.grundSoli);
    EXPECT_EQ(z.GrundKirchensteuer, b.grundKirche);
    EXPECT_EQ(z.GrundGesamt, b.grundGesamt);
    EXPECT_EQ(z.SplittSoli, b.splittSoli);
    EXPECT_EQ(z.SplittKirchensteuer, b.splittKirche);
    EXPECT_EQ(z.SplittGesamt, b.splittGesamt);
}

INSTANTIATE_TEST_SUITE_P(Werte, ZuschlagBeispiel, testing::ValuesIn(beispiele),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Where the surcharge starts and where its relief zone ends, for every row,
// both tables and, in the DM years, both entry currencies. The stepped
// incomes are found by searching the tariff over the row's step; the tax of
// the splitting table is twice that of the same stepped half income, and its
// limit is doubled, so both tables change at the same step of the taxed
// income.

struct Grenzfall {
    const Steuerjahr* jahr;
    bool splitting;
    bool euroEingabe;
};

void PrintTo(const Grenzfall& f, std::ostream* os) {
    *os << *f.jahr << (f.splitting ? " splitting" : " basic") << (f.euroEingabe ? " euro" : "");
}

std::vector<Grenzfall> Grenzfaelle() {
    std::vector<Grenzfall> faelle;
    for (const Steuerjahr& jahr : selection::Steuerjahre())
        for (bool splitting : {false, true})
            for (bool euro : {false, true})
                if (!euro || jahr.istDmJahr()) faelle.push_back({&jahr, splitting, euro});
    return faelle;
}

class ZuschlagGrenzen : public testing::TestWithParam<Grenzfall> {
protected:
    const Steuerjahr& jahr = *GetParam().jahr;
    const Regel& regel = GesetzFuer(jahr);
    const bool splitting = GetParam().splitting;
    const bool euro = GetParam().euroEingabe;

    // The tax of the table at the k-th step of the taxed income, in the tariff's currency.
    long long Steuer(long long k) const {
        const auto t =
            static_cast<long long>(jahr.zeile.tarif(static_cast<double>(k * jahr.zeile.schritt)));
        return splitting ? 2 * t : t;
    }
    long long Freigrenze() const { return splitting ? 2 * regel.freigrenze : regel.freigrenze; }

    // The first step at which the condition holds; it holds from there on.
    long long ErsteStufe(const std::function<bool(long long)>& gilt) const {
        long long unten = 0, oben = 3000000 / jahr.zeile.schritt;
        EXPECT_FALSE(gilt(unten));
        EXPECT_TRUE(gilt(oben));
        while (oben - unten > 1) {
            const long long mitte = (unten + oben) / 2;
            (gilt(mitte) ? oben : unten) = mitte;
        }
        return oben;
    }

    // The surcharge of the table for an entry whose taxed income is the k-th
    // step: the middle of the step, and of the pair of steps for the halved
    // splitting income, so that the euro conversion lands safely on it.
    Ganz Soli(long long k) const {
        const double schritt = jahr.zeile.schritt;
        double eingabe = splitting ? 2 * k * schritt + schritt : k * schritt + schritt / 2;
        if (euro) eingabe /= 1.95583;
        const auto e = Berechne(eingabe, jahr.zeile, euro);
        EXPECT_TRUE(e);
        EXPECT_EQ(splitting ? e->SplittBetragTarif : e->GrundBetragTarif, Steuer(k));
        const Zuschlaege z = BerechneZuschlaege(*e, jahr.soli, Kirchensteuer::Keine);
        return AlsGanz(splitting ? z.SplittSoli : z.GrundSoli);
    }

    // The surcharge in the display currency from hundredths of the tariff's.
    Ganz Angezeigt(const Bruch& hundertstel) const {
        const Ganz abgerundet = Abgerundet(hundertstel);
        return euro ? InEuroCent(abgerundet) : abgerundet;
    }
    Bruch Voll(long long steuer) const { return Dez(regel.satz) * steuer; }
    Bruch Gemildert(long long steuer) const {
        return Dez(regel.milderung) * (steuer - Freigrenze());
    }
};

TEST_P(ZuschlagGrenzen, BeginntUeberDerFreigrenze) {
    const long long k = ErsteStufe([&](long long i) { return Steuer(i) > Freigrenze(); });
    EXPECT_EQ(Soli(k - 1), 0) << "tax " << Steuer(k - 1);
    // just above the limit the relief share keeps it small
    EXPECT_GT(Soli(k), 0);
    EXPECT_LT(Gemildert(Steuer(k)), Voll(Steuer(k)));
    EXPECT_EQ(Soli(k), Angezeigt(Gemildert(Steuer(k)))) << "tax " << Steuer(k);
}

TEST_P(ZuschlagGrenzen, ErreichtDenVollenSatzAmEndeDerMilderungszone) {
    const long long k = ErsteStufe([&](long long i) {
        return Steuer(i) > Freigrenze() && Gemildert(Steuer(i)) >= Voll(Steuer(i));
    });
    EXPECT_GT(Steuer(k - 1), Freigrenze());
    EXPECT_EQ(Soli(k - 1), Angezeigt(Gemildert(Steuer(k - 1)))) << "tax " << Steuer(k - 1);
    for (long long i : {k, k + 1, k + 1000})
        EXPECT_EQ(Soli(i), Angezeigt(Voll(Steuer(i)))) << "tax " << Steuer(i);
}

INSTANTIATE_TEST_SUITE_P(AlleJahre, ZuschlagGrenzen, testing::ValuesIn(Grenzfaelle()),
                         [](const auto& info) {
                             const Grenzfall& f = info.param;
                             return std::string(f.jahr->tarifName) +
                                    (f.splitting ? "_Splitting" : "_Grund") +
                                    (f.euroEingabe ? "_Euro" : "");
                         });

// ---------------------------------------------------------------------------
// Over ranges of incomes: never more than rate x tax, nothing at or below
// the limit, something above it. In hundredths of the tariff's currency, so
// the DM years with DM entry and the euro years.

class ZuschlagJahr : public testing::TestWithParam<Steuerjahr> {};

TEST_P(ZuschlagJahr, HoechstensDerSatzUndNichtsBisZurFreigrenze) {
    const Steuerjahr& jahr = GetParam();
    for (long long einkommen = 0; einkommen <= 400000; einkommen += 37) {
        const auto e = Berechne(static_cast<double>(einkommen), jahr.zeile, false);
        ASSERT_TRUE(e);
        const Zuschlaege z = BerechneZuschlaege(*e, jahr.soli, Kirchensteuer::Keine);
        const struct {
            Int128 soli;
            long long steuer, freigrenze;
        } tabellen[] = {{z.GrundSoli, e->GrundBetragTarif, jahr.soli.freigrenze},
                        {z.SplittSoli, e->SplittBetragTarif, 2 * jahr.soli.freigrenze}};
        for (const auto& t : tabellen) {
            // rate x tax in hundredths is tax x rate-in-tenths-of-a-percent / 10
            EXPECT_LE(t.soli * 10, Int128{t.steuer} * jahr.soli.satzPromille) << einkommen;
            EXPECT_EQ(t.soli == 0, t.steuer <= t.freigrenze) << einkommen;
        }
    }
}

// Every amount against the rational evaluation, for entries of every size,
// both entry currencies and the three church-tax choices.
TEST_P(ZuschlagJahr, GleichDerReferenzrechnung) {
    const Steuerjahr& jahr = GetParam();
    std::vector<double> eingaben = {0, 1, 53.99, 9999.99, 1e9, 123456789.87, 1e15, 4e18, -1e6};
    std::mt19937_64 zufall(815);
    std::uniform_int_distribution<long long> cent(0, 50000000);
    std::uniform_real_distribution<double> zehnerpotenz(0, 18.3);
    for (int i = 0; i < 300; ++i) {
        eingaben.push_back(static_cast<double>(cent(zufall)) / 100);
        eingaben.push_back(std::pow(10.0, zehnerpotenz(zufall)));
    }
    for (bool euro : {false, true})
        for (double eingabe : eingaben) {
            const auto e = Berechne(eingabe, jahr.zeile, euro);
            if (!e) continue;  // beyond the step arithmetic with euro entry
            for (int kirche : {0, 8, 9})
                EXPECT_TRUE(WieReferenz(*e, jahr, kirche))
                    << std::setprecision(17) << eingabe << (euro ? " euro" : " DM") << ", church "
                    << kirche;
        }
}

INSTANTIATE_TEST_SUITE_P(AlleJahre, ZuschlagJahr, testing::ValuesIn(selection::Steuerjahre()),
                         [](const auto& info) { return std::string(info.param.tarifName); });

// ---------------------------------------------------------------------------

TEST(KirchensteuerNachProzent, NurNullAchtOderNeun) {
    EXPECT_EQ(KirchensteuerNachProzent(0), Kirchensteuer::Keine);
    EXPECT_EQ(KirchensteuerNachProzent(8), Kirchensteuer::Acht);
    EXPECT_EQ(KirchensteuerNachProzent(9), Kirchensteuer::Neun);
    for (int falsch : {-9, -1, 1, 7, 10, 80, 90})
        EXPECT_FALSE(KirchensteuerNachProzent(falsch)) << falsch;
}

// The exact conversions of hundredths, brought down, against the rational
// quotient's floor: the amounts beside a whole one, both signs, the ends of
// 64 bits, and random amounts.
TEST(Umrechnung, HundertstelAbgerundetWieDerBruch) {
    const auto boden = [](const Bruch& b) {
        Ganz q = numerator(b) / denominator(b);
        if (q * denominator(b) != numerator(b) && b < 0) --q;
        return q;
    };
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    std::vector<std::int64_t> werte{0,
                                    1,
                                    -1,
                                    2,
                                    -2,
                                    99999,
                                    100000,
                                    -100000,
                                    195582,
                                    195583,
                                    -195583,
                                    195584,
                                    Max,
                                    Min,
                                    Max / 195583,
                                    Min / 195583,
                                    Max / 195583 + 1,
                                    Min / 195583 - 1};
    std::mt19937_64 zufall(20261217);
    for (int i = 0; i < 2000; ++i) werte.push_back(static_cast<std::int64_t>(zufall()) >> (i % 60));
    for (const std::int64_t w : werte) {
        SCOPED_TRACE(w);
        const Ganz pfennig = boden(Bruch(Ganz(w) * 195583, 100000));
        const std::optional<std::int64_t> inDm = CentInPfennigAbgerundet(w);
        if (pfennig > Max || pfennig < Min)
            EXPECT_FALSE(inDm);
        else
            EXPECT_EQ(Ganz(inDm.value()), pfennig);
        EXPECT_EQ(Ganz(PfennigInCentAbgerundet(w)), boden(Bruch(Ganz(w) * 100000, 195583)));
    }
}

}  // namespace
}  // namespace rvest::calc
