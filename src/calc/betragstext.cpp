// SPDX-License-Identifier: MIT
#include "calc/betragstext.h"

#include <algorithm>
#include <array>
#include <limits>

namespace rvest::calc {
namespace {

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// The blanks taken out anywhere in a pasted amount, in UTF-8.
constexpr std::array<std::string_view, 4> Blanks{" ", "\u00a0", "\u202f", "\u2009"};
constexpr std::array<std::string_view, 3> Waehrungszeichen{"€", "EUR", "DM"};

std::string_view Getrimmt(std::string_view text) {
    constexpr std::string_view Rand = " \t\r\n\v\f";
    const std::size_t anfang = text.find_first_not_of(Rand);
    if (anfang == text.npos) return {};
    return text.substr(anfang, text.find_last_not_of(Rand) - anfang + 1);
}

}  // namespace

std::optional<GruppierterBetrag> LeseGruppiertenBetrag(std::string_view text) {
    GruppierterBetrag betrag;
    if (!text.empty() && text.front() == '-') {
        betrag.schlicht += '-';
        text.remove_prefix(1);
    }
    // The first group: 1 to 3 digits, no leading zero.
    std::size_t i = 0;
    while (i < text.size() && IstZiffer(text[i])) ++i;
    if (i == 0 || i > 3 || text.front() == '0') return std::nullopt;
    betrag.schlicht += text.substr(0, i);

    int gruppen = 0;
    while (i < text.size() && text[i] == '.') {
        if (i + 4 > text.size() || !IstZiffer(text[i + 1]) || !IstZiffer(text[i + 2]) ||
            !IstZiffer(text[i + 3]))
            return std::nullopt;
        betrag.schlicht += text.substr(i + 1, 3);
        i += 4;
        ++gruppen;
    }
    if (gruppen == 0) return std::nullopt;

    const bool mitDezimalen = i < text.size();
    if (mitDezimalen) {
        if (text[i] != ',' || i + 1 == text.size()) return std::nullopt;
        for (std::size_t k = i + 1; k < text.size(); ++k)
            if (!IstZiffer(text[k])) return std::nullopt;
        betrag.schlicht += '.';
        betrag.schlicht += text.substr(i + 1);
    }
    betrag.mehrdeutig = gruppen == 1 && !mitDezimalen;
    return betrag;
}

std::string OhneBlankUndWaehrung(std::string_view text) {
    std::string ohne;
    ohne.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool blank = false;
        for (std::string_view b : Blanks) {
            if (text.substr(i).starts_with(b)) {
                i += b.size();
                blank = true;
                break;
            }
        }
        if (!blank) ohne += text[i++];
    }
    std::string_view rest = Getrimmt(ohne);
    for (std::string_view zeichen : Waehrungszeichen) {
        if (rest.starts_with(zeichen)) {
            rest.remove_prefix(zeichen.size());
            break;
        }
        if (rest.ends_with(zeichen)) {
            rest.remove_suffix(zeichen.size());
            break;
        }
    }
    return std::string(rest);
}

std::optional<std::int64_t> SchlichtInHundertstel(std::string_view schlicht) {
    const bool negativ = schlicht.starts_with('-');
    if (negativ) schlicht.remove_prefix(1);
    const std::size_t punkt = std::min(schlicht.find('.'), schlicht.size());
    std::string_view bruch = schlicht.substr(std::min(punkt + 1, schlicht.size()));
    if (bruch.size() > 2) {
        if (bruch.find_first_not_of('0', 2) != std::string_view::npos) return std::nullopt;
        bruch = bruch.substr(0, 2);
    }
    const std::string_view ganz = schlicht.substr(0, punkt);
    if (ganz.empty() && bruch.empty()) return std::nullopt;  // "", "-", "."
    // Summed as a negative number, which reaches one step further.
    std::int64_t wert = 0;
    const auto ziffer = [&wert](char c) {
        return IstZiffer(c) && !__builtin_mul_overflow(wert, std::int64_t{10}, &wert) &&
               !__builtin_sub_overflow(wert, std::int64_t{c - '0'}, &wert);
    };
    for (const char c : ganz)
        if (!ziffer(c)) return std::nullopt;
    for (std::size_t i = 0; i < 2; ++i)
        if (!ziffer(i < bruch.size() ? bruch[i] : '0')) return std::nullopt;
    if (negativ) return wert;
    if (wert == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
    return -wert;
}

std::optional<std::int64_t> BetragInHundertstel(std::string_view text) {
    std::string schlicht = OhneBlankUndWaehrung(text);
    if (schlicht.empty()) return 0;
    if (const std::optional<GruppierterBetrag> g = LeseGruppiertenBetrag(schlicht)) {
        if (g->mehrdeutig) return std::nullopt;
        return SchlichtInHundertstel(g->schlicht);
    }
    std::replace(schlicht.begin(), schlicht.end(), ',', '.');
    return SchlichtInHundertstel(schlicht);
}

}  // namespace rvest::calc
