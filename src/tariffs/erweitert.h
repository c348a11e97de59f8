// SPDX-License-Identifier: MIT
// Erweitert: the x87 extended format, computed in software, so that the
// recalculation gives the same results on every processor.
//
// The legal tables' reference program worked in the x87's extended precision
// (a 64-bit significand, results to nearest); a long double is that format on
// x86 only (arm64 and WebAssembly have 128 bits, MSVC 64). This type holds the
// format's fields as the x87 stores them: the sign, a 15-bit biased exponent
// and a 64-bit significand whose leading bit is explicit. Exponent 0 holds
// zero and the subnormals (leading bit 0), 0x7fff the infinities (significand
// 2^63) and NaN (any other significand).
//
// Each operation is rounded once, to nearest with ties to even, at 64 bits
// and in the format's exponent range, exactly as the x87 unit does with its
// precision control at extended: +, -, *, / and the conversion from a 128-bit
// integer; the conversion to double rounds the same way at 53 bits. The
// conversions from double and from 64-bit integers, negation, comparison and
// MalZweiHoch within range are exact. Overflow gives an infinity, underflow a
// subnormal or a signed zero. The invalid operations (inf - inf, 0 * inf,
// 0 / 0, inf / inf) give the x87's default NaN (negative, significand
// 0xC000000000000000); a NaN operand passes on quieted, of two the one with
// the larger significand. Only integer arithmetic is used.
//
// The constructors from numbers are implicit, so that expressions read as
// they did with long double: Erweitert(tx) * 100 / x.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

namespace rvest::tariffs {

class Erweitert {
    __extension__ typedef unsigned __int128 UInt128;
    __extension__ typedef __int128 SInt128;

public:
    static constexpr int ExponentBias = 16383;
    static constexpr std::uint16_t ExponentVoll = 0x7fff;  // infinities and NaN

    constexpr Erweitert() = default;  // +0

    // Exact: every double is an extended value.
    constexpr Erweitert(double x);  // NOLINT: reads as the long double it replaces
    // A long double would silently lose its extra bits on the way in.
    Erweitert(long double) = delete;

    // Exact for 64-bit integers; a 128-bit integer is rounded to 64 bits.
    template <std::integral G>
    constexpr Erweitert(G ganz) {  // NOLINT
        if constexpr (sizeof(G) <= sizeof(std::uint64_t)) {
            // Exact: the magnitude shifted up to its leading bit.
            const auto u = static_cast<std::uint64_t>(ganz);
            const std::uint64_t betrag = ganz < 0 ? 0 - u : u;
            if (betrag == 0) return;
            const int n = std::countl_zero(betrag);
            negativ_ = ganz < 0;
            exponent_ = static_cast<std::uint16_t>(ExponentBias + 63 - n);
            mantisse_ = betrag << n;
        } else {
            *this = Erweitert(static_cast<SInt128>(ganz));
        }
    }
    constexpr Erweitert(SInt128 ganz)  // NOLINT
        : Erweitert(Runde(ganz < 0, 0,
                          ganz < 0 ? -static_cast<UInt128>(ganz) : static_cast<UInt128>(ganz),
                          false)) {}
    constexpr Erweitert(UInt128 ganz) : Erweitert(Runde(false, 0, ganz, false)) {}  // NOLINT

    // A value from its fields as the x87 stores them. Only canonical
    // encodings: the leading bit set exactly where the exponent is not 0.
    static constexpr Erweitert AusFeldern(bool negativ, std::uint16_t exponent,
                                          std::uint64_t mantisse) {
        Erweitert e;
        e.negativ_ = negativ;
        e.exponent_ = exponent;
        e.mantisse_ = mantisse;
        return e;
    }

    // A decimal constant as the compiler would read the long double literal:
    // Erweitert::Dezimal("1.95583") is the extended value nearest to 1.95583.
    // Exact to nearest for up to 19 significant digits and decimal exponents
    // ("1e17") of at most 27 either way, where both the digits and the power
    // of ten are extended values and one rounding forms the quotient or product.
    static consteval Erweitert Dezimal(std::string_view text);

    // The fields, as the number formatter reads them.
    constexpr bool negativ() const { return negativ_; }
    constexpr std::uint16_t exponent() const { return exponent_; }  // biased by 16383
    constexpr std::uint64_t mantisse() const { return mantisse_; }

    // To nearest, ties to even, at 53 bits; a NaN keeps the upper bits of its
    // significand, as the x87 stores it.
    constexpr explicit operator double() const;

    // Truncation toward zero. A NaN and a value outside the signed 64-bit
    // range give INT64_MIN, the x87's integer indefinite.
    constexpr explicit operator std::int64_t() const;

    friend constexpr Erweitert operator+(const Erweitert& a, const Erweitert& b) {
        return Addiere(a, b, false);
    }
    friend constexpr Erweitert operator-(const Erweitert& a, const Erweitert& b) {
        return Addiere(a, b, true);
    }
    friend constexpr Erweitert operator*(const Erweitert& a, const Erweitert& b);
    friend constexpr Erweitert operator/(const Erweitert& a, const Erweitert& b);
    friend constexpr Erweitert operator-(Erweitert a) {
        a.negativ_ = !a.negativ_;
        return a;
    }
    constexpr Erweitert& operator+=(const Erweitert& b) { return *this = *this + b; }
    constexpr Erweitert& operator-=(const Erweitert& b) { return *this = *this - b; }
    constexpr Erweitert& operator*=(const Erweitert& b) { return *this = *this * b; }
    constexpr Erweitert& operator/=(const Erweitert& b) { return *this = *this / b; }

    // As the x87 compares: -0 equals +0, a NaN is unordered.
    friend constexpr bool operator==(const Erweitert& a, const Erweitert& b) {
        return (a <=> b) == 0;
    }
    friend constexpr std::partial_ordering operator<=>(const Erweitert& a, const Erweitert& b);

    constexpr bool istNaN() const { return exponent_ == ExponentVoll && mantisse_ != Eins63; }
    // Finite and not zero nor subnormal: the leading bit of the significand set.
    constexpr bool istNormal() const {
        return static_cast<unsigned>(exponent_) - 1u < unsigned{ExponentVoll} - 1u;
    }
    constexpr bool istEndlich() const { return exponent_ != ExponentVoll; }

    // wert * 2^n, rounded as a product would be.
    friend constexpr Erweitert MalZweiHoch(const Erweitert& wert, int n);

private:
    static constexpr std::uint64_t Eins63 = std::uint64_t{1} << 63;
    static constexpr std::uint64_t Leise = std::uint64_t{1} << 62;  // the quiet bit of a NaN
    // The exponent of the last significand bit of the subnormals and of the
    // smallest normals: their value is mantisse * 2^ExpMin.
    static constexpr int ExpMin = 1 - ExponentBias - 63;

    bool negativ_ = false;
    std::uint16_t exponent_ = 0;
    std::uint64_t mantisse_ = 0;

    static constexpr Erweitert Null(bool negativ) { return AusFeldern(negativ, 0, 0); }
    static constexpr Erweitert Unendlich(bool negativ) {
        return AusFeldern(negativ, ExponentVoll, Eins63);
    }
    static constexpr Erweitert Unbestimmt() {  // the x87's default NaN
        return AusFeldern(true, ExponentVoll, Eins63 | Leise);
    }

    // A finite value as mantisse * 2^exp.
    constexpr int Exp() const { return exponent_ == 0 ? ExpMin : exponent_ - ExponentBias - 63; }

    // The NaN an operation with a NaN operand gives.
    static constexpr Erweitert NaNWahl(const Erweitert& a, const Erweitert& b) {
        Erweitert r;
        if (a.istNaN() && b.istNaN()) {
            const bool aLeise = (a.mantisse_ & Leise) != 0;
            const bool bLeise = (b.mantisse_ & Leise) != 0;
            if (aLeise != bLeise)
                r = aLeise ? a : b;  // a quiet NaN wins over a signalling one
            else if (a.mantisse_ != b.mantisse_)
                r = a.mantisse_ > b.mantisse_ ? a : b;
            else
                r = a.negativ_ ? b : a;  // equal significands: the positive one
        } else {
            r = a.istNaN() ? a : b;
        }
        r.mantisse_ |= Leise;
        return r;
    }

    // hoch * 2^64 / divisor for hoch < divisor: the quotient and the remainder.
    struct Geteilt {
        std::uint64_t q;
        std::uint64_t r;
    };
    static constexpr Geteilt Teile(std::uint64_t hoch, std::uint64_t divisor) {
#if defined(__x86_64__)
        if (!std::is_constant_evaluated()) {
            std::uint64_t q;
            std::uint64_t r;
            __asm__("divq %[d]"
                    : "=a"(q), "=d"(r)
                    : [d] "rm"(divisor), "a"(std::uint64_t{0}), "d"(hoch));
            return {q, r};
        }
#endif
        const UInt128 zaehler = UInt128{hoch} << 64;
        const auto q = static_cast<std::uint64_t>(zaehler / divisor);
        return {q, static_cast<std::uint64_t>(zaehler - UInt128{q} * divisor)};
    }

    // The value (sig + a fraction below its last bit, when klebrig) * 2^exp
    // rounded to nearest, ties to even, to stellen bits with the last bit's
    // exponent at least expMin: the significand q < 2^stellen, or 2^(stellen-1)
    // <= q where it is normal, and the exponent of its last bit. klebrig
    // only where sig has more than stellen bits or lies below expMin.
    struct Gerundet {
        std::uint64_t q;
        int exp;
    };
    static constexpr Gerundet RundeAuf(UInt128 sig, int exp, bool klebrig, int stellen,
                                       int expMin) {
        const auto hoch64 = static_cast<std::uint64_t>(sig >> 64);
        const int laenge = hoch64 != 0 ? 128 - std::countl_zero(hoch64)
                                       : 64 - std::countl_zero(static_cast<std::uint64_t>(sig));
        int e = exp + laenge - stellen;
        if (e < expMin) e = expMin;
        const int schieben = e - exp;
        if (schieben <= 0) return {static_cast<std::uint64_t>(sig << -schieben), e};
        UInt128 q = 0;
        bool hoch = false;
        if (schieben < 128) {
            q = sig >> schieben;
            const UInt128 rest = sig & ((UInt128{1} << schieben) - 1);
            const UInt128 halb = UInt128{1} << (schieben - 1);
            hoch = rest > halb || (rest == halb && (klebrig || (q & 1) != 0));
        } else if (schieben == 128) {
            const UInt128 halb = UInt128{1} << 127;
            hoch = sig > halb || (sig == halb && klebrig);
        }
        q += hoch;
        if (q >> stellen) {  // rounded up to the next power of two
            q >>= 1;
            ++e;
        }
        return {static_cast<std::uint64_t>(q), e};
    }

    // The extended value nearest to (sig + klebrig) * 2^exp.
    static constexpr Erweitert Runde(bool negativ, int exp, UInt128 sig, bool klebrig) {
        // The common case, a product or quotient of normals with a normal
        // result: more than 64 bits, the s above them dropped, in 64-bit steps.
        const auto hoch = static_cast<std::uint64_t>(sig >> 64);
        if (hoch != 0 && exp + 64 - std::countl_zero(hoch) >= ExpMin) {
            const auto tief = static_cast<std::uint64_t>(sig);
            const int s = 64 - std::countl_zero(hoch);  // 1..64
            std::uint64_t q = s == 64 ? hoch : (hoch << (64 - s)) | (tief >> s);
            const std::uint64_t weg =
                s == 64 ? tief : tief << (64 - s);  // the dropped bits, at the top
            q += weg > Eins63 || (weg == Eins63 && (klebrig || (q & 1) != 0));
            int biased = exp + s - ExpMin + 1;
            if (q == 0) {  // rounded up to 2^64
                q = Eins63;
                ++biased;
            }
            if (biased >= ExponentVoll) return Unendlich(negativ);
            return AusFeldern(negativ, static_cast<std::uint16_t>(biased), q);
        }
        if (sig == 0) return Null(negativ);
        const Gerundet g = RundeAuf(sig, exp, klebrig, 64, ExpMin);
        if (g.q == 0) return Null(negativ);
        if (!(g.q & Eins63)) return AusFeldern(negativ, 0, g.q);  // subnormal
        const int biased = g.exp - ExpMin + 1;
        if (biased >= ExponentVoll) return Unendlich(negativ);
        return AusFeldern(negativ, static_cast<std::uint16_t>(biased), g.q);
    }

    // The general ways of the operations, out of line: the fast paths above
    // them stay small enough to be inlined where the recalculation uses them.
    // Every quotient: zeros, infinities, NaN, subnormals, results beyond the normal range.
    [[gnu::noinline]] static constexpr Erweitert TeileAllgemein(const Erweitert& a,
                                                                const Erweitert& b) {
        const bool negativ = a.negativ_ != b.negativ_;
        if (a.istNaN() || b.istNaN()) return NaNWahl(a, b);
        if (!a.istEndlich()) return b.istEndlich() ? Unendlich(negativ) : Unbestimmt();
        if (!b.istEndlich()) return Null(negativ);
        if (b.mantisse_ == 0) return a.mantisse_ == 0 ? Unbestimmt() : Unendlich(negativ);
        if (a.mantisse_ == 0) return Null(negativ);
        // Both significands with their leading bit at the top: the quotient of
        // ma * 2^64 by mb then has 64 or 65 bits, one more is taken from the
        // remainder, and what remains after it is the sticky trace.
        const int na = std::countl_zero(a.mantisse_);
        const int nb = std::countl_zero(b.mantisse_);
        const std::uint64_t ma = a.mantisse_ << na;
        const std::uint64_t mb = b.mantisse_ << nb;
        // ma < 2 mb, so the quotient's bit 64 is ma >= mb, and the division of
        // the rest (ma - mb or ma) * 2^64 by mb has a 64-bit quotient: one
        // hardware division where there is one, not the 128-bit library call.
        const bool oben = ma >= mb;
        const auto [q, r] = Teile(oben ? ma - mb : ma, mb);
        // One more quotient bit: 2r >= mb, without letting 2r overflow.
        const bool bit = r >= mb - r;
        const std::uint64_t rest = bit ? r - (mb - r) : r << 1;
        const UInt128 quotient = (UInt128{oben} << 65) | (UInt128{q} << 1) | bit;
        return Runde(negativ, (a.Exp() - na) - (b.Exp() - nb) - 65, quotient, rest != 0);
    }

    [[gnu::noinline]] static constexpr Erweitert AddiereAllgemein(const Erweitert& a, Erweitert b,
                                                                  bool minus) {
        if (a.istNaN() || b.istNaN()) return NaNWahl(a, b);
        b.negativ_ = b.negativ_ != minus;
        if (!a.istEndlich()) return !b.istEndlich() && a.negativ_ != b.negativ_ ? Unbestimmt() : a;
        if (!b.istEndlich()) return b;
        if (a.mantisse_ == 0) return b.mantisse_ == 0 ? Null(a.negativ_ && b.negativ_) : b;
        if (b.mantisse_ == 0) return a;
        // x the larger magnitude: its significand shifted up by 63 bits leaves
        // room below for the smaller one and above for a carry.
        const bool tauschen =
            a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.mantisse_ < b.mantisse_);
        const Erweitert& x = tauschen ? b : a;
        const Erweitert& y = tauschen ? a : b;
        const int abstand = x.Exp() - y.Exp();
        const UInt128 gx = UInt128{x.mantisse_} << 63;
        UInt128 gy = 0;
        bool klebrig = true;
        if (abstand < 128) {
            const UInt128 voll = UInt128{y.mantisse_} << 63;
            gy = voll >> abstand;
            klebrig = (gy << abstand) != voll;
        }
        // Bits shifted out leave their trace in the last bit: with 63 bits
        // below the result's last one, that decides every rounding as the
        // exact sum would. Where x and y are close (abstand <= 1) nothing is lost.
        gy |= klebrig;
        if (x.negativ_ == y.negativ_) return Runde(x.negativ_, x.Exp() - 63, gx + gy, false);
        if (gx == gy) return Null(false);  // x - x is +0 when rounding to nearest
        return Runde(x.negativ_, x.Exp() - 63, gx - gy, false);
    }

    // The value as a whole number of magnitude below 2^63, where it is one
    // and not zero.
    constexpr bool AlsGanze(std::int64_t& ganz) const {
        // exponent_ - ExponentBias: the value lies in [2^k, 2^(k+1)).
        const unsigned k = static_cast<unsigned>(exponent_) - unsigned{ExponentBias};
        if (k > 62 || (mantisse_ << k << 1) != 0) return false;
        const auto betrag = static_cast<std::int64_t>(mantisse_ >> (63 - k));
        ganz = negativ_ ? -betrag : betrag;
        return true;
    }

    static constexpr Erweitert Addiere(const Erweitert& a, Erweitert b, bool minus) {
        // Two whole numbers (the differences of two taxes): their exact sum
        // in 64-bit integers is the rounded one, and it comes back exactly.
        // A sum of zero is +0, as when rounding to nearest.
        std::int64_t ga = 0;
        std::int64_t gb = 0;
        std::int64_t summe = 0;
        if (a.AlsGanze(ga) && b.AlsGanze(gb) &&
            !(minus ? __builtin_sub_overflow(ga, gb, &summe)
                    : __builtin_add_overflow(ga, gb, &summe)))
            return Erweitert(summe);
        return AddiereAllgemein(a, b, minus);
    }
};

constexpr Erweitert::Erweitert(double x) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const bool negativ = (bits >> 63) != 0;
    const int exp = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t bruch = bits & ((std::uint64_t{1} << 52) - 1);
    if (exp == 0x7ff) {
        *this = bruch == 0 ? Unendlich(negativ)
                           : AusFeldern(negativ, ExponentVoll, Eins63 | Leise | (bruch << 11));
    } else if (exp == 0) {
        *this = Runde(negativ, -1074, bruch, false);
    } else {  // normal: the same value with 11 more zero bits
        *this = AusFeldern(negativ, static_cast<std::uint16_t>(exp - 1023 + ExponentBias),
                           Eins63 | (bruch << 11));
    }
}

constexpr Erweitert::operator double() const {
    std::uint64_t bits = static_cast<std::uint64_t>(negativ_) << 63;
    // A normal value in the range of the normal doubles, every value the
    // recalculation converts: the 11 bits below the double's 53 round it.
    const int doubleBiased = exponent_ - ExponentBias + 1023;
    if (istNormal() && doubleBiased >= 1 && doubleBiased < 0x7ff) {
        std::uint64_t m = mantisse_ >> 11;
        const std::uint64_t weg = mantisse_ & 0x7ff;
        m += weg > 0x400 || (weg == 0x400 && (m & 1) != 0);
        // Rounding up to 2^53 carries into the exponent (to infinity beyond
        // the largest double) through the addition itself.
        return std::bit_cast<double>(bits + (static_cast<std::uint64_t>(doubleBiased - 1) << 52) +
                                     m);
    }
    if (exponent_ == ExponentVoll) {
        bits |= std::uint64_t{0x7ff} << 52;
        if (istNaN()) bits |= ((mantisse_ | Leise) & ~Eins63) >> 11;
    } else if (mantisse_ != 0) {
        const Gerundet g = RundeAuf(mantisse_, Exp(), false, 53, -1074);
        const std::uint64_t normal = std::uint64_t{1} << 52;
        if (g.q & normal) {
            const int biased = g.exp + 1075;
            if (biased >= 0x7ff)
                bits |= std::uint64_t{0x7ff} << 52;
            else
                bits |= (static_cast<std::uint64_t>(biased) << 52) | (g.q & (normal - 1));
        } else {
            bits |= g.q;  // subnormal or zero
        }
    }
    return std::bit_cast<double>(bits);
}

constexpr Erweitert::operator std::int64_t() const {
    constexpr std::int64_t Unbestimmt = std::numeric_limits<std::int64_t>::min();
    if (exponent_ >= ExponentBias + 63) return Unbestimmt;  // |wert| >= 2^63, inf, NaN
    if (exponent_ < ExponentBias) return 0;                 // |wert| < 1
    const std::uint64_t betrag = mantisse_ >> (ExponentBias + 63 - exponent_);
    return negativ_ ? -static_cast<std::int64_t>(betrag) : static_cast<std::int64_t>(betrag);
}

constexpr Erweitert operator*(const Erweitert& a, const Erweitert& b) {
    if (a.istNaN() || b.istNaN()) return Erweitert::NaNWahl(a, b);
    const bool negativ = a.negativ_ != b.negativ_;
    if (!a.istEndlich() || !b.istEndlich())
        return a.mantisse_ == 0 || b.mantisse_ == 0 ? Erweitert::Unbestimmt()
                                                    : Erweitert::Unendlich(negativ);
    return Erweitert::Runde(negativ, a.Exp() + b.Exp(),
                            static_cast<Erweitert::UInt128>(a.mantisse_) * b.mantisse_, false);
}

constexpr Erweitert operator/(const Erweitert& a, const Erweitert& b) {
    const bool negativ = a.negativ_ != b.negativ_;
    // By ±1 (a table step of one euro, amounts not converted) a finite value
    // is its own quotient.
    if (b.exponent_ == Erweitert::ExponentBias && b.mantisse_ == Erweitert::Eins63 &&
        a.istEndlich())
        return Erweitert::AusFeldern(negativ, a.exponent_, a.mantisse_);
    if (a.istNormal() && b.istNormal()) {
        // Two normals, the recalculation's every real quotient: the leading
        // bits are set, so ma * 2^64 / mb has 64 bits (ma < mb) or 65 (its
        // top bit ma >= mb), and the remainder alone decides the rounding.
        const std::uint64_t ma = a.mantisse_;
        const std::uint64_t mb = b.mantisse_;
        const bool oben = ma >= mb;
        const auto [q, r] = Erweitert::Teile(oben ? ma - mb : ma, mb);
        std::uint64_t m;
        bool auf;
        int biased = a.exponent_ - b.exponent_ + Erweitert::ExponentBias;
        if (oben) {
            // 2^64 + q + r/mb: the significand is its top 64 bits, q's last
            // bit the half dropped below them, r the sticky rest. A quotient
            // of two 64-bit significands is never exactly half-way.
            m = Erweitert::Eins63 | (q >> 1);
            auf = (q & 1) != 0;
        } else {
            // q >= 2^63 itself, and r/mb beyond one half rounds up.
            m = q;
            auf = r > mb - r;
            --biased;
        }
        // Results in the normal range; subnormal quotients and overflow take
        // the general way. Rounding up never carries out of the significand:
        // m = 2^64 - 1 rounded up would need ma = mb where the quotient has
        // 64 bits, or ma >= 2 mb where it has 65.
        if (biased >= 1 && biased < Erweitert::ExponentVoll)
            return Erweitert::AusFeldern(negativ, static_cast<std::uint16_t>(biased), m + auf);
    }
    return Erweitert::TeileAllgemein(a, b);
}

constexpr std::partial_ordering operator<=>(const Erweitert& a, const Erweitert& b) {
    if (a.istNaN() || b.istNaN()) return std::partial_ordering::unordered;
    // For the canonical encodings, exponent and significand read as one
    // number grow with the magnitude.
    using SInt128 = Erweitert::SInt128;
    auto schluessel = [](const Erweitert& e) {
        const SInt128 betrag = (static_cast<SInt128>(e.exponent_) << 64) | e.mantisse_;
        return e.negativ_ ? -betrag : betrag;
    };
    const SInt128 sa = schluessel(a);
    const SInt128 sb = schluessel(b);
    return sa < sb ? std::partial_ordering::less
                   : (sa > sb ? std::partial_ordering::greater : std::partial_ordering::equivalent);
}

constexpr Erweitert MalZweiHoch(const Erweitert& wert, int n) {
    if (!wert.istEndlich() || wert.mantisse_ == 0) return wert;
    // Beyond 2^±40000 every finite value overflows or underflows alike.
    const int begrenzt = n < -40000 ? -40000 : (n > 40000 ? 40000 : n);
    return Erweitert::Runde(wert.negativ_, wert.Exp() + begrenzt, wert.mantisse_, false);
}

// The magnitude, exact.
constexpr Erweitert Betrag(Erweitert wert) {
    return wert.negativ() ? -wert : wert;
}

consteval Erweitert Erweitert::Dezimal(std::string_view text) {
    std::uint64_t ziffern = 0;
    int stellen = 0;
    int zehner = 0;  // decimal exponent
    bool negativ = false;
    bool nachKomma = false;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        negativ = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            nachKomma = true;
            continue;
        }
        if (text[i] < '0' || text[i] > '9') throw "Erweitert::Dezimal: no decimal number";
        if (ziffern == 0 && text[i] == '0') {
            if (nachKomma) --zehner;
            continue;
        }
        if (++stellen > 19) throw "Erweitert::Dezimal: more than 19 digits";
        ziffern = ziffern * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (nachKomma) --zehner;
    }
    if (i < text.size()) {  // "e", "e-" and digits
        bool minus = false;
        int e = 0;
        for (++i; i < text.size(); ++i) {
            if (text[i] == '-')
                minus = true;
            else if (text[i] != '+')
                e = e * 10 + (text[i] - '0');
        }
        zehner += minus ? -e : e;
    }
    if (zehner < -27 || zehner > 27) throw "Erweitert::Dezimal: exponent beyond 27";
    // 10^k = 5^k * 2^k, and 5^27 still fits 64 bits.
    const int k = zehner < 0 ? -zehner : zehner;
    std::uint64_t fuenfHoch = 1;
    for (int j = 0; j < k; ++j) fuenfHoch *= 5;
    const Erweitert z = zehner < 0 ? MalZweiHoch(Erweitert(ziffern) / Erweitert(fuenfHoch), -k)
                                   : MalZweiHoch(Erweitert(ziffern) * Erweitert(fuenfHoch), k);
    return negativ ? -z : z;
}

}  // namespace rvest::tariffs
