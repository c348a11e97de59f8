// SPDX-License-Identifier: MIT
// Exakt: the exact arithmetic of the tariff formulas.
//
// A value is n / (10^dez * 2^bin) with a 128-bit numerator. The decimal
// constants of the tariffs (933.7, 0.485, 1.95583 ...) have a power of ten as
// denominator, the income a power of two (a double is m * 2^e), so sums,
// differences and products of both stay in this form without rounding, and
// every truncation sees the exact value. In the ranges the tariffs use, no
// numerator comes near 2^127; an overflow nevertheless marks the value as
// invalid instead of wrapping, and the tariff then answers NaN.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "tariffs/dezimaltext.h"

namespace rvest::tariffs {

__extension__ typedef __int128 Int128;

class Exakt {
public:
    constexpr Exakt() = default;
    constexpr Exakt(std::int64_t ganz) : n_(ganz) {}  // NOLINT: whole numbers read naturally

    // A decimal constant written as in the tariff tables: Exakt::Dezimal("933.7").
    static consteval Exakt Dezimal(std::string_view text) {
        const Dezimaltext d = LeseDezimaltext(text);
        Exakt e;
        e.n_ = d.zaehler;
        e.dez_ = d.stellen;
        return e;
    }

    // The exact value of a double. Magnitudes of 2^100 or more, infinities
    // and NaN give an invalid value.
    static Exakt AusDouble(double x);

    friend Exakt operator+(const Exakt& a, const Exakt& b);
    friend Exakt operator-(const Exakt& a, const Exakt& b);
    friend Exakt operator*(const Exakt& a, const Exakt& b);

    // The exact quotient by 10^stellen: the "/ 10000" of y = (s - O1) / 10000.
    Exakt DurchZehnHoch(int stellen) const;

    // Truncation toward zero to a whole number: the trunc of the formulas.
    Exakt Trunc() const;

    // Truncation toward zero to three decimals: trunc(v * 1000) / 1000, the
    // cut of the older tariffs' intermediate values.
    Exakt Cut3() const;

    // trunc(v / schritt) * schritt: the value brought down toward zero to a
    // whole multiple of the table step, as the DM tariffs do with 54.
    Exakt AufVielfaches(std::int64_t schritt) const;

    friend bool operator<(const Exakt& a, std::int64_t grenze);

    // The value as a double; meant for whole values, the tariff's result.
    // An invalid value gives NaN.
    double AlsDouble() const;

    bool gueltig() const { return gueltig_; }

private:
    Int128 n_ = 0;
    int dez_ = 0;  // power of ten in the denominator
    int bin_ = 0;  // power of two in the denominator
    bool gueltig_ = true;

    Exakt AufNenner(int dez, int bin) const;  // the same value over a larger denominator
    Exakt TruncAufDez(int dez) const;         // trunc toward zero to dez decimals
};

// The arithmetic itself is inline: the tariffs combine constants whose
// denominators the compiler can see, and it runs on every keystroke.
namespace exakt_detail {

__extension__ typedef unsigned __int128 UInt128;

constexpr int MaxZehnerPotenz = 38;  // 10^38 < 2^127

constexpr std::array<UInt128, MaxZehnerPotenz + 1> ZehnerPotenzen = [] {
    std::array<UInt128, MaxZehnerPotenz + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

constexpr Int128 Int128Max = static_cast<Int128>(~UInt128{0} >> 1);

inline UInt128 Betrag(Int128 n) {
    return n < 0 ? UInt128{0} - static_cast<UInt128>(n) : static_cast<UInt128>(n);
}

inline bool PasstIn64(Int128 n) {
    return n == static_cast<std::int64_t>(n);
}

// a * b, or false on overflow. Two factors of 64 bits cannot overflow 128,
// and that common case avoids the library's checked 128-bit multiplication.
inline bool Multipliziere(Int128 a, Int128 b, Int128& produkt) {
    if (PasstIn64(a) && PasstIn64(b)) {
        produkt = a * b;
        return true;
    }
    return !__builtin_mul_overflow(a, b, &produkt);
}

// n * 10^zehner * 2^zwei, or false on overflow.
inline bool Skaliere(Int128& n, int zehner, int zwei) {
    if (zehner > MaxZehnerPotenz || zwei > 126) return n == 0;
    if (zehner > 0 &&
        !Multipliziere(n, static_cast<Int128>(ZehnerPotenzen[static_cast<std::size_t>(zehner)]), n))
        return false;
    if (zwei > 0) {
        if (Betrag(n) > static_cast<UInt128>(Int128Max >> zwei)) return false;
        n = n < 0 ? -static_cast<Int128>(Betrag(n) << zwei)
                  : static_cast<Int128>(Betrag(n) << zwei);
    }
    return true;
}

}  // namespace exakt_detail

// A quotient brought down toward minus infinity, where C++ cuts toward zero.
template <class Ganz>
constexpr Ganz Abgerundet(Ganz zaehler, Ganz nenner) {
    const Ganz q = zaehler / nenner;
    return (zaehler % nenner != 0 && zaehler < 0) ? q - 1 : q;
}

inline Exakt Exakt::AufNenner(int dez, int bin) const {
    Exakt e = *this;
    e.dez_ = dez;
    e.bin_ = bin;
    if (!exakt_detail::Skaliere(e.n_, dez - dez_, bin - bin_)) e.gueltig_ = false;
    return e;
}

inline Exakt operator+(const Exakt& a, const Exakt& b) {
    const int dez = a.dez_ > b.dez_ ? a.dez_ : b.dez_;
    const int bin = a.bin_ > b.bin_ ? a.bin_ : b.bin_;
    Exakt x = a.AufNenner(dez, bin);
    const Exakt y = b.AufNenner(dez, bin);
    if (__builtin_add_overflow(x.n_, y.n_, &x.n_)) x.gueltig_ = false;
    x.gueltig_ = x.gueltig_ && y.gueltig_;
    return x;
}

inline Exakt operator-(const Exakt& a, const Exakt& b) {
    Exakt negiert = b;
    negiert.n_ = -b.n_;
    return a + negiert;
}

inline Exakt operator*(const Exakt& a, const Exakt& b) {
    Exakt p;
    p.gueltig_ = a.gueltig_ && b.gueltig_ && exakt_detail::Multipliziere(a.n_, b.n_, p.n_);
    p.dez_ = a.dez_ + b.dez_;
    p.bin_ = a.bin_ + b.bin_;
    return p;
}

inline bool operator<(const Exakt& a, std::int64_t grenze) {
    return (a - Exakt(grenze)).n_ < 0;
}

inline Exakt Exakt::DurchZehnHoch(int stellen) const {
    Exakt e = *this;
    e.dez_ += stellen;
    return e;
}

}  // namespace rvest::tariffs
