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

#include <cstdint>
#include <string_view>

namespace rvest::tarife {

__extension__ typedef __int128 Int128;

class Exakt {
public:
    constexpr Exakt() = default;
    constexpr Exakt(std::int64_t ganz) : n_(ganz) {}  // NOLINT: whole numbers read naturally

    // A decimal constant written as in the tariff tables: Exakt::Dezimal("933.7").
    static consteval Exakt Dezimal(std::string_view text) {
        Exakt e;
        bool negativ = false;
        bool nachKomma = false;
        for (char c : text) {
            if (c == '-') {
                negativ = true;
            } else if (c == '.') {
                nachKomma = true;
            } else {
                e.n_ = e.n_ * 10 + (c - '0');
                if (nachKomma) ++e.dez_;
            }
        }
        if (negativ) e.n_ = -e.n_;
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

}  // namespace rvest::tarife
