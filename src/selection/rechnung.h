// SPDX-License-Identifier: MIT
// Rechne: the one door to a calculation. Every front end (the window's
// Sitzung, rvest-cli, the curves, the browser page) puts its inputs in here
// and shows what comes out; none of them assembles the chain itself:
//
//   Eingaben (year row, entry currency, entry value, church tax,
//   progression income, children, extraordinary income)
//     -> calc::Berechne (calc/ergebnis.h) with the row's tariff and step
//        (selection/jahre.h); under the clause or the fifth rule only the
//        income's sums
//     -> the progression clause (calc/progression.h) where its income is
//        not 0: the special rates, whose taxes replace the Ergebnis's
//     -> the fifth rule (calc/fuenftel.h) where an extraordinary income is
//        given: its taxes, with the special rates where the clause applies,
//        in place of the Ergebnis's
//     -> with children, BerechneKinder (calc/kinder.h) with the amounts of
//        the calendar year (KinderregelFuer): the assessed tax in place of
//        the tariff's (with the special rates where the clause applies, by
//        the fifth rule where it applies), and the surcharges' base
//     -> BerechneZuschlaege (calc/zuschlag.h): surcharge, church tax, total
//     -> with the partner's income E2, the three assessments: the above for
//        spouse 1 alone on x (the basic table), spouse 2 alone on E2 (its
//        basic table, without the progression income, which is spouse 1's)
//        and the couple jointly on x + E2 (the splitting table); their
//        income taxes and burdens compared (the splitting advantage)
//     -> Werte: the numbers every result of the result list reads, what
//        the household's inputs give in calc::Haushaltswerte
//     -> Rechnung: the texts of the result list, the taxes with cents and
//        the hints, with the separators and the euro mark given
//
// A new input is a field of Eingaben and a step inside RechneWerte; a result
// that neither Ergebnis nor Zuschlaege holds is a field of
// calc::Haushaltswerte, which the step fills. The front ends then follow by
// themselves.
//
// The door knows nothing of a window: which year is in force, how often a
// change recalculates and when the limit notice shows stay with the window's
// model (selection/sitzung.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/ergebnis.h"
#include "calc/ergebnisliste.h"
#include "calc/kinder.h"
#include "calc/progression.h"
#include "calc/zahlformat.h"
#include "calc/zuschlag.h"

namespace rvest::selection {

// The inputs of one calculation.
struct Eingaben {
    int jahrIndex = 0;        // the row of the year table
    bool euroEingabe = true;  // the entry is in euro; matters in the DM years only
    double eingabe = 0;       // the taxable income as typed, in the entry currency
    calc::Kirchensteuer kirchensteuer = calc::Kirchensteuer::Keine;
    // hundredths of the entry currency, negative allowed; 0: the clause does not apply
    std::int64_t progression = 0;
    int kinder = 0;  // the number of children, 0 to 15, each for the whole year
    // The calendar year asked for within the row, whose amounts for children
    // apply (1997 in 1996+97); 0, as for the row chosen whole: its first year's.
    int kalenderjahr = 0;
    // The taxable income of spouse 2 in hundredths of the entry currency,
    // negative allowed; none: no partner given, and the splitting table is
    // the couple's on the entry alone, as it always was. 0 is a partner
    // without income: the entry is then the couple's only income.
    std::optional<std::int64_t> partnerEinkommen = std::nullopt;
    // The extraordinary income taxed by the fifth rule, contained in the
    // taxable income: hundredths of the entry currency, 0 or more, from 1999
    // on; 0: the rule does not apply.
    std::int64_t ausserordentlich = 0;

    bool operator==(const Eingaben&) const = default;
};

// Whether the results of a calc::Bedingung belong to these inputs: always,
// the special rates where a progression income is given, what the children
// give where there are children, the separate assessments where the
// partner's income is given (0 too), the fifth rule's rows where an
// extraordinary income is given. The window shows and copies by it; the
// command line asks instead whether the option was given.
constexpr bool Gilt(calc::Bedingung bedingung, const Eingaben& eingaben) {
    switch (bedingung) {
        case calc::Bedingung::Progression:
            return eingaben.progression != 0;
        case calc::Bedingung::Kinder:
            return eingaben.kinder > 0;
        case calc::Bedingung::Partner:
            return eingaben.partnerEinkommen.has_value();
        case calc::Bedingung::Ausserordentlich:
            return eingaben.ausserordentlich != 0;
        case calc::Bedingung::Immer:
            break;
    }
    return true;
}

// The rules between the inputs, apart from the income, which every front
// end checks before it calculates: the year's row exists, the number of
// children lies within 0 to calc::KinderHoechstens, and a progression
// income has a result with no income at all, in the year, the entry
// currency and with the children given (an amount beyond the tables' range
// in itself is the progression income's fault, not that of every income),
// and so has the partner's income. An extraordinary income is not negative
// (Ausserordentlich; an amount beyond the tables' range with no income at
// all too) and is given only in a year of the fifth rule, from 1999 on
// (FuenftelJahr: before, the law taxed it at half the average rate, which
// the program does not build). It may exceed the income: the whole income
// is then extraordinary. The first input at fault, in this order.
enum class Eingabefehler {
    Keiner,
    Jahr,
    Kinder,
    Progression,
    Partner,
    Ausserordentlich,
    FuenftelJahr
};
Eingabefehler PruefeEingaben(const Eingaben& eingaben);

// How the texts are written: the separators, and the euro mark of the hints
// ("EUR" when eurStattSymbol, else the euro sign).
struct Darstellung {
    calc::Trennzeichen trenn;
    bool eurStattSymbol = false;
};

// The numbers of one calculation: what the entries of the result list read.
struct Werte {
    calc::Ergebnis ergebnis;
    calc::Zuschlaege zuschlaege;  // on the Ergebnis, with the year's rule and the church tax
    // Set when Eingaben::progression != 0: the special rates, and the taxes
    // that then stand in the Ergebnis and carry the surcharges.
    std::optional<calc::Progression> progression;
    // Set when kinder > 0, in whole units of the tariff's currency. The
    // Ergebnis's taxes and rates are then the assessed tax's, and the
    // surcharges are levied on each table's zuschlagBasis.
    std::optional<calc::KinderErgebnis> kinder;
    // What the household's inputs give the result list: the special rates,
    // the children's amounts and the separate assessments in the display
    // currency; 0 without them.
    calc::Haushaltswerte haushalt;
    // With the partner's income, the basic table's columns (the Ergebnis's,
    // the surcharges', the special rate's and the children's) are spouse 1's
    // alone and the splitting table's the couple's on x + E2. The Ergebnis's
    // income stays spouse 1's; SaetzeGueltig is set where either table has
    // rates, and the other table's rates are then 0, which reads as the "0%"
    // of no rates. Spouse 2's own results are in haushalt.

    calc::ErgebnisQuelle quelle() const { return {ergebnis, zuschlaege, haushalt}; }
};

// Everything a front end shows of one calculation.
struct Rechnung {
    // None outside the year table and where the entry value lies beyond the
    // supported range; the texts below are then empty.
    std::optional<Werte> werte;
    // The text of each entry of the result list, in its order, as the window
    // shows it (calc::ErgebnisText).
    std::vector<std::string> texte;
    // The basic ([0]) and the splitting ([1]) table's tax with two decimals
    // always, so that a column of the whole burden adds up.
    std::array<std::string, 2> steuerMitCent;
    // The hints: the rule of the solidarity surcharge of the basic ([0]) and
    // the splitting ([1]) table, its limit in the tariff's currency, and the
    // rule of the church tax. Given with or without werte, empty only
    // outside the year table.
    std::array<std::string, 2> soliHinweis;
    std::string kirchensteuerHinweis;
};

// The numbers alone, for callers that write many rows and each text on
// demand (calc::ErgebnisTextAnhaengen with werte.quelle()).
std::optional<Werte> RechneWerte(const Eingaben& eingaben);

// The whole calculation with its texts.
Rechnung Rechne(const Eingaben& eingaben, const Darstellung& darstellung);

// Many calculations whose inputs differ in the entry alone, as the rows of a
// table: what does not depend on the entry, spouse 2 assessed alone, is
// computed once. werte(e) is RechneWerte of the inputs with e as the entry.
class Rechner {
public:
    explicit Rechner(const Eingaben& eingaben = {});
    std::optional<Werte> werte(double eingabe) const;

private:
    Eingaben eingaben_;
    std::optional<Werte> ehegatte2_;  // where a partner's income is given
};

}  // namespace rvest::selection
