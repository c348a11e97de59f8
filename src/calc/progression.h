// SPDX-License-Identifier: MIT
// The progression clause: income that is not taxed itself (wage replacement
// benefits such as Elterngeld, Krankengeld or Kurzarbeitergeld, income
// exempt by a treaty) raises the rate at which the taxable income is taxed.
// Repaid benefits lower it.
//
// For a taxable income E in whole units of the tariff's currency and the
// progression income P (hundredths, negative allowed), per table:
//
//   S      = E + P, brought down to whole units, as the tariff brings down
//            the taxable income;
//   T(S)   = the table's tax on S: the tariff at S taken down to the year's
//            table step (54 DM, 36 euro in 2002/03, else 1), exactly as the
//            recalculation steps the taxable income; for the splitting table
//            twice the tariff at the half of S, stepped;
//   rate   = T(S) / S, cut (not rounded) to four decimals of a percent;
//            0 where S <= 0: a negative sum brings the rate down to nothing,
//            never below;
//   tax    = E x rate, brought down to whole units: the rate applies to the
//            taxable income itself, not to its table step; nothing where
//            E <= 0, whatever P is.
//
// The rate is an integer of millionths (percent with four decimals):
// 240250 is 24.0250 %. All arithmetic is integer; no binary floating point
// touches a rate.
//
// P = 0 means the clause does not apply: the taxes are then those of the
// ordinary recalculation, T(x) and 2 T(y) of the stepped incomes, and there
// is no special rate.
//
// The solidarity surcharge and church tax are levied on the tax as assessed,
// so a caller hands them the tax computed here.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/ergebnis.h"

namespace rvest::calc {

// One table's special rate and the tax it gives.
struct Sondersatz {
    std::int64_t satz = 0;    // millionths: percent with four decimals; 0 without the clause
    std::int64_t steuer = 0;  // whole units of the tariff's currency
};

struct Progression {
    bool angewandt = false;  // P != 0: the clause applies and satz holds the special rates
    Sondersatz grund;
    Sondersatz splitting;  // the couple's joint tax
};

// einkommen: the taxable income in whole units of the tariff's currency,
// truncated toward zero as the recalculation truncates it (a euro entry in a
// DM year first converted to whole DM); in the years of whole euro it is the
// stepped income x itself. progressionHundertstel: P in hundredths of the
// tariff's currency (a euro P in a DM year converted to DM by the caller, as
// the income is). Returns nothing, in an orderly way, where S leaves the
// signed 64-bit range.
std::optional<Progression> BerechneProgression(const TarifZeile& zeile, std::int64_t einkommen,
                                               std::int64_t progressionHundertstel);

// One table's special rate and tax alone, for P != 0: what
// BerechneProgression gives that table, at half its cost.
std::optional<Sondersatz> BerechneSondersatz(const TarifZeile& zeile, std::int64_t einkommen,
                                             std::int64_t progressionHundertstel, bool splitting);

}  // namespace rvest::calc
