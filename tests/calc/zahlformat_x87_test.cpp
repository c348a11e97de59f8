// SPDX-License-Identifier: MIT
// The formatter's decimal conversion against the C library's printf of the
// hardware's long double, on x86 only: the 18 significant digits, rounded
// to nearest with ties to even, of values of every size and kind, those
// the fast way takes and those the big integer writes out.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../tariffs/erweitert_druck.h"
#include "../tariffs/erweitert_orakel.h"
#include "calc/zahlformat.h"

namespace rvest::calc {
namespace {

// printf's digits of the value as a whole number: d.ddd...e+X gives the 18
// digits and the decimal places that make them whole, 17 - X.
struct Ziffern {
    tariffs::Int128 zahl = 0;
    int stellen = 0;
};

Ziffern NachPrintf(const Erweitert& wert) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", tariffs::orakel::AlsLong(wert));
    Ziffern z;
    const char* c = text;
    for (; *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') z.zahl = z.zahl * 10 + (*c - '0');
    z.stellen = 17 - std::atoi(c + 1);
    if (text[0] == '-') z.zahl = -z.zahl;
    return z;
}

TEST(ZahlformatGerundetWiePrintf, AchtzehnStellenJederGroesse) {
    tariffs::orakel::Zufall zufall(4711);
    int verglichen = 0;
    for (int i = 0; i < 8000; ++i) {
        const Erweitert wert = zufall.Wert();
        if (!wert.istEndlich() || wert.mantisse() == 0) continue;
        const Ziffern z = NachPrintf(wert);
        const auto gerundet = ZahlformatGerundet(wert, z.stellen);
        ASSERT_TRUE(gerundet) << wert;
        EXPECT_TRUE(*gerundet == z.zahl) << wert << " with " << z.stellen << " places";
        ++verglichen;
    }
    EXPECT_GT(verglichen, 5000);
}

}  // namespace
}  // namespace rvest::calc
