// SPDX-License-Identifier: MIT
// Zahlformat: the number pattern formatter of the result labels and of the
// income entry's display formats.
//
// Pattern characters: "#" and "0" are digit placeholders; the first "." marks
// the decimal point (further ones are ignored); a "," anywhere switches
// thousands grouping on and writes nothing; every other character (blanks,
// "DM", "EUR", the euro sign) is copied where it stands.
//
// The magnitude is first taken to at most 18 significant decimal digits (to
// nearest), then cut to the pattern's decimal places with halves going away
// from zero: so 62.49999999999999999 counts as the half and gives 63 with
// "##0". Zero is written without a sign; a negative value gets "-" in front
// of the whole text. Integer digits that do not fit the integer places are
// written at the first one; missing digits write "0" from the leftmost "0"
// placeholder on. Decimal places write the number's digits, then "0" up to
// the last "0" placeholder, then nothing; the decimal separator stands just
// before the first decimal digit written, so "###,##0." writes none.
//
// The separators are parameters: the window fills them from the user's
// regional settings, the command line from LC_ALL / LC_NUMERIC / LANG.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tariffs/erweitert.h"
#include "tariffs/exakt.h"

namespace rvest::calc {

using tariffs::Erweitert;

struct Trennzeichen {
    std::string tausender = ".";
    std::string dezimal = ",";
};

std::string Zahlformat(std::string_view muster, Erweitert wert, const Trennzeichen& trenn);

// The same, appended to ziel; for callers that write many numbers in a row.
void ZahlformatAnhaengen(std::string& ziel, std::string_view muster, Erweitert wert,
                         const Trennzeichen& trenn);

// The number a pattern with the given decimal places writes for wert, as a
// whole number of its last places: 511.29188 with two places is written
// "511,29", and this gives 51129. For sums that must agree with what the
// labels show. None for NaN, infinities and values beyond 38 digits.
std::optional<tariffs::Int128> ZahlformatGerundet(Erweitert wert, int dezimalStellen);

// An exact amount in hundredths, as the surcharges are, written with exactly
// two decimals behind trenn.dezimal, the integer digits grouped by
// trenn.tausender (not grouped where that is empty), "-" in front of a
// negative amount: 123456789 with {".", ","} gives "1.234.567,89", with
// {"", "."} "1234567.89". No binary floating point comes near it.
void HundertstelAnhaengen(std::string& ziel, tariffs::Int128 hundertstel,
                          const Trennzeichen& trenn);

// An exact whole amount in hundredths written without decimals, as
// ZahlformatAnhaengen writes it with "###,##0." (the integer digits, cut
// toward zero, grouped, "-" in front of a negative one): 123456700 gives
// "1.234.567". For the columns of whole amounts, which the million-row table
// writes often; integer arithmetic only.
void GanzeAnhaengen(std::string& ziel, tariffs::Int128 hundertstel, const Trennzeichen& trenn);

}  // namespace rvest::calc
