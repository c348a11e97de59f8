// SPDX-License-Identifier: MIT
// The year table as the rest of the program reads it: rows found by index
// and by calendar year, the years covered without gap or overlap, the DM
// years before the euro years, and the recalculation outside the table.
#include "selection/jahre.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace rvest::selection {
namespace {

struct Kalenderfall {
    int kalenderjahr;
    const char* titel;  // the row's caption, or nullptr for none
};

void PrintTo(const Kalenderfall& f, std::ostream* os) {
    *os << f.kalenderjahr;
}

const Kalenderfall kalenderfaelle[] = {
    {1994, nullptr},          {1995, "RV ESt 1995"}, {1996, "RV ESt 1996+97"},
    {1997, "RV ESt 1996+97"}, {2001, "RV ESt 2001"}, {2002, "RV ESt 2002+03"},
    {2003, "RV ESt 2002+03"}, {2004, "RV ESt 2004"}, {2011, "RV ESt 2010..12"},
    {2026, "RV ESt 2026"},    {2027, nullptr},
};

class Kalenderjahr : public testing::TestWithParam<Kalenderfall> {};

TEST_P(Kalenderjahr, FindetSeineZeile) {
    const Kalenderfall& f = GetParam();
    const Steuerjahr* jahr = JahrNachKalenderjahr(f.kalenderjahr);
    if (!f.titel) {
        EXPECT_EQ(jahr, nullptr);
        return;
    }
    ASSERT_NE(jahr, nullptr);
    EXPECT_EQ(jahr->fensterTitel, f.titel);
    EXPECT_EQ(JahrNachIndex(jahr->index), jahr);
}

INSTANTIATE_TEST_SUITE_P(Jahre, Kalenderjahr, testing::ValuesIn(kalenderfaelle),
                         [](const auto& info) { return std::to_string(info.param.kalenderjahr); });

// Every calendar year from the first to the last belongs to exactly one
// row, the rows in calendar order; the DM tariffs come first and end with
// 2001; the newest row is the last one.
TEST(Jahrestabelle, LueckenlosUndGeordnet) {
    const auto jahre = Steuerjahre();
    ASSERT_FALSE(jahre.empty());
    EXPECT_EQ(jahre.front().vonJahr, 1995);
    EXPECT_EQ(&NeuestesJahr(), &jahre.back());
    for (std::size_t i = 0; i < jahre.size(); ++i) {
        const Steuerjahr& j = jahre[i];
        SCOPED_TRACE(j.fensterTitel);
        EXPECT_LE(j.vonJahr, j.bisJahr);
        if (i > 0) {
            EXPECT_EQ(j.vonJahr, jahre[i - 1].bisJahr + 1);
        }
        EXPECT_EQ(j.istDmJahr(), j.bisJahr <= 2001);
        EXPECT_EQ(JahrNachIndex(j.index), &j);
    }
}

TEST(Jahrestabelle, IndexAusserhalb) {
    EXPECT_EQ(JahrNachIndex(-1), nullptr);
    EXPECT_EQ(JahrNachIndex(static_cast<int>(Steuerjahre().size())), nullptr);
    EXPECT_FALSE(BerechneErgebnis(50000, -1, true).has_value());
    EXPECT_FALSE(BerechneErgebnis(50000, static_cast<int>(Steuerjahre().size()), true));
}

// The recalculation by index uses the row's tariff, currency and step.
TEST(Jahrestabelle, BerechnetMitDerZeile) {
    for (const Steuerjahr& j : Steuerjahre()) {
        SCOPED_TRACE(j.fensterTitel);
        for (bool euro : {false, true}) {
            const auto ergebnis = BerechneErgebnis(50000, j.index, euro);
            const auto direkt = calc::Berechne(50000, j.zeile, euro);
            ASSERT_TRUE(ergebnis && direkt);
            EXPECT_EQ(ergebnis->GrundBetrag, direkt->GrundBetrag);
            EXPECT_EQ(ergebnis->SplittGrenzSatz, direkt->SplittGrenzSatz);
            EXPECT_EQ(ergebnis->MitCent, j.istDmJahr() && euro);
        }
    }
}

TEST(Jahrestabelle, SchreibtSichAlsTitel) {
    std::ostringstream text;
    text << *JahrNachKalenderjahr(1996);
    EXPECT_EQ(text.str(), "RV ESt 1996+97");
}

}  // namespace
}  // namespace rvest::selection
