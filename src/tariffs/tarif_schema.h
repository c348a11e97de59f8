// SPDX-License-Identifier: MIT
// Shared pieces of the tariff functions: the five-zone scheme of the euro
// tariffs from 2004 on, and the handling of arguments beyond exact reach.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "tariffs/exakt.h"
#include "tariffs/tarife.h"

namespace rvest::tariffs {

// Arguments the exact arithmetic does not cover (NaN, infinities, magnitudes
// of 2^100 or more) lie far outside every table. A negative one is below the
// first zone and pays nothing; a positive one has an unbounded tax; NaN has
// none.
inline bool AusserReichweite(double x) {
    return !(std::fabs(x) < 0x1p100);
}
inline double ErgebnisAusserReichweite(double x) {
    if (std::isnan(x)) return x;
    return x < 0 ? 0.0 : std::numeric_limits<double>::infinity();
}

// The constants of one tariff of the five-zone scheme:
//   zone 0  x < O1 + 1      0
//   zone 1  O1 + 1 <= x     y = (x - O1) / 10000; trunc((a1 y + b1) y)
//   zone 2  B2 <= x         z = (x - O2) / 10000; trunc((a2 z + b2) z + c2)
//   zone 3  B3 <= x         trunc(r3 x - k3 + e)
//   zone 4  B4 <= x         trunc(r4 x - k4 + e)     (not in 2004 to 2006)
struct FuenfZonen {
    std::int64_t O1;
    Exakt a1, b1;
    std::int64_t B2, O2;
    Exakt a2, b2, c2;
    std::int64_t B3;
    Exakt r3, k3;
    std::int64_t B4;  // 0: the tariff has no zone 4
    Exakt r4, k4;
    Exakt e;  // correction added in the linear zones before truncation
};

double FuenfZonenTarif(const FuenfZonen& k, double x);

// The same tax at an exact argument, whole: the wage tax's procedure
// evaluates the tariff at incomes with cents (classes V and VI) that no
// double holds exactly.
Exakt FuenfZonenSteuer(const FuenfZonen& k, const Exakt& s);

// The zone bounds of a five-zone tariff: O1 + 1, B2, B3 and B4 where it has one.
std::vector<double> Zonengrenzen(const FuenfZonen& k);

// The older shape in which the bracket of the Horner form is cut to three
// decimals before it multiplies y a second time (2000 to 2003):
//   zone 1  B1 <= s     y = (s - O1) / 10000; t = cut(a1 y + b1); trunc(t y)
//   zone 2  B2 <= s     z = (s - O2) / 10000; t = cut(a2 z + b2); trunc(t z + c2)
//   zone 3  B3 <= s     trunc(r s - k3)
// s is prepared by the tariff: the income brought down to 54 DM, or the
// middle of the table step.
struct GekappteZonen {
    std::int64_t B1, O1;
    Exakt a1, b1;
    std::int64_t B2, O2;
    Exakt a2, b2, c2;
    std::int64_t B3;
    Exakt r, k3;
};

double GekappterTarif(const GekappteZonen& k, const Exakt& s);

// The same shape evaluated at the middle of the table step, s = x + mitte
// (2001: 27, half of 54 DM; 2002/03: 18, half of 36 euro). Arguments below
// the first zone are told apart on the double itself, whose comparison with
// a whole bound is exact, so that tiny arguments never need their endless
// binary fraction.
double TarifAufStufenmitte(const GekappteZonen& k, double x, std::int64_t mitte);

// The zone bounds B1, B2 and B3 of the capped zones as arguments of a tariff
// that adds mitte before it evaluates them.
std::vector<double> Zonengrenzen(const GekappteZonen& k, std::int64_t mitte);

// The zone bounds of the DM tariffs; empty for any other function.
std::vector<double> DmZonengrenzen(Tarif tarif);

// A decimal constant of the tariff tables.
consteval Exakt D(std::string_view text) {
    return Exakt::Dezimal(text);
}

}  // namespace rvest::tariffs
