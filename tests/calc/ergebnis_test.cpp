// SPDX-License-Identifier: MIT
// The recalculation through the year table: stepping, conversion of euro
// entries in DM years, the four rates, and the entries that give no result.
// Expected values are formed here from the stepped incomes with the same
// extended-precision arithmetic the legal tables were computed with, and
// compared exactly.
#include "calc/ergebnis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../tariffs/erweitert_druck.h"
#include "selection/jahre.h"

namespace rvest::calc {
namespace {

using selection::BerechneErgebnis;

const TarifZeile& ZeileVon(int jahrIndex) {
    return selection::JahrNachIndex(jahrIndex)->zeile;
}

// The results for a stepped income x and stepped half income y. The amounts
// are in euro with cents when mitCent, converted back from the DM tariff by
// the double nearest to 1.95583; the rates always come from the DM values.
Ergebnis AusStufen(tariffs::Tarif tarif, double x, double y, bool mitCent) {
    const Erweitert d = mitCent ? 1.95583 : 1.0;
    const Erweitert tx = tarif(x);
    const Erweitert ty = tarif(y);
    Ergebnis e;
    e.GrundBetrag = tx / d;
    e.SplittBetrag = ty * 2 / d;
    e.MitCent = mitCent;
    e.GrundBetragTarif = static_cast<std::int64_t>(tx);  // before the conversion to euro
    e.SplittBetragTarif = static_cast<std::int64_t>(ty) * 2;
    e.SaetzeGueltig = x > 0;
    if (e.SaetzeGueltig) {
        // the marginal rates look at an income 10 % higher, unstepped
        const Erweitert tx11 = tarif(static_cast<double>(Erweitert::Dezimal("1.1") * x));
        const Erweitert ty11 = tarif(static_cast<double>(Erweitert::Dezimal("1.1") * y));
        const Erweitert zehntel = Erweitert::Dezimal("0.1") * x;
        e.GrundMittSatz = tx * 100 / x;
        e.SplittMittSatz = ty * 200 / x;  // the couple's income is x, not 2y
        e.GrundGrenzSatz = (tx11 - tx) * 100 / zehntel;
        e.SplittGrenzSatz = (ty11 - ty) * 200 / zehntel;
    }
    return e;
}

// An income taken down to a whole multiple of the step, toward zero.
double Gestuft(double einkommen, long long schritt) {
    return static_cast<double>(static_cast<std::int64_t>(einkommen / Erweitert(schritt)) * schritt);
}

// The whole recalculation for an entry value inside the supported range.
Ergebnis Referenz(double eingabe, const TarifZeile& zeile, bool euroEingabe) {
    const bool umrechnen = zeile.waehrung == TarifWaehrung::DM && euroEingabe;
    // a euro entry in a DM year becomes whole DM at the extended 1.95583
    const double einkommen = umrechnen ? static_cast<double>(static_cast<std::int64_t>(
                                             eingabe * Erweitert::Dezimal("1.95583")))
                                       : eingabe;
    const double haelfte = einkommen / 2;
    return AusStufen(zeile.tarif, Gestuft(einkommen, zeile.schritt),
                     Gestuft(haelfte, zeile.schritt), umrechnen);
}

std::string Text(const Ergebnis& e) {
    std::ostringstream os;
    os << std::setprecision(21) << "{Grund " << e.GrundBetrag << ", Splitt " << e.SplittBetrag
       << ", in the tariff's currency " << e.GrundBetragTarif << ' ' << e.SplittBetragTarif;
    if (e.SaetzeGueltig)
        os << ", rates " << e.GrundMittSatz << ' ' << e.SplittMittSatz << ' ' << e.GrundGrenzSatz
           << ' ' << e.SplittGrenzSatz;
    else
        os << ", no rates";
    os << (e.MitCent ? ", with cents}" : "}");
    return os.str();
}

// Exactly equal; the rates only where they are defined.
testing::AssertionResult Gleich(const std::optional<Ergebnis>& ist, const Ergebnis& soll) {
    if (!ist) return testing::AssertionFailure() << "no result, expected " << Text(soll);
    const Ergebnis& e = *ist;
    bool gleich = e.GrundBetrag == soll.GrundBetrag && e.SplittBetrag == soll.SplittBetrag &&
                  e.SaetzeGueltig == soll.SaetzeGueltig && e.MitCent == soll.MitCent &&
                  e.GrundBetragTarif == soll.GrundBetragTarif &&
                  e.SplittBetragTarif == soll.SplittBetragTarif;
    if (gleich && soll.SaetzeGueltig)
        gleich = e.GrundMittSatz == soll.GrundMittSatz && e.SplittMittSatz == soll.SplittMittSatz &&
                 e.GrundGrenzSatz == soll.GrundGrenzSatz &&
                 e.SplittGrenzSatz == soll.SplittGrenzSatz;
    if (gleich) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << Text(e) << "\n    expected " << Text(soll);
}

// ---------------------------------------------------------------------------
// Named cases: the entry, and the stepped incomes it must lead to.

struct Fall {
    std::string name;
    int jahrIndex;
    double eingabe;
    bool euroEingabe;
    double x;  // stepped income (DM in the DM years)
    double y;  // stepped half income
    bool mitCent;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << "year index " << f.jahrIndex << ", entry " << std::setprecision(17) << f.eingabe
        << (f.euroEingabe ? " euro" : " DM");
}

std::vector<Fall> BenannteFaelle() {
    std::vector<Fall> faelle = {
        // an empty entry reads as 0: amounts of T(0), no rates
        {"Leer1995DmEingabe", 0, 0, false, 0, 0, false},
        {"Leer1995EuroEingabe", 0, 0, true, 0, 0, true},
        {"Leer2002", 6, 0, true, 0, 0, false},
        {"Leer2024", 23, 0, true, 0, 0, false},
        // DM entry: the 54-DM step; the half income is stepped by itself
        {"Dm53_99", 0, 53.99, false, 0, 0, false},
        {"Dm54", 3, 54, false, 54, 0, false},
        {"Dm100", 5, 100, false, 54, 0, false},
        {"Dm19980", 0, 19980, false, 19980, 9990, false},
        // both splitting rates divide by x, which here is 54 more than 2y
        {"Dm5454SplittingDurchX", 0, 5454, false, 5454, 2700, false},
        {"Dm50058SplittingDurchX", 1, 50058, false, 50058, 25002, false},
        // euro entry in a DM year: whole DM at 1.95583, amounts back in euro with cents
        {"Euro27_60Wird53Dm", 2, 27.60, true, 0, 0, true},
        {"Euro27_61Wird54Dm", 2, 27.61, true, 54, 0, true},
        // 5400000 x the extended 1.95583 is 10561482, a multiple of 54; the
        // double nearest to 1.95583 falls short of it and would lose a step
        {"Euro5400000Wird10561482Dm", 1, 5400000, true, 10561482, 5280714, true},
        // 2002/03: steps of 36; the euro-entry state changes nothing
        {"Jahr2002Euro10000", 6, 10000, true, 9972, 4968, false},
        {"Jahr2002Dm10000", 6, 10000, false, 9972, 4968, false},
        {"Jahr2002SplittingDurchX", 6, 50004, true, 50004, 24984, false},
        // negative entries are truncated toward zero like positive ones
        {"DmMinus100", 0, -100, false, -54, 0, false},
        {"EuroMinus10000InDmJahr", 4, -10000, true, -19548, -9774, true},
        {"Jahr2024Minus12345_99", 23, -12345.99, true, -12345, -6172, false},
        // the limit notice's values are computed like any other
        {"Jahr2024Milliarde", 23, 1e9, true, 1e9, 5e8, false},
        {"Dm999999999_99", 0, 999999999.99, false, 999999972, 499999986, false},
    };
    // 10000 euro are 19558 DM (19558.3 truncated) in every DM year
    for (int i = 0; i <= 5; ++i)
        faelle.push_back({"Euro10000Index" + std::to_string(i), i, 10000, true, 19548, 9774, true});
    // whole euro from 2004 on, with either entry state; the marginal rate uses T(13579.5)
    for (int i = 7; i <= selection::NeuestesJahr().index; ++i)
        faelle.push_back({"Index" + std::to_string(i) + "_12345_99", i, 12345.99, i % 2 == 0, 12345,
                          6172, false});
    return faelle;
}

class BerechneFall : public testing::TestWithParam<Fall> {};

TEST_P(BerechneFall, StuftUndRechnetWieDieTabelle) {
    const Fall& f = GetParam();
    const Ergebnis soll = AusStufen(ZeileVon(f.jahrIndex).tarif, f.x, f.y, f.mitCent);
    EXPECT_TRUE(Gleich(BerechneErgebnis(f.eingabe, f.jahrIndex, f.euroEingabe), soll));
}

INSTANTIATE_TEST_SUITE_P(Faelle, BerechneFall, testing::ValuesIn(BenannteFaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// The year's own tariff on the stepped income, as its legal table states it.
TEST(BerechneBetrag, TabellensteuerDesJahres) {
    EXPECT_EQ(BerechneErgebnis(20000, 0, false).value().GrundBetrag, 2943);    // 1995: 19980 DM
    EXPECT_EQ(BerechneErgebnis(19999.99, 6, true).value().GrundBetrag, 3235);  // 2002: 19980 euro
    EXPECT_EQ(BerechneErgebnis(1000000, 12, false).value().GrundBetrag, 434282);  // 2013
    EXPECT_EQ(BerechneErgebnis(20000.5, 23, true).value().GrundBetrag, 1725);  // 2024: 20000 euro
}

// The splitting table is twice the tax of the half income: the newest
// tariffs and 2024 as amended at the values their legal tables state for
// both tables.
TEST(BerechneBetrag, GrundUndSplittingtabelle) {
    const struct {
        int kalenderjahr;
        double eingabe, grund, splitt;
    } faelle[] = {
        {2024, 50000, 10872, 6046},       // zone 3, and twice 3,023 of zone 3
        {2024, 1234567, 536584, 517612},  // 0.45 x - 18,971.06, twice T(617,283)
        {2025, 100000, 31088, 21382},
        {2025, 100001, 31088, 21382},  // the half income 50000.5 is stepped to 50000
        {2026, 50000, 10548, 5700},
        {2026, 150000, 51864, 40728},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.kalenderjahr) + ": " + std::to_string(f.eingabe));
        const auto e = BerechneErgebnis(
            f.eingabe, selection::JahrNachKalenderjahr(f.kalenderjahr)->index, true);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->GrundBetrag, f.grund);
        EXPECT_EQ(e->SplittBetrag, f.splitt);
    }
}

// The marginal rate of 12345 looks at 13579.5, exactly half-way between two
// whole incomes: spelled out once, so the 1.1-fold argument is not taken
// from the same expression in the test and in the code.
TEST(BerechneGrenzsatz, NimmtDasUngestufteZehnprozentMehr) {
    const tariffs::Tarif tarif = ZeileVon(23).tarif;
    const auto e = BerechneErgebnis(12345.99, 23, false);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GrundGrenzSatz, (Erweitert(tarif(13579.5)) - tarif(12345)) * 100 /
                                     (Erweitert::Dezimal("0.1") * 12345));
}

// ---------------------------------------------------------------------------
// Every row against the reference over many entries, fractional and large.

class BerechneJahr : public testing::TestWithParam<selection::Steuerjahr> {};

TEST_P(BerechneJahr, GleichDerReferenzrechnung) {
    const selection::Steuerjahr& jahr = GetParam();
    std::vector<double> eingaben = {0,    0.01,   0.5,  1,        35.99,        36,  53.99,
                                    54,   107.99, 108,  12345.99, 999999999.99, 1e9, 123456789.87,
                                    1e12, 1e15,   1e18, 4e18,     -0.99,        -54, -1e12};
    std::mt19937_64 zufall(4711);
    std::uniform_int_distribution<long long> cent(-100000, 300000000);
    std::uniform_real_distribution<double> beliebig(0, 2e6);
    std::uniform_real_distribution<double> zehnerpotenz(0, 18.5);
    for (int i = 0; i < 300; ++i) {
        eingaben.push_back(static_cast<double>(cent(zufall)) / 100);
        eingaben.push_back(beliebig(zufall));
        eingaben.push_back(std::pow(10.0, zehnerpotenz(zufall)));
    }
    for (bool euro : {false, true})
        for (double eingabe : eingaben)
            EXPECT_TRUE(Gleich(BerechneErgebnis(eingabe, jahr.index, euro),
                               Referenz(eingabe, jahr.zeile, euro)))
                << "entry " << std::setprecision(17) << eingabe << (euro ? " euro" : " DM");
}

INSTANTIATE_TEST_SUITE_P(AlleJahre, BerechneJahr, testing::ValuesIn(selection::Steuerjahre()),
                         [](const auto& info) { return std::string(info.param.tarifName); });

// ---------------------------------------------------------------------------
// No result: outside the year table, and for entries no stepping can hold.

TEST(BerechneKeinErgebnis, AusserhalbDerJahrestabelle) {
    for (bool euro : {false, true}) {
        EXPECT_FALSE(BerechneErgebnis(10000, selection::NeuestesJahr().index + 1, euro));
        EXPECT_FALSE(BerechneErgebnis(10000, -1, euro));
    }
}

TEST(BerechneKeinErgebnis, NichtEndlichOderJenseitsDerGanzzahlen) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int jahrIndex : {0, 5, 6, 7, selection::NeuestesJahr().index})
        for (bool euro : {false, true})
            for (double eingabe : {nan, inf, -inf, 1e19, -1e19, 9.3e18, -9.3e18, 1e300})
                EXPECT_FALSE(BerechneErgebnis(eingabe, jahrIndex, euro))
                    << "year index " << jahrIndex << ", entry " << eingabe;
}

// 5e18 euro are 9.8e18 DM, beyond the step arithmetic; as DM or in a euro
// year the same number is still in range.
TEST(BerechneKeinErgebnis, EuroEingabeZuGrossFuerDieUmrechnung) {
    EXPECT_FALSE(BerechneErgebnis(5e18, 0, true));
    EXPECT_FALSE(BerechneErgebnis(-5e18, 5, true));
    EXPECT_TRUE(BerechneErgebnis(5e18, 0, false));
    EXPECT_TRUE(BerechneErgebnis(5e18, 6, true));
    EXPECT_TRUE(BerechneErgebnis(5e18, selection::NeuestesJahr().index, true));
}

// ---------------------------------------------------------------------------

struct Hinweis {
    double eingabe;
    bool faellig;
};

class Grenzhinweis : public testing::TestWithParam<Hinweis> {};

TEST_P(Grenzhinweis, AbEinerMilliarde) {
    EXPECT_EQ(BrauchtGrenzhinweis(GetParam().eingabe), GetParam().faellig)
        << std::setprecision(17) << GetParam().eingabe;
}

INSTANTIATE_TEST_SUITE_P(Eingaben, Grenzhinweis,
                         testing::Values(Hinweis{1e9, true}, Hinweis{999999999.99, false},
                                         Hinweis{std::nextafter(1e9, 0.0), false},
                                         Hinweis{1e9 + 0.5, true}, Hinweis{5e18, true},
                                         Hinweis{0, false}, Hinweis{-1e9, false},
                                         Hinweis{-5e18, false}));

}  // namespace
}  // namespace rvest::calc
