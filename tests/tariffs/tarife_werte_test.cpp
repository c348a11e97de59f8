// SPDX-License-Identifier: MIT
// The tariffs at the incomes whose tax the legal tables state: zone bounds,
// first taxed incomes, round sums, and the whole-value and correction cases
// where an inexact evaluation would be off by one. Each value holds for the
// library and for the exact evaluation of the formulas (referenztarif.h)
// alike, so that a constant mistyped in both would still show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "referenztarif.h"
#include "tariffs/tarife.h"

namespace rvest::tariffs {
namespace {

struct Wert {
    const char* tarifName;
    Tarif tarif;
    double einkommen;
    double steuer;
};

void PrintTo(const Wert& w, std::ostream* os) {
    *os << w.tarifName << '(' << w.einkommen << ") == " << w.steuer;
}

#define W(tarif, einkommen, steuer)      \
    Wert {                               \
#tarif, tarif, einkommen, steuer \
    }

// clang-format off
const Wert dmWerte[] = {
    // zero and negative incomes, every DM tariff
    W(Tarif1995, 0, 0), W(Tarif1995, -100, 0),
    W(Tarif1996_97, 0, 0), W(Tarif1996_97, -100, 0),
    W(Tarif1998, 0, 0), W(Tarif1998, -100, 0),
    W(Tarif1999, 0, 0), W(Tarif1999, -100, 0),
    W(Tarif2000, 0, 0), W(Tarif2000, -100, 0),
    W(Tarif2001, 0, 0), W(Tarif2001, -100, 0),
    // 1995: the transition range ends with a step of 30; 20000 is stepped down to 19980
    W(Tarif1995, 5616, 0), W(Tarif1995, 8100, 0), W(Tarif1995, 8154, 0), W(Tarif1995, 11502, 0),
    W(Tarif1995, 11556, 27), W(Tarif1995, 11610, 55), W(Tarif1995, 15120, 1862),
    W(Tarif1995, 15174, 1892), W(Tarif1995, 19980, 2943), W(Tarif1995, 20000, 2943),
    W(Tarif1995, 119988, 40751), W(Tarif1995, 120042, 40780), W(Tarif1995, 100008, 30769),
    W(Tarif1995, 21978, 3401),
    W(Tarif1996_97, 12042, 0), W(Tarif1996_97, 12096, 13), W(Tarif1996_97, 55674, 12949),
    W(Tarif1996_97, 55728, 12967), W(Tarif1996_97, 119988, 40751),
    W(Tarif1996_97, 120042, 40780), W(Tarif1996_97, 100008, 30768),
    W(Tarif1998, 12312, 0), W(Tarif1998, 12366, 13), W(Tarif1998, 58590, 13938),
    W(Tarif1998, 58644, 13956), W(Tarif1998, 119988, 40750), W(Tarif1998, 120042, 40779),
    W(Tarif1998, 100008, 30767),
    W(Tarif1999, 13014, 0), W(Tarif1999, 13068, 12), W(Tarif1999, 17010, 1010),
    W(Tarif1999, 17064, 1025), W(Tarif1999, 66312, 16637), W(Tarif1999, 66366, 16656),
    W(Tarif1999, 119988, 40707), W(Tarif1999, 120042, 40736), W(Tarif1999, 100008, 30725),
    W(Tarif2000, 13446, 0), W(Tarif2000, 13500, 12), W(Tarif2000, 17442, 957),
    W(Tarif2000, 17496, 970), W(Tarif2000, 114642, 37892), W(Tarif2000, 114696, 37919),
    W(Tarif2000, 100008, 30715),
    // 2001 evaluates the middle of the 54-DM step: its bounds lie 27 lower for the income
    W(Tarif2001, 14040, 0), W(Tarif2001, 14094, 16), W(Tarif2001, 18036, 863),
    W(Tarif2001, 18090, 875), W(Tarif2001, 107514, 32858), W(Tarif2001, 107568, 32884),
    W(Tarif2001, 100008, 29297), W(Tarif2001, 14066.9, 0), W(Tarif2001, 14067, 10),
    W(Tarif2001, 15503.4, 305),
    // 0.53 x 121500 - 22842 is exactly 41553
    W(Tarif1995, 121500, 41553), W(Tarif1996_97, 121500, 41553), W(Tarif1998, 121500, 41552),
    W(Tarif1999, 121500, 41509),
    W(Tarif1995, 1000026, 507171), W(Tarif1996_97, 1000026, 507171),
    W(Tarif1998, 1000026, 507170), W(Tarif1999, 1000026, 507127), W(Tarif2000, 1000026, 489438),
    W(Tarif2001, 1000026, 465726),
};

const Wert euro2002bis2012[] = {
    W(Tarif2002_03, 0, 0), W(Tarif2002_03, -100, 0), W(Tarif2002_03, 7200, 0),
    W(Tarif2002_03, 7236, 10), W(Tarif2002_03, 9216, 436), W(Tarif2002_03, 9252, 444),
    W(Tarif2002_03, 54972, 16798), W(Tarif2002_03, 55008, 16815), W(Tarif2002_03, 99972, 38623),
    W(Tarif2002_03, 999972, 475123), W(Tarif2002_03, 19980, 3235),
    // unstepped arguments: the zone is chosen on x + 18
    W(Tarif2002_03, 7959.6, 159), W(Tarif2002_03, 10177.2, 659), W(Tarif2002_03, 7217.9, 0),
    W(Tarif2002_03, 7218, 7),
    W(Tarif2004, 7670, 0), W(Tarif2004, 7671, 1),
    W(Tarif2005_06, 7670, 0), W(Tarif2005_06, 7671, 1),
    W(Tarif2007_08, 7670, 0), W(Tarif2007_08, 7671, 1),
    W(Tarif2009, 7841, 0), W(Tarif2009, 7842, 1),
    W(Tarif2010_12, 8011, 0), W(Tarif2010_12, 8012, 1),
    W(Tarif2004, 12739, 1016), W(Tarif2004, 12740, 1016), W(Tarif2004, 52151, 14622),
    W(Tarif2004, 52152, 14623),
    W(Tarif2005_06, 12739, 988), W(Tarif2005_06, 12740, 989), W(Tarif2005_06, 52151, 13989),
    W(Tarif2005_06, 52152, 13989),
    W(Tarif2007_08, 250000, 97086), W(Tarif2007_08, 250001, 97086),
    W(Tarif2009, 13140, 1007), W(Tarif2009, 52552, 14007), W(Tarif2009, 250401, 97104),
    W(Tarif2010_12, 13469, 1037), W(Tarif2010_12, 13470, 1038), W(Tarif2010_12, 52882, 14038),
    W(Tarif2010_12, 250731, 97134),
    W(Tarif2004, 100000, 36155), W(Tarif2005_06, 100000, 34086), W(Tarif2007_08, 100000, 34086),
    W(Tarif2009, 100000, 33936), W(Tarif2010_12, 100000, 33828),
    // 2005/06 has no zone 4; 2007/08 agrees with it below 250001 only
    W(Tarif2004, 1000000, 441155), W(Tarif2005_06, 1000000, 412086),
    W(Tarif2007_08, 1000000, 434586), W(Tarif2009, 1000000, 434424),
    W(Tarif2010_12, 1000000, 434306),
    // 0.42 x 56809.5 - 7914 + 0.01 is exactly 15946: the correction counts
    W(Tarif2005_06, 56809.5, 15946),
};

// first income taxed (and the one below it), B2, B3, B4 and 100000
const Wert euroAb2013[] = {
    W(Tarif2013, 8137, 0), W(Tarif2013, 8138, 1), W(Tarif2013, 13470, 1014),
    W(Tarif2013, 52882, 14014), W(Tarif2013, 250731, 97110), W(Tarif2013, 100000, 33804),
    W(Tarif2014, 8361, 0), W(Tarif2014, 8362, 1), W(Tarif2014, 13470, 971),
    W(Tarif2014, 52882, 13971), W(Tarif2014, 250731, 97067), W(Tarif2014, 100000, 33761),
    W(Tarif2015, 8479, 0), W(Tarif2015, 8480, 1), W(Tarif2015, 13470, 948),
    W(Tarif2015, 52882, 13949), W(Tarif2015, 250731, 97045), W(Tarif2015, 100000, 33738),
    W(Tarif2016, 8659, 0), W(Tarif2016, 8660, 1), W(Tarif2016, 13670, 952),
    W(Tarif2016, 53666, 14145), W(Tarif2016, 254447, 98473), W(Tarif2016, 100000, 33605),
    W(Tarif2017, 8827, 0), W(Tarif2017, 8828, 1), W(Tarif2017, 13770, 939),
    W(Tarif2017, 54058, 14228), W(Tarif2017, 256304, 99172), W(Tarif2017, 100000, 33524),
    W(Tarif2018, 9007, 0), W(Tarif2018, 9008, 1), W(Tarif2018, 13997, 948),
    W(Tarif2018, 54950, 14457), W(Tarif2018, 260533, 100802), W(Tarif2018, 100000, 33378),
    W(Tarif2019, 9175, 0), W(Tarif2019, 9176, 1), W(Tarif2019, 14255, 965),
    W(Tarif2019, 55961, 14722), W(Tarif2019, 265327, 102656), W(Tarif2019, 100000, 33219),
    W(Tarif2020, 9415, 0), W(Tarif2020, 9416, 1), W(Tarif2020, 14533, 973),
    W(Tarif2020, 57052, 14998), W(Tarif2020, 270501, 104646), W(Tarif2020, 100000, 33036),
    W(Tarif2021, 9751, 0), W(Tarif2021, 9752, 1), W(Tarif2021, 14754, 951),
    W(Tarif2021, 57919, 15189), W(Tarif2021, 274613, 106200), W(Tarif2021, 100000, 32863),
    W(Tarif2022, 10354, 0), W(Tarif2022, 10355, 1), W(Tarif2022, 14927, 869),
    W(Tarif2022, 58597, 15274), W(Tarif2022, 277826, 107350), W(Tarif2022, 100000, 32663),
    W(Tarif2023, 10915, 0), W(Tarif2023, 10916, 1), W(Tarif2023, 16000, 966),
    W(Tarif2023, 62810, 16407), W(Tarif2023, 277826, 106713), W(Tarif2023, 100000, 32027),
    // 2024 as amended back to January (basic allowance 11,784 euro): the
    // first taxed income, each bound and the income below it, round sums
    W(Tarif2024, 11791, 0), W(Tarif2024, 11792, 1), W(Tarif2024, 17005, 991),
    W(Tarif2024, 17006, 991), W(Tarif2024, 66760, 17402), W(Tarif2024, 66761, 17403),
    W(Tarif2024, 277825, 106050), W(Tarif2024, 277826, 106050), W(Tarif2024, 100000, 31363),
    W(Tarif2024, 20000, 1725), W(Tarif2024, 50000, 10872),
    // below the first zone, a fraction between O1 and O1 + 1 included
    W(Tarif2024, 0, 0), W(Tarif2024, -5000, 0), W(Tarif2024, 11784, 0), W(Tarif2024, 11785, 0),
    W(Tarif2024, 11784.5, 0),
    // one below a bound: the same tax or one less
    W(Tarif2017, 256303, 99171),
    // whole values stay whole, in zone 3, in zone 4 and for a fractional argument
    W(Tarif2016, 53867, 14230), W(Tarif2017, 54582, 14449), W(Tarif2022, 393656, 159474),
    W(Tarif2015, 53124.5, 14051),
    // 0.42 x 61209.5 - 8196 is 17511.99; the correction makes it exactly 17512
    W(Tarif2013, 61209.5, 17512),
    W(Tarif2024, 1000000, 431028), W(Tarif2013, 1000000, 434282),
    // 2025 and 2026: the first taxed income and every zone; zone 3 of 2025
    // starts at 68481, zone 4 of both at 277826
    W(Tarif2025, 12103, 0), W(Tarif2025, 12104, 1), W(Tarif2025, 20000, 1639),
    W(Tarif2025, 50000, 10691), W(Tarif2025, 68481, 17850), W(Tarif2025, 100000, 31088),
    W(Tarif2025, 277826, 105775), W(Tarif2025, 1000000, 430753),
    W(Tarif2026, 12355, 0), W(Tarif2026, 12356, 1), W(Tarif2026, 20000, 1570),
    W(Tarif2026, 25000, 2850), W(Tarif2026, 50000, 10548), W(Tarif2026, 100000, 30864),
    W(Tarif2026, 277826, 105551), W(Tarif2026, 1000000, 430529),
};
// clang-format on

#undef W

class TarifWert : public testing::TestWithParam<Wert> {};

TEST_P(TarifWert, IstDieTabellensteuer) {
    const Wert& w = GetParam();
    EXPECT_EQ(w.tarif(w.einkommen), w.steuer);
}

TEST_P(TarifWert, IstDieSteuerDerExaktenAuswertung) {
    const Wert& w = GetParam();
    const test::Referenztarif* ref = test::ReferenzFuer(w.tarif);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(static_cast<double>(ref->steuer(w.einkommen)), w.steuer);
}

std::string WertName(const testing::TestParamInfo<Wert>& info) {
    std::string name = std::string(info.param.tarifName) + "_";
    for (char c : std::to_string(info.param.einkommen)) {
        if (c == '-')
            name += "minus";
        else if (c == '.')
            name += '_';
        else
            name += c;
    }
    while (name.back() == '0') name.pop_back();  // to_string writes six decimals
    if (name.back() == '_') name.pop_back();
    return name;
}

INSTANTIATE_TEST_SUITE_P(Dm1995bis2001, TarifWert, testing::ValuesIn(dmWerte), WertName);
INSTANTIATE_TEST_SUITE_P(Euro2002bis2012, TarifWert, testing::ValuesIn(euro2002bis2012), WertName);
INSTANTIATE_TEST_SUITE_P(EuroAb2013, TarifWert, testing::ValuesIn(euroAb2013), WertName);

// The contract's answer for arguments that are no income at all.
TEST(TarifNichtEndlich, NanGibtNanUndUnendlichGibtUnendlich) {
    for (Tarif tarif : {Tarif1995, Tarif2001, Tarif2002_03, Tarif2004, Tarif2026}) {
        EXPECT_TRUE(std::isnan(tarif(std::numeric_limits<double>::quiet_NaN())));
        EXPECT_EQ(tarif(std::numeric_limits<double>::infinity()),
                  std::numeric_limits<double>::infinity());
    }
}

}  // namespace
}  // namespace rvest::tariffs
