// SPDX-License-Identifier: MIT
// The zone bounds a tariff reports: those of the reference formulas, taken
// back through the preparation of the argument, for every tariff.
#include <gtest/gtest.h>

#include "referenztarif.h"
#include "tariffs/tarife.h"

namespace rvest::tariffs {
namespace {

class Zonen : public testing::TestWithParam<test::Referenztarif> {};

TEST_P(Zonen, SindDieDerReferenz) {
    EXPECT_EQ(Zonengrenzen(GetParam().tarif), GetParam().zonenAnfaenge);
}

INSTANTIATE_TEST_SUITE_P(AlleTarife, Zonen,
                         testing::ValuesIn(test::Referenztarife().begin(),
                                           test::Referenztarife().end()),
                         [](const auto& info) { return std::string(info.param.name); });

double KeinTarif(double) {
    return 0;
}

TEST(Zonengrenzen, KeineFuerAndereFunktionen) {
    EXPECT_TRUE(Zonengrenzen(&KeinTarif).empty());
    EXPECT_TRUE(Zonengrenzen(nullptr).empty());
}

}  // namespace
}  // namespace rvest::tariffs
