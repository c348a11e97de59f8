// SPDX-License-Identifier: MIT
// The decimal arithmetic of the wage tax: exact sums and products, and the
// two directions of rounding at their edges, for both signs.
#include "calc/dezimal.h"

#include <gtest/gtest.h>

namespace rvest::calc {
namespace {

struct Rundungsfall {
    const char* name;
    Dezimal wert;
    int stellen;
    Rundung rundung;
    std::int64_t zaehler;  // of the result, over 10^stellen
};

void PrintTo(const Rundungsfall& f, std::ostream* os) {
    *os << f.name;
}

// clang-format off
const Rundungsfall rundungsfaelle[] = {
    {"AbSchneidetDenRest",       Dezimal::Text("1.239"),    2, Rundung::Ab,  123},
    {"AbNegativZurNull",         Dezimal::Text("-1.239"),   2, Rundung::Ab,  -123},
    {"AufEinTausendstel",        Dezimal::Text("1.231"),    2, Rundung::Auf, 124},
    {"AufNegativVonDerNull",     Dezimal::Text("-1.231"),   2, Rundung::Auf, -124},
    {"AufGenauBleibt",           Dezimal::Text("1.230"),    2, Rundung::Auf, 123},
    {"AufKleinsterRestGanz",     Dezimal::Text("7.0000001"), 0, Rundung::Auf, 8},
    {"AbKnappUnterGanz",         Dezimal::Text("7.9999999"), 0, Rundung::Ab,  7},
    {"MehrStellenErgaenzt",      Dezimal::Text("2.5"),      3, Rundung::Ab,  2500},
    {"ProduktExakt",             Dezimal::Text("0.0825") * Dezimal::Text("50000.01"), 6, Rundung::Ab, 4125000825},
};
// clang-format on

class Runden : public testing::TestWithParam<Rundungsfall> {};

TEST_P(Runden, AnDerStelle) {
    const Rundungsfall& f = GetParam();
    const Dezimal r = f.wert.Gerundet(f.stellen, f.rundung);
    EXPECT_EQ(r.Zaehler(), f.zaehler);
    EXPECT_EQ(r.Stellen(), f.stellen);
}

INSTANTIATE_TEST_SUITE_P(Dezimal, Runden, testing::ValuesIn(rundungsfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Division into periods: 100.01 euro a week are 100.01 * 360 / 7 =
// 5143.3714... a year, cut to 5143.37; a yearly 10000.01 cents a month are
// 833.3341..., cut to 833 and raised to 834.
TEST(Dezimal, GeteiltAufStellen) {
    EXPECT_EQ((Dezimal(10001) * 360).Geteilt(700, 2, Rundung::Ab), Dezimal::Text("5143.37"));
    EXPECT_EQ(Dezimal::Text("10000.01").Geteilt(12, 0, Rundung::Ab), Dezimal(833));
    EXPECT_EQ(Dezimal::Text("10000.01").Geteilt(12, 0, Rundung::Auf), Dezimal(834));
    EXPECT_EQ(Dezimal(-25).Geteilt(2, 0, Rundung::Auf), Dezimal(-13));
    // a divisor's surplus places: 1.2345 / 5 to two places is 0.2469 cut
    EXPECT_EQ(Dezimal::Text("1.2345").Geteilt(5, 2, Rundung::Ab), Dezimal::Text("0.24"));
}

// Values of different scales compare by value, not by their digits.
TEST(Dezimal, VergleichUeberStellen) {
    EXPECT_EQ(Dezimal::Text("1.50"), Dezimal::Text("1.5"));
    EXPECT_LT(Dezimal::Text("0.0999"), Dezimal::Text("0.1"));
    EXPECT_GT(Dezimal(1900), Dezimal::Text("1899.999999"));
    EXPECT_EQ(Dezimal::Text("0.07") + Dezimal::Text("0.0125"), Dezimal::Text("0.0825"));
    EXPECT_EQ(Dezimal(1) - Dezimal::Text("0.0025") * 4, Dezimal::Text("0.99"));
}

}  // namespace
}  // namespace rvest::calc
