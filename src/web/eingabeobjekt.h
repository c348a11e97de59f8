// SPDX-License-Identifier: MIT
// The page's inputs as one object. The page hands the core its whole form
// as one JSON text, parsed here once, into the one selection::Eingaben:
//
//   {"jahr": 33, "euro": 1, "kirche": 9, "einkommen": "60.000 €",
//    "progression": "15.000,00", "kinder": 2, "partner": "30.000"}
//
//   jahr         the row of the year table
//   euro         1 for euro entry, 0 for DM entry (a euro year takes euro only)
//   kirche       the church tax in percent: 8 or 9, anything else none
//   einkommen    the income as typed, read by the one reader with a lone "."
//                grouping thousands, as the German window reads it; empty: 0
//   progression  the progression income as typed, the same way, to the cent;
//                empty: none
//   kinder       the number of children; outside the inputs' rules none
//   partner      spouse 2's taxable income as typed, the same way, to the
//                cent, up to the largest income with exact results; empty:
//                no partner, and the splitting table the entry's alone
//   ausserordentlich  the extraordinary income as typed, read as the
//                progression income is; empty: none
//
// A member missing, or of another kind, counts as its default. A new input
// is a member here and a line in LeseSeiteneingaben: no argument of the
// page's C functions changes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/betragstext.h"
#include "selection/rechnung.h"

namespace rvest::web {

// The page reads its amounts as the German window does.
inline constexpr calc::EinzelnerPunkt Punkt = calc::EinzelnerPunkt::Tausender;

// The members of a JSON object whose values are strings (decoded to UTF-8; a
// lone surrogate becomes U+FFFD), numbers or the literals (their text as
// written). None for any other text: another value, nested objects or
// arrays, a control character in a string, anything after the object. A
// member given twice counts with its last value.
using Objekt = std::map<std::string, std::string, std::less<>>;
std::optional<Objekt> LeseObjekt(std::string_view json);

struct Seiteneingaben {
    // Every input, for the door and the curves. Where the income or the
    // progression income is refused it stands at 0 here, a refused partner's
    // income as none.
    selection::Eingaben eingaben;
    bool jahrGefunden = false;  // jahr is a row of the year table
    std::string einkommenText;  // as typed
    std::variant<calc::Betrag, calc::Lesefehler> einkommen = calc::Betrag{};
    std::string progressionText;  // as typed
    // Why the progression income is refused: its reading, to the cent, or
    // Ausserhalb where the inputs' rules refuse it (selection::PruefeEingaben).
    std::optional<calc::Lesefehler> progressionFehler;
    std::string partnerText;  // as typed
    // Why spouse 2's income is refused: its reading, to the cent, or
    // Ausserhalb where the inputs' rules refuse it; or it lies above the
    // largest income with exact results, as an income may not. Then no
    // partner stands in the Eingaben.
    std::optional<calc::Lesefehler> partnerFehler;
    bool partnerUeberGrenze = false;
    std::string ausserordentlichText;  // as typed
    // Why the extraordinary income is refused, in German: its reading, a
    // negative amount, a year before the fifth rule; empty where it is not.
    // It then stands at 0 in eingaben.
    std::string ausserordentlichMeldung;
};

Seiteneingaben LeseSeiteneingaben(std::string_view json);

// A member read as a whole number, vorgabe where it is missing or no whole
// number; a member's text, empty where it is missing. For the page's other
// objects too (web/lohneingaben.h).
int Ganzzahl(const Objekt& objekt, std::string_view name, int vorgabe);
std::string Text(const Objekt& objekt, std::string_view name);

}  // namespace rvest::web
