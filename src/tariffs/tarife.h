// SPDX-License-Identifier: MIT
// The income tax tariffs of the basic table, 1995 to 2026.
//
// Each function maps a taxable income (a double in the tariff's currency:
// DM up to 2001, euro from 2002 on) to the tax of the basic table for one
// tax year or run of years with an unchanged tariff.
//
// Contract shared by all of them:
//  - pure: no state, no side effects, the same argument gives the same result;
//  - exact: every finite argument of magnitude below 9e18, fractional ones
//    included, gives the whole amount that the legal formula yields for the
//    argument's exact binary value, each truncation acting on the exact value
//    (a quantity whose exact value is whole truncates to that whole number);
//  - the result is whole and non-negative; zero, negative and small arguments
//    below the first taxed zone give 0. Beyond exact reach (magnitudes of
//    2^100 or more) negative arguments give 0, positive ones and +infinity
//    give +infinity, and NaN gives NaN: callers range-check first;
//  - over the incomes of the tariff's table step (multiples of 54 DM for
//    1995-2001, of 36 euro for 2002/03, whole euro from 2004 on) each tariff
//    is non-decreasing.
//
// The stepping of the income to the table step is the caller's; the 1.1-fold
// arguments for marginal rates reach the functions unstepped. Tarif1995 to
// Tarif2000 bring their argument down to a multiple of 54 themselves,
// Tarif2001 and Tarif2002_03 evaluate the middle of their table step.
#pragma once

#include <vector>

namespace rvest::tariffs {

using Tarif = double (*)(double einkommen);

// Where a tariff changes its formula: the arguments, ascending, from which
// on the next zone applies (the first taxed income, then the start of every
// further zone), as the tariff's argument, so that a stepped tariff's bounds
// compare with the stepped incomes its caller passes (2001 and 2002/03,
// which evaluate the middle of their step, give the bound less half a step).
// Between two bounds the tax follows one formula of the argument; at a bound
// the tariff is continuous but its slope may jump. Empty for a function that
// is none of the tariffs below.
std::vector<double> Zonengrenzen(Tarif tarif);

// DM tariffs
double Tarif1995(double x);
double Tarif1996_97(double x);
double Tarif1998(double x);
double Tarif1999(double x);
double Tarif2000(double x);
double Tarif2001(double x);

// euro tariffs
double Tarif2002_03(double x);
double Tarif2004(double x);
double Tarif2005_06(double x);
double Tarif2007_08(double x);
double Tarif2009(double x);
double Tarif2010_12(double x);
double Tarif2013(double x);
double Tarif2014(double x);
double Tarif2015(double x);
double Tarif2016(double x);
double Tarif2017(double x);
double Tarif2018(double x);
double Tarif2019(double x);
double Tarif2020(double x);
double Tarif2021(double x);
double Tarif2022(double x);
double Tarif2023(double x);
double Tarif2024(double x);
double Tarif2025(double x);
double Tarif2026(double x);

}  // namespace rvest::tariffs
