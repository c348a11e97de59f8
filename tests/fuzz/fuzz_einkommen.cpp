// SPDX-License-Identifier: MIT
// The command line's income reading over arbitrary text. A text is accepted
// exactly when it is a plain decimal number: ASCII digits, at most one "."
// or ",", at least one digit, and a leading "-" only where the caller allows
// it. An accepted text is worth what std::from_chars reads from the same text
// with "." as the separator, and it comes back written plainly. Nothing
// crashes, however long or odd the text: digits of other scripts, many
// separators, a thousand zeros.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/einkommen.h"

namespace {

// A broken property ends the run with the line that states it, for the finding's report.
void Pruefe(bool bedingung, int zeile = __builtin_LINE()) {
    if (bedingung) return;
    std::fprintf(stderr, "property of line %d broken\n", zeile);
    std::abort();
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Digits with at most one separator, the sign already taken off.
bool IstSchlichteZahl(std::string_view text) {
    int trenner = 0, ziffern = 0;
    for (char c : text) {
        if (IstZiffer(c)) {
            ++ziffern;
        } else if (c == '.' || c == ',') {
            ++trenner;
        } else {
            return false;
        }
    }
    return ziffern > 0 && trenner <= 1;
}

// The value from_chars gives for the text with "," read as "."; beyond the
// double's range infinity when the integer part is not zero, else zero.
double Erwartet(std::string_view text, bool negativ) {
    std::string normal = negativ ? "-" : "";
    for (char c : text) normal += c == ',' ? '.' : c;
    double wert = 0;
    const char* ende = normal.data() + normal.size();
    const auto [rest, fehler] = std::from_chars(normal.data(), ende, wert);
    if (fehler == std::errc::result_out_of_range) {
        const std::string_view ganz = text.substr(0, text.find_first_of(".,"));
        const bool ganzNichtNull = ganz.find_first_not_of('0') != std::string_view::npos;
        return std::copysign(ganzNichtNull ? HUGE_VAL : 0.0, negativ ? -1.0 : 1.0);
    }
    Pruefe(fehler == std::errc{} && rest == ende);
    return wert;
}

// "-" if negative, the integer digits without leading zeros ("0" for none),
// then "." and the decimals as typed, if there are any.
std::string Schlicht(std::string_view text, bool negativ) {
    const std::size_t trenner = text.find_first_of(".,");
    std::string_view ganz = text.substr(0, trenner);
    while (!ganz.empty() && ganz.front() == '0') ganz.remove_prefix(1);
    const std::string_view bruch =
        trenner == std::string_view::npos ? std::string_view{} : text.substr(trenner + 1);
    std::string schlicht = negativ ? "-" : "";
    schlicht += ganz.empty() ? std::string_view{"0"} : ganz;
    if (!bruch.empty()) (schlicht += '.') += bruch;
    return schlicht;
}

void PruefeLesen(std::string_view text, bool minusErlaubt) {
    const auto gelesen = rvest::cli::LeseEinkommen(text, minusErlaubt);
    const bool negativ = !text.empty() && text.front() == '-';
    const std::string_view zahl = negativ ? text.substr(1) : text;
    const bool istZahl = (!negativ || minusErlaubt) && IstSchlichteZahl(zahl);
    Pruefe(gelesen.has_value() == istZahl);
    if (!gelesen) return;

    const double erwartet = Erwartet(zahl, negativ);
    Pruefe(gelesen->wert == erwartet && std::signbit(gelesen->wert) == std::signbit(erwartet));
    Pruefe(gelesen->text == Schlicht(zahl, negativ));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    PruefeLesen(text, /*minusErlaubt=*/true);
    PruefeLesen(text, /*minusErlaubt=*/false);
    return 0;
}
