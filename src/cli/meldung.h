// SPDX-License-Identifier: MIT
// The pieces of rvest-cli's one-line messages that name what the user gave:
// an argument, a line of standard input.
#pragma once

#include <string>
#include <string_view>

#include "cli/einkommen.h"

namespace rvest::cli {

// The text in quotes. The message stays one line that does nothing to the
// terminal: line breaks and tabs are written as "\n", "\r", "\t", a backslash
// as "\\", and every other byte that is not part of a printable UTF-8
// character as "\xHH": the controls of ASCII and of Latin-1's upper half
// (as one byte or encoded), the marks that turn the text's direction or break
// its line, and bytes that are no UTF-8 at all. A text of more than 50
// characters is cut short with "…" (a byte that is no UTF-8 counts as one).
std::string Zitat(std::string_view text);

// Why an income is refused: "income '1e5' is not a number", or for an
// ambiguous one "income '50.000' is ambiguous: write 50000 or ...".
// was names the amount for an option's value: "--progression '1e5' is not a
// number".
std::string EinkommenAbgelehnt(std::string_view text, Lesefehler fehler,
                               std::string_view was = "income");

// Why a text above GroessteExakteEinkommen is refused, naming the limit:
// "'…' is above 1887707671, the largest income with exact results".
std::string UeberGrenzeAbgelehnt(std::string_view text);

}  // namespace rvest::cli
