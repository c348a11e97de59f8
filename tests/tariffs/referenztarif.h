// SPDX-License-Identifier: MIT
// An independent exact evaluation of every tariff, for checking
// the library against: the legal formulas written once more, in rational
// arithmetic over the exact binary value of the argument. Slow (a few
// microseconds a call) and obviously right, where the library is fast and
// cleverly right.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "tariffs/tarife.h"

namespace rvest::test {

struct Referenztarif {
    std::string_view name;                    // the library function's name
    tariffs::Tarif tarif;                     // the library function under test
    std::function<long long(double)> steuer;  // the tax by exact evaluation
    // Arguments at which a zone begins (the zone bounds taken back through
    // the preparation of the argument); the first one is the start of the
    // first taxed zone: every argument below it pays nothing.
    std::vector<double> zonenAnfaenge;
};

// All of them, from Tarif1995 to Tarif2026.
std::span<const Referenztarif> Referenztarife();

// The entry for a library function, or nullptr for a tariff not written out here.
const Referenztarif* ReferenzFuer(tariffs::Tarif tarif);

}  // namespace rvest::test
