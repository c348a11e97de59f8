// SPDX-License-Identifier: MIT
// An extended value from 16 bytes of fuzz input, laid out as an x86 long
// double (the significand, then the sign and the exponent), made canonical:
// the leading bit set exactly where the exponent is not 0. Every value of
// the format can come out, NaN, infinities and subnormals included.
#pragma once

#include <cstdint>
#include <cstring>

#include "tariffs/erweitert.h"

namespace rvest::fuzz {

inline constexpr std::size_t ErweitertBytes = 16;

inline tariffs::Erweitert ErweitertAusBytes(const std::uint8_t* daten) {
    std::uint64_t mantisse = 0;
    std::uint16_t kopf = 0;
    std::memcpy(&mantisse, daten, sizeof mantisse);
    std::memcpy(&kopf, daten + sizeof mantisse, sizeof kopf);
    const std::uint16_t exponent = kopf & 0x7fff;
    constexpr std::uint64_t Fuehrend = std::uint64_t{1} << 63;
    mantisse = exponent == 0 ? mantisse & ~Fuehrend : mantisse | Fuehrend;
    return tariffs::Erweitert::AusFeldern((kopf & 0x8000) != 0, exponent, mantisse);
}

}  // namespace rvest::fuzz
