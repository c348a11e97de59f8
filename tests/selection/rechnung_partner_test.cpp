// SPDX-License-Identifier: MIT
// The partner's income against the rule written once more: over random
// incomes of both spouses in every row of the year table, the three
// assessments from the exact tariffs of the tariff tests and the solidarity
// surcharge's law, never from the door's own steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "../calc/soligesetz.h"
#include "../tariffs/referenztarif.h"
#include "selection/jahre.h"
#include "selection/rechnung.h"

namespace rvest::selection {
namespace {

// The step the taxable income is brought down to before the tariff (section
// 32a (2) EStG of the years): 54 DM up to 2001, 36 euro in 2002 and 2003,
// whole euro since.
std::int64_t Stufe(std::int64_t einkommen, int kalenderjahr) {
    const std::int64_t schritt = kalenderjahr <= 2001 ? 54 : kalenderjahr <= 2003 ? 36 : 1;
    const std::int64_t ganz = einkommen < 0 ? -((-einkommen + schritt - 1) / schritt) * schritt
                                            : einkommen / schritt * schritt;
    return ganz;
}

struct Veranlagung {
    std::int64_t steuer;  // whole units
    std::int64_t gesamt;  // hundredths: tax, surcharge and church tax
};

// One assessment's tax and whole burden by the law: the surcharge with the
// limit of one person, or of two for the couple, the church tax in percent.
Veranlagung NachGesetz(std::int64_t steuer, const test::SoliGesetz& soli, bool paar,
                       int kirchensteuer) {
    const std::int64_t grenze = paar ? 2 * soli.freigrenze : soli.freigrenze;
    return {steuer,
            steuer * 100 + test::SoliNachGesetz(steuer, grenze, soli) + steuer * kirchensteuer};
}

// Spouse 1 alone on x and spouse 2 alone on E2 by the basic table, the couple
// on x + E2 by the splitting table: twice the tax of half the joint income
// brought down (section 32a (5) EStG). The advantage is the separate
// assessments' sum less the joint one, for the income tax and for the whole
// burden. Incomes in whole units of the tariff's currency, entered in it.
TEST(PartnerGesetz, ZufaelligeEinkommenJederZeile) {
    std::mt19937_64 zufall(20260334);
    std::uniform_int_distribution<std::int64_t> einkommen(-30000, 450000);
    std::uniform_int_distribution<int> kirche(0, 2);
    for (const Steuerjahr& jahr : Steuerjahre()) {
        const test::Referenztarif* tarif = test::ReferenzFuer(jahr.zeile.tarif);
        ASSERT_NE(tarif, nullptr) << jahr.fensterTitel;
        const test::SoliGesetz& soli = test::SoliGesetzFuer(jahr.vonJahr);
        const auto T = [&](std::int64_t e) {
            const std::int64_t s = Stufe(e, jahr.vonJahr);
            return s <= 0 ? 0 : static_cast<std::int64_t>(tarif->steuer(static_cast<double>(s)));
        };
        for (int fall = 0; fall < 120; ++fall) {
            const std::int64_t x = einkommen(zufall);
            // a third of the partners earn nothing, as the one-earner couple,
            // and some as much as spouse 1
            const std::int64_t e2 = fall % 3 == 0 ? 0 : fall % 7 == 1 ? x : einkommen(zufall);
            const int prozent = kirche(zufall) == 0 ? 0 : kirche(zufall) == 1 ? 8 : 9;
            const std::int64_t summe = x + e2;
            const std::int64_t halb = summe >= 0 ? summe / 2 : -((-summe + 1) / 2);

            const Veranlagung eins = NachGesetz(T(x), soli, false, prozent);
            const Veranlagung zwei = NachGesetz(T(e2), soli, false, prozent);
            const Veranlagung paar = NachGesetz(2 * T(halb), soli, true, prozent);

            const std::optional<Werte> werte =
                RechneWerte({.jahrIndex = jahr.index,
                             .euroEingabe = !jahr.istDmJahr(),
                             .eingabe = static_cast<double>(x),
                             .kirchensteuer = *calc::KirchensteuerNachProzent(prozent),
                             .partnerEinkommen = e2 * 100});
            ASSERT_TRUE(werte.has_value());
            SCOPED_TRACE(std::string(jahr.fensterTitel) + " x " + std::to_string(x) + " E2 " +
                         std::to_string(e2) + " church " + std::to_string(prozent));
            const calc::Haushaltswerte& h = werte->haushalt;
            EXPECT_EQ(werte->ergebnis.GrundBetragTarif, eins.steuer);
            EXPECT_EQ(h.PartnerSteuer, zwei.steuer * 100);
            EXPECT_EQ(werte->ergebnis.SplittBetragTarif, paar.steuer);
            EXPECT_EQ(h.Splittingvorteil, (eins.steuer + zwei.steuer - paar.steuer) * 100);
            EXPECT_EQ(werte->zuschlaege.GrundGesamt, eins.gesamt);
            EXPECT_EQ(h.PartnerGesamt, zwei.gesamt);
            EXPECT_EQ(werte->zuschlaege.SplittGesamt, paar.gesamt);
            EXPECT_EQ(h.SplittingvorteilGesamt, eins.gesamt + zwei.gesamt - paar.gesamt);
            // Equal incomes gain nothing. The surcharge of the couple's
            // doubled tax drops its fraction of a cent once where the two
            // separate ones drop theirs twice: jointly it can cost a cent more.
            if (x == e2) {
                EXPECT_EQ(h.Splittingvorteil, 0);
                EXPECT_LE(h.SplittingvorteilGesamt, 0);
                EXPECT_GE(h.SplittingvorteilGesamt, -1);
            }
        }
    }
}

}  // namespace
}  // namespace rvest::selection
