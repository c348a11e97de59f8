// SPDX-License-Identifier: MIT
// The income range of --table FROM:TO:STEP.
//
// The three numbers are read like an income (FROM and TO may be negative)
// and held as whole multiples of the smallest decimal place any of them
// uses, so the rows FROM, FROM + STEP, ... are exact and each row's income
// is the double nearest to its decimal text, as if it had been typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rvest::cli {

struct Tabelle {
    std::int64_t von = 0;      // in units of 10^-stellen
    std::int64_t bis = 0;      // the last row is the last step not beyond bis
    std::int64_t schritt = 1;  // > 0
    int stellen = 0;           // decimal places of the rows

    std::int64_t letzteZeile() const { return von + (bis - von) / schritt * schritt; }
};

// Reads "FROM:TO:STEP"; on refusal, grund says why in a few words.
std::optional<Tabelle> LeseTabelle(std::string_view text, std::string& grund);

// The row text of a scaled value, written into puffer (32 characters are
// enough), and the income that text stands for.
std::string_view ZeilenText(std::int64_t wert, int stellen, char (&puffer)[32]);
double ZeilenWert(std::string_view text, std::int64_t wert, int stellen);

// Calls zeile(text, income) for every row, in order, without storing them,
// until it returns false.
template <class F>
void FuerJedeZeile(const Tabelle& tabelle, F&& zeile) {
    char puffer[32];
    for (std::int64_t wert = tabelle.von;; wert += tabelle.schritt) {
        const std::string_view text = ZeilenText(wert, tabelle.stellen, puffer);
        if (!zeile(text, ZeilenWert(text, wert, tabelle.stellen))) break;
        if (tabelle.bis - wert < tabelle.schritt) break;
    }
}

}  // namespace rvest::cli
