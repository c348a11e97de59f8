// SPDX-License-Identifier: MIT
// The two ways the settings file's numbers are read.
//
// Both accept the same forms: leading blanks, an optional "+" or "-", then
// either decimal digits or hexadecimal digits after "$", "x", "X", "0x" or
// "0X" ("$1F", "-0x10", "  +17"). Nothing may follow the digits, not even a
// blank. The signed value must fit into a 32-bit int: "2147483648" and
// "$80000000" are out of range, "-2147483648" and "-$80000000" are not.
//
// The strict reading turns everything else, an empty text included, into an
// error; the lenient one into the caller's default.
#pragma once

#include <optional>
#include <string_view>

namespace rvest::einstellungen {

// The integer written in text, or nothing when text is no integer.
std::optional<int> StrengeGanzzahl(std::string_view text);

// The integer written in text, or vorgabe when text is no integer.
int NachsichtigeGanzzahl(std::string_view text, int vorgabe);

}  // namespace rvest::einstellungen
