// SPDX-License-Identifier: MIT
// The command line of rvest-cli, read and checked as a whole before anything
// is printed:
//
//   rvest-cli [-y YEAR] [--dm] [--church-tax RATE] [--progression AMOUNT]
//             [--children N] [--partner-income AMOUNT] [--extraordinary AMOUNT]
//             [--csv [--german] | --json] [--table FROM:TO:STEP]
//             [--] [INCOME | - ...]
//
// Read by the C library's getopt_long: options may stand anywhere before
// "--", a long one cut short while it stays unambiguous, a value after "="
// or as the next argument ("-y2024" too); after "--" every argument is an
// income, a negative one included. The incomes keep their order. "-" stands
// for the incomes of standard input, which are read after the call is
// checked.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "calc/betragstext.h"
#include "calc/zuschlag.h"
#include "cli/lohnaufruf.h"
#include "cli/tabelle.h"
#include "selection/jahre.h"
#include "selection/rechnung.h"

namespace rvest::cli {

// Every amount of the command line (an income, a table's range, a line of
// standard input, --progression, --partner-income, --extraordinary) is read by the one
// reader with a lone "."
// before three digits refused as ambiguous: a script may mean "50.000" as
// fifty, where the German window and page read fifty thousand.
inline constexpr calc::EinzelnerPunkt Punkt = calc::EinzelnerPunkt::Mehrdeutig;

enum class Form { Lesbar, Csv, Json };

struct Aufruf {
    enum class Art { Rechnen, Hilfe, Version };
    Art art = Art::Rechnen;

    const selection::Steuerjahr* jahr = nullptr;  // set when art is Rechnen
    int kalenderjahr = 0;  // as given, or the last calendar year of the newest tariff
    // The inputs of every row but its income: the year's row, the entry
    // currency (--dm), the church tax (--church-tax 8 or 9), the progression
    // income (--progression, in hundredths of the entry currency), the
    // children (--children N), spouse 2's income (--partner-income, in
    // hundredths of the entry currency; its results are written where it is
    // given, selection::Gilt), the extraordinary income (--extraordinary, in
    // hundredths of the entry currency).
    selection::Eingaben eingaben;
    // The door for every row, made from eingaben once they are read whole.
    selection::Rechner rechner;
    // --progression was given, 0 too: the special rates are written, and
    // without it the output is what it always was.
    bool progressionGegeben = false;
    // --children was given: the results that belong to the children are
    // written, and only then.
    bool kinderGegeben = false;
    // --extraordinary was given, 0 too: the fifth rule's relief is written.
    bool ausserordentlichGegeben = false;
    Form form = Form::Lesbar;
    // --german, with --csv only: ";" between the fields and "," as the
    // decimal mark, as a German spreadsheet reads numbers.
    bool deutsch = false;
    std::vector<calc::Betrag> einkommen;  // in the order given
    std::optional<Tabelle> tabelle;       // its rows follow the incomes
    bool grenzhinweis = false;            // some income is one thousand million or more

    // The incomes of standard input, one to a line, stand before
    // einkommen[*eingabeStelle]: where "-" was given, or alone when neither
    // an income nor a table was given and standard input is no terminal.
    std::optional<std::size_t> eingabeStelle;

    // --wage: the wage tax of wages instead (cli/lohnaufruf.h); the incomes'
    // fields above then hold nothing but the output form.
    std::optional<LohnAufruf> lohn;
};

// Reads the arguments after the program name: the call, or the one-line
// reason to refuse it, naming the argument at fault. eingabeIstTerminal: a
// call without incomes reads standard input only when it is no terminal.
std::variant<Aufruf, std::string> LeseAufruf(std::span<const char* const> argumente,
                                             bool eingabeIstTerminal);

// The results of an income with the inputs of the call (its rechner); none
// beyond the supported range.
std::optional<selection::Werte> BerechneFuer(const Aufruf& aufruf, double einkommen);

std::string Hilfetext();

}  // namespace rvest::cli
