// SPDX-License-Identifier: MIT
// The entries that the range properties walk through: every whole number
// from 0 to two million, each with a fraction of its own (.0, .25, .5 and
// .99 in turn), since a euro entry in a DM year becomes DM with its cents.
//
// Under the sanitizers each entry costs many times as much. There the
// environment variable RVEST_BEREICH_SCHRITT=n takes every n-th entry only,
// from 0 and always including the last. An n that shares no factor with the
// table steps (54, 36, twice each) and the four fractions still meets every
// position inside a step and every fraction; the normal run walks all.
#pragma once

#include <cstdlib>

namespace rvest::test {

inline constexpr long long Obergrenze = 2000000;

inline long long BereichSchritt() {
    const char* text = std::getenv("RVEST_BEREICH_SCHRITT");
    const long long schritt = text ? std::atoll(text) : 1;
    return schritt > 0 ? schritt : 1;
}

template <typename Pruefung>
void FuerJedeEingabe(Pruefung pruefe) {
    static constexpr double Bruchteile[] = {0, 0.25, 0.5, 0.99};
    const long long schritt = BereichSchritt();
    for (long long n = 0;; n += schritt) {
        if (n > Obergrenze) n = Obergrenze;
        pruefe(static_cast<double>(n) + Bruchteile[n % 4]);
        if (n == Obergrenze) break;
    }
}

}  // namespace rvest::test
