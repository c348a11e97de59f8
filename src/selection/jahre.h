// SPDX-License-Identifier: MIT
// The year table: for each position of the year selector, every fact the
// program knows of that tax year. The window builds its radio group, year
// submenu, shortcuts and captions from it, the command line its --year
// choice, the recalculation its tariff and table step, the surcharges
// their rule, and the comparison for children its amounts; nothing else
// repeats these facts.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

#include "calc/ergebnis.h"
#include "calc/kinder.h"
#include "calc/zuschlag.h"

namespace rvest::selection {

struct Steuerjahr {
    int index;                      // position in the radio group: the year index
    int vonJahr;                    // first calendar year the tariff applies to
    int bisJahr;                    // last calendar year
    std::string_view radioText;     // radio item, "&" before the access key
    std::string_view menuName;      // object name of the submenu item, e.g. "J1997"
    std::string_view menuText;      // submenu caption, "&" before the access key
    std::string_view kuerzel;       // shortcut in portable form ("Alt+6", "Ctrl+5"), or empty
    std::string_view fensterTitel;  // window caption while the year is selected
    std::string_view tarifName;     // name of the tariff function, e.g. "Tarif1996_97"
    calc::TarifZeile zeile;         // tariff, its currency and table step
    calc::ZuschlagRegel soli;       // solidarity surcharge: rate, limit per person, relief share
    calc::KinderRegel kinder;       // allowances for children and Kindergeld of vonJahr
    bool radioMarke = false;        // the submenu item shows a dot instead of a tick

    bool istDmJahr() const { return zeile.waehrung == calc::TarifWaehrung::DM; }
};

// A row written as its window caption ("RV ESt 1996+97"), for messages and
// test names.
std::ostream& operator<<(std::ostream& os, const Steuerjahr& jahr);

// All positions, in the order of the year index.
std::span<const Steuerjahr> Steuerjahre();

// The row of a year index, or nullptr outside the table.
const Steuerjahr* JahrNachIndex(int jahrIndex);

// The row whose tax years include a calendar year, or nullptr.
const Steuerjahr* JahrNachKalenderjahr(int kalenderjahr);

// The amounts for children of a calendar year of the row: the row's own
// (those of its first year) unless that year had others, as 1997 in
// 1996+97. A year outside the row, 0 included, gives the row's.
const calc::KinderRegel& KinderregelFuer(const Steuerjahr& jahr, int kalenderjahr);

// The newest tariff: the last row.
const Steuerjahr& NeuestesJahr();

struct Datum {
    int tag;
    int monat;
    int jahr;
};

// The legal status of the table: the day from which the newest tariff is
// law. Every row holds its year's law as it stands on that day, each later
// amendment of an older year included (2024's of December 2024);
// docs/rechtsstand.md names the acts. The window states it on the page
// "Info", in the year selector's hint, the help and the about message.
inline constexpr Datum Rechtsstand{1, 1, 2026};

// The recalculation for a year index: no result outside the table, or where
// the entry value lies beyond the supported range.
std::optional<calc::Ergebnis> BerechneErgebnis(double eingabe, int jahrIndex, bool euroEingabe);

}  // namespace rvest::selection
