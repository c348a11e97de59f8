// SPDX-License-Identifier: MIT
// The tariff's curves: for the inputs of a calculation (selection::Eingaben,
// the one value every front end hands the door), the marginal rate of the
// basic table, the average rates of the basic and the splitting table, and
// the average rate of the basic table's whole burden (tax, solidarity
// surcharge and church tax) over a range of incomes, and the axes to draw
// them on. Along the axis the income takes the place of Eingaben::eingabe;
// every other input stays as given.
//
// Every point is the window's own calculation (RechneWerte, rechnung.h) at
// its income, with the progression income, the children and spouse 2's
// income fixed where they are given (they then set the tax and the rates at
// every income of the axis; with spouse 2's income the splitting curve is
// the couple's average rate on the axis' income plus it, over that sum), so a DM year under euro
// entry gives euro amounts from the DM tariff exactly as the window shows them, and the average
// rates are the window's, before they are rounded to whole percent.
//
// The marginal rate is the slope of the zone's formula at the income: the
// tariff's difference across a window around the stepped income divided by
// the window's width. The tax is a whole amount, so over one slope step (100
// euro, 108 DM) the slope could only be a whole percent and would jump by a
// point from one income to the next; across a window of ten slope steps its
// error is below 0.1 %. The window is centred on the income, which for the
// quadratic zones gives the slope at the income itself, and it never reaches
// over a zone bound (tariffs::Zonengrenzen): near a bound it narrows, down to
// one slope step, taken on the income's side of the bound. So the curve is
// smooth inside a zone and jumps at a bound from one point to the next, and
// at a zone's first income it shows that zone's rate.
//
// Under the progression clause the tax at an income E is E r(S), with the
// sum S = E + P and the special rate r(S) = T(S) / S; its slope in E is
// r + E / S (T'(S) - r), where T'(S) is the tariff's slope at S taken as
// above.
//
// With children the curve shows what the household pays at the margin: the
// slope of the assessed tax, which the window shows. Where the Kindergeld
// sufficed for every child that tax is the tariff's (or the clause's) own;
// where the allowances F of some children came off it is T(E - F) plus
// their Kindergeld, a constant, so its slope is the tariff's slope at E - F
// (with the clause, the slope above at E - F, whose special rate is that of
// E - F + P). The choice for each child is the one the comparison makes at
// E, as the window's rate for + 10 % holds it. So the curve is smooth where
// the choice stays, and where a child's allowances begin to pay it drops
// from one point to the next, by as much as the tariff's slope falls over
// F: the assessed tax has a kink there. The basic table stands for one
// parent with one parent's allowances. In 1995 allowance and Kindergeld
// stood side by side and the children leave the curve as it is.
//
// With an extraordinary income A the curve follows the fifth rule with A
// fixed (rechnung.h, calc/fuenftel.h): where the remaining income V = E - A
// is not negative the tax is T(V) + 5 (T(V + A/5) - T(V)) and its slope
// 5 T'(V + A/5) - 4 T'(V), which may exceed the top rate where the fifth
// climbs into a steeper zone than V (nine slopes of 0.1 % each make it
// exact within 0.9 %); below, where A exceeds the income, the
// tax is 5 T(E/5) and its slope T'(E/5). Each T' is the tariff's, or with
// the clause the slope of its argument's special-rate tax, as above, and
// with children it is taken at the income less the allowances that came
// off. A year before the rule (1999) has no points with A given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/ergebnis.h"
#include "calc/zahlformat.h"
#include "selection/rechnung.h"

namespace rvest::selection {

struct Kurvenpunkt {
    double einkommen = 0;                // the entry value, in the entry currency
    calc::Erweitert grundSteuer = 0;     // basic-table tax in the display currency
    calc::Erweitert grundGrenzSatz = 0;  // percent: the slope of the basic table
    calc::Erweitert grundMittSatz = 0;   // percent; 0 where the window shows no rates
    calc::Erweitert splittMittSatz = 0;  // percent; 0 where the window shows no rates
    // percent: tax + solidarity surcharge + church tax of the basic table over
    // the income that the average rate divides by; 0 where the window shows no rates
    calc::Erweitert gesamtMittSatz = 0;

    bool operator==(const Kurvenpunkt&) const = default;
};

// The slope step of a year's row, in the tariff's currency: 100 brought up
// to whole table steps. The marginal rate's window is ten of them wide.
int Steigungsschritt(const calc::TarifZeile& zeile);

// A curve's name in its legend. The whole burden's names what it adds to
// the tax (the solidarity surcharge, the church tax). Every curve names the
// household's inputs it follows, the same at every income of the axis: the
// children and a progression income, in the axis' currency.
std::string Legendentext(std::string_view name, bool gesamtbelastung, const Eingaben& eingaben,
                         const calc::Trennzeichen& trenn, std::string_view waehrung);

// The point at the income eingaben.eingabe, every other input as given: its
// whole burden with the church tax, and with children the assessed tax and
// its rates; no point outside the year table or where the recalculation
// leaves its range.
std::optional<Kurvenpunkt> PunktBei(const Eingaben& eingaben);

// The points from von on, schritt apart, up to bis included, each at its
// income in place of eingaben.eingabe; points that the recalculation cannot
// give are left out. No points for a step that is not positive and finite.
std::vector<Kurvenpunkt> Kurve(const Eingaben& eingaben, double von, double bis, double schritt);

// The year jahrIndex drawn for comparison on the income axis of eingaben,
// whose amounts are in DM where BetraegeInDm says so, the other inputs
// kept: on a euro axis a DM year converts its incomes as under euro entry;
// on a DM axis a euro year is read at the euro equivalent of each DM income
// at the legal rate, and its tax comes back in DM; the progression income,
// given in the axis' currency, is read the same way, and so is spouse 2's
// income. VergleichspunktBei is
// the point at eingaben.eingabe.
std::optional<Kurvenpunkt> VergleichspunktBei(const Eingaben& eingaben, int jahrIndex);
std::vector<Kurvenpunkt> Vergleichskurve(const Eingaben& eingaben, int jahrIndex, double von,
                                         double bis, double schritt);

// Whether the amounts of a year are in DM: a DM year under DM entry.
bool BetraegeInDm(int jahrIndex, bool euroEingabe);

// An axis from 0 to maximum, with a tick every tick.
struct Achse {
    double maximum = 0;
    double tick = 0;
};

// The clean step (1, 2, 2.5 or 5 times a power of ten) that divides a span
// into at most so many parts; 1 for a span that is not positive and finite.
double SchoenerSchritt(double spanne, int hoechstensTeile);

// The income axis for an income: up to at least 1.5 times the income and at
// least 120,000 euro (240,000 DM), rounded up to a whole number of ticks.
Achse Einkommensachse(double einkommen, bool inDm);

// The rate axis in percent: up to at least the highest rate and 10 %,
// rounded up to a whole number of ticks.
Achse Satzachse(double hoechsterSatz);

// The ticks from 0 to the axis' maximum.
std::vector<double> Ticks(const Achse& achse);

}  // namespace rvest::selection
