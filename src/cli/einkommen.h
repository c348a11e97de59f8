// Reading an income from the command line the way the window's entry reads
// it: decimal digits with at most one "." or "," as the decimal separator.
//
// Nothing else is a number here: no exponent ("1e5"), no "nan" or "inf", no
// hexadecimal, no blanks, no "+", no thousands separators, no empty text.
// A leading "-" only where the caller allows it (after "--", where it cannot
// be mistaken for an option). Any length is fine: a thousand leading zeros
// are still a number, and a value too large for a double reads as infinity,
// which the recalculation then refuses as beyond its range.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rvest::cli {

struct Einkommen {
    double wert = 0;   // the double nearest to the decimal value
    std::string text;  // the same number written plainly: "-" if negative, integer digits
                       // without leading zeros, then "." and the decimals as typed
};

std::optional<Einkommen> LeseEinkommen(std::string_view text, bool minusErlaubt);

}  // namespace rvest::cli
