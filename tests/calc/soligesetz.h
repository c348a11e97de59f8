// SPDX-License-Identifier: MIT
// The solidarity surcharge as the law states it, by calendar year, kept
// apart from the year table so that the tests of the command line and of the
// window check the program against the law, not against itself; and where
// each row's surcharge starts and where its relief zone ends.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "selection/jahre.h"

namespace rvest::test {

// Rate and relief share in tenths of a percent, the limit of one person in
// whole units of the tariff's currency.
struct SoliGesetz {
    int vonJahr, bisJahr;
    std::int64_t satzPromille, freigrenze, milderungPromille;
};

// clang-format off
inline constexpr SoliGesetz SoliGesetze[] = {
    {1995, 1997, 75, 1332, 200},  {1998, 2001, 55, 1836, 200},  {2002, 2020, 55, 972, 200},
    {2021, 2022, 55, 16956, 119}, {2023, 2023, 55, 17543, 119}, {2024, 2024, 55, 18130, 119},
    {2025, 2025, 55, 19950, 119}, {2026, 2026, 55, 20350, 119},
};
// clang-format on

inline const SoliGesetz& SoliGesetzFuer(int kalenderjahr) {
    for (const SoliGesetz& g : SoliGesetze)
        if (g.vonJahr <= kalenderjahr && kalenderjahr <= g.bisJahr) return g;
    throw std::out_of_range("no surcharge rule for a year of the table");
}

// The surcharge on a whole tax with a limit, in hundredths, fractions dropped.
inline std::int64_t SoliNachGesetz(std::int64_t steuer, std::int64_t freigrenze,
                                   const SoliGesetz& g) {
    if (steuer <= freigrenze) return 0;
    return std::min(steuer * g.satzPromille, (steuer - freigrenze) * g.milderungPromille) / 10;
}

// The steps of the taxed income (multiples of the row's table step) at
// which the basic table's surcharge starts, and at which the relief zone has
// ended and the full rate applies. The splitting table's tax is twice the
// basic tax of the stepped half income and its limit doubled: it changes at
// twice these incomes.
struct SoliStufen {
    std::int64_t beginn;
    std::int64_t ende;
};

inline SoliStufen SoliStufenDerZeile(const selection::Steuerjahr& jahr) {
    const SoliGesetz& g = SoliGesetzFuer(jahr.vonJahr);
    const std::int64_t schritt = jahr.zeile.schritt;
    const auto steuer = [&](std::int64_t stufe) {
        return static_cast<std::int64_t>(jahr.zeile.tarif(static_cast<double>(stufe * schritt)));
    };
    // the first step from which on the condition holds; the tax does not fall
    const auto ersteStufe = [&](auto gilt) {
        std::int64_t unten = 0, oben = 2000000 / schritt;
        while (oben - unten > 1) {
            const std::int64_t mitte = (unten + oben) / 2;
            (gilt(steuer(mitte)) ? oben : unten) = mitte;
        }
        return oben;
    };
    return {ersteStufe([&](std::int64_t t) { return t > g.freigrenze; }),
            ersteStufe([&](std::int64_t t) {
                return t > g.freigrenze &&
                       (t - g.freigrenze) * g.milderungPromille >= t * g.satzPromille;
            })};
}

}  // namespace rvest::test
