// SPDX-License-Identifier: MIT
#include "app/einstellungen/ganzzahl.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace rvest::einstellungen {

std::optional<int> StrengeGanzzahl(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return std::nullopt;
    text.remove_prefix(anfang);

    const bool negativ = text.front() == '-';
    if (negativ || text.front() == '+') text.remove_prefix(1);

    int basis = 10;
    for (std::string_view praefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(praefix)) {
            basis = 16;
            text.remove_prefix(praefix.size());
            break;
        }
    }

    // An unsigned target takes no sign of its own, so "+-5" and "$-1" stay errors.
    std::uint64_t betrag = 0;
    const auto [ende, fehler] =
        std::from_chars(text.data(), text.data() + text.size(), betrag, basis);
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size()) {
        return std::nullopt;
    }

    // The negative side of a 32-bit int reaches one further than the positive.
    const std::uint64_t grenze = std::uint64_t{std::numeric_limits<int>::max()} + (negativ ? 1 : 0);
    if (betrag > grenze) return std::nullopt;
    const auto wert = static_cast<std::int64_t>(betrag);
    return static_cast<int>(negativ ? -wert : wert);
}

int NachsichtigeGanzzahl(std::string_view text, int vorgabe) {
    return StrengeGanzzahl(text).value_or(vorgabe);
}

}  // namespace rvest::einstellungen
