// SPDX-License-Identifier: MIT
// The household's assessment laid out as a German tax notice: one row per
// step from the taxable income to the burden after Kindergeld, one column per
// table (Grundtabelle, Splittingtabelle). Each row names the result list's
// entry it shows in each column, so every number comes from the door
// (Rechne, rechnung.h); nothing here computes. The window's "Steuerberechnung"
// and the browser page's section iterate these rows alike.
//
// A new household input with rows of its own adds them here at their place
// and, where they apply only with it, a Zeilenbedingung. With spouse 2's
// income a third column shows spouse 2 assessed alone, in the rows that
// name an entry for it, and the splitting advantage stands below the rows.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/ergebnisliste.h"
#include "calc/zahlformat.h"
#include "selection/rechnung.h"

namespace rvest::selection {

// When a row shows: always, or only with the household input it belongs to.
enum class Zeilenbedingung { Immer, Progression, Kinder, Kirchensteuer, Partner, Ausserordentlich };

struct Bescheidzeile {
    std::string_view beschriftung;               // German caption, no colon
    std::array<std::string_view, 2> schluessel;  // the entry of the Grund- and Splittingtabelle
    Zeilenbedingung bedingung = Zeilenbedingung::Immer;
    bool summe = false;  // a result the rows above it lead to, set apart
    // spouse 2 assessed alone, where spouse 2's income is given: the entry
    // of this row, or none (the row's steps on the way are spouse 1's and the
    // couple's only)
    std::string_view ehegatte2 = {};
};

inline constexpr std::array<std::string_view, 2> Bescheidspalten{"Grundtabelle",
                                                                 "Splittingtabelle"};
// The heads where spouse 2's income is given: spouse 1 alone, the couple
// jointly, and spouse 2 alone, shown between them.
inline constexpr std::array<std::string_view, 2> BescheidspaltenEhepaar{
    "Ehegatte 1 (Grundtabelle)", "zusammen (Splittingtabelle)"};
inline constexpr std::string_view BescheidspalteEhegatte2 = "Ehegatte 2 (Grundtabelle)";
// The splitting advantage below the rows, in the income tax and in the
// whole burden.
inline constexpr std::array<std::string_view, 2> Splittingvorteil{"splitting_advantage",
                                                                  "splitting_advantage_total"};

// clang-format off
inline constexpr std::array<Bescheidzeile, 18> Bescheidzeilen{{
    {"Kinder mit Freibeträgen", {"basic_children_with_allowances", "splitting_children_with_allowances"}, Zeilenbedingung::Kinder},
    {"abgezogene Freibeträge für Kinder", {"basic_allowances", "splitting_allowances"}, Zeilenbedingung::Kinder},
    {"zu versteuerndes Einkommen", {"basic_taxable_income", "splitting_taxable_income"}, Zeilenbedingung::Immer, true},
    {"verbleibendes zu versteuerndes Einkommen (ohne § 34)", {"basic_remaining_income", "splitting_remaining_income"}, Zeilenbedingung::Ausserordentlich},
    {"Steuer darauf", {"basic_tax_on_remaining", "splitting_tax_on_remaining"}, Zeilenbedingung::Ausserordentlich},
    {"Steuer mit einem Fünftel der außerordentlichen Einkünfte", {"basic_tax_with_fifth", "splitting_tax_with_fifth"}, Zeilenbedingung::Ausserordentlich},
    {"fünffacher Unterschied", {"basic_five_fold_difference", "splitting_five_fold_difference"}, Zeilenbedingung::Ausserordentlich},
    {"tarifliche Einkommensteuer", {"basic_tariff_tax", "splitting_tariff_tax"}},
    {"Entlastung durch die Fünftelregelung (§ 34)", {"basic_fifth_rule_relief", "splitting_fifth_rule_relief"}, Zeilenbedingung::Ausserordentlich},
    {"besonderer Steuersatz (§ 32b EStG)", {"basic_special_rate", "splitting_special_rate"}, Zeilenbedingung::Progression},
    {"Steuer nach dem besonderen Steuersatz", {"basic_special_rate_tax", "splitting_special_rate_tax"}, Zeilenbedingung::Progression},
    {"hinzugerechnetes Kindergeld", {"basic_child_benefit_added", "splitting_child_benefit_added"}, Zeilenbedingung::Kinder},
    {"festzusetzende Einkommensteuer", {"basic_tax", "splitting_tax"}, Zeilenbedingung::Immer, true, "partner_basic_tax"},
    {"Solidaritätszuschlag", {"basic_soli", "splitting_soli"}, Zeilenbedingung::Immer, false, "partner_soli"},
    {"Kirchensteuer", {"basic_church_tax", "splitting_church_tax"}, Zeilenbedingung::Kirchensteuer, false, "partner_church_tax"},
    {"Gesamtbelastung", {"basic_total", "splitting_total"}, Zeilenbedingung::Immer, true, "partner_total"},
    {"abzüglich Kindergeld", {"basic_child_benefit", "splitting_child_benefit"}, Zeilenbedingung::Kinder},
    {"Belastung nach Kindergeld", {"basic_burden_after_child_benefit", "splitting_burden_after_child_benefit"}, Zeilenbedingung::Kinder, true},
}};
// clang-format on

// The position in the result list of a row's entry in a column (0 the
// Grundtabelle, 1 the Splittingtabelle).
constexpr std::size_t BescheidPosition(const Bescheidzeile& zeile, std::size_t spalte) {
    return calc::ErgebnisPosition(zeile.schluessel[spalte]);
}

// Every key names an entry of its column's table, and a row's two entries
// are of one kind: both amounts or neither.
constexpr bool BescheidStimmig() {
    for (const Bescheidzeile& zeile : Bescheidzeilen) {
        for (std::size_t spalte = 0; spalte < 2; ++spalte) {
            const std::size_t position = BescheidPosition(zeile, spalte);
            if (position >= calc::Ergebnisliste.size()) return false;
            if (calc::Ergebnisliste[position].tabelle !=
                (spalte == 0 ? calc::Tabelle::Grund : calc::Tabelle::Splitting))
                return false;
        }
        if (calc::Ergebnisliste[BescheidPosition(zeile, 0)].istBetrag() !=
            calc::Ergebnisliste[BescheidPosition(zeile, 1)].istBetrag())
            return false;
        if (!zeile.ehegatte2.empty()) {
            const std::size_t position = calc::ErgebnisPosition(zeile.ehegatte2);
            if (position >= calc::Ergebnisliste.size() ||
                calc::Ergebnisliste[position].bedingung != calc::Bedingung::Partner ||
                !calc::Ergebnisliste[position].istBetrag())
                return false;
        }
    }
    for (const std::string_view schluessel : Splittingvorteil)
        if (calc::ErgebnisPosition(schluessel) >= calc::Ergebnisliste.size()) return false;
    return true;
}
static_assert(BescheidStimmig());

// Whether a row's amounts carry the currency beside them.
constexpr bool IstBetragszeile(const Bescheidzeile& zeile) {
    return calc::Ergebnisliste[BescheidPosition(zeile, 0)].istBetrag();
}

// Whether a row belongs to the inputs: the household's rows only where their
// input is given, as the result list's entries (Gilt), the church tax where
// one is chosen.
constexpr bool ZeileGilt(const Bescheidzeile& zeile, const Eingaben& eingaben) {
    switch (zeile.bedingung) {
        case Zeilenbedingung::Progression:
            return Gilt(calc::Bedingung::Progression, eingaben);
        case Zeilenbedingung::Kinder:
            return Gilt(calc::Bedingung::Kinder, eingaben);
        case Zeilenbedingung::Kirchensteuer:
            return eingaben.kirchensteuer != calc::Kirchensteuer::Keine;
        case Zeilenbedingung::Partner:
            return Gilt(calc::Bedingung::Partner, eingaben);
        case Zeilenbedingung::Ausserordentlich:
            return Gilt(calc::Bedingung::Ausserordentlich, eingaben);
        case Zeilenbedingung::Immer:
            break;
    }
    return true;
}

// The unit beside every amount of the inputs and of the assessment: "DM"
// where a DM year takes DM, else the euro mark without its blank ("€" or
// "EUR"). The progression income is typed in it too.
std::string_view Betragseinheit(const Eingaben& eingaben, bool eurStattSymbol);

// The same inputs with every household input at none: the inputs beside the
// year, the entry currency and the income that change the tax (the church
// tax, the progression income, the children, spouse 2's income, the
// extraordinary income).
Eingaben OhneHaushalt(Eingaben eingaben);

// Whether any household input differs from none.
bool MitHaushalt(const Eingaben& eingaben);

// The household's inputs in words, for a line that keeps them in sight:
// "2 Kinder, 15.000 € § 32b, Kirchensteuer 9 %, Ehegatte 2: 40.000 €";
// empty without any.
// The progression income in whole units where it has no cents.
std::string Haushaltsbeschreibung(const Eingaben& eingaben, const calc::Trennzeichen& trenn,
                                  bool eurStattSymbol);

}  // namespace rvest::selection
