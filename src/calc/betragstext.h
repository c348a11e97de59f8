// SPDX-License-Identifier: MIT
// The one reader of amounts. Every amount given as text is read here: the
// window's income entry and its paste, its progression income, the page's
// fields, rvest-cli's incomes, table ranges, lines of standard input and
// --progression. So a text gives the same amount, or the same refusal, in
// every edition. They differ in one thing, named where they call the
// reader: how a lone "." before exactly three digits reads (EinzelnerPunkt).
//
// Grammar (LeseBetrag). First the blanks go, wherever they stand (the
// blank, the no-break space U+00A0, the narrow no-break space U+202F, the
// thin space U+2009), then tabs and line breaks at either end, then one
// currency mark ("€", "EUR" or "DM") at the start or at the end. What is
// left is, after an optional "-":
//   - a grouped amount, as German documents, spreadsheets and this
//     program's labels write it: a first group of 1 to 3 digits that does
//     not start with 0, one or more groups of "." and three digits, then
//     optionally "," and its decimals ("12.950", "1.234.567,89", "1.234,");
//   - or a plain number: digits with at most one "." or "," as the decimal
//     separator, at least one digit ("50000", "12345,67", "0.125", ",5",
//     "5.").
// An amount with a currency mark is written the German way, as the
// program writes its amounts: its "." groups thousands and is never a
// decimal point ("60.000 €" is sixty thousand, "12.5 €" no amount).
// Nothing else is an amount: no exponent ("1e5"), "nan" or "inf", no
// hexadecimal, no "+", no digits of other scripts, no English grouping
// ("1,234.56"), no text of more than LaengsterBetrag characters.
//
// The one form that could be either: a single group and no decimals, no
// currency mark ("50.000", "-1.234"). A German letter means fifty
// thousand, a script fifty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace rvest::calc {

// How a lone "." before exactly three digits reads ("50.000"): the one
// difference between the editions. rvest-cli, which scripts call, refuses
// it as ambiguous; the German window and page read it as thousands, as
// their own labels write them.
enum class EinzelnerPunkt { Mehrdeutig, Tausender };

// The longest text read, in characters (UTF-8 code points): what a line
// edit of the window holds. A longer one is refused before it is looked at,
// so that no paste, however long, costs more than this.
inline constexpr std::size_t LaengsterBetrag = 32767;

struct Betrag {
    // The double nearest to the decimal value, rounded once from the whole
    // text. Beyond a double's range it is infinity (or 0 for a value too
    // small to tell from 0), which no calculation takes.
    double wert = 0;
    // The same amount written plainly: "-" if negative, the integer digits
    // without leading zeros ("0" for none), then "." and the decimals as
    // written, if there are any: "1.234.567,89 €" gives "1234567.89",
    // ",50" gives "0.50", "5." gives "5".
    std::string schlicht;
};

enum class Lesefehler {
    Leer,         // nothing left once blanks and the currency mark are off
    ZuLang,       // more than LaengsterBetrag characters
    KeineZahl,    // no amount of the grammar above
    Mehrdeutig,   // "50.000" under EinzelnerPunkt::Mehrdeutig
    MehrAlsCent,  // LeseCentbetrag: a digit beyond the cents that is not 0
    Ausserhalb,   // LeseCentbetrag: beyond the signed 64-bit range of hundredths
};

std::variant<Betrag, Lesefehler> LeseBetrag(std::string_view text, EinzelnerPunkt punkt);

// An amount kept to the cent, such as the progression income: read as
// LeseBetrag reads it, in exact hundredths, never rounded.
std::variant<std::int64_t, Lesefehler> LeseCentbetrag(std::string_view text, EinzelnerPunkt punkt);

// A text in German quotes as a message names it: without the blanks at its
// ends, cut after 50 characters with "…": "„1e5“".
std::string Angefuehrt(std::string_view text);

// Why an amount is refused, in German, as the window and the page say it:
// "„1e5“ ist keine Zahl.". wofuer names the amount where its size is at
// fault: "Für dieses Einkommen rechnen die Tabellen nicht."
std::string Ablehnung(std::string_view text, Lesefehler fehler, std::string_view wofuer);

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
// exactly by far. rvest-cli and the page refuse an income above it.
inline constexpr std::string_view GroessteExakteEinkommen = "1887707671";

// Whether a plain amount (Betrag::schlicht, a table row's text) lies above
// GroessteExakteEinkommen, compared as decimals: "1887707671.01" does,
// though its double is the limit's.
bool UeberGrenze(std::string_view schlicht);

}  // namespace rvest::calc
