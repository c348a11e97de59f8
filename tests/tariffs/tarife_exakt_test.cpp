// SPDX-License-Identifier: MIT
// Every tariff against the exact rational evaluation of its formulas, over
// the arguments the recalculation passes (stepped incomes and their 1.1-fold
// doubles), the zone bounds with their neighbours down to the last bit, and
// random whole, decimal and arbitrary-bit arguments up to 9e18.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "referenztarif.h"
#include "selection/jahre.h"

namespace rvest::test {
namespace {

constexpr double Grenze = 9e18;  // the tariffs' supported range ends here

// The argument the recalculation passes for a marginal rate: 1.1 times the
// stepped income in extended precision, stored as a double.
double Zehnprozentmehr(double x) {
    return static_cast<double>(1.1L * x);
}

int SchrittVon(tariffs::Tarif tarif) {
    for (const selection::Steuerjahr& jahr : selection::Steuerjahre())
        if (jahr.zeile.tarif == tarif) return jahr.zeile.schritt;
    ADD_FAILURE() << "tariff not in the year table";
    return 1;
}

class Argumente {
public:
    explicit Argumente(int schritt) : schritt_(schritt) {}

    void Add(double x) {
        if (std::abs(x) < Grenze) werte_.push_back(x);
    }
    // a stepped income and the 1.1-fold argument that goes with it
    void AddGestuft(long long vielfaches) {
        const double x = static_cast<double>(vielfaches * schritt_);
        Add(x);
        Add(Zehnprozentmehr(x));
    }
    std::vector<double> Werte() && { return std::move(werte_); }

private:
    long long schritt_;
    std::vector<double> werte_;
};

std::vector<double> Pruefargumente(const Referenztarif& ref) {
    const int schritt = SchrittVon(ref.tarif);
    Argumente a(schritt);
    std::mt19937_64 zufall(20240101);

    for (double anfang : ref.zonenAnfaenge) {
        for (double d : {-1.0, 0.0, 1.0, -0.5, 0.5, -0.01, 0.01}) a.Add(anfang + d);
        a.Add(std::nextafter(anfang, 0.0));
        a.Add(std::nextafter(anfang, Grenze));
        // the stepped incomes around the bound, and their 1.1-fold arguments
        const auto k = static_cast<long long>(anfang / schritt);
        for (long long i = k - 40; i <= k + 40; ++i) a.AddGestuft(i);
        // incomes whose 1.1-fold argument lands near the bound
        const auto k11 = static_cast<long long>(anfang / 1.1 / schritt);
        for (long long i = k11 - 20; i <= k11 + 20; ++i) a.AddGestuft(i);
    }
    for (double x : {0.0, -0.0, -1.0, -100.0, -5000.0, 100000.0, 1000000.0, 1e9, 1e12, 8.99e18})
        a.Add(x);

    // stepped incomes: densely at the start, randomly up to 2 million, and
    // spread over every magnitude up to the end of the range
    for (long long i = 0; i < 300; ++i) a.AddGestuft(i);
    std::uniform_int_distribution<long long> bisZweiMillionen(0, 2000000 / schritt);
    for (int i = 0; i < 1500; ++i) a.AddGestuft(bisZweiMillionen(zufall));
    std::uniform_real_distribution<double> zehnerpotenz(0.0, std::log10(Grenze / 1.1));
    for (int i = 0; i < 300; ++i)
        a.AddGestuft(static_cast<long long>(std::pow(10.0, zehnerpotenz(zufall)) / schritt));

    // random arguments: whole, whole with cents, halves, with all 52 bits of
    // fraction, large with and without fraction, and negative
    std::uniform_int_distribution<long long> ganz(0, 2000000);
    std::uniform_int_distribution<int> cent(0, 99);
    std::uniform_real_distribution<double> beliebig(0.0, 400000.0);
    for (int i = 0; i < 1000; ++i) a.Add(static_cast<double>(ganz(zufall)));
    for (int i = 0; i < 1000; ++i) a.Add(static_cast<double>(ganz(zufall)) + cent(zufall) / 100.0);
    for (int i = 0; i < 500; ++i) a.Add(static_cast<double>(ganz(zufall)) + 0.5);
    for (int i = 0; i < 2000; ++i) a.Add(beliebig(zufall));
    for (int i = 0; i < 500; ++i) {
        const double gross = std::pow(10.0, zehnerpotenz(zufall));
        a.Add(gross);
        a.Add(std::round(gross));
    }
    for (int i = 0; i < 300; ++i) a.Add(-beliebig(zufall));
    return std::move(a).Werte();
}

class TarifExakt : public testing::TestWithParam<Referenztarif> {};

TEST_P(TarifExakt, GleichDerExaktenAuswertung) {
    const Referenztarif& ref = GetParam();
    int fehler = 0;
    for (double x : Pruefargumente(ref)) {
        const auto erwartet = static_cast<double>(ref.steuer(x));
        const double ist = ref.tarif(x);
        if (ist == erwartet) continue;
        if (++fehler <= 10) {
            char text[160];
            std::snprintf(text, sizeof text, "%s(%.17g = %a): expected %.17g, got %.17g",
                          std::string(ref.name).c_str(), x, x, erwartet, ist);
            ADD_FAILURE() << text;
        }
    }
    EXPECT_EQ(fehler, 0) << "arguments with a wrong tax";
}

INSTANTIATE_TEST_SUITE_P(AlleTarife, TarifExakt, testing::ValuesIn(Referenztarife()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rvest::test
