// SPDX-License-Identifier: MIT
// Erweitert against the x87 unit on operands the fuzzer chooses: two
// canonical extended values and an operation; any bit that differs from the
// hardware's long double is a finding. x86 only.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "../tariffs/erweitert_orakel.h"
#include "erweitert_aus_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace rvest;
    if (groesse < 2 * fuzz::ErweitertBytes + 1) return 0;
    const tariffs::Erweitert a = fuzz::ErweitertAusBytes(daten);
    const tariffs::Erweitert b = fuzz::ErweitertAusBytes(daten + fuzz::ErweitertBytes);
    const auto& operationen = tariffs::orakel::Operationen;
    const auto op = operationen[daten[2 * fuzz::ErweitertBytes] % std::size(operationen)];
    const std::string unterschied = tariffs::orakel::Vergleiche(op, a, b);
    if (!unterschied.empty()) {
        std::fprintf(stderr, "%s\n", unterschied.c_str());
        std::abort();
    }
    return 0;
}
