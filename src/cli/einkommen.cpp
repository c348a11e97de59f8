// SPDX-License-Identifier: MIT
#include "cli/einkommen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calc/betragstext.h"

namespace rvest::cli {

namespace {
bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::optional<Einkommen> LeseEinkommen(std::string_view text, bool minusErlaubt) {
    const bool negativ = !text.empty() && text.front() == '-';
    if (negativ) {
        if (!minusErlaubt) return std::nullopt;
        text.remove_prefix(1);
    }

    std::size_t trenner = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IstZiffer(text[i])) continue;
        if ((text[i] != '.' && text[i] != ',') || trenner != std::string_view::npos)
            return std::nullopt;
        trenner = i;
    }
    std::string_view ganz = text.substr(0, trenner);
    const std::string_view bruch =
        trenner == std::string_view::npos ? std::string_view{} : text.substr(trenner + 1);
    if (ganz.empty() && bruch.empty()) return std::nullopt;  // "", "-", "." alone
    ganz.remove_prefix(std::min(ganz.find_first_not_of('0'), ganz.size()));

    Einkommen e;
    e.text.reserve(ganz.size() + bruch.size() + 3);
    if (negativ) e.text += '-';
    e.text += ganz.empty() ? std::string_view{"0"} : ganz;
    if (!bruch.empty()) {
        e.text += '.';
        e.text += bruch;
    }

    // The plain text has the one shape from_chars reads the same in every
    // locale, and it rounds the whole decimal value once, to nearest.
    const char* ende = e.text.data() + e.text.size();
    const auto [rest, fehler] = std::from_chars(e.text.data(), ende, e.wert);
    if (fehler == std::errc::result_out_of_range) {
        // A non-zero integer part can only overflow; without one the value
        // is too small to tell from zero.
        e.wert = std::copysign(ganz.empty() ? 0.0 : HUGE_VAL, negativ ? -1.0 : 1.0);
    } else if (fehler != std::errc{} || rest != ende) {
        return std::nullopt;
    }
    return e;
}

bool UeberGrenze(std::string_view schlicht) {
    if (schlicht.starts_with('-')) return false;
    const std::size_t punkt = std::min(schlicht.find('.'), schlicht.size());
    const std::string_view ganz = schlicht.substr(0, punkt);
    const std::string_view grenze = GroessteExakteEinkommen;
    if (ganz.size() != grenze.size()) return ganz.size() > grenze.size();
    if (ganz != grenze) return ganz > grenze;
    return schlicht.find_first_not_of('0', std::min(punkt + 1, schlicht.size())) !=
           std::string_view::npos;
}

bool MehrAlsCent(std::string_view schlicht) {
    const std::size_t punkt = schlicht.find('.');
    return punkt != std::string_view::npos &&
           schlicht.find_first_not_of('0', punkt + 3) != std::string_view::npos;
}

std::variant<Einkommen, Lesefehler> LeseBetrag(std::string_view text, bool minusErlaubt) {
    const std::optional<calc::GruppierterBetrag> gruppiert = calc::LeseGruppiertenBetrag(text);
    if (gruppiert && gruppiert->mehrdeutig && (minusErlaubt || !text.starts_with('-')))
        return Lesefehler::Mehrdeutig;
    // The plain form of a grouped amount is a number of LeseEinkommen, which
    // rounds it the one way every income is rounded.
    std::optional<Einkommen> e = LeseEinkommen(
        gruppiert && !gruppiert->mehrdeutig ? gruppiert->schlicht : text, minusErlaubt);
    if (!e) return Lesefehler::KeineZahl;
    return *std::move(e);
}

std::string BeideLesarten(std::string_view text) {
    // text is "[-]G.ddd": G the first group, ddd three digits.
    const std::size_t punkt = text.find('.');
    const std::string_view vorn = text.substr(0, punkt);
    const std::string_view ziffern = text.substr(punkt + 1);

    std::string lesarten = "write ";
    lesarten += vorn;
    lesarten += ziffern;
    lesarten += " or ";
    lesarten += text;
    lesarten += ",00 if '.' groups thousands, ";
    lesarten += vorn;
    // The decimals without their trailing zeros (none left: npos + 1 is 0).
    const std::string_view bruch = ziffern.substr(0, ziffern.find_last_not_of('0') + 1);
    if (bruch.empty()) {
        lesarten += " or ";
        lesarten += vorn;
        lesarten += ",0";
    } else {
        lesarten += ',';
        lesarten += bruch;
    }
    lesarten += " if it is a decimal point";
    return lesarten;
}

}  // namespace rvest::cli
