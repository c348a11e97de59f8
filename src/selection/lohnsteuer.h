// SPDX-License-Identifier: MIT
// Lohnsteuer: the door to the wage tax, beside the assessment's door
// (selection/rechnung.h). A front end names a version of the procedure (a
// calendar year, or a year's earlier version by its name), gives the
// employee's inputs and the church tax's rate, and gets the amounts
// withheld for the period and the year:
//
//   LohnAuftrag (version, calc::LohnEingaben, church tax rate)
//     -> the version's row (Lohnfassungen(), below), the health fund's
//        average add-on rate where none is given
//     -> calc::BerechneLohnsteuer (calc/lohnsteuer.h)
//     -> the church tax on its base (calc::Kirchenlohnsteuer)
//     -> LohnWerte
//
// The versions built so far are listed by Lohnfassungen(); a year of the
// procedure (2006 on) that is not among them is refused as not yet built,
// rather than computed by another year's rules.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "calc/lohnsteuer.h"

namespace rvest::selection {

// The first year the procedure has been published for.
inline constexpr int ErstesLohnsteuerjahr = 2006;

// The versions built, oldest first; where a year was revised during the
// year, its December version bears the year's name and the earlier one a
// name of its own ("2024 bis November").
std::span<const calc::LohnParameter> Lohnfassungen();

// The newest version: the default year.
const calc::LohnParameter& NeuesteLohnfassung();

// The version of a name as --year takes it: "2026", "2024", "2024 bis
// November" (the case of the letters and the blanks between the words as
// typed do not matter); nullptr for none.
const calc::LohnParameter* LohnfassungNachName(std::string_view name);

struct LohnAuftrag {
    const calc::LohnParameter* fassung = nullptr;  // nullptr: the newest
    calc::LohnEingaben eingaben;
    // KVZ in hundredths of a percent; none: the version's average rate.
    std::optional<int> kvz;
    int kirchensteuersatz = 0;  // 0 (none), 8 or 9 percent
};

// The wage tax's inputs beyond what the procedure can take, in the order
// they are checked: the first one at fault.
enum class Lohnfehler {
    Keiner,
    Steuerklasse,        // not 1 to 6
    Lohn,                // a wage, allowance or contribution below 0 or above the limit
    Faktor,              // not 0.001 to 0.999, or given outside class IV
    Kinderfreibetraege,  // not 0 to 20 in halves
    Zusatzbeitrag,       // not 0 to 10 percent
    Kinderabschlaege,    // not 0 to 4
    Kirchensteuer,       // not 0, 8 or 9
    Altersjahr,          // the age relief without a year from 2005 on
};
Lohnfehler PruefeLohnauftrag(const LohnAuftrag& auftrag);

// The highest amount of a period the door takes, in cents: a thousand
// million euro, well inside the exact arithmetic.
inline constexpr std::int64_t HoechsterLohn = std::int64_t{100'000'000'000};

struct LohnWerte {
    calc::LohnErgebnis ergebnis;
    std::int64_t kirchensteuer = 0;      // of the period, cents
    std::int64_t kirchensteuerJahr = 0;  // of the year
};

// The amounts withheld; the fault where the inputs have one.
std::variant<LohnWerte, Lohnfehler> Lohnsteuer(const LohnAuftrag& auftrag);

}  // namespace rvest::selection
