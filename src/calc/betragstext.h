// SPDX-License-Identifier: MIT
// Amounts as German documents, spreadsheets and this program's own labels
// write them: "12.950", "1.234.567,89", "50.000,00 €".
//
// Grammar of a grouped amount (LeseGruppiertenBetrag):
//   [-] first group, one or more ".ddd" groups, [ "," decimals ]
// The first group has 1 to 3 digits and does not start with 0, every further
// group exactly three digits; the decimals are one digit or more. So
// "0.125" and "12.5" are no grouped amounts (they keep their reading as a
// decimal number), and neither is a text with blanks or a currency mark:
// OhneBlankUndWaehrung takes those off first where the caller wants that.
//
// The result is the same amount written plainly, "." before the decimals:
// "1.234.567,89" gives "1234567.89". It says whether the text could also be
// read as a decimal number: a single "." followed by exactly three digits and
// nothing else ("50.000", "1.234") is fifty thousand in a German letter and
// fifty in a script.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rvest::calc {

struct GruppierterBetrag {
    std::string schlicht;     // digits, "." and the decimals; "-" in front if negative
    bool mehrdeutig = false;  // also a decimal number with "." as decimal point
};

std::optional<GruppierterBetrag> LeseGruppiertenBetrag(std::string_view text);

// The text without its blanks (anywhere: the blank, the no-break space
// U+00A0, the narrow no-break space U+202F and the thin space U+2009), then
// without tabs and line breaks at either end, then without one currency mark
// ("€", "EUR" or "DM") at its start or its end. UTF-8 in, UTF-8 out.
std::string OhneBlankUndWaehrung(std::string_view text);

// The exact amount of a plain number text ("-", digits, "." and decimals, as
// GruppierterBetrag::schlicht) in hundredths: "-1234.5" gives -123450. None
// where a digit beyond the second decimal is not 0, where it leaves the
// signed 64-bit range, or where it is no such text. An amount of cents, such
// as the progression income, is never rounded.
std::optional<std::int64_t> SchlichtInHundertstel(std::string_view schlicht);

// An amount as the window's entries of amounts take it, in hundredths: a
// grouped German amount ("15.000,00", "1.234.567"), or digits with at most
// one "." or "," as decimal separator, a leading "-" allowed, blanks and a
// currency mark ignored. An ambiguous "15.000" is refused, as is everything
// SchlichtInHundertstel refuses; an empty text is 0.
std::optional<std::int64_t> BetragInHundertstel(std::string_view text);

}  // namespace rvest::calc
