// SPDX-License-Identifier: MIT
// The texts of the result list: amounts whole or with cents, rates as whole
// percent, "0%" where the rates are undefined, the surcharges exact with two
// decimals; the bare numbers of CSV and JSON; the keys under which the
// command line writes the results.
#include "calc/ergebnisliste.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../tariffs/erweitert_druck.h"

namespace rvest::calc {
namespace {

const Trennzeichen De{".", ","};
const Trennzeichen En{",", "."};
const Trennzeichen Maschine{"", "."};

using Erwartet = std::array<const char*, Ergebnisliste.size()>;

struct Fall {
    const char* name;
    Ergebnis ergebnis;
    Zuschlaege zuschlaege;
    Haushaltswerte haushalt;
    const Trennzeichen* trenn;
    Textform form;
    Erwartet texte;  // in the order of the list
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Ergebnis Mit(Erweitert grund, Erweitert splitt, Erweitert grundMitt, Erweitert splittMitt,
             Erweitert grundGrenz, Erweitert splittGrenz, bool saetzeGueltig, bool mitCent) {
    return {grund, splitt, grundMitt, splittMitt, grundGrenz, splittGrenz, saetzeGueltig, mitCent};
}

const Ergebnis Ganz = Mit(1234567, 999.5, 24.5, Erweitert::Dezimal("0.4"), 2.5,
                          Erweitert::Dezimal("62.49999999999999999"), true, false);
const Ergebnis Cent = Mit(Erweitert::Dezimal("511.29188"), 0.125, Erweitert::Dezimal("12.3"),
                          Erweitert::Dezimal("45.6"), 0, 100, true, true);
const Ergebnis Undefiniert = Mit(0, 0, 55, 66, 77, 88, false, false);
const Ergebnis UndefiniertCent = Mit(0, 0, 55, 66, 77, 88, false, true);
const Ergebnis Negativ = Mit(-54, -1234.5, -3.5, 0, -Erweitert::Dezimal("0.4"),
                             Erweitert::Dezimal("1234.4"), true, true);

// In the order basic and splitting surcharge, church tax, total. 2^64 + 1
// hundredths has no Erweitert: only an exact path writes its last digit.
constexpr Int128 JenseitsLongDouble = (Int128{1} << 64) + 1;
const Zuschlaege Gewoehnlich{125116, 0, 277776, 189864, 3489292, 2299464};
const Zuschlaege Riesig{JenseitsLongDouble, 5, 10, 99, 100, 123456789};
const Zuschlaege Keine{};
const Zuschlaege NegativZ{-5, -100000, 0, 0, 0, 0};
// The special rates exact in millionths; Kindergeld with cents, allowances
// whole, the burden after Kindergeld below zero where the Kindergeld
// exceeds it; spouse 2's tax whole, an advantage below zero, spouse 2's
// surcharges and burden and the advantage in it with cents; the
// assessment's amounts (taxable income, tariff's tax, tax at the special
// rate, Kindergeld added) whole or with cents as the taxes; the fifth rule's
// relief whole (below zero where the rule costs), its rows with cents, the
// remaining income negative in the basic table.
constexpr Haushaltswerte Kinder(Int128 grundSondersatz, Int128 splittSondersatz) {
    return {grundSondersatz, splittSondersatz, 155400,  310800,   487800,  975600,  1,      2,
            3333892,         -15540,           2,       421700,   -100,    0,       14679,  436379,
            42511,           9512200,          9024400, 2881500,  1775200, 3074900, 0,      155400,
            310800,          664000,           -4600,   -4285000, 4715050, 0,       510200, 240200,
            643000,          1201000,          664000};
}
const Haushaltswerte FamilieKlausel = Kinder(240250, 68648);
const Haushaltswerte Familie = Kinder(0, 0);
const Haushaltswerte FamilieRaender = Kinder(5, 999999);
const Haushaltswerte Raender{5, 999999};
const Haushaltswerte OhneKinder{};

const Fall faelle[] = {
    {"GanzeBetraege",
     Ganz,
     Gewoehnlich,
     FamilieKlausel,
     &De,
     Textform::Anzeige,
     {"1.234.567", "1.000",    "25%",       "0%",         "3%",        "63%",       "24,0250 %",
      "6,8648 %",  "1.554,00", "3.108,00",  "4.878",      "9.756",     "1 von 2",   "2 von 2",
      "1.251,16",  "0,00",     "2.777,76",  "1.898,64",   "34.892,92", "22.994,64", "33.338,92",
      "-155,40",   "4.217",    "-1",        "6.640",      "-46",       "95.122",    "90.244",
      "28.815",    "17.752",   "30.749",    "0",          "1.554",     "3.108",     "0,00",
      "146,79",    "4.363,79", "425,11",    "-42.850,00", "47.150,50", "0,00",      "5.102,00",
      "2.402,00",  "6.430,00", "12.010,00", "6.640,00"}},
    {"BetraegeMitCent",
     Cent,
     Riesig,
     OhneKinder,
     &De,
     Textform::Anzeige,
     {"511,29", "0,13",     "12%",      "46%",     "0%",
      "100%",   "0,0000 %", "0,0000 %", "0,00",    "0,00",
      "0",      "0",        "0 von 0",  "0 von 0", "184.467.440.737.095.516,17",
      "0,05",   "0,10",     "0,99",     "1,00",    "1.234.567,89",
      "0,00",   "0,00",     "0",        "0",       "0",
      "0",      "0,00",     "0,00",     "0,00",    "0,00",
      "0,00",   "0,00",     "0,00",     "0,00",    "0,00",
      "0,00",   "0,00",     "0,00",     "0,00",    "0,00",
      "0,00",   "0,00",     "0,00",     "0,00",    "0,00",
      "0,00"}},
    // undefined rates read "0%" whatever the fields hold
    {"SaetzeUndefiniert",
     Undefiniert,
     Keine,
     OhneKinder,
     &De,
     Textform::Anzeige,
     {"0",    "0",    "0%",      "0%",      "0%",   "0%",   "0,0000 %", "0,0000 %", "0,00", "0,00",
      "0",    "0",    "0 von 0", "0 von 0", "0,00", "0,00", "0,00",     "0,00",     "0,00", "0,00",
      "0,00", "0,00", "0",       "0",       "0",    "0",    "0",        "0",        "0",    "0",
      "0",    "0",    "0",       "0",       "0,00", "0,00", "0,00",     "0,00",     "0,00", "0,00",
      "0,00", "0,00", "0,00",    "0,00",    "0,00", "0,00"}},
    {"SaetzeUndefiniertMitCent",
     UndefiniertCent,
     Keine,
     Familie,
     &De,
     Textform::Anzeige,
     {"0,00",      "0,00",      "0%",        "0%",         "0%",        "0%",        "0,0000 %",
      "0,0000 %",  "1.554,00",  "3.108,00",  "4.878",      "9.756",     "1 von 2",   "2 von 2",
      "0,00",      "0,00",      "0,00",      "0,00",       "0,00",      "0,00",      "33.338,92",
      "-155,40",   "4.217",     "-1",        "6.640",      "-46",       "95.122,00", "90.244,00",
      "28.815,00", "17.752,00", "30.749,00", "0,00",       "1.554,00",  "3.108,00",  "0,00",
      "146,79",    "4.363,79",  "425,11",    "-42.850,00", "47.150,50", "0,00",      "5.102,00",
      "2.402,00",  "6.430,00",  "12.010,00", "6.640,00"}},
    {"EnglischeTrenner",
     Negativ,
     NegativZ,
     FamilieRaender,
     &En,
     Textform::Anzeige,
     {"-54.00",    "-1,234.50", "-4%",       "0%",         "0%",        "1234%",     "0.0005 %",
      "99.9999 %", "1,554.00",  "3,108.00",  "4,878",      "9,756",     "1 von 2",   "2 von 2",
      "-0.05",     "-1,000.00", "0.00",      "0.00",       "0.00",      "0.00",      "33,338.92",
      "-155.40",   "4,217",     "-1",        "6,640",      "-46",       "95,122.00", "90,244.00",
      "28,815.00", "17,752.00", "30,749.00", "0.00",       "1,554.00",  "3,108.00",  "0.00",
      "146.79",    "4,363.79",  "425.11",    "-42,850.00", "47,150.50", "0.00",      "5,102.00",
      "2,402.00",  "6,430.00",  "12,010.00", "6,640.00"}},
    // CSV and JSON: no grouping, a decimal point, no "%", 0 for an undefined rate
    {"ZahlGanz",
     Ganz,
     Gewoehnlich,
     FamilieKlausel,
     &Maschine,
     Textform::Zahl,
     {"1234567", "1000",    "25",       "0",        "3",        "63",      "24.0250",   "6.8648",
      "1554.00", "3108.00", "4878",     "9756",     "1",        "2",       "1251.16",   "0.00",
      "2777.76", "1898.64", "34892.92", "22994.64", "33338.92", "-155.40", "4217",      "-1",
      "6640",    "-46",     "95122",    "90244",    "28815",    "17752",   "30749",     "0",
      "1554",    "3108",    "0.00",     "146.79",   "4363.79",  "425.11",  "-42850.00", "47150.50",
      "0.00",    "5102.00", "2402.00",  "6430.00",  "12010.00", "6640.00"}},
    {"ZahlMitCent",
     Cent,
     Riesig,
     OhneKinder,
     &Maschine,
     Textform::Zahl,
     {"511.29", "0.13",   "12",     "46",   "0",
      "100",    "0.0000", "0.0000", "0.00", "0.00",
      "0",      "0",      "0",      "0",    "184467440737095516.17",
      "0.05",   "0.10",   "0.99",   "1.00", "1234567.89",
      "0.00",   "0.00",   "0",      "0",    "0",
      "0",      "0.00",   "0.00",   "0.00", "0.00",
      "0.00",   "0.00",   "0.00",   "0.00", "0.00",
      "0.00",   "0.00",   "0.00",   "0.00", "0.00",
      "0.00",   "0.00",   "0.00",   "0.00", "0.00",
      "0.00"}},
    {"ZahlUndefiniert",
     UndefiniertCent,
     Keine,
     Familie,
     &Maschine,
     Textform::Zahl,
     {"0.00",    "0.00",    "0",        "0",        "0",        "0",        "0.0000",    "0.0000",
      "1554.00", "3108.00", "4878",     "9756",     "1",        "2",        "0.00",      "0.00",
      "0.00",    "0.00",    "0.00",     "0.00",     "33338.92", "-155.40",  "4217",      "-1",
      "6640",    "-46",     "95122.00", "90244.00", "28815.00", "17752.00", "30749.00",  "0.00",
      "1554.00", "3108.00", "0.00",     "146.79",   "4363.79",  "425.11",   "-42850.00", "47150.50",
      "0.00",    "5102.00", "2402.00",  "6430.00",  "12010.00", "6640.00"}},
    {"ZahlNegativ",
     Negativ,
     NegativZ,
     Raender,
     &Maschine,
     Textform::Zahl,
     {"-54.00", "-1234.50", "-4",   "0",    "0",    "1234", "0.0005", "99.9999",
      "0.00",   "0.00",     "0",    "0",    "0",    "0",    "-0.05",  "-1000.00",
      "0.00",   "0.00",     "0.00", "0.00", "0.00", "0.00", "0",      "0",
      "0",      "0",        "0.00", "0.00", "0.00", "0.00", "0.00",   "0.00",
      "0.00",   "0.00",     "0.00", "0.00", "0.00", "0.00", "0.00",   "0.00",
      "0.00",   "0.00",     "0.00", "0.00", "0.00", "0.00"}},
};

class ErgebnisTexte : public testing::TestWithParam<Fall> {};

// Each entry through the one entry point, and appended to a text that holds
// something already.
TEST_P(ErgebnisTexte, JeEintrag) {
    const Fall& f = GetParam();
    for (std::size_t i = 0; i < Ergebnisliste.size(); ++i) {
        SCOPED_TRACE(Ergebnisliste[i].schluessel);
        ASSERT_NE(f.texte[i], nullptr) << "no text expected for this entry";
        const ErgebnisQuelle quelle{f.ergebnis, f.zuschlaege, f.haushalt};
        EXPECT_EQ(ErgebnisText(Ergebnisliste[i], quelle, *f.trenn, f.form), f.texte[i]);
        std::string angehaengt = "x,";
        ErgebnisTextAnhaengen(angehaengt, Ergebnisliste[i], quelle, *f.trenn, f.form);
        EXPECT_EQ(angehaengt, std::string("x,") + f.texte[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Ergebnisse, ErgebnisTexte, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// An amount of the Ergebnis that always carries cents: with cents also where
// the taxes are whole, in both forms; its value read from the entry's own
// field.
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
    const Ergebnis e = Mit(99, Erweitert::Dezimal("1234.565"), 0, 0, 0, 0, false, f.mitCent);
    EXPECT_EQ(ErgebnisText(Eintrag, {e, Zuschlaege{}, Haushaltswerte{}}, *f.trenn, f.form), f.text);
}

INSTANTIATE_TEST_SUITE_P(Arten, CentBetrag, testing::ValuesIn(centFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The keys are the command line's column names: their order and spelling
// are what scripts read, and each is found by its key. The assessment's own
// entries follow them, and the command line writes none of them.
TEST(Ergebnisliste, SchluesselDerSpalten) {
    const std::array<std::string_view, 26> spalten{"basic_tax",
                                                   "splitting_tax",
                                                   "basic_average_rate",
                                                   "splitting_average_rate",
                                                   "basic_marginal_rate",
                                                   "splitting_marginal_rate",
                                                   "basic_special_rate",
                                                   "splitting_special_rate",
                                                   "basic_child_benefit",
                                                   "splitting_child_benefit",
                                                   "basic_allowances",
                                                   "splitting_allowances",
                                                   "basic_children_with_allowances",
                                                   "splitting_children_with_allowances",
                                                   "basic_soli",
                                                   "splitting_soli",
                                                   "basic_church_tax",
                                                   "splitting_church_tax",
                                                   "basic_total",
                                                   "splitting_total",
                                                   "basic_burden_after_child_benefit",
                                                   "splitting_burden_after_child_benefit",
                                                   "partner_basic_tax",
                                                   "splitting_advantage",
                                                   "basic_fifth_rule_relief",
                                                   "splitting_fifth_rule_relief"};
    const std::array<std::string_view, 20> nurBescheid{"basic_taxable_income",
                                                       "splitting_taxable_income",
                                                       "basic_tariff_tax",
                                                       "splitting_tariff_tax",
                                                       "basic_special_rate_tax",
                                                       "splitting_special_rate_tax",
                                                       "basic_child_benefit_added",
                                                       "splitting_child_benefit_added",
                                                       "partner_soli",
                                                       "partner_church_tax",
                                                       "partner_total",
                                                       "splitting_advantage_total",
                                                       "basic_remaining_income",
                                                       "splitting_remaining_income",
                                                       "basic_tax_on_remaining",
                                                       "splitting_tax_on_remaining",
                                                       "basic_tax_with_fifth",
                                                       "splitting_tax_with_fifth",
                                                       "basic_five_fold_difference",
                                                       "splitting_five_fold_difference"};
    ASSERT_EQ(Ergebnisliste.size(), spalten.size() + nurBescheid.size());
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        EXPECT_EQ(Ergebnisliste[i].schluessel, spalten[i]);
        EXPECT_EQ(ErgebnisPosition(spalten[i]), i);
        EXPECT_FALSE(Ergebnisliste[i].nurBescheid) << spalten[i];
    }
    for (std::size_t i = 0; i < nurBescheid.size(); ++i) {
        EXPECT_EQ(ErgebnisPosition(nurBescheid[i]), spalten.size() + i);
        EXPECT_TRUE(Ergebnisliste[spalten.size() + i].nurBescheid) << nurBescheid[i];
    }
    EXPECT_EQ(ErgebnisPosition("basic"), Ergebnisliste.size());
}

// The readable block leaves out the church tax where none was chosen: it
// knows the church-tax entries, and no other.
TEST(Ergebnisliste, KirchensteuerEintraege) {
    for (const ErgebnisEintrag& eintrag : Ergebnisliste)
        EXPECT_EQ(IstKirchensteuer(eintrag), eintrag.schluessel.ends_with("church_tax"))
            << eintrag.schluessel;
}

// Each table is headed by its tax, its first amount in the list; its rates
// and its further amounts are not, and neither is the other table's.
TEST(Ergebnisliste, TabellenkopfIstDieSteuer) {
    for (std::size_t i = 0; i < Ergebnisliste.size(); ++i)
        EXPECT_EQ(IstTabellenkopf(i), Ergebnisliste[i].schluessel == "basic_tax" ||
                                          Ergebnisliste[i].schluessel == "splitting_tax")
            << Ergebnisliste[i].schluessel;
}

}  // namespace
}  // namespace rvest::calc
