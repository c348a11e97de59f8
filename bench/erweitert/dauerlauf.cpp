// SPDX-License-Identifier: MIT
// The long run of Erweitert against the x87 unit: PAARE random operand pairs
// (default 100 million) through every operation, each result compared bit
// for bit with the hardware's long double. Prints the pairs and the
// mismatches of each operation and the first few mismatches themselves;
// exits 1 if there was any. Not a test: it takes minutes.
//   build/bench/erweitert_dauerlauf [PAARE [SAAT]]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "../../tests/tariffs/erweitert_orakel.h"

int main(int argc, char** argv) {
    using namespace rvest::tariffs::orakel;
    const long long paare = argc > 1 ? std::atoll(argv[1]) : 100000000LL;
    const unsigned long long saat = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    constexpr std::size_t Anzahl = std::size(Operationen);
    long long fehler[Anzahl] = {};
    Zufall zufall(saat);
    const auto beginn = std::chrono::steady_clock::now();
    for (long long i = 0; i < paare; ++i) {
        const auto a = zufall.Wert();
        const auto b = zufall.Partner(a);
        for (std::size_t k = 0; k < Anzahl; ++k) {
            const std::string unterschied = Vergleiche(Operationen[k], a, b);
            if (unterschied.empty()) continue;
            if (fehler[k]++ < 5) std::printf("%s\n", unterschied.c_str());
        }
    }
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    long long summe = 0;
    for (std::size_t k = 0; k < Anzahl; ++k) {
        std::printf("%-12s %lld pairs, %lld mismatches\n", Name(Operationen[k]), paare, fehler[k]);
        summe += fehler[k];
    }
    std::printf("seed %llu, %.0f s\n", saat, sekunden);
    return summe == 0 ? 0 : 1;
}
