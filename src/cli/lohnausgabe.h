// SPDX-License-Identifier: MIT
// The output of rvest-cli --wage in its three forms, written row by row
// through one buffer as the incomes' output is (cli/ausgabe.h).
#pragma once

#include <cstdio>
#include <string>

#include "calc/zahlformat.h"
#include "cli/aufruf.h"
#include "cli/lohnaufruf.h"

namespace rvest::cli {

// The columns of --csv and the keys of --json, in order.
inline constexpr std::array<std::string_view, 8> LohnSpalten{
    "year",     "tax_class", "period",          "wage",
    "wage_tax", "wage_soli", "church_tax_base", "wage_church_tax"};

class LohnAusgabe {
public:
    LohnAusgabe(std::FILE* ziel, const LohnAufruf& aufruf, Form form, bool deutsch,
                const calc::Trennzeichen& trenn);
    LohnAusgabe(const LohnAusgabe&) = delete;
    LohnAusgabe& operator=(const LohnAusgabe&) = delete;

    // One wage in cents and what is withheld from it.
    void zeile(std::int64_t lohn, const selection::LohnWerte& werte);
    bool ende();
    int fehler() const { return fehler_; }

private:
    void lesbar(std::int64_t lohn, const selection::LohnWerte& werte);
    void betrag(std::int64_t cent, const calc::Trennzeichen& trenn);
    void schreiben();

    std::FILE* ziel_;
    const LohnAufruf& aufruf_;
    Form form_;
    calc::Trennzeichen trenn_;
    calc::Trennzeichen maschine_;
    char feld_;
    std::string kopf_;  // what every CSV or JSON row starts with
    std::string puffer_;
    bool ersteZeile_ = true;
    int fehler_ = 0;
};

// Writes the rows of every wage of the call: those given, standard input's
// where "-" stands or none was given, then the table's. 0 when all was
// written; else the exit status after the one line on standard error.
int LohnLauf(const LohnAufruf& aufruf, Form form, bool deutsch, std::FILE* ein, std::FILE* aus,
             const calc::Trennzeichen& trenn);

}  // namespace rvest::cli
