// SPDX-License-Identifier: MIT
#include "tariffs/exakt.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "tariffs/erweitert.h"

namespace rvest::tariffs {

using namespace exakt_detail;

Exakt Exakt::AusDouble(double x) {
    Exakt e;
    if (!(std::fabs(x) < 0x1p100)) {
        e.gueltig_ = false;
        return e;
    }
    if (x == 0) return e;
    // x = m * 2^exponent with a whole m of at most 53 bits, read from the
    // double's fields (far cheaper than frexp and ldexp); trailing zero
    // bits of m go into the exponent so the denominator stays as small as
    // the value allows (a whole income has none at all).
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int exponentFeld = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;  // a subnormal: no hidden bit
    if (exponentFeld != 0) {
        m |= std::uint64_t{1} << 52;
        exponent = exponentFeld - 1075;
    }
    const int nullen = std::countr_zero(m);
    m >>= nullen;
    exponent += nullen;
    if (exponent >= 0) {
        e.n_ = static_cast<Int128>(static_cast<UInt128>(m) << exponent);
    } else {
        e.n_ = static_cast<Int128>(m);
        e.bin_ = -exponent;
    }
    if (x < 0) e.n_ = -e.n_;
    return e;
}

Exakt Exakt::TruncAufDez(int dez) const {
    if (!gueltig_ || (bin_ == 0 && dez_ <= dez)) return *this;
    // The value times 10^dez is n' / (10^restDez * 2^bin_); its whole part,
    // over 10^dez again, is the value cut toward zero to dez decimals.
    Exakt skaliert = dez_ >= dez ? *this : AufNenner(dez, bin_);
    if (!skaliert.gueltig_) return skaliert;
    const int restDez = skaliert.dez_ - dez;
    UInt128 betrag = Betrag(skaliert.n_);
    betrag = bin_ >= 128 ? 0 : betrag >> bin_;
    if (restDez > MaxZehnerPotenz) {
        betrag = 0;
    } else if (restDez > 0) {
        const UInt128 teiler = ZehnerPotenzen[static_cast<std::size_t>(restDez)];
        // 64-bit division where it suffices: the common case, and far cheaper.
        if ((betrag >> 64) == 0 && (teiler >> 64) == 0)
            betrag = static_cast<std::uint64_t>(betrag) / static_cast<std::uint64_t>(teiler);
        else
            betrag /= teiler;
    }
    Exakt e;
    e.n_ = skaliert.n_ < 0 ? -static_cast<Int128>(betrag) : static_cast<Int128>(betrag);
    e.dez_ = dez;
    return e;
}

Exakt Exakt::Trunc() const {
    return TruncAufDez(0);
}

Exakt Exakt::Cut3() const {
    return TruncAufDez(3);
}

Exakt Exakt::AufVielfaches(std::int64_t schritt) const {
    Exakt e = Trunc();
    e.n_ = e.n_ / schritt * schritt;  // C++ division truncates toward zero
    return e;
}

double Exakt::AlsDouble() const {
    if (!gueltig_) return std::numeric_limits<double>::quiet_NaN();
    if (dez_ == 0 && bin_ == 0) {
        // A 64-bit integer converts in one instruction, a 128-bit one through the library.
        if (PasstIn64(n_)) return static_cast<double>(static_cast<std::int64_t>(n_));
        return static_cast<double>(n_);
    }
    Erweitert wert = n_;
    if (dez_ > 0)
        wert /= ZehnerPotenzen[static_cast<std::size_t>(dez_ > MaxZehnerPotenz ? MaxZehnerPotenz
                                                                               : dez_)];
    return static_cast<double>(MalZweiHoch(wert, -bin_));
}

}  // namespace rvest::tariffs
