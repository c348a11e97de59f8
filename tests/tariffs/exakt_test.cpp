// SPDX-License-Identifier: MIT
// The exact arithmetic by itself: a double read as its exact binary value,
// decimal constants, the three truncations the tariffs use, comparison with
// a whole bound, and the invalid value that overflow and unreachable
// arguments give.
#include "tariffs/exakt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace rvest::tariffs {
namespace {

struct Fall {
    const char* name;
    std::function<Exakt()> wert;
    double erwartet;  // NaN: an invalid value
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

consteval Exakt Dez(std::string_view text) {
    return Exakt::Dezimal(text);
}

const double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();

const Fall faelle[] = {
    // The double 0.7 lies just below 0.7: ten times it is below 7, where
    // double arithmetic would round to 7.0.
    {"DoubleUnterSeinemDezimal", [] { return (Exakt::AusDouble(0.7) * 10).Trunc(); }, 6},
    {"DoubleUeberSeinemDezimal", [] { return (Exakt::AusDouble(1.1) * 10).Trunc(); }, 11},
    {"SummeZweierDoubles",
     [] { return ((Exakt::AusDouble(0.1) + Exakt::AusDouble(0.2)) * 10).Trunc(); }, 3},
    {"DezimalkonstanteExakt", [] { return (Dez("933.7") * 10).Trunc(); }, 9337},
    {"TruncZurNullPositiv", [] { return (Dez("933.7") * 2).Trunc(); }, 1867},
    {"TruncZurNullNegativ", [] { return Dez("-1.5").Trunc(); }, -1},
    {"Differenz", [] { return (Dez("0.3") - Exakt::AusDouble(0.25)) * 20; }, 1},
    {"ZehnHochTeilt", [] { return Exakt(12345).DurchZehnHoch(4).Trunc(); }, 1},
    {"ZehnHochExakt", [] { return Exakt(12345).DurchZehnHoch(4) * 10000; }, 12345},
    {"Cut3Positiv", [] { return Dez("0.12399").Cut3() * 1000; }, 123},
    {"Cut3Negativ", [] { return Dez("-0.12399").Cut3() * 1000; }, -123},
    {"Cut3NachDemDouble", [] { return Exakt::AusDouble(0.7).Cut3() * 1000; }, 699},
    {"VielfachesPositiv", [] { return Exakt(107).AufVielfaches(54); }, 54},
    {"VielfachesNegativ", [] { return Exakt(-100).AufVielfaches(54); }, -54},
    {"VielfachesGenau", [] { return Exakt(108).AufVielfaches(54); }, 108},
    {"VielfachesBruchteil", [] { return Exakt::AusDouble(53.999).AufVielfaches(54); }, 0},
    {"KleinerBruchteil", [] { return (Exakt::AusDouble(0x1p-60) * 1000000).Trunc(); }, 0},
    {"GrosserDouble", [] { return Exakt::AusDouble(0x1p62); }, 0x1p62},
    {"Unendlich", [] { return Exakt::AusDouble(HUGE_VAL); }, NaN},
    {"KeineZahl", [] { return Exakt::AusDouble(NaN); }, NaN},
    {"JenseitsVon2Hoch100", [] { return Exakt::AusDouble(0x1p100); }, NaN},
    {"UeberlaufDesProdukts", [] { return Exakt(Max64) * Exakt(Max64) * Exakt(Max64); }, NaN},
    {"UngueltigBleibtUngueltig", [] { return (Exakt::AusDouble(NaN) + 1).Trunc(); }, NaN},
};

class ExaktFall : public testing::TestWithParam<Fall> {};

TEST_P(ExaktFall, Wert) {
    const Fall& f = GetParam();
    const Exakt e = f.wert();
    if (std::isnan(f.erwartet)) {
        EXPECT_FALSE(e.gueltig());
        EXPECT_TRUE(std::isnan(e.AlsDouble()));
    } else {
        EXPECT_TRUE(e.gueltig());
        EXPECT_EQ(e.AlsDouble(), f.erwartet);
    }
}

INSTANTIATE_TEST_SUITE_P(Rechnungen, ExaktFall, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

struct Vergleich {
    const char* name;
    double wert;
    std::int64_t grenze;
    bool kleiner;
};

void PrintTo(const Vergleich& v, std::ostream* os) {
    *os << v.name;
}

const Vergleich vergleiche[] = {
    {"KnappDarunter", 53.999999999999993, 54, true},
    {"Gleich", 54, 54, false},
    {"KnappDarueber", 54.000000000000007, 54, false},
    {"NegativUnterNull", -0x1p-1074, 0, true},
    {"GrosseGrenze", 0x1p62, Max64, true},
};

class KleinerAls : public testing::TestWithParam<Vergleich> {};

TEST_P(KleinerAls, Grenze) {
    const Vergleich& v = GetParam();
    EXPECT_EQ(Exakt::AusDouble(v.wert) < v.grenze, v.kleiner);
}

INSTANTIATE_TEST_SUITE_P(Grenzen, KleinerAls, testing::ValuesIn(vergleiche),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rvest::tariffs
