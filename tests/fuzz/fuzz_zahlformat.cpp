// SPDX-License-Identifier: MIT
// Zahlformat over arbitrary patterns and values: no crash, no undefined
// behaviour, and a text no longer than the pattern and the number allow.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "calc/zahlformat.h"
#include "erweitert_aus_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // Any canonical extended value, NaN and infinities included.
    if (groesse < rvest::fuzz::ErweitertBytes) return 0;
    const auto wert = rvest::fuzz::ErweitertAusBytes(daten);
    const std::string_view muster(
        reinterpret_cast<const char*>(daten) + rvest::fuzz::ErweitertBytes,
        groesse - rvest::fuzz::ErweitertBytes);

    const rvest::calc::Trennzeichen trenn{"\xE2\x80\xAF", ","};  // a three-byte group separator
    const std::string text = rvest::calc::Zahlformat(muster, wert, trenn);

    // At most: the pattern's literal characters and separators, the sign, and
    // the digits of the largest extended value (4933 integer digits), each with
    // a group separator.
    const std::size_t grenze =
        1 + muster.size() * (1 + trenn.dezimal.size()) + 4933 * (1 + trenn.tausender.size());
    if (text.size() > grenze) std::abort();
    return 0;
}
