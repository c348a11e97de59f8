// SPDX-License-Identifier: MIT
// rvest-cli --wage: the wage tax withheld from a wage, instead of the income
// tax of an income. LeseAufruf (cli/aufruf.h) reads the whole command line
// with getopt_long; the wage's own options come here as texts, are checked
// once --wage is known, and make a LohnAufruf:
//
//   rvest-cli --wage [--year YEAR] [--class 1..6] [--period year|month|week|day]
//             [--child-allowances N] [--health-addon PERCENT] [--childless]
//             [--church-tax 8|9] [further inputs of the procedure]
//             [--csv [--german] | --json] [--table FROM:TO:STEP] [WAGE | - ...]
//
// Every wage is read by the one amount reader, to the cent.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/tabelle.h"
#include "selection/lohnsteuer.h"

namespace rvest::cli {

// The options of the wage tax, in the order --help lists them; the first
// is --wage itself.
enum class LohnOption {
    Lohn,                // --wage
    Klasse,              // --class (STKL)
    Zeitraum,            // --period (LZZ)
    Kinderfreibetraege,  // --child-allowances (ZKF)
    Zusatzbeitrag,       // --health-addon (KVZ)
    Kinderlos,           // --childless (PVZ)
    Abschlaege,          // --care-discounts (PVA)
    Sachsen,             // --saxony (PVS)
    Privat,              // --private-insurance (PKV, PKPV)
    Zuschuss,            // --employer-subsidy (PKPVAGZ; PKV 2 up to 2025)
    OhneRente,           // --no-pension-insurance (KRV)
    RenteOst,            // --pension-east (KRV 1 up to 2024)
    OhneArbeitslosen,    // --no-unemployment-insurance (ALV)
    Faktor,              // --factor (f)
    Alter,               // --age-relief (ALTER1, AJAHR)
    Freibetrag,          // --allowance (LZZFREIB)
    Hinzurechnung,       // --addition (LZZHINZU)
};
inline constexpr std::size_t LohnOptionen = 17;

struct LohnOptionstext {
    std::string_view name;  // the long option, without "--"
    std::string_view wert;  // the name of its value in --help (a message); empty: it takes none
    const char* hilfe;      // its help in --help, a message in one line, filled into lines there
};
extern const std::array<LohnOptionstext, LohnOptionen> LohnOptionstexte;

// The values given, as typed; an option without a value is given as "".
struct LohnTexte {
    std::array<std::optional<std::string_view>, LohnOptionen> werte;
    bool gegeben(LohnOption o) const { return werte[static_cast<std::size_t>(o)].has_value(); }
};

// Sets an option's text; the message where it was given before.
std::optional<std::string> SetzeLohnoption(LohnTexte& texte, LohnOption option,
                                           std::string_view wert);

struct LohnAufruf {
    selection::LohnAuftrag auftrag;            // every input but the wage
    std::vector<std::int64_t> loehne;          // in cents, as given, in order
    std::optional<Tabelle> tabelle;            // its rows follow the wages
    std::optional<std::size_t> eingabeStelle;  // the lines of standard input stand here
};

// The wage tax's call from the options' texts, the year's text (none: the
// newest version), the church tax's rate and the wages as typed; or the
// one-line reason to refuse it.
std::variant<LohnAufruf, std::string> LeseLohnaufruf(const LohnTexte& texte,
                                                     std::optional<std::string_view> jahr,
                                                     int kirchensteuersatz,
                                                     const std::vector<std::string_view>& loehne,
                                                     std::optional<std::size_t> eingabeStelle,
                                                     std::optional<std::string_view> tabelle);

// A wage as typed, in cents; the reason to refuse it, naming it by was.
std::variant<std::int64_t, std::string> LeseLohn(std::string_view text, std::string_view was);

// The wage tax's part of --help.
std::string LohnHilfetext();

}  // namespace rvest::cli
