// SPDX-License-Identifier: MIT
// An Erweitert in a test's message: its fields, which say exactly what it
// is, and the nearest double, which says roughly how large.
#pragma once

#include <cstdio>
#include <ostream>

#include "tariffs/erweitert.h"

namespace rvest::tariffs {

inline std::ostream& operator<<(std::ostream& os, const Erweitert& e) {
    char text[80];
    std::snprintf(text, sizeof text, "%.17g [%c%04x:%016llx]", static_cast<double>(e),
                  e.negativ() ? '-' : '+', e.exponent(),
                  static_cast<unsigned long long>(e.mantisse()));
    return os << text;
}

}  // namespace rvest::tariffs
