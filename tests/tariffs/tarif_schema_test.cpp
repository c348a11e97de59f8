// SPDX-License-Identifier: MIT
// The shared evaluators over constants small enough to check by hand: each
// zone of the five-zone scheme with its bounds, the correction term, the
// three-decimal cut of the older shape, the middle of the table step, and
// the arguments beyond exact reach.
#include "tariffs/tarif_schema.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace rvest::tariffs {
namespace {

//   zone 1  1001 <= x < 20000     trunc((y + 100) y),            y = (x - 1000) / 10000
//   zone 2  20000 <= x < 50000    trunc((2 z + 200) z + 1000),   z = (x - 20000) / 10000
//   zone 3  50000 <= x < 100000   trunc(0.42 x - 5000.3 + 0.5)
//   zone 4  100000 <= x           trunc(0.45 x - 8000 + 0.5)
constexpr FuenfZonen Fuenf{1000,        D("1"),   D("100"),  20000,     20000,
                           D("2"),      D("200"), D("1000"), 50000,     D("0.42"),
                           D("5000.3"), 100000,   D("0.45"), D("8000"), D("0.5")};

FuenfZonen OhneZone4() {
    FuenfZonen k = Fuenf;
    k.B4 = 0;
    return k;
}

struct Fall {
    const char* name;
    double x;
    double mitZone4;
    double ohneZone4;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

const double Inf = std::numeric_limits<double>::infinity();

const Fall fuenfFaelle[] = {
    {"UnterDerErstenZone", 1000.5, 0, 0},
    {"ErsteZoneBeginnt", 1001, 0, 0},  // (100.0001) * 0.0001 = 0.01000001
    {"ErsteZone", 11000, 101, 101},
    {"ErsteZoneBruchteil", 19999.5, 193, 193},
    {"ZweiteZoneBeginnt", 20000, 1000, 1000},
    {"ZweiteZone", 30000, 1202, 1202},
    {"ZweiteZoneEndet", 49999, 1617, 1617},
    {"DritteZoneBeginnt", 50000, 16000, 16000},
    // 0.42 * 60000 - 5000.3 = 20199.7, the correction lifts it to 20200.2
    {"DritteZoneMitKorrektur", 60000, 20200, 20200},
    {"VierteZoneBeginnt", 100000, 37000, 37000},
    {"VierteZoneOderDritte", 200000, 82000, 79000},
    {"Negativ", -5000, 0, 0},
    {"JenseitsDerReichweite", 0x1p100, Inf, Inf},
    {"MinusUnendlich", -Inf, 0, 0},
};

class FuenfZonenFall : public testing::TestWithParam<Fall> {};

TEST_P(FuenfZonenFall, Steuer) {
    const Fall& f = GetParam();
    EXPECT_EQ(FuenfZonenTarif(Fuenf, f.x), f.mitZone4);
    EXPECT_EQ(FuenfZonenTarif(OhneZone4(), f.x), f.ohneZone4);
}

INSTANTIATE_TEST_SUITE_P(Zonen, FuenfZonenFall, testing::ValuesIn(fuenfFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FuenfZonenTarif, NaNBleibtNaN) {
    EXPECT_TRUE(std::isnan(FuenfZonenTarif(Fuenf, std::nan(""))));
}

//   zone 1  100 <= s < 1000000        t = cut(0.00012345 y + 1); trunc(t y)
//   zone 2  1000000 <= s < 2000000    t = cut(0.00023456 z + 2); trunc(t z + 500)
//   zone 3  2000000 <= s              trunc(0.5 s - 100000)
constexpr GekappteZonen Gekappt{100,      100,     D("0.00012345"), D("1"),
                                1000000,  1000000, D("0.00023456"), D("2"),
                                D("500"), 2000000, D("0.5"),        D("100000")};

struct GekappterFall {
    const char* name;
    double s;
    double steuer;
};

void PrintTo(const GekappterFall& f, std::ostream* os) {
    *os << f.name;
}

const GekappterFall gekappteFaelle[] = {
    {"UnterDerErstenZone", 99, 0},
    {"ErsteZoneBeginnt", 100, 0},
    // y = 24.925: t = 1.003 after the cut (1.0030770 before), so
    // t y = 24.999 rather than 25.0017
    {"ErsteZoneGekappt", 249350, 24},
    {"ZweiteZoneBeginnt", 1000000, 500},
    // z = 25.922: t = 2.006 (2.00608 before), t z + 500 = 551.999
    {"ZweiteZoneGekappt", 1259220, 551},
    {"DritteZone", 3000000, 1400000},
};

class GekappterTarifFall : public testing::TestWithParam<GekappterFall> {};

TEST_P(GekappterTarifFall, Steuer) {
    const GekappterFall& f = GetParam();
    EXPECT_EQ(GekappterTarif(Gekappt, Exakt::AusDouble(f.s)), f.steuer);
}

INSTANTIATE_TEST_SUITE_P(Zonen, GekappterTarifFall, testing::ValuesIn(gekappteFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The middle of the step is added before the zones are chosen; arguments
// below the first zone, out of reach or not a number are told apart first.
const GekappterFall mitteFaelle[] = {
    {"UnterDerErstenZone", 81.5, 0},
    {"ErsteZoneDurchDieMitte", 82, 0},
    // s = 40100 gives y = 4 and a tax of 4; x alone would give y = 3.9982 and 3
    {"MitteZaehlt", 40082, 4},
    {"ErsteZoneGekappt", 249332, 24},
    {"Negativ", -1e300, 0},
    {"JenseitsDerReichweite", 0x1p100, Inf},
};

class Stufenmitte : public testing::TestWithParam<GekappterFall> {};

TEST_P(Stufenmitte, Steuer) {
    const GekappterFall& f = GetParam();
    EXPECT_EQ(TarifAufStufenmitte(Gekappt, f.s, 18), f.steuer);
}

INSTANTIATE_TEST_SUITE_P(Zonen, Stufenmitte, testing::ValuesIn(mitteFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rvest::tariffs
