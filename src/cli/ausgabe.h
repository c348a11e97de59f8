// SPDX-License-Identifier: MIT
// The three output forms of rvest-cli, written row by row through one large
// buffer, so that a table of a million rows needs neither a million-row
// store nor a system call per row.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "calc/ergebnisliste.h"
#include "calc/zahlformat.h"
#include "cli/aufruf.h"

namespace rvest::cli {

class Ausgabe {
public:
    // trenn: the user's separators, for the readable form only.
    Ausgabe(std::FILE* ziel, const Aufruf& aufruf, const calc::Trennzeichen& trenn);
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;

    // One income, in its plain text (calc::Betrag::schlicht), and its results.
    void zeile(std::string_view einkommen, const calc::ErgebnisQuelle& quelle);

    // Closes the output form and writes what is left; false on a write error.
    bool ende();

    // The error number of the first block that could not be written, 0 while
    // every block was. A block is written when it is full: the caller stops
    // at the first error rather than compute rows that can go nowhere.
    int fehler() const { return fehler_; }

private:
    void lesbar(std::string_view einkommen, const calc::ErgebnisQuelle& quelle);
    void zahlen(const calc::ErgebnisQuelle& quelle, bool json);
    void schreiben();
    // The rows of a tax notice's computation are the window's, never a column.
    bool zeigt(const calc::ErgebnisEintrag& eintrag) const {
        return !eintrag.nurBescheid && zeigt_[static_cast<std::size_t>(eintrag.bedingung)];
    }

    std::FILE* ziel_;
    Form form_;
    calc::Trennzeichen trenn_;  // the user's separators
    // CSV and JSON: no grouping, a decimal point; the German CSV a decimal
    // comma, with ";" between its fields.
    calc::Trennzeichen maschine_;
    char feld_;                 // between the fields of CSV and JSON
    std::string titel_;         // the window caption of the year, and whose amounts for children
    std::string_view zeichen_;  // currency mark of the readable form
    bool mitKirchensteuer_;     // the readable form shows the church tax
    // Whether the entries of each calc::Bedingung are written: always, and
    // those of a household input where its option was given.
    std::array<bool, 5> zeigt_{};
    std::string partner_;  // the partner's income, plain; empty where none was given
    std::string kopf_;     // year and currency, as every row starts
    std::string puffer_;
    bool ersteZeile_ = true;
    int fehler_ = 0;
};

// The buffer of an output form written to ziel and emptied, unless an
// earlier block could not be written (fehler, its error number, then
// stays); the buffer is emptied either way.
void SchreibeBlock(std::FILE* ziel, std::string& puffer, int& fehler);

// The rest of the buffer written and ziel flushed: false on a write error.
bool SchreibeRest(std::FILE* ziel, std::string& puffer, int& fehler);

}  // namespace rvest::cli
