// SPDX-License-Identifier: MIT
// The procedure's steps that the test tables leave untouched: the age
// relief by the law's table, and the inputs of the insurance.
#include "calc/lohnsteuer.h"

#include <gtest/gtest.h>

#include "selection/lohnsteuer.h"

namespace rvest::calc {
namespace {

const LohnParameter& Fassung(const char* name) {
    return *selection::LohnfassungNachName(name);
}

LohnEingaben Jahreslohn(std::int64_t euro, int stkl = 1) {
    LohnEingaben e;
    e.lzz = Lohnzeitraum::Jahr;
    e.re4 = euro * 100;
    e.stkl = stkl;
    e.kvz = 250;
    return e;
}

// The age relief (section 24a EStG) of a year after the 64th birthday: the
// percentage of the wage, rounded up to the euro, up to the highest amount.
// It comes off the wage as an allowance of the same amount would, while
// the provision for the insurance stays that of the whole wage.
struct Altersfall {
    const char* name;
    const char* fassung;
    int ajahr;
    std::int64_t lohn;
    std::int64_t entlastung;  // euro, from the law's table
};

void PrintTo(const Altersfall& f, std::ostream* os) {
    *os << f.name;
}

// clang-format off
const Altersfall altersfaelle[] = {
    // 2005: 40 %, at most 1900 euro
    {"2005Hoechstbetrag",   "2026", 2005, 30000, 1900},
    {"2005Anteil",          "2026", 2005, 4001, 1601},  // 1600.4, rounded up
    // 2020: 16 %, 760 euro
    {"2020",                "2026", 2020, 30000, 760},
    // 2024 as amended from 2023 on: 13.6 %, 646 euro; before: 12.8 %, 608
    {"2024Neu",             "2025", 2024, 30000, 646},
    {"2024Neu2026",         "2026", 2024, 4000, 544},
    {"2024Alt",             "2024", 2024, 30000, 608},
    {"2024AltAnteil",       "2024", 2024, 4000, 512},
    // 2040: nothing left by the former table, 7.2 % and 342 euro by the new
    {"2040Alt",             "2024", 2040, 30000, 0},
    {"2040Neu",             "2026", 2040, 30000, 342},
    // from 2058 nothing
    {"2058",                "2026", 2058, 30000, 0},
    {"2070",                "2026", 2070, 30000, 0},
};
// clang-format on

class Altersentlastung : public testing::TestWithParam<Altersfall> {};

TEST_P(Altersentlastung, WieEinFreibetrag) {
    const Altersfall& f = GetParam();
    LohnEingaben alt = Jahreslohn(f.lohn, 6);
    alt.alter1 = true;
    alt.ajahr = f.ajahr;
    LohnEingaben frei = Jahreslohn(f.lohn, 6);
    frei.lzzfreib = f.entlastung * 100;
    LohnEingaben mehr = frei;
    mehr.lzzfreib += 1000;
    const LohnParameter& p = Fassung(f.fassung);
    // class VI taxes from the first euro at 14 % or more: ten euro of
    // allowance more always show
    EXPECT_EQ(BerechneLohnsteuer(p, alt).lstJahr, BerechneLohnsteuer(p, frei).lstJahr);
    EXPECT_GT(BerechneLohnsteuer(p, alt).lstJahr, BerechneLohnsteuer(p, mehr).lstJahr);
}

INSTANTIATE_TEST_SUITE_P(Lohnsteuer, Altersentlastung, testing::ValuesIn(altersfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The insurance's inputs move the provision the way their rates say: a
// higher add-on, the surcharge of the childless and Saxony's care rate
// lower the tax, each child's discount raises it; outside the pension
// insurance the provision shrinks and the tax grows.
TEST(Vorsorge, RichtungDerEingaben) {
    for (const char* name : {"2024", "2025", "2026"}) {
        SCOPED_TRACE(name);
        const LohnParameter& p = Fassung(name);
        const LohnEingaben basis = Jahreslohn(50000);
        const std::int64_t steuer = BerechneLohnsteuer(p, basis).lstJahr;
        auto mit = [&](auto aendere) {
            LohnEingaben e = basis;
            aendere(e);
            return BerechneLohnsteuer(p, e).lstJahr;
        };
        EXPECT_LT(mit([](LohnEingaben& e) { e.kvz = 400; }), steuer);
        EXPECT_LT(mit([](LohnEingaben& e) { e.pvz = true; }), steuer);
        EXPECT_LT(mit([](LohnEingaben& e) { e.pvs = true; }), steuer);
        EXPECT_GT(mit([](LohnEingaben& e) { e.pva = 2; }), steuer);
        EXPECT_GT(mit([](LohnEingaben& e) { e.rvFrei = true; }), steuer);
    }
}

// Private insurance: the contributions of a year replace the statutory
// health and care part. 400 euro a month in 2026 less a subsidy of 150 are
// 3000 a year, as 250 a month without a subsidy.
TEST(Vorsorge, PrivatMitZuschuss2026) {
    const LohnParameter& p = Fassung("2026");
    LohnEingaben mitZuschuss = Jahreslohn(60000);
    mitZuschuss.pkv = 1;
    mitZuschuss.pkpv = 40000;
    mitZuschuss.pkpvagz = 15000;
    LohnEingaben ohne = mitZuschuss;
    ohne.pkpv = 25000;
    ohne.pkpvagz = 0;
    EXPECT_EQ(BerechneLohnsteuer(p, mitZuschuss).lstJahr, BerechneLohnsteuer(p, ohne).lstJahr);
    // a subsidy above the contributions leaves nothing, not less
    LohnEingaben ueber = mitZuschuss;
    ueber.pkpvagz = 50000;
    LohnEingaben nichts = mitZuschuss;
    nichts.pkpv = 0;
    nichts.pkpvagz = 0;
    EXPECT_EQ(BerechneLohnsteuer(p, ueber).lstJahr, BerechneLohnsteuer(p, nichts).lstJahr);
}

// Up to 2024 the eastern states had a lower pension ceiling; it matters
// only above it.
TEST(Vorsorge, Ostgrenze2024) {
    const LohnParameter& p = Fassung("2024");
    LohnEingaben west = Jahreslohn(95000);
    LohnEingaben ost = west;
    ost.rvOst = true;
    // (90600 - 89400) * 9.3 % = 111.60 euro less provision
    EXPECT_GT(BerechneLohnsteuer(p, ost).lstJahr, BerechneLohnsteuer(p, west).lstJahr);
    west.re4 = ost.re4 = 8000000;
    EXPECT_EQ(BerechneLohnsteuer(p, ost).lstJahr, BerechneLohnsteuer(p, west).lstJahr);
}

}  // namespace
}  // namespace rvest::calc
