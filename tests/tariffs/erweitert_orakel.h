// SPDX-License-Identifier: MIT
// The hardware's long double as the oracle of Erweitert, on x86 only, where
// it is the x87 extended format: the conversions between the two by their
// bytes, canonical operands of every kind, and one comparison per operation.
// Shared by the table test, the long run and the fuzz target.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "tariffs/erweitert.h"

static_assert(LDBL_MANT_DIG == 64, "the oracle is the x87 long double");

namespace rvest::tariffs::orakel {

inline long double AlsLong(const Erweitert& e) {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t mantisse = e.mantisse();
    const std::uint16_t kopf =
        static_cast<std::uint16_t>(e.exponent() | (e.negativ() ? 0x8000 : 0));
    std::memcpy(bytes, &mantisse, sizeof mantisse);
    std::memcpy(bytes + sizeof mantisse, &kopf, sizeof kopf);
    long double x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

inline Erweitert AusLong(long double x) {
    std::uint64_t mantisse;
    std::uint16_t kopf;
    std::memcpy(&mantisse, &x, sizeof mantisse);
    std::memcpy(&kopf, reinterpret_cast<const unsigned char*>(&x) + sizeof mantisse, sizeof kopf);
    return Erweitert::AusFeldern((kopf & 0x8000) != 0, kopf & 0x7fff, mantisse);
}

// The same value, bit for bit (NaN payloads and the sign of zero included).
inline bool GleicheBits(const Erweitert& a, const Erweitert& b) {
    return a.negativ() == b.negativ() && a.exponent() == b.exponent() &&
           a.mantisse() == b.mantisse();
}

inline std::string Text(const Erweitert& e) {
    char text[96];
    std::snprintf(text, sizeof text, "%c%04x:%016llx (%.21Lg)", e.negativ() ? '-' : '+',
                  e.exponent(), static_cast<unsigned long long>(e.mantisse()), AlsLong(e));
    return text;
}

enum class Operation {
    Plus,
    Minus,
    Mal,
    Durch,
    Vergleich,
    AlsDouble,
    AlsInt64,
    AusDouble,
    AusInt128
};
inline constexpr Operation Operationen[] = {
    Operation::Plus,     Operation::Minus,     Operation::Mal,
    Operation::Durch,    Operation::Vergleich, Operation::AlsDouble,
    Operation::AlsInt64, Operation::AusDouble, Operation::AusInt128};
inline const char* Name(Operation op) {
    switch (op) {
        case Operation::Plus:
            return "plus";
        case Operation::Minus:
            return "minus";
        case Operation::Mal:
            return "times";
        case Operation::Durch:
            return "divided";
        case Operation::Vergleich:
            return "compare";
        case Operation::AlsDouble:
            return "to_double";
        case Operation::AlsInt64:
            return "to_int64";
        case Operation::AusDouble:
            return "from_double";
        case Operation::AusInt128:
            return "from_int128";
    }
    return "?";
}

// One operation on a and b in software and on the hardware; an empty text
// when both agree, else what differs. The conversions take a alone (from
// double: a's value as a double; from int128: a's significand and b's,
// joined, as a signed 128-bit integer).
inline std::string Vergleiche(Operation op, const Erweitert& a, const Erweitert& b) {
    const long double la = AlsLong(a);
    const long double lb = AlsLong(b);
    auto bits = [&](const Erweitert& soft, long double hart) -> std::string {
        const Erweitert h = AusLong(hart);
        if (GleicheBits(soft, h)) return {};
        return std::string(Name(op)) + "(" + Text(a) + ", " + Text(b) + "): software " +
               Text(soft) + ", hardware " + Text(h);
    };
    switch (op) {
        case Operation::Plus:
            return bits(a + b, la + lb);
        case Operation::Minus:
            return bits(a - b, la - lb);
        case Operation::Mal:
            return bits(a * b, la * lb);
        case Operation::Durch:
            return bits(a / b, la / lb);
        case Operation::Vergleich: {
            const bool soft[] = {a == b, a != b, a<b, a <= b, a> b, a >= b};
            const bool hart[] = {la == lb, la != lb, la<lb, la <= lb, la> lb, la >= lb};
            if (std::memcmp(soft, hart, sizeof soft) == 0) return {};
            return "compare(" + Text(a) + ", " + Text(b) + ") differs";
        }
        case Operation::AlsDouble: {
            const double soft = static_cast<double>(a);
            const double hart = static_cast<double>(la);
            if (std::memcmp(&soft, &hart, sizeof soft) == 0) return {};
            return "to_double(" + Text(a) + ") differs";
        }
        case Operation::AlsInt64: {
            // Beyond the signed 64-bit range the C++ conversion is undefined;
            // the recalculation never converts such a value.
            if (!(la > -0x1p63L - 1 && la < 0x1p63L)) return {};
            if (static_cast<std::int64_t>(a) == static_cast<std::int64_t>(la)) return {};
            return "to_int64(" + Text(a) + ") differs";
        }
        case Operation::AusDouble: {
            const double d = static_cast<double>(la);
            return bits(Erweitert(d), static_cast<long double>(d));
        }
        case Operation::AusInt128: {
            __extension__ typedef __int128 Int128;
            __extension__ typedef unsigned __int128 UInt128;
            const Int128 n =
                static_cast<Int128>((static_cast<UInt128>(a.mantisse()) << 64) | b.mantisse());
            const Int128 klein = n >> (a.exponent() & 127);  // every width of integer
            // The 64-bit integers take their own exact way in.
            const auto ganz64 = static_cast<std::int64_t>(klein);
            const auto natuerlich64 = static_cast<std::uint64_t>(klein);
            std::string r = bits(Erweitert(klein), static_cast<long double>(klein));
            if (r.empty()) r = bits(Erweitert(ganz64), static_cast<long double>(ganz64));
            if (r.empty())
                r = bits(Erweitert(natuerlich64), static_cast<long double>(natuerlich64));
            return r;
        }
    }
    return {};
}

// Canonical operands of every kind, weighted toward where rounding is
// decided: normals across the whole range and near each other (so that sums
// cancel and carry), subnormals, zeros, infinities, NaN, significands with
// long runs of ones or zeros (halfway cases after a shift), small integers.
class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : gen_(saat) {}

    Erweitert Wert() {
        const std::uint64_t art = gen_() % 64;
        const bool negativ = gen_() & 1;
        if (art == 0) return Erweitert::AusFeldern(negativ, 0, 0);
        if (art == 1) return Erweitert::AusFeldern(negativ, 0x7fff, std::uint64_t{1} << 63);
        if (art == 2)  // NaN, quiet or signalling
            return Erweitert::AusFeldern(negativ, 0x7fff,
                                         (std::uint64_t{1} << 63) | (gen_() >> 1) | 1);
        if (art < 6) return Erweitert::AusFeldern(negativ, 0, Mantisse() >> (1 + gen_() % 63));
        if (art < 8) return Erweitert(static_cast<std::int64_t>(gen_() % 2000) - 1000);
        if (art < 10) return Ganze(negativ);
        std::uint16_t exponent;
        if (art < 20)
            exponent = static_cast<std::uint16_t>(1 + gen_() % 0x7ffe);
        else if (art < 26)  // near the ends of the range
            exponent =
                static_cast<std::uint16_t>(gen_() & 1 ? 1 + gen_() % 70 : 0x7ffe - gen_() % 70);
        else  // the magnitudes of money and rates
            exponent = static_cast<std::uint16_t>(16383 - 70 + gen_() % 140);
        return Erweitert::AusFeldern(negativ, exponent, Mantisse() | (std::uint64_t{1} << 63));
    }

    // A second operand, often close to the first, or a whole number (two
    // whole numbers add in 64 bits).
    Erweitert Partner(const Erweitert& a) {
        const std::uint64_t art = gen_() % 5;
        if (art == 4) return Ganze(gen_() & 1);
        if (art == 0 || !a.istEndlich() || a.exponent() == 0) return Wert();
        const int abstand = static_cast<int>(gen_() % 140) - 70;
        const int exponent = a.exponent() + (art == 1 ? 0 : abstand);
        if (exponent < 1 || exponent > 0x7ffe) return Wert();
        std::uint64_t m = art == 3 ? a.mantisse() ^ (gen_() >> (gen_() % 64)) : Mantisse();
        return Erweitert::AusFeldern(gen_() & 1, static_cast<std::uint16_t>(exponent),
                                     m | (std::uint64_t{1} << 63));
    }

private:
    // A whole number of up to 63 bits, out to the ends of the signed 64-bit range.
    Erweitert Ganze(bool negativ) {
        const auto betrag = static_cast<std::int64_t>(gen_() >> (1 + gen_() % 63));
        return Erweitert(negativ ? -betrag : betrag);
    }

    std::uint64_t Mantisse() {
        switch (gen_() % 4) {
            case 0:
                return ~std::uint64_t{0} << (gen_() % 64);  // ones then zeros
            case 1:
                return std::uint64_t{1} << (gen_() % 64) | (gen_() & 1);
            default:
                return gen_();
        }
    }
    std::mt19937_64 gen_;
};

}  // namespace rvest::tariffs::orakel
