// SPDX-License-Identifier: MIT
// Zahlformat over arbitrary patterns and values: no crash, no undefined
// behaviour, and a text no longer than the pattern and the number allow.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "calc/zahlformat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    long double wert = 0;
    if (groesse < sizeof wert) return 0;
    std::memcpy(&wert, daten, sizeof wert);  // any bit pattern, NaN and infinities included
    const std::string_view muster(reinterpret_cast<const char*>(daten) + sizeof wert,
                                  groesse - sizeof wert);

    const rvest::calc::Trennzeichen trenn{"\xE2\x80\xAF", ","};  // a three-byte group separator
    const std::string text = rvest::calc::Zahlformat(muster, wert, trenn);

    // At most: the pattern's literal characters and separators, the sign, and
    // the digits of the largest long double (4933 integer digits), each with
    // a group separator.
    const std::size_t grenze =
        1 + muster.size() * (1 + trenn.dezimal.size()) + 4933 * (1 + trenn.tausender.size());
    if (text.size() > grenze) std::abort();
    return 0;
}
