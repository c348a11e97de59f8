// SPDX-License-Identifier: MIT
// Dezimal: the decimal arithmetic of the wage tax's procedure.
//
// The procedure is written for decimal numbers of any length whose scale
// (the number of decimal places) grows through sums and products without
// rounding, and is cut only where a step says so: to so many places,
// toward zero (Rundung::Ab) or away from it (Rundung::Auf). A value here is
// n / 10^stellen with a 128-bit numerator, so that every step sees the exact
// value the procedure means. The amounts it handles (wages below a thousand
// million euro a year, rates of a few decimals) keep every numerator far
// below 2^127; the door checks the inputs' range before anything is
// computed.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "tariffs/dezimaltext.h"

namespace rvest::calc {

enum class Rundung {
    Ab,   // toward zero: the cut of the procedure's ROUND_DOWN
    Auf,  // away from zero: its ROUND_UP, a fraction of a cent becomes a whole one
};

class Dezimal {
public:
    __extension__ typedef __int128 Int128;

    constexpr Dezimal() = default;
    constexpr Dezimal(std::int64_t ganz) : n_(ganz) {}  // NOLINT: whole numbers read naturally

    // n / 10^stellen: Dezimal::Mit(250, 2) is 2.50.
    static constexpr Dezimal Mit(std::int64_t n, int stellen) {
        Dezimal d;
        d.n_ = n;
        d.stellen_ = stellen;
        return d;
    }

    // A constant as the tables write it: Dezimal::Text("0.093").
    static consteval Dezimal Text(std::string_view text) {
        const tariffs::Dezimaltext d = tariffs::LeseDezimaltext(text);
        return Mit128(d.zaehler, d.stellen);
    }

    friend constexpr Dezimal operator+(Dezimal a, Dezimal b) {
        Angleichen(a, b);
        a.n_ += b.n_;
        return a;
    }
    friend constexpr Dezimal operator-(Dezimal a, Dezimal b) {
        Angleichen(a, b);
        a.n_ -= b.n_;
        return a;
    }
    friend constexpr Dezimal operator*(Dezimal a, Dezimal b) {
        a.n_ *= b.n_;
        a.stellen_ += b.stellen_;
        return a;
    }
    friend constexpr std::strong_ordering operator<=>(Dezimal a, Dezimal b) {
        Angleichen(a, b);
        return a.n_ <=> b.n_;
    }
    friend constexpr bool operator==(Dezimal a, Dezimal b) { return (a <=> b) == 0; }

    // The exact quotient by 10^stellen: the "/ 100" from cents to euro.
    constexpr Dezimal DurchZehnHoch(int stellen) const {
        Dezimal d = *this;
        d.stellen_ += stellen;
        return d;
    }

    // The value cut to so many decimal places (a scale the value has
    // already leaves it as it is).
    constexpr Dezimal Gerundet(int stellen, Rundung rundung) const {
        if (stellen >= stellen_) return Mit128(n_ * Zehnerpotenz(stellen - stellen_), stellen);
        return Mit128(Geteilt128(n_, Zehnerpotenz(stellen_ - stellen), rundung), stellen);
    }

    // this / teiler cut to so many decimal places: the procedure's
    // division of a yearly amount into months, weeks and days.
    constexpr Dezimal Geteilt(std::int64_t teiler, int stellen, Rundung rundung) const {
        // n / 10^s / t at the wanted scale: the missing places multiply the
        // numerator, surplus places go into the divisor.
        if (stellen >= stellen_)
            return Mit128(Geteilt128(n_ * Zehnerpotenz(stellen - stellen_), teiler, rundung),
                          stellen);
        return Mit128(Geteilt128(n_, Int128{teiler} * Zehnerpotenz(stellen_ - stellen), rundung),
                      stellen);
    }

    // The whole number of a value cut to no decimals (Gerundet(0, ...)), or
    // of hundredths of one cut to two: the results in cents.
    constexpr std::int64_t Zaehler() const { return static_cast<std::int64_t>(n_); }
    constexpr int Stellen() const { return stellen_; }

    constexpr bool Positiv() const { return n_ > 0; }
    constexpr bool Negativ() const { return n_ < 0; }

private:
    Int128 n_ = 0;
    int stellen_ = 0;

    static constexpr Dezimal Mit128(Int128 n, int stellen) {
        Dezimal d;
        d.n_ = n;
        d.stellen_ = stellen;
        return d;
    }
    static constexpr Int128 Zehnerpotenz(int n) {
        Int128 p = 1;
        for (int i = 0; i < n; ++i) p *= 10;
        return p;
    }
    // Both values over the larger of their scales.
    static constexpr void Angleichen(Dezimal& a, Dezimal& b) {
        if (a.stellen_ < b.stellen_) {
            a.n_ *= Zehnerpotenz(b.stellen_ - a.stellen_);
            a.stellen_ = b.stellen_;
        } else if (b.stellen_ < a.stellen_) {
            b.n_ *= Zehnerpotenz(a.stellen_ - b.stellen_);
            b.stellen_ = a.stellen_;
        }
    }
    // n / t, t > 0, toward or away from zero. Most numerators fit in 64
    // bits, whose division is far cheaper than the 128-bit one.
    static constexpr Int128 Geteilt128(Int128 n, Int128 t, Rundung rundung) {
        Int128 q, r;
        if (n == static_cast<std::int64_t>(n) && t == static_cast<std::int64_t>(t)) {
            q = static_cast<std::int64_t>(n) / static_cast<std::int64_t>(t);
            r = static_cast<std::int64_t>(n) % static_cast<std::int64_t>(t);
        } else {
            q = n / t;
            r = n % t;
        }
        if (rundung == Rundung::Auf && r != 0) q += n < 0 ? -1 : 1;
        return q;
    }
};

}  // namespace rvest::calc
