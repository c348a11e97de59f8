// SPDX-License-Identifier: MIT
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
#include <variant>

namespace rvest::cli {

struct Einkommen {
    double wert = 0;   // the double nearest to the decimal value
    std::string text;  // the same number written plainly: "-" if negative, integer digits
                       // without leading zeros, then "." and the decimals as typed
};

std::optional<Einkommen> LeseEinkommen(std::string_view text, bool minusErlaubt);

// The largest income for which every number rvest-cli prints is exact, in
// every year, both tables and both entry currencies, as the income's double
// is computed with. The first number to go is the tax of a DM year shown in
// euro: it is divided by the double nearest 1.95583, which lies 2.2e-17 below
// it, and written to 18 digits, while the surcharges beside it are converted
// at the legal rate exactly. From about a thousand million euro of tax the two
// can part by a cent. The first stepped income where they do, over every DM
// year and both tables, is 3,692,035,296 DM in 1998 (a basic tax of
// 1,956,755,863 DM, shown as 1.000.473.386,24 EUR for the legal ...,23); the
// next euro above this limit converts to it. Every whole amount below it
// (incomes, stepped incomes, the tariffs' values, the DM conversion) is held
// exactly by far.
inline constexpr std::string_view GroessteExakteEinkommen = "1887707671";

// Whether a plain number text (Einkommen::text, a table row's text) lies
// above GroessteExakteEinkommen, compared as decimals: "1887707671.01"
// does, though its double is the limit's.
bool UeberGrenze(std::string_view schlicht);

// Whether a plain number text (Einkommen::text) has a digit other than 0
// beyond its cents: an amount kept to the cent, such as the progression
// income, refuses it for that rather than for its size.
bool MehrAlsCent(std::string_view schlicht);

// An amount as the command line takes it, an argument or a line of standard
// input: a number of LeseEinkommen, or a grouped German amount ("50.000,00",
// "1.234.567") read as written, whatever the locale. A lone "." followed by
// exactly three digits and nothing else ("50.000", "1.234") is refused as
// ambiguous: a German letter means thousands, a script a decimal point.
// Every other number keeps the meaning LeseEinkommen gives it. The text of
// the result is the plain form either way.
enum class Lesefehler { KeineZahl, Mehrdeutig };
std::variant<Einkommen, Lesefehler> LeseBetrag(std::string_view text, bool minusErlaubt);

// For an ambiguous amount, how to write each of its readings:
// "write 50000 or 50.000,00 if '.' groups thousands, 50 or 50,0 if it is a
// decimal point".
std::string BeideLesarten(std::string_view text);

}  // namespace rvest::cli
