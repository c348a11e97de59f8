// SPDX-License-Identifier: MIT
// Properties of the recalculation that hold over whole ranges of entries,
// checked entry by entry rather than at a few samples:
//  - the splitting tax is twice the basic tax of the stepped half income, in
//    every family of rows: the DM years with DM and with euro entry, 2002/03
//    with its 36-euro step, and the whole-euro years;
//  - the marginal rates a euro year shows are never negative.
// Every year's tariff and step come from the year table. That every tariff
// rises over its table steps is checked in tests/tariffs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tariffs/erweitert_druck.h"
#include "bereich.h"
#include "calc/ergebnisliste.h"
#include "selection/jahre.h"

namespace rvest::test {
namespace {

using calc::Erweitert;
using selection::Steuerjahr;

// A euro entry in a DM year becomes DM at the extended-precision value
// nearest to 1.95583 DM per euro; the euro amounts shown are the DM amounts
// divided by the double nearest to it.
constexpr Erweitert DmJeEuro = Erweitert::Dezimal("1.95583");
constexpr double AnzeigeTeiler = 1.95583;

// Reports the first few entries that break a property, then counts silently.
class Verstoesse {
public:
    template <typename Text>
    void Melde(double eingabe, const Text& was) {
        if (++anzahl_ <= 5) ADD_FAILURE() << "entry " << std::to_string(eingabe) << ": " << was;
    }
    int Anzahl() const { return anzahl_; }

private:
    int anzahl_ = 0;
};

// ---------------------------------------------------------------------------
// Splitting: 2 T(y) / d, where y is the income's half brought down to the
// table step and d the display divisor.

struct JahrUndEingabe {
    const Steuerjahr* jahr;
    bool euroEingabe;
};

void PrintTo(const JahrUndEingabe& f, std::ostream* os) {
    *os << f.jahr->tarifName << (f.euroEingabe ? " with euro entry" : "");
}

std::vector<JahrUndEingabe> AlleEingabearten() {
    std::vector<JahrUndEingabe> arten;
    for (const Steuerjahr& jahr : selection::Steuerjahre()) {
        arten.push_back({&jahr, false});
        if (jahr.istDmJahr()) arten.push_back({&jahr, true});
    }
    return arten;
}

class Splitting : public testing::TestWithParam<JahrUndEingabe> {};

TEST_P(Splitting, ZweimalDieGrundsteuerDerGestuftenHaelfte) {
    const Steuerjahr& jahr = *GetParam().jahr;
    const bool umrechnen = jahr.istDmJahr() && GetParam().euroEingabe;
    const Erweitert teiler = umrechnen ? AnzeigeTeiler : 1;
    const long long schritt = jahr.zeile.schritt;

    Verstoesse verstoesse;
    FuerJedeEingabe([&](double eingabe) {
        // The income in the tariff's currency, whole; its half, brought down
        // to the table step, is what the couple's tax is twice the tax of.
        const long long einkommen = umrechnen ? static_cast<std::int64_t>(eingabe * DmJeEuro)
                                              : static_cast<long long>(eingabe);
        const auto halbGestuft = static_cast<double>(einkommen / (2 * schritt) * schritt);
        const Erweitert soll = Erweitert(jahr.zeile.tarif(halbGestuft)) * 2 / teiler;

        const auto ergebnis =
            selection::BerechneErgebnis(eingabe, jahr.index, GetParam().euroEingabe);
        if (!ergebnis) {
            verstoesse.Melde(eingabe, "no result");
        } else if (ergebnis->SplittBetrag != soll) {
            verstoesse.Melde(eingabe, "splitting tax " +
                                          testing::PrintToString(ergebnis->SplittBetrag) +
                                          ", twice the tax of " + std::to_string(halbGestuft) +
                                          " is " + testing::PrintToString(soll));
        }
    });
    EXPECT_EQ(verstoesse.Anzahl(), 0);
}

INSTANTIATE_TEST_SUITE_P(AlleJahre, Splitting, testing::ValuesIn(AlleEingabearten()),
                         [](const auto& info) {
                             return std::string(info.param.jahr->tarifName) +
                                    (info.param.euroEingabe ? "_Euroeingabe" : "");
                         });

// ---------------------------------------------------------------------------
// The marginal rates of the euro years, as the labels show them.

std::vector<JahrUndEingabe> EuroJahre() {
    std::vector<JahrUndEingabe> jahre;
    for (const Steuerjahr& jahr : selection::Steuerjahre())
        if (!jahr.istDmJahr()) jahre.push_back({&jahr, false});
    return jahre;
}

class EuroGrenzsatz : public testing::TestWithParam<JahrUndEingabe> {};

TEST_P(EuroGrenzsatz, AngezeigtNieNegativ) {
    const calc::Trennzeichen trenn;
    Verstoesse verstoesse;
    FuerJedeEingabe([&](double eingabe) {
        const auto ergebnis = selection::BerechneErgebnis(eingabe, GetParam().jahr->index, false);
        if (!ergebnis) return verstoesse.Melde(eingabe, "no result");
        for (const char* schluessel : {"basic_marginal_rate", "splitting_marginal_rate"}) {
            const calc::ErgebnisEintrag& eintrag =
                calc::Ergebnisliste[calc::ErgebnisPosition(schluessel)];
            const std::string satz = calc::ErgebnisText(eintrag, {*ergebnis, {}}, trenn);
            if (satz.starts_with('-')) verstoesse.Melde(eingabe, "marginal rate " + satz);
        }
    });
    EXPECT_EQ(verstoesse.Anzahl(), 0);
}

INSTANTIATE_TEST_SUITE_P(AlleEuroJahre, EuroGrenzsatz, testing::ValuesIn(EuroJahre()),
                         [](const auto& info) { return std::string(info.param.jahr->tarifName); });

}  // namespace
}  // namespace rvest::test
