// The texts of the result list: amounts whole or with cents, rates as whole
// percent, "0%" where the rates are undefined; the bare numbers of CSV and
// JSON; the keys under which the command line writes the results.
#include "calc/ergebnisliste.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace rvest::calc {
namespace {

const Trennzeichen De{".", ","};
const Trennzeichen En{",", "."};
const Trennzeichen Maschine{"", "."};

using Erwartet = std::array<const char*, Ergebnisliste.size()>;

struct Fall {
    const char* name;
    Ergebnis ergebnis;
    const Trennzeichen* trenn;
    Textform form;
    Erwartet texte;  // in the order of the list
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Ergebnis Mit(long double grund, long double splitt, long double grundMitt, long double splittMitt,
             long double grundGrenz, long double splittGrenz, bool saetzeGueltig, bool mitCent) {
    return {grund, splitt, grundMitt, splittMitt, grundGrenz, splittGrenz, saetzeGueltig, mitCent};
}

const Ergebnis Ganz = Mit(1234567, 999.5, 24.5, 0.4L, 2.5, 62.49999999999999999L, true, false);
const Ergebnis Cent = Mit(511.29188L, 0.125, 12.3L, 45.6L, 0, 100, true, true);
const Ergebnis Undefiniert = Mit(0, 0, 55, 66, 77, 88, false, false);
const Ergebnis UndefiniertCent = Mit(0, 0, 55, 66, 77, 88, false, true);
const Ergebnis Negativ = Mit(-54, -1234.5, -3.5, 0, -0.4L, 1234.4L, true, true);

const Fall faelle[] = {
    {"GanzeBetraege",
     Ganz,
     &De,
     Textform::Anzeige,
     {"1.234.567", "1.000", "25%", "0%", "3%", "63%"}},
    {"BetraegeMitCent",
     Cent,
     &De,
     Textform::Anzeige,
     {"511,29", "0,13", "12%", "46%", "0%", "100%"}},
    // undefined rates read "0%" whatever the fields hold
    {"SaetzeUndefiniert", Undefiniert, &De, Textform::Anzeige, {"0", "0", "0%", "0%", "0%", "0%"}},
    {"SaetzeUndefiniertMitCent",
     UndefiniertCent,
     &De,
     Textform::Anzeige,
     {"0,00", "0,00", "0%", "0%", "0%", "0%"}},
    {"EnglischeTrenner",
     Negativ,
     &En,
     Textform::Anzeige,
     {"-54.00", "-1,234.50", "-4%", "0%", "0%", "1234%"}},
    // CSV and JSON: no grouping, a decimal point, no "%", 0 for an undefined rate
    {"ZahlGanz", Ganz, &Maschine, Textform::Zahl, {"1234567", "1000", "25", "0", "3", "63"}},
    {"ZahlMitCent", Cent, &Maschine, Textform::Zahl, {"511.29", "0.13", "12", "46", "0", "100"}},
    {"ZahlUndefiniert",
     UndefiniertCent,
     &Maschine,
     Textform::Zahl,
     {"0.00", "0.00", "0", "0", "0", "0"}},
    {"ZahlNegativ",
     Negativ,
     &Maschine,
     Textform::Zahl,
     {"-54.00", "-1234.50", "-4", "0", "0", "1234"}},
};

class ErgebnisTexte : public testing::TestWithParam<Fall> {};

// Each entry through the one entry point, and appended to a text that holds
// something already.
TEST_P(ErgebnisTexte, JeEintrag) {
    const Fall& f = GetParam();
    for (std::size_t i = 0; i < Ergebnisliste.size(); ++i) {
        SCOPED_TRACE(Ergebnisliste[i].schluessel);
        EXPECT_EQ(ErgebnisText(Ergebnisliste[i], f.ergebnis, *f.trenn, f.form), f.texte[i]);
        std::string angehaengt = "x,";
        ErgebnisTextAnhaengen(angehaengt, Ergebnisliste[i], f.ergebnis, *f.trenn, f.form);
        EXPECT_EQ(angehaengt, std::string("x,") + f.texte[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Ergebnisse, ErgebnisTexte, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// An amount that always carries cents, as the surcharges will: with cents
// also where the taxes are whole, in both forms; its value read from the
// entry's own field.
struct CentFall {
    const char* name;
    bool mitCent;
    Textform form;
    const Trennzeichen* trenn;
    const char* text;
};

const CentFall centFaelle[] = {
    {"AnzeigeGanzeSteuern", false, Textform::Anzeige, &De, "1.234,57"},
    {"AnzeigeSteuernMitCent", true, Textform::Anzeige, &De, "1.234,57"},
    {"ZahlGanzeSteuern", false, Textform::Zahl, &Maschine, "1234.57"},
};

class CentBetrag : public testing::TestWithParam<CentFall> {};

TEST_P(CentBetrag, ImmerMitCent) {
    const CentFall& f = GetParam();
    constexpr ErgebnisEintrag Eintrag{"test_amount", "Betrag:", ErgebnisArt::CentBetrag,
                                      Tabelle::Grund, &Ergebnis::SplittBetrag};
    const Ergebnis e = Mit(99, 1234.565L, 0, 0, 0, 0, false, f.mitCent);
    EXPECT_EQ(ErgebnisText(Eintrag, e, *f.trenn, f.form), f.text);
}

INSTANTIATE_TEST_SUITE_P(Arten, CentBetrag, testing::ValuesIn(centFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The keys are the command line's column names: their order and spelling
// are what scripts read, and each is found by its key.
TEST(Ergebnisliste, SchluesselDerSpalten) {
    const std::array<std::string_view, 6> spalten{"basic_tax",           "splitting_tax",
                                                  "basic_average_rate",  "splitting_average_rate",
                                                  "basic_marginal_rate", "splitting_marginal_rate"};
    ASSERT_EQ(Ergebnisliste.size(), spalten.size());
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        EXPECT_EQ(Ergebnisliste[i].schluessel, spalten[i]);
        EXPECT_EQ(ErgebnisPosition(spalten[i]), i);
    }
    EXPECT_EQ(ErgebnisPosition("basic"), Ergebnisliste.size());
}

}  // namespace
}  // namespace rvest::calc
