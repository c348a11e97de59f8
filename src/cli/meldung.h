// SPDX-License-Identifier: MIT
// The pieces of rvest-cli's one-line messages that name what the user gave:
// an argument, a line of standard input.
#pragma once

#include <string>
#include <string_view>

#include "calc/betragstext.h"

namespace rvest::cli {

// The text in quotes. The message stays one line that does nothing to the
// terminal: line breaks and tabs are written as "\n", "\r", "\t", a backslash
// as "\\", and every other byte that is not part of a printable UTF-8
// character as "\xHH": the controls of ASCII and of Latin-1's upper half
// (as one byte or encoded), the marks that turn the text's direction or break
// its line, and bytes that are no UTF-8 at all. A text of more than 50
// characters is cut short with "…" (a byte that is no UTF-8 counts as one).
std::string Zitat(std::string_view text);

// Why the reader refused an amount, with the amount's name genannt
// ("FROM", "income '1e5'") in front: "... is not a number" (an empty text
// too), "... is ambiguous: write 50000 or ...", "... is longer than 32767
// characters", "... has more than two decimals (cents)", "... is beyond the
// supported range".
std::string Grund(std::string_view genannt, std::string_view text, calc::Lesefehler fehler);

// An income as the messages name it: "income '1e5'".
std::string EinkommenGenannt(std::string_view text);

// Why an income is refused: "income '1e5' is not a number", or for an
// ambiguous one "income '50.000' is ambiguous: write 50000 or ...".
// option names the amount for an option's value instead: "--progression
// '1e5' is not a number".
std::string EinkommenAbgelehnt(std::string_view text, calc::Lesefehler fehler,
                               std::string_view option = {});

// For an ambiguous amount, how to write each of its readings, in the
// user's language:
// "write 50000 or 50.000,00 if '.' groups thousands, 50 or 50,0 if it is a
// decimal point". The blanks around or in it are left out.
std::string BeideLesarten(std::string_view text);

// Why an amount above calc::GroessteExakteEinkommen is refused, with its
// name genannt in front and the limit: "income '…' is above 1887707671, the
// largest income with exact results".
std::string UeberGrenzeAbgelehnt(std::string_view genannt);

}  // namespace rvest::cli
