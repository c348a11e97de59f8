// SPDX-License-Identifier: MIT
// The one door to a calculation: what comes out for known inputs, written
// out as the program has always shown it.
#include "selection/rechnung.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/fuenftel.h"
#include "selection/jahre.h"

namespace rvest::selection {
namespace {

using calc::Kirchensteuer;

const calc::Trennzeichen De{".", ","};

int Index(int kalenderjahr) {
    return JahrNachKalenderjahr(kalenderjahr)->index;
}

struct Fall {
    const char* name;
    int kalenderjahr;
    bool euro;
    double eingabe;
    Kirchensteuer kirche;
    // in the order of the result list: the two taxes, the average and the
    // marginal rates, the special rates (0 without the progression clause),
    // the Kindergeld, the allowances and for how many children they apply
    // (nothing without children), the surcharges, the church taxes, the
    // totals and the totals less the Kindergeld (the totals without children),
    // what a partner's income gives (nothing without one), the fifth rule's
    // relief (nothing without it); then the assessment's: the taxable income
    // (the income, in whole units of the tariff's currency), the tariff's
    // taxes (the taxes themselves), the taxes at the special rates and the
    // Kindergeld added (nothing), and the fifth rule's rows (nothing)
    std::vector<std::string> texte;
    std::array<std::string, 2> steuerMitCent;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// clang-format off
const Fall faelle[] = {
    {"DmJahrDmEingabeKirche8", 1998, false, 100000, Kirchensteuer::Acht,
     {"30.742", "22.080", "31%", "22%", "48%", "33%", "0,0000 %", "0,0000 %",
      "0,00", "0,00", "0", "0", "0 von 0", "0 von 0",
      "1.690,81", "1.214,40", "2.459,36", "1.766,40", "34.892,17", "25.060,80", "34.892,17", "25.060,80",
      "0", "0", "0", "0", "100.000", "100.000", "30.742", "22.080", "0", "0", "0", "0", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"},
     {"30.742,00", "22.080,00"}},
    // the DM tariff's results brought to euro with cents; the rates are the DM ones
    {"DmJahrEuroEingabeKirche8", 1998, true, 50000, Kirchensteuer::Acht,
     {"15.190,99", "10.928,35", "30%", "22%", "48%", "33%", "0,0000 %", "0,0000 %",
      "0,00", "0,00", "0", "0", "0 von 0", "0 von 0",
      "835,50", "601,06", "1.215,28", "874,27", "17.241,77", "12.403,68", "17.241,77", "12.403,68",
      // 50,000 euro are 97,791 whole DM, 49,999.74 euro again
      "0", "0", "0", "0", "49.999,74", "49.999,74", "15.190,99", "10.928,35", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"},
     {"15.190,99", "10.928,35"}},
    // 10007.99 is taken to 9972, half of it to 4968; DM entry means nothing here
    {"Jahr2002StufeVon36", 2002, false, 10007.99, Kirchensteuer::Keine,
     {"611", "0", "6%", "0%", "24%", "0%", "0,0000 %", "0,0000 %",
      "0,00", "0,00", "0", "0", "0 von 0", "0 von 0",
      "0,00", "0,00", "0,00", "0,00", "611,00", "0,00", "611,00", "0,00",
      // the taxable income is the whole income; the step is the tariff's
      "0", "0", "0", "0", "10.007", "10.007", "611", "0", "0", "0", "0", "0", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"},
     {"611,00", "0,00"}},
    // 2024 as amended: T(100,000) = 31,363, 2 T(50,000) = 21,744; the
    // surcharge 11.9 % of 31,363 - 18,130, below 5.5 %; the splitting
    // table's tax below twice the limit
    {"EuroJahrKirche9", 2024, true, 100000, Kirchensteuer::Neun,
     {"31.363", "21.744", "31%", "22%", "42%", "37%", "0,0000 %", "0,0000 %",
      "0,00", "0,00", "0", "0", "0 von 0", "0 von 0",
      "1.574,72", "0,00", "2.822,67", "1.956,96", "35.760,39", "23.700,96", "35.760,39", "23.700,96",
      "0", "0", "0", "0", "100.000", "100.000", "31.363", "21.744", "0", "0", "0", "0", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"},
     {"31.363,00", "21.744,00"}},
    {"Negativ", 1995, false, -100, Kirchensteuer::Keine,
     {"0", "0", "0%", "0%", "0%", "0%", "0,0000 %", "0,0000 %",
      "0,00", "0,00", "0", "0", "0 von 0", "0 von 0",
      "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
      "0", "0", "0", "0", "-100", "-100", "0", "0", "0", "0", "0", "0", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"},
     {"0,00", "0,00"}},
    // a DM year under euro entry writes even nothing with cents
    {"NullMitEuroEingabeImDmJahr", 1995, true, 0, Kirchensteuer::Neun,
     {"0,00", "0,00", "0%", "0%", "0%", "0%", "0,0000 %", "0,0000 %",
      "0,00", "0,00", "0", "0", "0 von 0", "0 von 0",
      "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
      "0", "0", "0", "0", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"},
     {"0,00", "0,00"}},
};
// clang-format on

class Tuer : public testing::TestWithParam<Fall> {};

TEST_P(Tuer, TexteUndSteuernMitCent) {
    const Fall& f = GetParam();
    const Eingaben eingaben{.jahrIndex = Index(f.kalenderjahr),
                            .euroEingabe = f.euro,
                            .eingabe = f.eingabe,
                            .kirchensteuer = f.kirche};
    const Rechnung r = Rechne(eingaben, {.trenn = De});
    ASSERT_TRUE(r.werte.has_value());
    EXPECT_EQ(r.texte, f.texte);
    EXPECT_EQ(r.steuerMitCent, f.steuerMitCent);

    // the numbers alone give the same texts on demand
    const std::optional<Werte> werte = RechneWerte(eingaben);
    ASSERT_TRUE(werte.has_value());
    std::vector<std::string> texte;
    for (const calc::ErgebnisEintrag& eintrag : calc::Ergebnisliste)
        texte.push_back(calc::ErgebnisText(eintrag, werte->quelle(), De));
    EXPECT_EQ(texte, f.texte);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Tuer, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The hints state the rule of the row, its limit in the tariff's currency
// with the euro mark chosen, whatever the entry.
struct HinweisFall {
    const char* name;
    int kalenderjahr;
    double eingabe;
    bool eur;
    bool ergebnis;
    std::array<std::string, 2> soli;
};

void PrintTo(const HinweisFall& f, std::ostream* os) {
    *os << f.name;
}

const HinweisFall hinweisFaelle[] = {
    {"EuroZeichen",
     2024,
     50000,
     false,
     true,
     {"5,5 % der Einkommensteuer,\nFreigrenze 18.130 €,\nMilderungszone: höchstens\n"
      "11,9 % des Betrags darüber",
      "5,5 % der Einkommensteuer,\nFreigrenze 36.260 €\n(doppelt, für beide Eheleute),\n"
      "Milderungszone: höchstens\n11,9 % des Betrags darüber"}},
    {"EurBuchstaben",
     2024,
     50000,
     true,
     true,
     {"5,5 % der Einkommensteuer,\nFreigrenze 18.130 EUR,\nMilderungszone: höchstens\n"
      "11,9 % des Betrags darüber",
      "5,5 % der Einkommensteuer,\nFreigrenze 36.260 EUR\n(doppelt, für beide Eheleute),\n"
      "Milderungszone: höchstens\n11,9 % des Betrags darüber"}},
    // a DM year's limit stays in DM under euro entry
    {"DmJahrUnterEuroEingabe",
     1998,
     50000,
     true,
     true,
     {"5,5 % der Einkommensteuer,\nFreigrenze 1.836 DM,\nMilderungszone: höchstens\n"
      "20 % des Betrags darüber",
      "5,5 % der Einkommensteuer,\nFreigrenze 3.672 DM\n(doppelt, für beide Eheleute),\n"
      "Milderungszone: höchstens\n20 % des Betrags darüber"}},
    // beyond the supported range there are no results, but the rules stand
    {"OhneErgebnis",
     2024,
     1e19,
     false,
     false,
     {"5,5 % der Einkommensteuer,\nFreigrenze 18.130 €,\nMilderungszone: höchstens\n"
      "11,9 % des Betrags darüber",
      "5,5 % der Einkommensteuer,\nFreigrenze 36.260 €\n(doppelt, für beide Eheleute),\n"
      "Milderungszone: höchstens\n11,9 % des Betrags darüber"}},
};

class TuerHinweis : public testing::TestWithParam<HinweisFall> {};

TEST_P(TuerHinweis, NenntDieRegelDerZeile) {
    const HinweisFall& f = GetParam();
    const Rechnung r = Rechne({.jahrIndex = Index(f.kalenderjahr),
                               .euroEingabe = true,
                               .eingabe = f.eingabe,
                               .kirchensteuer = Kirchensteuer::Acht},
                              {.trenn = De, .eurStattSymbol = f.eur});
    EXPECT_EQ(r.soliHinweis, f.soli);
    EXPECT_EQ(r.kirchensteuerHinweis,
              "8 % der Einkommensteuer,\nohne Kappung und\nohne Kinderfreibeträge");
    EXPECT_EQ(r.werte.has_value(), f.ergebnis);
}

INSTANTIATE_TEST_SUITE_P(Regeln, TuerHinweis, testing::ValuesIn(hinweisFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// No result, and no text, outside the year table and beyond the range.
TEST(TuerOhneErgebnis, KeineTexte) {
    const int zeilen = static_cast<int>(Steuerjahre().size());
    for (const Eingaben& e : {Eingaben{.jahrIndex = -1, .eingabe = 50000},
                              Eingaben{.jahrIndex = zeilen, .eingabe = 50000},
                              Eingaben{.jahrIndex = 0, .euroEingabe = true, .eingabe = 5e18},
                              Eingaben{.jahrIndex = zeilen - 1, .eingabe = 1e19}}) {
        const Rechnung r = Rechne(e, {.trenn = De});
        EXPECT_FALSE(r.werte.has_value()) << e.jahrIndex << " " << e.eingabe;
        EXPECT_FALSE(RechneWerte(e).has_value()) << e.jahrIndex << " " << e.eingabe;
        EXPECT_TRUE(r.texte.empty());
        EXPECT_EQ(r.steuerMitCent, (std::array<std::string, 2>{}));
        // the hints need a row of the table
        EXPECT_EQ(r.soliHinweis[0].empty(), !JahrNachIndex(e.jahrIndex));
    }
}

// ---------------------------------------------------------------------------
// Children through the door.

// The text of one result by its key, in the window's form or as the command
// line's bare number.
std::string Text(const Werte& werte, std::string_view schluessel,
                 calc::Textform form = calc::Textform::Anzeige) {
    const calc::Trennzeichen trenn =
        form == calc::Textform::Zahl ? calc::Trennzeichen{"", "."} : De;
    return calc::ErgebnisText(calc::Ergebnisliste[calc::ErgebnisPosition(schluessel)],
                              werte.quelle(), trenn, form);
}

// The incomes from which the allowances of the youngest of one, two and
// three children win for good (an income in DM typed as DM for 2000): just
// below only the older children's allowances come off, at and above all of
// them. The allowances per child and table are the law's: 2000 3,456 DM +
// 1,512 DM, 2009 1,932 + 1,080 euro, 2019 2,490 + 1,320, 2026 3,414 + 1,464,
// twice that for the splitting table.
struct SchwellenFall {
    const char* name;
    int kalenderjahr;
    bool euro;
    bool splitting;
    int kinder;
    std::int64_t schwelle;
    std::int64_t jeKind;
};

void PrintTo(const SchwellenFall& f, std::ostream* os) {
    *os << f.name;
}

// clang-format off
const SchwellenFall schwellenFaelle[] = {
    {"Dm2000Grund1", 2000, false, false, 1, 48492, 4968},
    {"Dm2000Grund2", 2000, false, false, 2, 53460, 4968},
    {"Dm2000Grund3", 2000, false, false, 3, 71928, 4968},
    {"Dm2000Splitting1", 2000, false, true, 1, 96984, 9936},
    {"Dm2000Splitting2", 2000, false, true, 2, 106920, 9936},
    {"Dm2000Splitting3", 2000, false, true, 3, 143856, 9936},
    {"Jahr2009Grund1", 2009, true, false, 1, 37359, 3012},
    {"Jahr2009Grund2", 2009, true, false, 2, 40371, 3012},
    {"Jahr2009Grund3", 2009, true, false, 3, 45989, 3012},
    {"Jahr2009Splitting1", 2009, true, true, 1, 74718, 6024},
    {"Jahr2009Splitting2", 2009, true, true, 2, 80742, 6024},
    {"Jahr2009Splitting3", 2009, true, true, 3, 91978, 6024},
    {"Jahr2019Grund1", 2019, true, false, 1, 33254, 3810},
    {"Jahr2019Grund2", 2019, true, false, 2, 37064, 3810},
    {"Jahr2019Grund3", 2019, true, false, 3, 43054, 3810},
    {"Jahr2019Splitting1", 2019, true, true, 1, 66508, 7620},
    {"Jahr2019Splitting2", 2019, true, true, 2, 74128, 7620},
    {"Jahr2019Splitting3", 2019, true, true, 3, 86108, 7620},
    {"Jahr2026Grund1", 2026, true, false, 1, 43068, 4878},
    {"Jahr2026Grund2", 2026, true, false, 2, 47946, 4878},
    {"Jahr2026Grund3", 2026, true, false, 3, 52824, 4878},
    {"Jahr2026Splitting1", 2026, true, true, 1, 86136, 9756},
    {"Jahr2026Splitting2", 2026, true, true, 2, 95892, 9756},
    {"Jahr2026Splitting3", 2026, true, true, 3, 105648, 9756},
};
// clang-format on

class KinderSchwelle : public testing::TestWithParam<SchwellenFall> {};

TEST_P(KinderSchwelle, KnappDarunterDaraufDarueber) {
    const SchwellenFall& f = GetParam();
    const std::string_view schluessel = f.splitting ? "splitting_allowances" : "basic_allowances";
    for (const std::int64_t abstand : {-1, 0, 1}) {
        const std::optional<Werte> werte =
            RechneWerte({.jahrIndex = Index(f.kalenderjahr),
                         .euroEingabe = f.euro,
                         .eingabe = static_cast<double>(f.schwelle + abstand),
                         .kinder = f.kinder});
        ASSERT_TRUE(werte.has_value());
        const int mitFreibetraegen = abstand < 0 ? f.kinder - 1 : f.kinder;
        EXPECT_EQ(Text(*werte, schluessel, calc::Textform::Zahl),
                  std::to_string(f.jeKind * mitFreibetraegen))
            << f.schwelle + abstand;
        EXPECT_EQ(Text(*werte,
                       f.splitting ? "splitting_children_with_allowances"
                                   : "basic_children_with_allowances",
                       calc::Textform::Zahl),
                  std::to_string(mitFreibetraegen))
            << f.schwelle + abstand;
    }
}

INSTANTIATE_TEST_SUITE_P(Jahre, KinderSchwelle, testing::ValuesIn(schwellenFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Worked by hand, with the tariff's tax of the incomes from the results
// without children.
struct KinderFall {
    const char* name;
    int kalenderjahr;
    bool euro;
    double eingabe;
    Kirchensteuer kirche;
    int kinder;
    std::int64_t progression;  // hundredths
    std::vector<std::pair<std::string_view, std::string>> texte;
};

void PrintTo(const KinderFall& f, std::ostream* os) {
    *os << f.name;
}

const KinderFall kinderFaelle[] = {
    // 1998, 40,000 DM, one child. Basic table: T(40,000) = 7,857 DM, less
    // 3,456 DM T(36,544) = 6,799 DM; the saving of 1,058 DM stays below half
    // the Kindergeld of 12 x 220 DM, so the tax stays 7,857 DM, but the
    // surcharges are levied on 6,799 DM: 5.5 % = 373.94 (the relief share,
    // 20 % of 6,799 - 1,836, is larger), 8 % = 543.92. Splitting table:
    // 4,078 DM against 2 T(16,544) = 2,214 DM less 6,912 DM; the saving of
    // 1,864 DM stays below 2,640 DM; 2,214 DM lie below the limit of
    // 3,672 DM, 8 % of them = 177.12.
    {"KindergeldGewinntBasisMitFreibetraegen",
     1998,
     false,
     40000,
     Kirchensteuer::Acht,
     1,
     0,
     {{"basic_tax", "7.857"},
      {"splitting_tax", "4.078"},
      {"basic_child_benefit", "1.320,00"},
      {"splitting_child_benefit", "2.640,00"},
      {"basic_allowances", "0"},
      {"splitting_allowances", "0"},
      {"basic_soli", "373,94"},
      {"basic_church_tax", "543,92"},
      {"basic_total", "8.774,86"},
      {"splitting_soli", "0,00"},
      {"splitting_church_tax", "177,12"},
      {"splitting_total", "4.255,12"},
      // the Kindergeld won for the child in both tables; the burden less it
      {"basic_children_with_allowances", "0 von 1"},
      {"splitting_children_with_allowances", "0 von 1"},
      {"basic_burden_after_child_benefit", "7.454,86"},
      {"splitting_burden_after_child_benefit", "1.615,12"},
      // the assessment's way: nothing off the income, nothing added back
      {"basic_taxable_income", "40.000"},
      {"splitting_taxable_income", "40.000"},
      {"basic_tariff_tax", "7.857"},
      {"splitting_tariff_tax", "4.078"},
      {"basic_child_benefit_added", "0"},
      {"splitting_child_benefit_added", "0"}}},
    // The same in euro: the DM amounts converted to the nearest cent, the
    // allowances to whole euro.
    {"KindergeldInEuro",
     1998,
     true,
     20452,
     Kirchensteuer::Keine,
     1,
     0,
     {{"basic_child_benefit", "674,91"},
      {"splitting_child_benefit", "1.349,81"},
      {"basic_allowances", "0"},
      // 40,000 DM = 20,451.68 euro, 7,857 DM = 4,017.22, 4,078 DM = 2,085.05
      {"basic_taxable_income", "20.451,68"},
      {"splitting_taxable_income", "20.451,68"},
      {"basic_tariff_tax", "4.017,22"},
      {"splitting_tariff_tax", "2.085,05"},
      {"basic_child_benefit_added", "0,00"}}},
    // 1996+97 at 50,000 DM, one child, church tax 8 %: 1996 and 1997 share
    // the tariff, T(50,000) = 11,063 DM and 2 T(25,000) = 6,972 DM, but not
    // the amounts. 1996: 261 DM a month, T(46,868) = 10,054 DM; the saving
    // of 1,009 DM stays below 1,200 DM (half of 12 x 200 DM), the surcharges
    // take 10,054 DM: 7.5 % = 754.05, 8 % = 804.32; splitting T = 5,228 DM
    // on 43,736 DM, 392.10 and 418.24, the saving 1,744 below 2,400 DM.
    {"Jahr1996",
     1996,
     false,
     50000,
     Kirchensteuer::Acht,
     1,
     0,
     {{"basic_tax", "11.063"},
      {"basic_child_benefit", "1.200,00"},
      {"basic_allowances", "0"},
      {"basic_soli", "754,05"},
      {"basic_church_tax", "804,32"},
      {"splitting_tax", "6.972"},
      {"splitting_child_benefit", "2.400,00"},
      {"splitting_soli", "392,10"},
      {"splitting_church_tax", "418,24"}}},
    // 1997: 288 DM a month, T(46,544) = 9,951 DM; the saving of 1,112 DM
    // stays below 1,320 DM (half of 12 x 220 DM): 746.32 (7.5 % cut to the
    // pfennig) and 796.08; splitting T = 5,048 DM on 43,088 DM, the saving
    // 1,924 below 2,640 DM: 378.60 and 403.84.
    {"Jahr1997",
     1997,
     false,
     50000,
     Kirchensteuer::Acht,
     1,
     0,
     {{"basic_tax", "11.063"},
      {"basic_child_benefit", "1.320,00"},
      {"basic_allowances", "0"},
      {"basic_soli", "746,32"},
      {"basic_church_tax", "796,08"},
      {"splitting_tax", "6.972"},
      {"splitting_child_benefit", "2.640,00"},
      {"splitting_soli", "378,60"},
      {"splitting_church_tax", "403,84"}}},
    // 2026, 100,000 euro and 20,000 euro under the progression clause, one
    // child, basic table. Without the allowances: T(120,000) = 39,264, the
    // rate 32.7200 %, the tax 32,720. With them: 95,122 euro, T(115,122) =
    // 37,215, the rate 32.3265 %, the tax 30,749. The saving of 1,971 beats
    // half the Kindergeld, 1,554: the tax is 30,749 + 1,554 = 32,303, 32 %
    // of the income, and the surcharge is levied on 30,749: the relief share
    // 11.9 % of 10,399 = 1,237.48 is below 5.5 %.
    {"MitProgression",
     2026,
     true,
     100000,
     Kirchensteuer::Keine,
     1,
     2000000,
     {{"basic_tax", "32.303"},
      {"basic_average_rate", "32%"},
      {"basic_child_benefit", "1.554,00"},
      {"basic_allowances", "4.878"},
      {"basic_soli", "1.237,48"},
      {"basic_total", "33.540,48"},
      {"basic_children_with_allowances", "1 von 1"},
      {"basic_burden_after_child_benefit", "31.986,48"},
      // the assessment's way: 95,122 euro taxable, the tariff's T(95,122) =
      // 0.42 x 95,122 - 11,135.63 = 28,815, at the special rate 30,749,
      // half the Kindergeld added back
      {"basic_taxable_income", "95.122"},
      {"basic_tariff_tax", "28.815"},
      {"basic_special_rate_tax", "30.749"},
      {"basic_child_benefit_added", "1.554"}}},
    // 2026, 100,000 euro, one child, no clause. Basic table: T(100,000) =
    // 30,864 against T(95,122) = 28,815; the saving of 2,049 beats 1,554, so
    // 28,815 + 1,554 = 30,369. Splitting table: 2 T(50,000) = 21,096 against
    // 2 T(45,122) = 17,752 on 90,244 euro; the saving of 3,344 beats 3,108,
    // so 17,752 + 3,108 = 20,860.
    {"FreibetraegeGewinnen",
     2026,
     true,
     100000,
     Kirchensteuer::Keine,
     1,
     0,
     {{"basic_tax", "30.369"},
      {"splitting_tax", "20.860"},
      {"basic_taxable_income", "95.122"},
      {"splitting_taxable_income", "90.244"},
      {"basic_tariff_tax", "28.815"},
      {"splitting_tariff_tax", "17.752"},
      {"basic_child_benefit_added", "1.554"},
      {"splitting_child_benefit_added", "3.108"},
      {"basic_special_rate_tax", "0"}}},
    // Without household inputs the assessment's way is the income and the
    // tariff's tax on it: 2026, T(100,000) = 30,864, 2 T(50,000) = 21,096.
    {"OhneHaushalt",
     2026,
     true,
     100000,
     Kirchensteuer::Keine,
     0,
     0,
     {{"basic_tax", "30.864"},
      {"splitting_tax", "21.096"},
      {"basic_taxable_income", "100.000"},
      {"splitting_taxable_income", "100.000"},
      {"basic_tariff_tax", "30.864"},
      {"splitting_tariff_tax", "21.096"},
      {"basic_child_benefit_added", "0"}}},
    // 1995: the allowance lies within the taxable income already and the
    // Kindergeld of 70 and 130 DM a month comes besides, so the allowances
    // count for both children.
    {"Nebeneinander1995",
     1995,
     false,
     40000,
     Kirchensteuer::Keine,
     2,
     0,
     {{"basic_child_benefit", "1.200,00"},
      {"splitting_child_benefit", "2.400,00"},
      {"basic_children_with_allowances", "2 von 2"},
      {"splitting_children_with_allowances", "2 von 2"}}},
};

class KinderTuer : public testing::TestWithParam<KinderFall> {};

TEST_P(KinderTuer, Texte) {
    const KinderFall& f = GetParam();
    const std::optional<Werte> werte = RechneWerte({.jahrIndex = Index(f.kalenderjahr),
                                                    .euroEingabe = f.euro,
                                                    .eingabe = f.eingabe,
                                                    .kirchensteuer = f.kirche,
                                                    .progression = f.progression,
                                                    .kinder = f.kinder,
                                                    .kalenderjahr = f.kalenderjahr});
    ASSERT_TRUE(werte.has_value());
    for (const auto& [schluessel, text] : f.texte)
        EXPECT_EQ(Text(*werte, schluessel), text) << schluessel;
}

INSTANTIATE_TEST_SUITE_P(Faelle, KinderTuer, testing::ValuesIn(kinderFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A row chosen whole, as the window and the page choose it, takes the
// amounts of its first year: 1996+97 those of 1996, not 1997's.
TEST(KinderTuer, ZeileGanzNimmtIhrErstesJahr) {
    const auto texte = [](int kalenderjahr) {
        return Rechne({.jahrIndex = Index(1997),
                       .euroEingabe = false,
                       .eingabe = 50000,
                       .kirchensteuer = Kirchensteuer::Acht,
                       .kinder = 2,
                       .kalenderjahr = kalenderjahr},
                      {.trenn = De})
            .texte;
    };
    EXPECT_EQ(texte(0), texte(1996));
    EXPECT_NE(texte(0), texte(1997));
}

// With children the church tax's hint names its base.
TEST(KinderTuer, KirchensteuerHinweisNenntDieFreibetraege) {
    const Rechnung r = Rechne({.jahrIndex = Index(2026),
                               .eingabe = 50000,
                               .kirchensteuer = Kirchensteuer::Neun,
                               .kinder = 2},
                              {.trenn = De});
    EXPECT_EQ(r.kirchensteuerHinweis,
              "9 % der Einkommensteuer\nnach Abzug aller\nKinderfreibeträge,\nohne Kappung");
}

// One child shows, even in 1995 (its Kindergeld); more than 15 give no result.
TEST(KinderTuer, EinKindZeigtSichUndHoechstens15) {
    for (const int jahr : {1995, 2000, 2026}) {
        const Eingaben ohne{
            .jahrIndex = Index(jahr), .eingabe = 123456, .kirchensteuer = Kirchensteuer::Neun};
        Eingaben eins = ohne;
        eins.kinder = 1;
        EXPECT_NE(Rechne(ohne, {.trenn = De}).texte, Rechne(eins, {.trenn = De}).texte) << jahr;
        Eingaben zuViele = ohne;
        zuViele.kinder = 16;
        EXPECT_FALSE(RechneWerte(zuViele).has_value());
    }
}

// The progression clause through the door: the special rate beside each
// table's tax, and the tax, the rates, the surcharges and the totals that
// follow it. The values are the published examples' and the law's.

struct ProgressionsFall {
    const char* name;
    int kalenderjahr;
    double eingabe;
    std::int64_t progression;  // hundredths
    Kirchensteuer kirche;
    std::vector<std::pair<std::string_view, std::string>> erwartet;  // key, text
};

void PrintTo(const ProgressionsFall& f, std::ostream* os) {
    *os << f.name;
}

// clang-format off
const ProgressionsFall progressionsFaelle[] = {
    // A couple with 100,000 and 20,000 of benefits: 28,830 on 120,000 is 24.0250 %.
    {"Zusammen100000Mit20000", 2025, 100000, 2000000, Kirchensteuer::Keine,
     {{"splitting_special_rate", "24,0250 %"}, {"splitting_tax", "24.025"},
      {"splitting_average_rate", "24%"}, {"splitting_total", "24.025,00"}}},
    // A single person with 40,000 and 15,000: 12,509 on 55,000 is 22.7436 %;
    // the church tax is 9 % of the tax with the clause.
    {"Einzeln40000Mit15000", 2025, 40000, 1500000, Kirchensteuer::Neun,
     {{"basic_special_rate", "22,7436 %"}, {"basic_tax", "9.097"},
      {"basic_church_tax", "818,73"}, {"basic_total", "9.915,73"}}},
    // Repaid benefits lower the rate: a joint 40,000 less 3,000 is taxed at
    // 2,540 / 37,000 = 6.86486... %, cut to 6.8648, and 2,745.92 brought down.
    {"ZurueckgezahltGemeinsam", 2025, 40000, -300000, Kirchensteuer::Keine,
     {{"splitting_special_rate", "6,8648 %"}, {"splitting_tax", "2.745"}}},
    // The surcharge is levied on the tax with the clause: 100,000 with 50,000
    // is taxed at 52,088 / 150,000 = 34.7253 %, 34,725, whose surcharge is
    // the relief zone's 11.9 % of 34,725 - 19,950 (not 1,325.42 of 31,088).
    {"ZuschlagAufDieSondersatzsteuer", 2025, 100000, 5000000, Kirchensteuer::Neun,
     {{"basic_special_rate", "34,7253 %"}, {"basic_tax", "34.725"},
      {"basic_soli", "1.758,22"}, {"basic_church_tax", "3.125,25"},
      {"basic_total", "39.608,47"}}},
    // S <= 0: the rate is 0, and so is the tax.
    {"SummeNichtPositiv", 2025, 30000, -4000050, Kirchensteuer::Neun,
     {{"basic_special_rate", "0,0000 %"}, {"splitting_special_rate", "0,0000 %"},
      {"basic_tax", "0"}, {"splitting_tax", "0"}, {"basic_total", "0,00"},
      {"basic_average_rate", "0%"}}},
    // No taxable income pays nothing, whatever the rate.
    {"OhneEinkommen", 2025, 0, 5000000, Kirchensteuer::Keine,
     {{"basic_tax", "0"}, {"splitting_tax", "0"}, {"basic_average_rate", "0%"}}},
};
// clang-format on

class TuerProgression : public testing::TestWithParam<ProgressionsFall> {};

TEST_P(TuerProgression, SondersatzUndWasIhmFolgt) {
    const ProgressionsFall& f = GetParam();
    const Rechnung r = Rechne({.jahrIndex = Index(f.kalenderjahr),
                               .eingabe = f.eingabe,
                               .kirchensteuer = f.kirche,
                               .progression = f.progression},
                              {.trenn = De});
    ASSERT_TRUE(r.werte.has_value());
    ASSERT_TRUE(r.werte->progression.has_value());
    for (const auto& [schluessel, text] : f.erwartet)
        EXPECT_EQ(r.texte.at(calc::ErgebnisPosition(schluessel)), text) << schluessel;
}

INSTANTIATE_TEST_SUITE_P(Faelle, TuerProgression, testing::ValuesIn(progressionsFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A progression income of 0 leaves everything as it was, and no clause.
TEST(TuerProgressionNull, WieOhneKlausel) {
    for (const Fall& f : faelle) {
        const std::optional<Werte> w = RechneWerte({.jahrIndex = Index(f.kalenderjahr),
                                                    .euroEingabe = f.euro,
                                                    .eingabe = f.eingabe,
                                                    .kirchensteuer = f.kirche,
                                                    .progression = 0});
        ASSERT_TRUE(w.has_value()) << f.name;
        EXPECT_FALSE(w->progression.has_value()) << f.name;
    }
}

// At +-2^63 DM the 54-DM steps still fit 64 bits, so the ordinary result
// stands, but the income itself has no whole 64-bit value for the clause to
// tax: nothing with it, in either direction of the progression income.
TEST(TuerProgressionAmRand, KeinErgebnisOhneGanzesEinkommen) {
    for (const double eingabe : {0x1p63, -0x1p63}) {
        Eingaben e{.jahrIndex = Index(1998), .euroEingabe = false, .eingabe = eingabe};
        EXPECT_TRUE(RechneWerte(e).has_value()) << eingabe;
        for (const std::int64_t p : {-100000, 100000}) {
            e.progression = p;
            EXPECT_FALSE(RechneWerte(e).has_value()) << eingabe << " " << p;
        }
    }
}

// The rules between the inputs: the first input at fault, the income never
// (its range is every calculation's own). 5e16 euro of progression income
// is 5e18 hundredths, which 2025 computes; 1998 under euro entry converts
// them to pfennig beyond 64 bits.
TEST(PruefeEingaben, ErsteFalscheEingabe) {
    const Eingaben gut{
        .jahrIndex = Index(2025), .eingabe = 45000, .progression = 1500000, .kinder = 2};
    EXPECT_EQ(PruefeEingaben(gut), Eingabefehler::Keiner);
    const std::vector<std::pair<Eingaben, Eingabefehler>> faelle{
        {{.jahrIndex = -1}, Eingabefehler::Jahr},
        {{.jahrIndex = static_cast<int>(Steuerjahre().size())}, Eingabefehler::Jahr},
        {{.jahrIndex = Index(2025), .kinder = 16}, Eingabefehler::Kinder},
        {{.jahrIndex = Index(2025), .kinder = -1}, Eingabefehler::Kinder},
        {{.jahrIndex = Index(2025), .kinder = 15}, Eingabefehler::Keiner},
        {{.jahrIndex = Index(2025), .eingabe = 1e30, .progression = 5'000'000'000'000'000'000},
         Eingabefehler::Keiner},
        {{.jahrIndex = Index(1998), .progression = 5'000'000'000'000'000'000},
         Eingabefehler::Progression},
        {{.jahrIndex = Index(1998), .euroEingabe = false, .progression = 5'000'000'000'000'000'000},
         Eingabefehler::Keiner},
        {{.jahrIndex = Index(1998), .progression = 5'000'000'000'000'000'000, .kinder = 16},
         Eingabefehler::Kinder},
        // the progression income is at fault, not the partner's beside it
        {{.jahrIndex = Index(1998),
          .progression = 5'000'000'000'000'000'000,
          .partnerEinkommen = 0},
         Eingabefehler::Progression},
        // every partner's income of 64 bits of hundredths computes, in a DM
        // year under euro entry, with children and the progression income too
        {{.jahrIndex = Index(1998),
          .progression = 4'000'000'000'000'000'000,
          .kinder = 15,
          .partnerEinkommen = std::numeric_limits<std::int64_t>::max()},
         Eingabefehler::Keiner},
        {{.jahrIndex = Index(2026), .partnerEinkommen = std::numeric_limits<std::int64_t>::min()},
         Eingabefehler::Keiner},
    };
    for (const auto& [eingaben, fehler] : faelle)
        EXPECT_EQ(PruefeEingaben(eingaben), fehler)
            << eingaben.jahrIndex << " " << eingaben.progression << " " << eingaben.kinder;
}

// In a DM year a euro entry takes the income to whole DM and the progression
// income to whole pfennig, exactly at 1.95583 and brought down: the same DM
// taxes and rates as the DM entry of those amounts, shown in euro with cents.
struct DmFall {
    const char* name;
    double euro;
    std::int64_t euroCent;
    double dm;             // the income in whole DM
    std::int64_t pfennig;  // the progression income, exactly converted, brought down
};

void PrintTo(const DmFall& f, std::ostream* os) {
    *os << f.name;
}

const DmFall dmFaelle[] = {
    {"Leistungen", 50000, 1000000, 97791, 1955830},
    // -0.51 euro is -0.9974733 DM: brought down to -1.00, not cut to 0
    {"ZurueckgezahltMitCent", 50000, -51, 97791, -100},
    {"CentDesProgressionseinkommens", 30000.99, 123456, 58676, 241458},
};

class TuerProgressionDm : public testing::TestWithParam<DmFall> {};

TEST_P(TuerProgressionDm, EuroEingabeWieDmEingabe) {
    const DmFall& f = GetParam();
    const std::optional<Werte> euro = RechneWerte({.jahrIndex = Index(1998),
                                                   .euroEingabe = true,
                                                   .eingabe = f.euro,
                                                   .progression = f.euroCent});
    const std::optional<Werte> dm = RechneWerte({.jahrIndex = Index(1998),
                                                 .euroEingabe = false,
                                                 .eingabe = f.dm,
                                                 .progression = f.pfennig});
    ASSERT_TRUE(euro && dm);
    ASSERT_TRUE(euro->progression && dm->progression);
    EXPECT_TRUE(euro->progression->angewandt);
    EXPECT_EQ(euro->progression->grund.satz, dm->progression->grund.satz);
    EXPECT_EQ(euro->progression->splitting.satz, dm->progression->splitting.satz);
    EXPECT_EQ(euro->ergebnis.GrundBetragTarif, dm->ergebnis.GrundBetragTarif);
    EXPECT_EQ(euro->ergebnis.SplittBetragTarif, dm->ergebnis.SplittBetragTarif);
    EXPECT_TRUE(euro->ergebnis.MitCent);
    // the shown tax is the DM tax in euro, to the cent
    const std::size_t steuer = calc::ErgebnisPosition("basic_tax");
    const std::string text = calc::ErgebnisText(calc::Ergebnisliste[steuer], euro->quelle(), De);
    EXPECT_EQ(text,
              calc::Zahlformat(
                  "###,##0.00",
                  calc::Erweitert(dm->ergebnis.GrundBetragTarif) / calc::AnzeigeTeilerEuro, De));
}

INSTANTIATE_TEST_SUITE_P(Faelle, TuerProgressionDm, testing::ValuesIn(dmFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the partner's income ------------------------------------------------

// Spouse 1 alone on x fills the basic table, spouse 2 alone on E2 its own
// basic tax, the couple jointly on x + E2 the splitting table (sections 26b
// and 32a (5) EStG: twice the basic tax of half the joint income); the
// advantage is what the two separate taxes cost more than the joint one.
// Each value worked out by hand from the tariff of section 32a (1) EStG of the
// year: 2026 T(x) = (173.10 z + 2,397) z + 1,034.87, z = (x - 17,799) / 10,000,
// up to 69,878 euro, 0.42 x - 11,135.63 above; 1998 in steps of 54 DM,
// (91.19 y + 2,590) y with y = (s - 12,312) / 10,000 up to 58,643 DM and
// (151.96 z + 3,434) z + 13,938 with z = (s - 58,590) / 10,000 above, each
// product cut to three decimals. The surcharge (5.5 %, 20,350 euro in 2026,
// 1,836 DM in 1998, doubled for the couple) and the church tax are levied on
// each assessment's own tax.
struct PartnerFall {
    const char* name;
    int kalenderjahr;
    bool euro;
    double eingabe;
    std::int64_t partner;  // hundredths of the entry currency
    int kinder;
    std::int64_t progression;  // hundredths
    Kirchensteuer kirche;
    std::vector<std::pair<std::string_view, std::string>> texte;
};

void PrintTo(const PartnerFall& f, std::ostream* os) {
    *os << f.name;
}

const PartnerFall partnerFaelle[] = {
    // One income alone gives the largest advantage: T(60,000) = 14,233
    // against 2 T(30,000) = 2 x 4,217 = 8,434. Church tax 9 %: 1,280.97
    // and 759.06; no surcharge below the limits. The couple's rates are over
    // 60,000 (8,434 is 14 %).
    {"EinEinkommen2026",
     2026,
     true,
     60000,
     0,
     0,
     0,
     Kirchensteuer::Neun,
     {{"basic_tax", "14.233"},
      {"splitting_tax", "8.434"},
      {"splitting_average_rate", "14%"},
      {"partner_basic_tax", "0"},
      {"splitting_advantage", "5.799"},
      {"partner_church_tax", "0,00"},
      {"partner_total", "0,00"},
      {"splitting_total", "9.193,06"},
      {"splitting_advantage_total", "6.320,91"}}},
    // Equal incomes give no advantage: T(45,000) = 8,835 each, 2 T(45,000)
    // jointly, over 90,000 (19.6 %); the church taxes 795.15 each.
    {"GleicheEinkommen2026",
     2026,
     true,
     45000,
     4500000,
     0,
     0,
     Kirchensteuer::Neun,
     {{"basic_tax", "8.835"},
      {"partner_basic_tax", "8.835"},
      {"splitting_tax", "17.670"},
      {"splitting_average_rate", "20%"},
      {"splitting_advantage", "0"},
      {"partner_church_tax", "795,15"},
      {"partner_total", "9.630,15"},
      {"splitting_advantage_total", "0,00"}}},
    // A loss of spouse 2 offsets spouse 1's income jointly: 2 T(30,000) =
    // 8,434 against T(80,000) = 22,464 and nothing for spouse 2 alone.
    {"VerlustDesPartners2026",
     2026,
     true,
     80000,
     -2000000,
     0,
     0,
     Kirchensteuer::Keine,
     {{"basic_tax", "22.464"},
      {"partner_basic_tax", "0"},
      {"splitting_tax", "8.434"},
      {"splitting_advantage", "14.030"}}},
    // The cents of both incomes make a whole euro jointly: 2 T(30,000) on
    // 60,000, not 59,999, while each alone loses its cents: T(30,000) =
    // 4,217 and T(29,999) = 4,216. So joint assessment costs a euro more.
    {"CentBeiderEinkommen2026",
     2026,
     true,
     30000.55,
     2999945,
     0,
     0,
     Kirchensteuer::Keine,
     {{"basic_tax", "4.217"},
      {"partner_basic_tax", "4.216"},
      {"splitting_tax", "8.434"},
      {"splitting_advantage", "-1"}}},
    // Two children, 2026: per parent and child 3,414 + 1,464 = 4,878 euro
    // and half of 12 x 259. Spouse 1 alone on 60,000: each child's allowances
    // save more than 1,554, so T(50,244) = 10,634 + 3,108 = 13,742. Spouse 2
    // alone on 30,000: T(30,000) - T(25,122) is below 1,554, so T(30,000) =
    // 4,217 stands. Jointly on 90,000: the first child's 9,756 save more
    // than 3,108, the second's not: 2 T(40,122) = 14,496 + 3,108 = 17,604.
    // Church tax on the tax less all allowances: 9 % of T(50,244) = 10,634,
    // of T(20,244) = 1,631 and of 2 T(35,244) = 11,486.
    {"KinderUndKirche2026",
     2026,
     true,
     60000,
     3000000,
     2,
     0,
     Kirchensteuer::Neun,
     {{"basic_tax", "13.742"},
      {"basic_church_tax", "957,06"},
      {"partner_basic_tax", "4.217"},
      {"partner_soli", "0,00"},
      {"partner_church_tax", "146,79"},
      {"partner_total", "4.363,79"},
      {"splitting_tax", "17.604"},
      {"splitting_child_benefit", "6.216,00"},
      {"splitting_allowances", "9.756"},
      {"splitting_children_with_allowances", "1 von 2"},
      {"splitting_church_tax", "1.033,74"},
      {"splitting_advantage", "355"},
      {"splitting_advantage_total", "425,11"}}},
    // The progression income is spouse 1's: its rate T(50,000) / 50,000 =
    // 21.0960 % on 40,000 gives 8,438, jointly 2 T(35,000) / 70,000 =
    // 16.2000 % on 60,000 gives 9,720; spouse 2 alone pays T(20,000) = 1,570.
    {"ProgressionDesEhegatten1",
     2026,
     true,
     40000,
     2000000,
     0,
     1000000,
     Kirchensteuer::Keine,
     {{"basic_tax", "8.438"},
      {"basic_special_rate", "21,0960 %"},
      {"partner_basic_tax", "1.570"},
      {"splitting_tax", "9.720"},
      {"splitting_special_rate", "16,2000 %"},
      {"splitting_advantage", "288"}}},
    // 1998, one income alone: T(100,000) = 30,742 against 2 T(50,000) =
    // 22,080; surcharge 1,690.81 and 1,214.40, church tax 8 %.
    {"EinEinkommen1998",
     1998,
     false,
     100000,
     0,
     0,
     0,
     Kirchensteuer::Acht,
     {{"partner_basic_tax", "0"},
      {"splitting_tax", "22.080"},
      {"splitting_advantage", "8.662"},
      {"splitting_advantage_total", "9.831,37"}}},
    // Equal incomes: both on the step 49,950, T = 11,040 each, 2 T jointly.
    {"GleicheEinkommen1998",
     1998,
     false,
     50000,
     5000000,
     0,
     0,
     Kirchensteuer::Acht,
     {{"basic_tax", "11.040"},
      {"partner_basic_tax", "11.040"},
      {"splitting_tax", "22.080"},
      {"splitting_advantage", "0"},
      {"splitting_advantage_total", "0,00"}}},
    // 1998, one child: 3,456 DM per parent, half of 12 x 220. Spouse 1 alone
    // on 80,000: T(80,000) - T(76,544) exceeds 1,320, so T(76,544) = 20,582 +
    // 1,320 = 21,902, surcharge 5.5 % of it. Spouse 2 alone on 20,000:
    // T(20,000) = 2,039 stands; church tax 9 % of T(16,544) = 1,107, no
    // surcharge. Jointly on 100,000: 2 T(50,000) - 2 T(46,544) = 22,080 -
    // 19,836 is below 2,640, so 22,080 stands; the surcharges on 19,836.
    {"KindUndKirche1998",
     1998,
     false,
     80000,
     2000000,
     1,
     0,
     Kirchensteuer::Neun,
     {{"basic_tax", "21.902"},
      {"basic_total", "24.886,39"},
      {"partner_basic_tax", "2.039"},
      {"partner_soli", "0,00"},
      {"partner_church_tax", "99,63"},
      {"partner_total", "2.138,63"},
      {"splitting_tax", "22.080"},
      {"splitting_soli", "1.090,98"},
      {"splitting_total", "24.956,22"},
      {"splitting_advantage", "1.861"},
      {"splitting_advantage_total", "2.068,80"}}},
    // Euro entry in 1998: 50,000, 25,000 and 75,000 euro are 97,791, 48,895
    // and 146,687 DM; T(48,895) = 10,687 DM are 5,464 euro, and the advantage
    // 29,711 + 10,687 - 38,660 = 1,738 DM is 889 euro, both whole.
    {"EuroEingabe1998",
     1998,
     true,
     50000,
     2500000,
     0,
     0,
     Kirchensteuer::Keine,
     {{"basic_tax", "15.190,99"},
      {"partner_basic_tax", "5.464"},
      {"splitting_tax", "19.766,54"},
      {"splitting_advantage", "889"}}},
};

class PartnerTuer : public testing::TestWithParam<PartnerFall> {};

TEST_P(PartnerTuer, DreiVeranlagungen) {
    const PartnerFall& f = GetParam();
    const Eingaben eingaben{.jahrIndex = Index(f.kalenderjahr),
                            .euroEingabe = f.euro,
                            .eingabe = f.eingabe,
                            .kirchensteuer = f.kirche,
                            .progression = f.progression,
                            .kinder = f.kinder,
                            .kalenderjahr = f.kalenderjahr,
                            .partnerEinkommen = f.partner};
    const std::optional<Werte> werte = RechneWerte(eingaben);
    ASSERT_TRUE(werte.has_value());
    for (const auto& [schluessel, text] : f.texte)
        EXPECT_EQ(Text(*werte, schluessel), text) << schluessel;

    // Spouse 1's basic table is what it is without the partner, whole.
    Eingaben allein = eingaben;
    allein.partnerEinkommen.reset();
    const std::optional<Werte> ohne = RechneWerte(allein);
    ASSERT_TRUE(ohne.has_value());
    for (const calc::ErgebnisEintrag& eintrag : calc::Ergebnisliste) {
        if (eintrag.tabelle != calc::Tabelle::Grund ||
            eintrag.bedingung == calc::Bedingung::Partner)
            continue;
        EXPECT_EQ(calc::ErgebnisText(eintrag, werte->quelle(), De),
                  calc::ErgebnisText(eintrag, ohne->quelle(), De))
            << eintrag.schluessel;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, PartnerTuer, testing::ValuesIn(partnerFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a partner the results of the partner are no one's: Gilt says so,
// and 0 given is a partner without income.
TEST(PartnerTuer, GiltNurMitPartner) {
    Eingaben e{.jahrIndex = Index(2026), .eingabe = 50000};
    EXPECT_FALSE(Gilt(calc::Bedingung::Partner, e));
    e.partnerEinkommen = 0;
    EXPECT_TRUE(Gilt(calc::Bedingung::Partner, e));
    EXPECT_FALSE(Gilt(calc::Bedingung::Kinder, e));
}

}  // namespace
}  // namespace rvest::selection

namespace rvest::selection {
namespace {

// ---------------------------------------------------------------------------
// The fifth rule through the door.

// The worked examples of the guidance (H 34.2 EStH 2025) through the door:
// the assessed tax and the notice's rows as printed, and the relief, the
// tax without the extraordinary income given less the tax with it.
struct FuenftelFall {
    const char* name;
    double einkommen;
    std::int64_t ausserordentlich;  // hundredths
    std::int64_t progression;       // hundredths
    bool splitting;
    const char* steuer;
    const char* verbleibend;
    const char* steuerVerbleibend;
    const char* steuerMitFuenftel;
    const char* fuenffach;
};

void PrintTo(const FuenftelFall& f, std::ostream* os) {
    *os << f.name;
}

// clang-format off
const FuenftelFall fuenftelFaelle[] = {
    {"Beispiel1", 72150, 2500000, 0, true, "11742", "47150.00", "5102.00", "6430.00", "6640.00"},
    {"Beispiel2", 182150, 22500000, 0, true, "12010", "-42850.00", "0.00", "2402.00", "12010.00"},
    {"Beispiel3", 96800, 3000000, 2000000, false, "31443", "66800.00", "19658.00", "22015.00", "11785.00"},
    {"Beispiel4", 15000, 3000000, 4000000, false, "2000", "-15000.00", "0.00", "400.00", "2000.00"},
};
// clang-format on

class TuerFuenftel : public testing::TestWithParam<FuenftelFall> {};

TEST_P(TuerFuenftel, SteuerUndZeilenDesBescheids) {
    const FuenftelFall& f = GetParam();
    const Eingaben eingaben{.jahrIndex = Index(2025),
                            .eingabe = f.einkommen,
                            .progression = f.progression,
                            .ausserordentlich = f.ausserordentlich};
    const std::optional<Werte> mit = RechneWerte(eingaben);
    Eingaben ohneRegel = eingaben;
    ohneRegel.ausserordentlich = 0;
    const std::optional<Werte> ohne = RechneWerte(ohneRegel);
    ASSERT_TRUE(mit && ohne);
    const std::string tabelle = f.splitting ? "splitting_" : "basic_";
    const auto zahl = [&](const Werte& w, const std::string& name) {
        return Text(w, tabelle + name, calc::Textform::Zahl);
    };
    EXPECT_EQ(zahl(*mit, "tax"), f.steuer);
    EXPECT_EQ(zahl(*mit, "remaining_income"), f.verbleibend);
    EXPECT_EQ(zahl(*mit, "tax_on_remaining"), f.steuerVerbleibend);
    EXPECT_EQ(zahl(*mit, "tax_with_fifth"), f.steuerMitFuenftel);
    EXPECT_EQ(zahl(*mit, "five_fold_difference"), f.fuenffach);
    EXPECT_EQ(zahl(*mit, "fifth_rule_relief"),
              std::to_string(std::stoll(zahl(*ohne, "tax")) - std::stoll(f.steuer)));
    // the surcharges are levied on the tax by the rule
    const calc::Int128 soli = f.splitting ? mit->zuschlaege.SplittSoli : mit->zuschlaege.GrundSoli;
    const calc::Int128 ohneSoli =
        f.splitting ? ohne->zuschlaege.SplittSoli : ohne->zuschlaege.GrundSoli;
    EXPECT_LE(soli, ohneSoli);
    EXPECT_TRUE(Gilt(calc::Bedingung::Ausserordentlich, eingaben));
    EXPECT_FALSE(Gilt(calc::Bedingung::Ausserordentlich, ohneRegel));
}

INSTANTIATE_TEST_SUITE_P(EStH2025, TuerFuenftel, testing::ValuesIn(fuenftelFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Children weigh their allowances on the tax by the rule: the income from
// which one child's allowances (4,878 in 2026) save more than half its
// Kindergeld (1,554) in the basic table moves away from the 43,068 it is
// without extraordinary income. The threshold is found on the rule's own
// tax; the door deducts the allowances from it on, the assessed tax is the
// rule's tax of the income less them plus the Kindergeld, and the
// surcharges' base the rule's tax of that income.
TEST(TuerFuenftelKinder, FreibetraegeAbDerSchwelleDerRegel) {
    constexpr std::int64_t A = 2000000, Freibetraege = 4878, HalbesKindergeld = 1554;
    const calc::Fuenftelsteuer regel(JahrNachKalenderjahr(2026)->zeile, A);
    std::int64_t schwelle = 20000;
    while (regel.grund(schwelle) - regel.grund(schwelle - Freibetraege) <= HalbesKindergeld)
        ++schwelle;
    EXPECT_NE(schwelle, 43068);
    for (const std::int64_t x : {schwelle - 1, schwelle}) {
        SCOPED_TRACE(x);
        const Eingaben eingaben{.jahrIndex = Index(2026),
                                .eingabe = static_cast<double>(x),
                                .kinder = 1,
                                .ausserordentlich = A};
        const std::optional<Werte> w = RechneWerte(eingaben);
        ASSERT_TRUE(w && w->kinder);
        const bool gewinnen = x == schwelle;
        EXPECT_EQ(Text(*w, "basic_allowances", calc::Textform::Zahl), gewinnen ? "4878" : "0");
        EXPECT_EQ(w->ergebnis.GrundBetragTarif,
                  gewinnen ? regel.grund(x - Freibetraege) + HalbesKindergeld : regel.grund(x));
        EXPECT_EQ(w->kinder->grund.zuschlagBasis, regel.grund(x - Freibetraege));
        // the notice's remaining income is that of the assessed tax
        EXPECT_EQ(Text(*w, "basic_remaining_income", calc::Textform::Zahl),
                  std::to_string(x - A / 100 - (gewinnen ? Freibetraege : 0)) + ".00");
        Eingaben ohneRegel = eingaben;
        ohneRegel.ausserordentlich = 0;
        EXPECT_EQ(Text(*w, "basic_fifth_rule_relief", calc::Textform::Zahl),
                  std::to_string(RechneWerte(ohneRegel)->ergebnis.GrundBetragTarif -
                                 w->ergebnis.GrundBetragTarif));
    }
}

// In a DM year a euro entry takes the income to whole DM and the
// extraordinary income to whole pfennig, exactly at 1.95583 and brought
// down: 60,000 euro are 117,349 DM, 30,000.01 euro 58,674.91 DM. The same
// DM taxes as the DM entry of those amounts, shown in euro.
TEST(TuerFuenftelDm, EuroEingabeWieDmEingabe) {
    const std::optional<Werte> euro =
        RechneWerte({.jahrIndex = Index(2000), .eingabe = 60000, .ausserordentlich = 3000001});
    const std::optional<Werte> dm = RechneWerte({.jahrIndex = Index(2000),
                                                 .euroEingabe = false,
                                                 .eingabe = 117349,
                                                 .ausserordentlich = 5867491});
    ASSERT_TRUE(euro && dm);
    EXPECT_TRUE(euro->ergebnis.MitCent);
    EXPECT_EQ(euro->ergebnis.GrundBetragTarif, dm->ergebnis.GrundBetragTarif);
    EXPECT_EQ(euro->ergebnis.SplittBetragTarif, dm->ergebnis.SplittBetragTarif);
    // the remaining income: 58,674.09 DM brought down to 58,674, in euro
    EXPECT_EQ(Text(*dm, "basic_remaining_income", calc::Textform::Zahl), "58674.00");
    EXPECT_EQ(Text(*euro, "basic_remaining_income", calc::Textform::Zahl), "29999.54");
    const Eingaben ohne{.jahrIndex = Index(2000), .euroEingabe = false, .eingabe = 117349};
    EXPECT_LT(dm->ergebnis.GrundBetragTarif, RechneWerte(ohne)->ergebnis.GrundBetragTarif);
}

// The rules of the extraordinary income: not negative, and only in the
// years of the rule; beyond the income it is allowed (the whole income is
// then extraordinary). A progression income at fault is named first.
TEST(PruefeEingaben, AusserordentlicheEinkuenfte) {
    const std::vector<std::pair<Eingaben, Eingabefehler>> faelle{
        {{.jahrIndex = Index(2025), .eingabe = 50000, .ausserordentlich = 1},
         Eingabefehler::Keiner},
        {{.jahrIndex = Index(2025), .eingabe = 500, .ausserordentlich = 100000000},
         Eingabefehler::Keiner},
        {{.jahrIndex = Index(2025), .ausserordentlich = -1}, Eingabefehler::Ausserordentlich},
        {{.jahrIndex = Index(1999), .ausserordentlich = 100}, Eingabefehler::Keiner},
        {{.jahrIndex = Index(1998), .ausserordentlich = 100}, Eingabefehler::FuenftelJahr},
        {{.jahrIndex = Index(1995), .ausserordentlich = 100}, Eingabefehler::FuenftelJahr},
        {{.jahrIndex = Index(1998), .ausserordentlich = 0}, Eingabefehler::Keiner},
        // beyond 64 bits once converted to pfennig, and a remaining income
        // beyond what hundredths of it hold
        {{.jahrIndex = Index(2000), .ausserordentlich = 5'000'000'000'000'000'000},
         Eingabefehler::Ausserordentlich},
        {{.jahrIndex = Index(2025), .ausserordentlich = 5'000'000'000'000'000'000},
         Eingabefehler::Keiner},
        {{.jahrIndex = Index(1998),
          .progression = 5'000'000'000'000'000'000,
          .ausserordentlich = -1},
         Eingabefehler::Progression},
    };
    for (const auto& [eingaben, fehler] : faelle) {
        EXPECT_EQ(PruefeEingaben(eingaben), fehler)
            << eingaben.jahrIndex << " " << eingaben.ausserordentlich;
        // the door gives nothing where the rules refuse the inputs
        if (fehler != Eingabefehler::Keiner) {
            EXPECT_FALSE(RechneWerte(eingaben));
        }
    }
}

// With the partner's income the extraordinary income is spouse 1's: spouse 1
// alone and the couple jointly are taxed by the rule, spouse 2 alone has
// none. Restated by hand from section 34 (1) EStG on the 2025 tariff
// (12,096 / 17,443 / 68,480 / 277,825 euro): spouse 1 on 72,150 with 25,000,
// V = 47,150: T(47,150) = 9,694, T(52,150) = 11,462, 9,694 + 5 x 1,768 =
// 18,534 against T(72,150) = 19,391; spouse 2 on 20,000: T(20,000) = 1,639;
// the couple on 92,150, V = 67,150: 2 T(33,575) = 10,682, 2 T(36,075) =
// 12,188, 10,682 + 5 x 1,506 = 18,212 against 2 T(46,075) = 18,652. The
// advantage 18,534 + 1,639 - 18,212 = 1,961.
TEST(TuerFuenftel, MitPartnerDesEhegatten1) {
    const Eingaben eingaben{.jahrIndex = Index(2025),
                            .eingabe = 72150,
                            .partnerEinkommen = 2000000,
                            .ausserordentlich = 2500000};
    const std::optional<Werte> werte = RechneWerte(eingaben);
    ASSERT_TRUE(werte);
    for (const auto& [schluessel, text] :
         std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"basic_tax", "18534"},
             {"basic_fifth_rule_relief", "857"},
             {"basic_remaining_income", "47150.00"},
             {"basic_five_fold_difference", "8840.00"},
             {"partner_basic_tax", "1639"},
             {"splitting_tax", "18212"},
             {"splitting_fifth_rule_relief", "440"},
             {"splitting_remaining_income", "67150.00"},
             {"splitting_tax_on_remaining", "10682.00"},
             {"splitting_tax_with_fifth", "12188.00"},
             {"splitting_five_fold_difference", "7530.00"},
             {"splitting_advantage", "1961"}})
        EXPECT_EQ(Text(*werte, schluessel, calc::Textform::Zahl), text) << schluessel;
}

}  // namespace
}  // namespace rvest::selection
