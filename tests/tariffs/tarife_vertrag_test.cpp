// SPDX-License-Identifier: MIT
// What every caller may rely on, checked over whole ranges of the table
// steps rather than at a few samples: whole and non-negative results, no
// tax below the first taxed zone, and no decrease from one table step to
// the next, up to an income of two million.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "referenztarif.h"
#include "selection/jahre.h"

namespace rvest::test {
namespace {

constexpr long long Obergrenze = 2000000;

class TarifVertrag : public testing::TestWithParam<selection::Steuerjahr> {
protected:
    // Reports the first few violations of one kind, then counts silently.
    void Melde(int& anzahl, const char* was, double x, double steuer) {
        if (++anzahl <= 5)
            ADD_FAILURE() << GetParam().tarifName << '(' << x << ") = " << steuer << ": " << was;
    }
};

TEST_P(TarifVertrag, GanzNichtNegativUndSteigendUeberDieTabellenstufen) {
    const tariffs::Tarif tarif = GetParam().zeile.tarif;
    const long long schritt = GetParam().zeile.schritt;
    const Referenztarif* referenz = ReferenzFuer(tarif);
    ASSERT_NE(referenz, nullptr) << GetParam().tarifName
                                 << " has no exact evaluation in referenztarif.cpp";
    const double ersteZone = referenz->zonenAnfaenge.front();
    int nichtGanz = 0, negativ = 0, steuerVorErsterZone = 0, fallend = 0;
    double vorige = 0;
    for (long long i = 0; i * schritt <= Obergrenze; ++i) {
        const auto x = static_cast<double>(i * schritt);
        const double steuer = tarif(x);
        if (steuer != std::trunc(steuer)) Melde(nichtGanz, "not whole", x, steuer);
        if (steuer < 0) Melde(negativ, "negative", x, steuer);
        if (x < ersteZone && steuer != 0)
            Melde(steuerVorErsterZone, "taxed below the first zone", x, steuer);
        if (steuer < vorige) Melde(fallend, "less than at the step below", x, steuer);
        vorige = steuer;
    }
    EXPECT_EQ(nichtGanz + negativ + steuerVorErsterZone + fallend, 0);
}

TEST_P(TarifVertrag, NullFuerNegativeEinkommen) {
    const tariffs::Tarif tarif = GetParam().zeile.tarif;
    const long long schritt = GetParam().zeile.schritt;
    int besteuert = 0;
    for (long long i = -1; i * schritt >= -Obergrenze / 10; --i) {
        const auto x = static_cast<double>(i * schritt);
        if (tarif(x) != 0) Melde(besteuert, "taxed though negative", x, tarif(x));
        if (tarif(x + 0.5) != 0) Melde(besteuert, "taxed though negative", x + 0.5, tarif(x + 0.5));
    }
    EXPECT_EQ(besteuert, 0);
}

INSTANTIATE_TEST_SUITE_P(AlleJahre, TarifVertrag, testing::ValuesIn(selection::Steuerjahre()),
                         [](const auto& info) { return std::string(info.param.tarifName); });

}  // namespace
}  // namespace rvest::test
