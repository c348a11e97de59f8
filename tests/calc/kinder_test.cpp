// SPDX-License-Identifier: MIT
// Children: the amounts of every row against the law by calendar year and
// the published amounts, the incomes at which the allowances begin to win
// against the Kindergeld (found here by search, checked just below, at and
// above, and against figures published for 2009 and 2020), the base of the
// surcharges, 1995, a tax other than the tariff, and every result over
// ranges against an evaluation of the rule written apart from the code:
// its amounts from the law's table below, its taxes from the recalculation
// of the reduced income.
#include "calc/kinder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "selection/jahre.h"

namespace rvest::calc {
namespace {

using selection::JahrNachKalenderjahr;
using selection::Steuerjahr;

// ---------------------------------------------------------------------------
// The law by calendar year, apart from the year table: per parent, the
// Kinderfreibetrag and the allowance for care, education and training per
// year; the Kindergeld per month of the first, second, third, and fourth and
// further child, January to June and July to December; the child bonus.

struct KinderGesetz {
    int vonJahr, bisJahr;
    std::int64_t freibetrag, bea;
    std::array<std::int64_t, 4> erstesHalbjahr, zweitesHalbjahr;
    std::int64_t bonus;
};

constexpr std::array<std::int64_t, 4> Je(std::int64_t a, std::int64_t b, std::int64_t c,
                                         std::int64_t d) {
    return {a, b, c, d};
}

// clang-format off
const KinderGesetz Gesetze[] = {
    {1995, 1995, 2052, 0,    Je(70, 130, 220, 240),  Je(70, 130, 220, 240),  0},
    {1996, 1996, 3132, 0,    Je(200, 200, 300, 350), Je(200, 200, 300, 350), 0},
    {1997, 1998, 3456, 0,    Je(220, 220, 300, 350), Je(220, 220, 300, 350), 0},
    {1999, 1999, 3456, 0,    Je(250, 250, 300, 350), Je(250, 250, 300, 350), 0},
    {2000, 2001, 3456, 1512, Je(270, 270, 300, 350), Je(270, 270, 300, 350), 0},
    {2002, 2008, 1824, 1080, Je(154, 154, 154, 179), Je(154, 154, 154, 179), 0},
    {2009, 2009, 1932, 1080, Je(164, 164, 170, 195), Je(164, 164, 170, 195), 100},
    {2010, 2014, 2184, 1320, Je(184, 184, 190, 215), Je(184, 184, 190, 215), 0},
    {2015, 2015, 2256, 1320, Je(188, 188, 194, 219), Je(188, 188, 194, 219), 0},
    {2016, 2016, 2304, 1320, Je(190, 190, 196, 221), Je(190, 190, 196, 221), 0},
    {2017, 2017, 2358, 1320, Je(192, 192, 198, 223), Je(192, 192, 198, 223), 0},
    {2018, 2018, 2394, 1320, Je(194, 194, 200, 225), Je(194, 194, 200, 225), 0},
    {2019, 2019, 2490, 1320, Je(194, 194, 200, 225), Je(204, 204, 210, 235), 0},
    {2020, 2020, 2586, 1320, Je(204, 204, 210, 235), Je(204, 204, 210, 235), 300},
    {2021, 2021, 2730, 1464, Je(219, 219, 225, 250), Je(219, 219, 225, 250), 150},
    {2022, 2022, 2810, 1464, Je(219, 219, 225, 250), Je(219, 219, 225, 250), 100},
    {2023, 2023, 3012, 1464, Je(250, 250, 250, 250), Je(250, 250, 250, 250), 0},
    // 2024's Kinderfreibetrag as raised back to January in December 2024
    {2024, 2024, 3306, 1464, Je(250, 250, 250, 250), Je(250, 250, 250, 250), 0},
    {2025, 2025, 3336, 1464, Je(255, 255, 255, 255), Je(255, 255, 255, 255), 0},
    {2026, 2026, 3414, 1464, Je(259, 259, 259, 259), Je(259, 259, 259, 259), 0},
};
// clang-format on

const KinderGesetz& GesetzFuer(int kalenderjahr) {
    for (const KinderGesetz& g : Gesetze)
        if (g.vonJahr <= kalenderjahr && kalenderjahr <= g.bisJahr) return g;
    throw std::out_of_range("no amounts for children in a year of the table");
}

std::int64_t KindergeldNachGesetz(const KinderGesetz& g, int rang) {
    const std::size_t i = static_cast<std::size_t>(rang < 4 ? rang - 1 : 3);
    return 6 * g.erstesHalbjahr[i] + 6 * g.zweitesHalbjahr[i] + g.bonus;
}

// ---------------------------------------------------------------------------
// The rule written out by itself: the allowances of one child against its
// Kindergeld, oldest first, each saving taken as the difference of two
// recalculations of the reduced income.

struct Soll {
    std::int64_t steuer = 0, zuschlagBasis = 0, kindergeld = 0, freibetraege = 0;
    std::vector<KinderAnsatz> ansatz;
};

// The tax of a table on a whole income, as the recalculation gives it for
// that income typed in.
std::int64_t SteuerDerTabelle(const Steuerjahr& jahr, bool splitting, std::int64_t einkommen) {
    const auto e = Berechne(static_cast<double>(einkommen), jahr.zeile, false);
    if (!e) throw std::out_of_range("income beyond the recalculation");
    return splitting ? e->SplittBetragTarif : e->GrundBetragTarif;
}

Soll NachGesetz(const Steuerjahr& jahr, bool splitting, std::int64_t einkommen, int kinder,
                bool ohneBonus = false) {
    KinderGesetz g = GesetzFuer(jahr.vonJahr);
    if (ohneBonus) g.bonus = 0;
    // a married couple: both parents' allowances and the whole Kindergeld;
    // one parent: that parent's allowances and half the Kindergeld
    const std::int64_t freibetragJeKind = (splitting ? 2 : 1) * (g.freibetrag + g.bea);
    const auto anteil = [&](std::int64_t kindergeld) {
        return splitting ? kindergeld : kindergeld / 2;
    };
    const auto steuer = [&](std::int64_t e) { return SteuerDerTabelle(jahr, splitting, e); };

    Soll s;
    if (jahr.vonJahr == 1995) {  // side by side: the tax stays, the Kindergeld comes besides
        for (int rang = 1; rang <= kinder; ++rang) {
            s.kindergeld += anteil(KindergeldNachGesetz(g, rang));
            s.ansatz.push_back(KinderAnsatz::Nebeneinander);
        }
        s.steuer = s.zuschlagBasis = steuer(einkommen);
        return s;
    }
    std::int64_t hinzu = 0;
    for (int rang = 1; rang <= kinder; ++rang) {
        const std::int64_t kindergeld = anteil(KindergeldNachGesetz(g, rang));
        s.kindergeld += kindergeld;
        const std::int64_t bisher = einkommen - s.freibetraege;
        if (steuer(bisher) - steuer(bisher - freibetragJeKind) > kindergeld) {
            s.freibetraege += freibetragJeKind;
            hinzu += kindergeld;
            s.ansatz.push_back(KinderAnsatz::Freibetraege);
        } else {
            s.ansatz.push_back(KinderAnsatz::Kindergeld);
        }
    }
    s.steuer = steuer(einkommen - s.freibetraege) + hinzu;
    s.zuschlagBasis = steuer(einkommen - kinder * freibetragJeKind);
    return s;
}

const char* Name(KinderAnsatz a) {
    switch (a) {
        case KinderAnsatz::Kindergeld:
            return "K";
        case KinderAnsatz::Freibetraege:
            return "F";
        case KinderAnsatz::Nebeneinander:
            return "N";
    }
    return "?";
}

// The code's outcome for one table against the rule's, field by field.
testing::AssertionResult WieGesetz(const Steuerjahr& jahr, bool splitting, std::int64_t einkommen,
                                   int kinder, bool ohneBonus = false) {
    KinderRegel regel = jahr.kinder;
    if (ohneBonus) regel.einmalbetrag = 0;
    const auto ergebnis = BerechneKinder(einkommen, kinder, regel, Tarifsteuer(jahr.zeile));
    if (!ergebnis) return testing::AssertionFailure() << "no result";
    const KinderSpalte& ist = splitting ? ergebnis->splitting : ergebnis->grund;
    const Soll soll = NachGesetz(jahr, splitting, einkommen, kinder, ohneBonus);
    std::string ansatzIst, ansatzSoll;
    for (int i = 0; i < kinder; ++i) {
        ansatzIst += Name(ist.ansatz[static_cast<std::size_t>(i)]);
        ansatzSoll += Name(soll.ansatz[static_cast<std::size_t>(i)]);
    }
    if (ist.steuer == soll.steuer && ist.zuschlagBasis == soll.zuschlagBasis &&
        ist.kindergeld == soll.kindergeld && ist.freibetraege == soll.freibetraege &&
        ansatzIst == ansatzSoll)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << jahr << (splitting ? " splitting" : " basic") << ", income " << einkommen << ", "
           << kinder << " children: tax " << ist.steuer << " (" << soll.steuer << "), base "
           << ist.zuschlagBasis << " (" << soll.zuschlagBasis << "), Kindergeld " << ist.kindergeld
           << " (" << soll.kindergeld << "), allowances " << ist.freibetraege << " ("
           << soll.freibetraege << "), " << ansatzIst << " (" << ansatzSoll << ")";
}

// ---------------------------------------------------------------------------
// The amounts of each row are the law of its first year, and each calendar
// year asked for has the law of that year: within 1996+97, 1997 its own.

class ZeileTest : public testing::TestWithParam<Steuerjahr> {};

void ErwarteGesetz(const KinderRegel& regel, const KinderGesetz& g) {
    EXPECT_EQ(regel.kinderfreibetrag, g.freibetrag);
    EXPECT_EQ(regel.bea, g.bea);
    for (int rang = 1; rang <= 6; ++rang)
        EXPECT_EQ(regel.KindergeldImJahr(rang), KindergeldNachGesetz(g, rang)) << "child " << rang;
}

TEST_P(ZeileTest, BetraegeWieGesetzDesErstenJahres) {
    const Steuerjahr& jahr = GetParam();
    ErwarteGesetz(jahr.kinder, GesetzFuer(jahr.vonJahr));
    EXPECT_EQ(jahr.kinder.nebeneinander, jahr.vonJahr == 1995);
    // the row chosen whole, and a year outside it
    EXPECT_EQ(&selection::KinderregelFuer(jahr, 0), &jahr.kinder);
    EXPECT_EQ(&selection::KinderregelFuer(jahr, jahr.bisJahr + 1), &jahr.kinder);
}

TEST_P(ZeileTest, JedesKalenderjahrMitSeinenBetraegen) {
    const Steuerjahr& jahr = GetParam();
    for (int k = jahr.vonJahr; k <= jahr.bisJahr; ++k) {
        SCOPED_TRACE(k);
        const KinderRegel& regel = selection::KinderregelFuer(jahr, k);
        ErwarteGesetz(regel, GesetzFuer(k));
        EXPECT_EQ(regel.nebeneinander, k == 1995);
    }
}

INSTANTIATE_TEST_SUITE_P(Jahre, ZeileTest, testing::ValuesIn(selection::Steuerjahre()),
                         [](const testing::TestParamInfo<Steuerjahr>& info) {
                             return std::to_string(info.param.vonJahr);
                         });

// The amounts as they are published, reached through the calendar year.
struct Veroeffentlicht {
    std::string name;
    int vonJahr, bisJahr;
    std::int64_t KinderRegel::*feld;  // or the first child's Kindergeld per month where null
    std::int64_t betrag;
};

void PrintTo(const Veroeffentlicht& v, std::ostream* os) {
    *os << v.name;
}

class VeroeffentlichtTest : public testing::TestWithParam<Veroeffentlicht> {};

TEST_P(VeroeffentlichtTest, Betrag) {
    const Veroeffentlicht& v = GetParam();
    for (int k = v.vonJahr; k <= v.bisJahr; ++k) {
        const KinderRegel& regel = JahrNachKalenderjahr(k)->kinder;
        if (v.feld)
            EXPECT_EQ(regel.*(v.feld), v.betrag) << k;
        else
            EXPECT_EQ(regel.KindergeldImJahr(1), 12 * v.betrag) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinder, VeroeffentlichtTest,
    testing::Values(Veroeffentlicht{"Kinderfreibetrag2002bis2008", 2002, 2008,
                                    &KinderRegel::kinderfreibetrag, 1824},
                    Veroeffentlicht{"Kinderfreibetrag2026", 2026, 2026,
                                    &KinderRegel::kinderfreibetrag, 3414},
                    Veroeffentlicht{"Bea2002bis2009", 2002, 2009, &KinderRegel::bea, 1080},
                    Veroeffentlicht{"Bea2010bis2020", 2010, 2020, &KinderRegel::bea, 1320},
                    Veroeffentlicht{"Bea2021bis2026", 2021, 2026, &KinderRegel::bea, 1464},
                    Veroeffentlicht{"ErstesKind2002", 2002, 2002, nullptr, 154},
                    Veroeffentlicht{"ErstesKind2026", 2026, 2026, nullptr, 259}),
    [](const testing::TestParamInfo<Veroeffentlicht>& info) { return info.param.name; });

TEST(KinderRegel, Kindergeld2019MitDemJuliUndBoni) {
    const auto jahr = [](int k) { return JahrNachKalenderjahr(k)->kinder; };
    // six months at the old amount, six at the new, per rank
    EXPECT_EQ(jahr(2019).KindergeldImJahr(1), 6 * 194 + 6 * 204);
    EXPECT_EQ(jahr(2019).KindergeldImJahr(3), 6 * 200 + 6 * 210);
    EXPECT_EQ(jahr(2019).KindergeldImJahr(9), 6 * 225 + 6 * 235);
    // the one-off bonus of every child, whatever its rank
    EXPECT_EQ(jahr(2009).KindergeldImJahr(4), 12 * 195 + 100);
    EXPECT_EQ(jahr(2020).KindergeldImJahr(2), 12 * 204 + 300);
    EXPECT_EQ(jahr(2021).KindergeldImJahr(1), 12 * 219 + 150);
    EXPECT_EQ(jahr(2022).KindergeldImJahr(5), 12 * 250 + 100);
    EXPECT_EQ(jahr(2023).KindergeldImJahr(1), 12 * 250);
}

// ---------------------------------------------------------------------------
// Where the allowances begin to win. Just above the point where the saving
// reaches the Kindergeld, the tariff's truncation to whole units lets it
// wobble by one unit for a few dozen incomes, so the allowances may win at an
// income and lose at the next. The break-even here is the income from which
// on they win at every higher one; the rule's evaluation finds it, and the
// code must agree just below, at and above it.

// Whether the rule deducts the allowances of the last of the children.
bool GewinntNachGesetz(const Steuerjahr& jahr, bool splitting, std::int64_t einkommen, int kinder,
                       bool ohneBonus) {
    return NachGesetz(jahr, splitting, einkommen, kinder, ohneBonus).ansatz.back() ==
           KinderAnsatz::Freibetraege;
}

// The break-even below an income where the allowances win: a bisection comes
// to the band where the saving wobbles, a scan of it to its last loss. None
// where the allowances still lose at the upper income.
std::optional<std::int64_t> Gewinnschwelle(const Steuerjahr& jahr, bool splitting, int kinder,
                                           bool ohneBonus = false) {
    const auto gewinnt = [&](std::int64_t e) {
        return GewinntNachGesetz(jahr, splitting, e, kinder, ohneBonus);
    };
    std::int64_t verliert = 0, gewinnt_ = 2000000;
    if (!gewinnt(gewinnt_)) return std::nullopt;
    while (gewinnt_ - verliert > 1) {
        const std::int64_t mitte = (verliert + gewinnt_) / 2;
        (gewinnt(mitte) ? gewinnt_ : verliert) = mitte;
    }
    std::int64_t schwelle = gewinnt_;
    for (std::int64_t e = gewinnt_; e < gewinnt_ + 1000; ++e)
        if (!gewinnt(e)) schwelle = e + 1;
    return schwelle;
}

struct Schwellenfall {
    int jahr;
    bool splitting;
    int kinder;
};

void PrintTo(const Schwellenfall& f, std::ostream* os) {
    *os << f.jahr << (f.splitting ? " splitting, " : " basic, ") << f.kinder << " children";
}

class GewinnschwelleTest : public testing::TestWithParam<Schwellenfall> {};

TEST_P(GewinnschwelleTest, KnappDarunterDaraufDarueber) {
    const Schwellenfall& f = GetParam();
    const Steuerjahr& jahr = *JahrNachKalenderjahr(f.jahr);
    const auto schwelle = Gewinnschwelle(jahr, f.splitting, f.kinder);
    ASSERT_TRUE(schwelle) << "the allowances never win";
    RecordProperty("schwelle", std::to_string(*schwelle));
    // from here on for good: the rule wins over a stretch above it
    for (std::int64_t e = *schwelle; e < *schwelle + 2000; e += 7)
        ASSERT_TRUE(GewinntNachGesetz(jahr, f.splitting, e, f.kinder, false)) << e;

    const Tarifsteuer steuer(jahr.zeile);
    const auto ansatz = [&](std::int64_t e) {
        const auto r = BerechneKinder(e, f.kinder, jahr.kinder, steuer).value();
        return (f.splitting ? r.splitting : r.grund).ansatz[static_cast<std::size_t>(f.kinder - 1)];
    };
    EXPECT_EQ(ansatz(*schwelle - 1), KinderAnsatz::Kindergeld);
    EXPECT_EQ(ansatz(*schwelle), KinderAnsatz::Freibetraege);
    EXPECT_EQ(ansatz(*schwelle + 1), KinderAnsatz::Freibetraege);
    for (std::int64_t e : {*schwelle - 1, *schwelle, *schwelle + 1})
        EXPECT_TRUE(WieGesetz(jahr, f.splitting, e, f.kinder));
}

std::vector<Schwellenfall> Schwellenfaelle() {
    std::vector<Schwellenfall> faelle;
    for (int jahr : {2000, 2009, 2019, 2026})
        for (bool splitting : {false, true})
            for (int kinder = 1; kinder <= 3; ++kinder) faelle.push_back({jahr, splitting, kinder});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Jahre, GewinnschwelleTest, testing::ValuesIn(Schwellenfaelle()),
                         [](const testing::TestParamInfo<Schwellenfall>& info) {
                             return std::to_string(info.param.jahr) +
                                    (info.param.splitting ? "Splitting" : "Grund") +
                                    std::to_string(info.param.kinder) + "Kinder";
                         });

// Break-evens as published. For 2020 (a married couple): with three children
// the bonus of 300 euro is used up by the allowances from 105,912 euro on,
// and one child's allowances beat its Kindergeld without the bonus from
// 67,816 euro on. For 2009, the incomes above which the bonus of 100 euro is
// lost, rounded and taken where the saving begins to wobble: so within a few
// hundred euro of the break-even here.
struct Veroeffentlichte {
    std::string name;
    int jahr;
    bool splitting;
    int kinder;
    bool ohneBonus;
    std::int64_t schwelle;
    std::int64_t toleranz;
};

void PrintTo(const Veroeffentlichte& v, std::ostream* os) {
    *os << v.name;
}

class VeroeffentlichteSchwelleTest : public testing::TestWithParam<Veroeffentlichte> {};

TEST_P(VeroeffentlichteSchwelleTest, Schwelle) {
    const Veroeffentlichte& v = GetParam();
    const auto schwelle =
        Gewinnschwelle(*JahrNachKalenderjahr(v.jahr), v.splitting, v.kinder, v.ohneBonus);
    ASSERT_TRUE(schwelle);
    EXPECT_LE(*schwelle - v.toleranz, v.schwelle);
    EXPECT_GE(*schwelle + v.toleranz, v.schwelle);
    // and so the code, bonus included or not
    EXPECT_TRUE(
        WieGesetz(*JahrNachKalenderjahr(v.jahr), v.splitting, *schwelle, v.kinder, v.ohneBonus));
}

INSTANTIATE_TEST_SUITE_P(
    Kinder, VeroeffentlichteSchwelleTest,
    testing::Values(Veroeffentlichte{"Splitting2020DreiKinder", 2020, true, 3, false, 105912, 0},
                    Veroeffentlichte{"Splitting2020EinKindOhneBonus", 2020, true, 1, true, 67816,
                                     0},
                    Veroeffentlichte{"Splitting2009EinKind", 2009, true, 1, false, 74500, 250},
                    Veroeffentlichte{"Splitting2009ZweiKinder", 2009, true, 2, false, 80600, 250},
                    Veroeffentlichte{"Splitting2009DreiKinder", 2009, true, 3, false, 91800, 250},
                    Veroeffentlichte{"Grund2009EinKind", 2009, false, 1, false, 37300, 250},
                    Veroeffentlichte{"Grund2009ZweiKinder", 2009, false, 2, false, 40300, 250},
                    Veroeffentlichte{"Grund2009DreiKinder", 2009, false, 3, false, 45900, 250}),
    [](const testing::TestParamInfo<Veroeffentlichte>& info) { return info.param.name; });

TEST(Gewinnschwelle, Drittes1996NieGegenSeinKindergeld) {
    // 300 DM a month for a third child: at the top rate of 53 % the
    // allowance of 3,132 DM saves less than half of it, so no income wins.
    const Steuerjahr& jahr = *JahrNachKalenderjahr(1996);
    for (bool splitting : {false, true}) {
        EXPECT_FALSE(Gewinnschwelle(jahr, splitting, 3));
        EXPECT_TRUE(WieGesetz(jahr, splitting, 500000000, 3));
        const auto r = BerechneKinder(500000000, 3, jahr.kinder, Tarifsteuer(jahr.zeile)).value();
        EXPECT_EQ((splitting ? r.splitting : r.grund).ansatz[2], KinderAnsatz::Kindergeld);
    }
}

// ---------------------------------------------------------------------------
// The base of the surcharges deducts every child's allowances, also where
// the Kindergeld won and the tax itself keeps them.

struct Basisfall {
    std::string name;
    int jahr;
    bool splitting;
    int kinder;
    std::int64_t einkommen;
    std::string ansatz;  // what the case stands for, oldest child first
};

void PrintTo(const Basisfall& f, std::ostream* os) {
    *os << f.name;
}

class BasisTest : public testing::TestWithParam<Basisfall> {};

TEST_P(BasisTest, AlleFreibetraege) {
    const Basisfall& f = GetParam();
    const Steuerjahr& jahr = *JahrNachKalenderjahr(f.jahr);
    const auto r = BerechneKinder(f.einkommen, f.kinder, jahr.kinder, Tarifsteuer(jahr.zeile));
    ASSERT_TRUE(r);
    const KinderSpalte& s = f.splitting ? r->splitting : r->grund;
    std::string ansatz;
    for (int i = 0; i < f.kinder; ++i) ansatz += Name(s.ansatz[static_cast<std::size_t>(i)]);
    ASSERT_EQ(ansatz, f.ansatz);

    const std::int64_t jeKind =
        (f.splitting ? 2 : 1) * (jahr.kinder.kinderfreibetrag + jahr.kinder.bea);
    EXPECT_EQ(s.zuschlagBasis,
              SteuerDerTabelle(jahr, f.splitting, f.einkommen - f.kinder * jeKind));
    EXPECT_LT(s.zuschlagBasis, SteuerDerTabelle(jahr, f.splitting, f.einkommen - s.freibetraege));
    EXPECT_TRUE(WieGesetz(jahr, f.splitting, f.einkommen, f.kinder));
}

INSTANTIATE_TEST_SUITE_P(
    Kinder, BasisTest,
    testing::Values(
        // the Kindergeld wins for every child: the tax is the tariff's own
        Basisfall{"Splitting2026ZweiKinderKindergeld", 2026, true, 2, 60000, "KK"},
        Basisfall{"Grund2009EinKindMitBonus", 2009, false, 1, 30000, "K"},
        Basisfall{"Splitting2000DmEinKind", 2000, true, 1, 80000, "K"},
        // the older children's allowances win, the youngest's Kindergeld
        Basisfall{"Grund2019DreiKinderGemischt", 2019, false, 3, 40000, "FFK"},
        Basisfall{"Splitting2026VierKinderGemischt", 2026, true, 4, 100000, "FFKK"}),
    [](const testing::TestParamInfo<Basisfall>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// 1995: the allowance lies within the taxable income already and the
// Kindergeld comes besides: the tax and the base stay the tariff's.

TEST(Kinder1995, NurDasKindergeld) {
    const Steuerjahr& jahr = *JahrNachKalenderjahr(1995);
    const Tarifsteuer steuer(jahr.zeile);
    for (std::int64_t einkommen : {0, 30000, 250000, 5000000}) {
        const auto r = BerechneKinder(einkommen, 5, jahr.kinder, steuer).value();
        for (bool splitting : {false, true}) {
            const KinderSpalte& s = splitting ? r.splitting : r.grund;
            const std::int64_t ohne = SteuerDerTabelle(jahr, splitting, einkommen);
            EXPECT_EQ(s.steuer, ohne);
            EXPECT_EQ(s.zuschlagBasis, ohne);
            EXPECT_EQ(s.freibetraege, 0);
            EXPECT_EQ(s.hinzugerechnet, 0);
            // 70, 130, 220, 240 and 240 DM a month; one parent half of it
            EXPECT_EQ(s.kindergeld, 12 * (70 + 130 + 220 + 240 + 240) / (splitting ? 1 : 2));
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(s.ansatz[static_cast<std::size_t>(i)], KinderAnsatz::Nebeneinander);
            EXPECT_TRUE(WieGesetz(jahr, splitting, einkommen, 5));
        }
    }
}

// ---------------------------------------------------------------------------
// No children: the recalculation's own taxes, for any entry it takes.

class OhneKinderTest : public testing::TestWithParam<Steuerjahr> {};

TEST_P(OhneKinderTest, WieDieNeuberechnung) {
    const Steuerjahr& jahr = GetParam();
    std::mt19937_64 zufall(static_cast<std::uint64_t>(jahr.index) + 1);
    std::uniform_real_distribution<double> gleich(-1000.0, 3000000.0);
    std::vector<double> eingaben = {0,    53.99,        54,     107.5,   12345.99, -100,
                                    -0.5, 999999999.99, 0x1p63, -0x1p63, 1e17};
    for (int i = 0; i < 500; ++i) eingaben.push_back(gleich(zufall));
    const Tarifsteuer steuer(jahr.zeile);
    for (bool euroEingabe : {false, true})
        for (double eingabe : eingaben) {
            const auto e = Berechne(eingabe, jahr.zeile, euroEingabe);
            if (!e) continue;  // beyond the steps' range for this row
            const auto r = BerechneKinder(e->EinkommenTarif, 0, jahr.kinder, steuer).value();
            EXPECT_EQ(r.grund.steuer, e->GrundBetragTarif) << eingabe;
            EXPECT_EQ(r.splitting.steuer, e->SplittBetragTarif) << eingabe;
            EXPECT_EQ(r.grund.zuschlagBasis, e->GrundBetragTarif) << eingabe;
            EXPECT_EQ(r.splitting.zuschlagBasis, e->SplittBetragTarif) << eingabe;
            EXPECT_EQ(r.grund.kindergeld + r.splitting.kindergeld, 0);
        }
}

INSTANTIATE_TEST_SUITE_P(Jahre, OhneKinderTest, testing::ValuesIn(selection::Steuerjahre()),
                         [](const testing::TestParamInfo<Steuerjahr>& info) {
                             return std::to_string(info.param.vonJahr);
                         });

// ---------------------------------------------------------------------------
// Every row over ranges of incomes, 0 to 5 children, against the rule.

class GegenGesetzTest : public testing::TestWithParam<Steuerjahr> {};

TEST_P(GegenGesetzTest, UeberBereiche) {
    const Steuerjahr& jahr = GetParam();
    std::vector<std::int64_t> einkommen;
    for (std::int64_t e = -200; e <= 260000; e += 61) einkommen.push_back(e);
    std::mt19937_64 zufall(static_cast<std::uint64_t>(jahr.index) + 100);
    std::uniform_int_distribution<std::int64_t> gleich(0, 3000000);
    for (int i = 0; i < 200; ++i) einkommen.push_back(gleich(zufall));
    for (std::int64_t e : einkommen)
        for (int kinder = 0; kinder <= 5; ++kinder)
            for (bool splitting : {false, true}) ASSERT_TRUE(WieGesetz(jahr, splitting, e, kinder));
    for (std::int64_t e : {40000, 150000, 1000000})
        for (bool splitting : {false, true})
            EXPECT_TRUE(WieGesetz(jahr, splitting, e, KinderHoechstens));
}

INSTANTIATE_TEST_SUITE_P(Jahre, GegenGesetzTest, testing::ValuesIn(selection::Steuerjahre()),
                         [](const testing::TestParamInfo<Steuerjahr>& info) {
                             return std::to_string(info.param.vonJahr);
                         });

// ---------------------------------------------------------------------------
// Another tax in the tariff's place: the comparison, the tax and the base
// all take it. A flat rate saves rate x allowances, against the Kindergeld.

class Pauschalsteuer final : public Steuertabellen {
public:
    explicit Pauschalsteuer(std::int64_t prozent) : prozent_(prozent) {}
    std::int64_t grund(std::int64_t e) const override { return e > 0 ? e * prozent_ / 100 : 0; }
    std::int64_t splitting(std::int64_t e) const override { return grund(e); }

private:
    std::int64_t prozent_;
};

TEST(AndereSteuer, VergleichSteuerUndBasis) {
    const KinderRegel& regel = JahrNachKalenderjahr(2026)->kinder;  // 4,878 per parent, 259 a month
    const std::int64_t einkommen = 200000;
    for (std::int64_t prozent : {30, 40}) {
        // 30 % of 4,878 is below 1,554 (half of 12 x 259), 40 % above; so for the couple
        const bool gewinnt = prozent == 40;
        const Pauschalsteuer steuer(prozent);
        const auto r = BerechneKinder(einkommen, 3, regel, steuer).value();
        for (bool splitting : {false, true}) {
            const KinderSpalte& s = splitting ? r.splitting : r.grund;
            const std::int64_t jeKind = (splitting ? 2 : 1) * 4878;
            const std::int64_t kindergeld = (splitting ? 12 : 6) * 259;
            EXPECT_EQ(s.zuschlagBasis, steuer.grund(einkommen - 3 * jeKind));
            EXPECT_EQ(s.kindergeld, 3 * kindergeld);
            if (gewinnt) {
                EXPECT_EQ(s.steuer, steuer.grund(einkommen - 3 * jeKind) + 3 * kindergeld);
                EXPECT_EQ(s.freibetraege, 3 * jeKind);
            } else {
                EXPECT_EQ(s.steuer, steuer.grund(einkommen));
                EXPECT_EQ(s.freibetraege, 0);
            }
        }
    }
}

TEST(BerechneKinder, AnzahlNurVon0Bis15) {
    const Steuerjahr& jahr = *JahrNachKalenderjahr(2026);
    const Tarifsteuer steuer(jahr.zeile);
    EXPECT_FALSE(BerechneKinder(50000, -1, jahr.kinder, steuer));
    EXPECT_FALSE(BerechneKinder(50000, KinderHoechstens + 1, jahr.kinder, steuer));
    EXPECT_TRUE(BerechneKinder(50000, KinderHoechstens, jahr.kinder, steuer));
    // incomes at the ends of 64 bits: nothing wraps
    for (std::int64_t e : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}})
        EXPECT_EQ(BerechneKinder(e, KinderHoechstens, jahr.kinder, steuer)->splitting.steuer, 0);
}

}  // namespace
}  // namespace rvest::calc
