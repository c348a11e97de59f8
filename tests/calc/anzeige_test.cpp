// The six label texts of an Ergebnis: amounts by MitCent, rates as whole
// percent, "0%" where the rates are undefined.
#include "calc/anzeige.h"

#include <gtest/gtest.h>

#include <string>

namespace rvest::calc {
namespace {

const Trennzeichen De{".", ","};
const Trennzeichen En{",", "."};

struct Fall {
    const char* name;
    Ergebnis ergebnis;
    const Trennzeichen* trenn;
    ErgebnisTexte texte;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Ergebnis Mit(long double grund, long double splitt, long double grundMitt, long double splittMitt,
             long double grundGrenz, long double splittGrenz, bool saetzeGueltig, bool mitCent) {
    return {grund, splitt, grundMitt, splittMitt, grundGrenz, splittGrenz, saetzeGueltig, mitCent};
}

const Fall faelle[] = {
    {"GanzeBetraege",
     Mit(1234567, 999.5, 24.5, 0.4L, 2.5, 62.49999999999999999L, true, false),
     &De,
     {"1.234.567", "1.000", "25%", "0%", "3%", "63%"}},
    {"BetraegeMitCent",
     Mit(511.29188L, 0.125, 12.3L, 45.6L, 0, 100, true, true),
     &De,
     {"511,29", "0,13", "12%", "46%", "0%", "100%"}},
    // undefined rates read "0%" whatever the fields hold
    {"SaetzeUndefiniert",
     Mit(0, 0, 55, 66, 77, 88, false, false),
     &De,
     {"0", "0", "0%", "0%", "0%", "0%"}},
    {"SaetzeUndefiniertMitCent",
     Mit(0, 0, 55, 66, 77, 88, false, true),
     &De,
     {"0,00", "0,00", "0%", "0%", "0%", "0%"}},
    {"EnglischeTrenner",
     Mit(1234567, 2469134.5, 1234.4L, 9.5, 42, 0.5, true, true),
     &En,
     {"1,234,567.00", "2,469,134.50", "1234%", "10%", "42%", "1%"}},
};

class Beschriftung : public testing::TestWithParam<Fall> {};

TEST_P(Beschriftung, SechsTexte) {
    const Fall& f = GetParam();
    const ErgebnisTexte t = ErgebnisBeschriftung(f.ergebnis, *f.trenn);
    EXPECT_EQ(t.Label4, f.texte.Label4);
    EXPECT_EQ(t.Label5, f.texte.Label5);
    EXPECT_EQ(t.GrundMitt, f.texte.GrundMitt);
    EXPECT_EQ(t.SplittMitt, f.texte.SplittMitt);
    EXPECT_EQ(t.GrundGrenz, f.texte.GrundGrenz);
    EXPECT_EQ(t.SplittGrenz, f.texte.SplittGrenz);
}

INSTANTIATE_TEST_SUITE_P(Ergebnisse, Beschriftung, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rvest::calc
