// SPDX-License-Identifier: MIT
// What one operation of the software extended type costs against the x87
// unit's long double, on the operands of a recalculation (amounts, incomes,
// the constants 1.1, 0.1 and 1.95583). x86 only.
//   build/bench/erweitert_bench
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "tariffs/erweitert.h"

namespace {

using rvest::tariffs::Erweitert;

constexpr std::array<double, 8> Werte = {45000.0, 1.95583, 12345.0, 4911.0,
                                         13579.5, 0.1,     54.0,    98000.0};

template <class Zahl, class Operation>
void Miss(benchmark::State& state, Operation op) {
    std::array<Zahl, Werte.size()> werte;
    for (std::size_t i = 0; i < Werte.size(); ++i) werte[i] = static_cast<Zahl>(Werte[i]);
    std::size_t i = 0;
    for (auto _ : state) {
        const Zahl& a = werte[i % werte.size()];
        const Zahl& b = werte[(i + 3) % werte.size()];
        benchmark::DoNotOptimize(op(a, b));
        ++i;
    }
}

#define RVEST_OPERATION(name, ausdruck)                                                      \
    void name##_software(benchmark::State& s) {                                              \
        Miss<Erweitert>(s, [](const Erweitert& a, const Erweitert& b) { return ausdruck; }); \
    }                                                                                        \
    void name##_x87(benchmark::State& s) {                                                   \
        Miss<long double>(s, [](long double a, long double b) { return ausdruck; });         \
    }                                                                                        \
    BENCHMARK(name##_software);                                                              \
    BENCHMARK(name##_x87);

RVEST_OPERATION(plus, a + b)
RVEST_OPERATION(minus, a - b)
RVEST_OPERATION(mal, a* b)
RVEST_OPERATION(durch, a / b)
RVEST_OPERATION(kleiner, a < b)
RVEST_OPERATION(als_double, static_cast<double>(a* b))
RVEST_OPERATION(als_int64, static_cast<std::int64_t>(a* b))

void aus_double_software(benchmark::State& s) {
    std::size_t i = 0;
    for (auto _ : s) benchmark::DoNotOptimize(Erweitert(Werte[i++ % Werte.size()]));
}
void aus_double_x87(benchmark::State& s) {
    std::size_t i = 0;
    for (auto _ : s) benchmark::DoNotOptimize(static_cast<long double>(Werte[i++ % Werte.size()]));
}
BENCHMARK(aus_double_software);
BENCHMARK(aus_double_x87);

}  // namespace

BENCHMARK_MAIN();
