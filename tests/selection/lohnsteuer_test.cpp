// SPDX-License-Identifier: MIT
// The wage tax's door against the BMF's test tables, the law of the
// solidarity surcharge, and cases worked by hand from the law's steps.
#include "selection/lohnsteuer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "soligesetz.h"

namespace rvest::selection {
namespace {

using calc::Lohnzeitraum;

const calc::LohnParameter& Fassung(const char* name) {
    const calc::LohnParameter* p = LohnfassungNachName(name);
    if (!p) throw std::invalid_argument(name);
    return *p;
}

LohnWerte Werte(const LohnAuftrag& auftrag) {
    const auto w = Lohnsteuer(auftrag);
    if (const Lohnfehler* f = std::get_if<Lohnfehler>(&w))
        throw std::runtime_error("refused: " + std::to_string(static_cast<int>(*f)));
    return std::get<LohnWerte>(w);
}

// --- The test tables -------------------------------------------------------

// One row of a test table: the year's wage tax of the tax classes I to VI.
struct Pruefzeile {
    std::string fassung;
    bool besonders;  // the table of those insured in no branch
    std::int64_t lohn;
    std::int64_t steuer[6];
};

void PrintTo(const Pruefzeile& p, std::ostream* os) {
    *os << p.fassung << (p.besonders ? " besonders " : " allgemein ") << p.lohn;
}

std::vector<Pruefzeile> LesePruefdaten() {
    std::ifstream datei(RVEST_LOHNSTEUER_PRUEFDATEN);
    std::vector<Pruefzeile> zeilen;
    for (std::string zeile; std::getline(datei, zeile);) {
        if (zeile.empty() || zeile[0] == '#') continue;
        std::istringstream felder(zeile);
        Pruefzeile p{};
        std::string tabelle;
        felder >> p.fassung >> tabelle >> p.lohn;
        p.besonders = tabelle == "besonders";
        for (std::int64_t& steuer : p.steuer) steuer = -1, felder >> steuer;
        zeilen.push_back(p);
    }
    return zeilen;
}

// The inputs the tables state in their heads.
LohnAuftrag AuftragDerTabelle(const Pruefzeile& p, int stkl) {
    LohnAuftrag a;
    a.fassung = &Fassung(p.fassung.c_str());
    a.eingaben.lzz = Lohnzeitraum::Jahr;
    a.eingaben.re4 = p.lohn * 100;
    a.eingaben.stkl = stkl;
    a.kirchensteuersatz = 9;
    if (p.besonders) {
        a.eingaben.rvFrei = true;
        a.eingaben.avFrei = true;
        a.eingaben.pkv = 1;
        a.eingaben.pkpv = stkl == 3 ? 50000 : stkl == 6 ? 0 : 30000;
    } else {
        a.eingaben.pvz = stkl != 2;
    }
    return a;
}

class Pruefdaten : public testing::TestWithParam<Pruefzeile> {};

// The wage tax to the euro as the table prints it; the surcharge as its law
// states it on that tax (the limit doubled in class III), the church tax's
// base the tax itself, as no child allowance is given.
TEST_P(Pruefdaten, LohnsteuerSoliUndKirchensteuerbasis) {
    const Pruefzeile& p = GetParam();
    const test::SoliGesetz& g = test::SoliGesetzFuer(Fassung(p.fassung.c_str()).jahr);
    for (int stkl = 1; stkl <= 6; ++stkl) {
        SCOPED_TRACE("class " + std::to_string(stkl));
        const std::int64_t steuer = p.steuer[stkl - 1];
        ASSERT_GE(steuer, 0);
        const LohnWerte w = Werte(AuftragDerTabelle(p, stkl));
        EXPECT_EQ(w.ergebnis.lstJahr, steuer * 100);
        EXPECT_EQ(w.ergebnis.lstlzz, steuer * 100);
        EXPECT_EQ(w.ergebnis.solzJahr,
                  test::SoliNachGesetz(steuer, g.freigrenze * (stkl == 3 ? 2 : 1), g));
        EXPECT_EQ(w.ergebnis.bk, steuer * 100);
        EXPECT_EQ(w.kirchensteuer, steuer * 9);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabellen, Pruefdaten, testing::ValuesIn(LesePruefdaten()));

// --- Cases worked by hand --------------------------------------------------

struct Handfall {
    const char* name;
    const char* fassung;
    Lohnzeitraum lzz;
    std::int64_t re4;  // cents
    int stkl;
    int zkf = 0;
    int faktor = 1000;
    // expected, cents
    std::int64_t lstlzz;
    std::int64_t solzJahr;
    std::int64_t bkJahr;
    bool kinderlos = true;  // PVZ; class II has a child
};

void PrintTo(const Handfall& f, std::ostream* os) {
    *os << f.name;
}

// The statutory insured of the general table (the year's average add-on,
// the care surcharge of the childless), church tax at 9 %.
// clang-format off
const Handfall handfaelle[] = {
    // The year's tax of the 2026 table, 60000 euro in class I: 9389 euro.
    // Twelve months of 5000 euro: a twelfth of it, the cent cut off.
    {"Monat2026", "2026", Lohnzeitraum::Monat, 500000, 1, 0, 1000, 78241, 0, 938900},
    // 875 euro a week are 875 * 360 / 7 = 45000 a year: 5570 euro; a week
    // is 7/360 of it, 10830.55 cents.
    {"Woche2026", "2026", Lohnzeitraum::Woche, 87500, 1, 0, 1000, 10830, 0, 557000},
    // 250 euro a day are 90000 a year: 19438 euro; a day is 1/360 of it.
    {"Tag2026", "2026", Lohnzeitraum::Tag, 25000, 1, 0, 1000, 5399, 0, 1943800},
    // 100000 euro in class I: 23248 euro, over the limit of 20350: the
    // surcharge is the lesser of 5.5 % (1278.64) and 11.9 % of the excess
    // (344.862), cut to the cent.
    {"Soli2026", "2026", Lohnzeitraum::Jahr, 10000000, 1, 0, 1000, 2324800, 34486, 2324800},
    // One child allowance: the wage tax stays; the table's income of
    // 100000 - 1266 - 16868 (provision) = 81866 less 9756 is 72110, taxed
    // at 19150 euro, under the limit: no surcharge, and the church tax's
    // base is 19150.
    {"Kinderfreibetrag2026", "2026", Lohnzeitraum::Jahr, 10000000, 1, 10, 1000, 2324800, 0, 1915000},
    // Class IV with the factor 0.900: 6788 euro of the table times 0.9,
    // 6109.2, cut to the euro.
    {"Faktor2026", "2026", Lohnzeitraum::Jahr, 5000000, 4, 0, 900, 610900, 0, 610900},
    // 2025, 50000 euro, class I: the pension part 4650, health and care
    // 50000 * (7 % + 1.25 % + 1.8 % + 0.6 %) = 5325, the provision 9975
    // (over 4650 + 1900); the table's income 50000 - 1266 - 9975 = 38759,
    // the tariff of 2025: 6927 euro.
    {"Klasse1_2025", "2025", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 692700, 0, 692700},
    // Class III: the same income halved, 19379, taxed 1485, doubled.
    {"Klasse3_2025", "2025", Lohnzeitraum::Jahr, 5000000, 3, 0, 1000, 297000, 0, 297000},
    // Class V, 30000 euro: provision 5985, income 22749; twice the tax of
    // 28436.25 over that of 17061.75 (the cents kept), against the tax up to
    // 13785 and 42 % beyond it: 5693 euro.
    {"Klasse5_2025", "2025", Lohnzeitraum::Jahr, 3000000, 5, 0, 1000, 569300, 0, 569300},
    // Class VI, without the allowances: income 24015, 6225 euro.
    {"Klasse6_2025", "2025", Lohnzeitraum::Jahr, 3000000, 6, 0, 1000, 622500, 0, 622500},
    // 2024 from December, 50000 euro, class I: provision 9725 (health and
    // care 7 % + 0.85 % + 1.7 % + 0.6 %), income 39009; the amended tariff:
    // 7142 euro, the tariff before it: 7177.
    {"Klasse1_2024", "2024", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 714200, 0, 714200},
    {"Klasse1_2024BisNovember", "2024 bis November", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 717700, 0, 717700},
    {"Klasse5_2024", "2024", Lohnzeitraum::Jahr, 3000000, 5, 0, 1000, 585600, 0, 585600},
    {"Klasse5_2024BisNovember", "2024 bis November", Lohnzeitraum::Jahr, 3000000, 5, 0, 1000, 589900, 0, 589900},
    // A month of 5000 euro in 2024: 60000 a year, provision 11670, income
    // 47064; the year's tax 9833 euro amended, 9867 before. Up to November
    // a twelfth of 9867; in December the twelfth of 9833 less eleven times
    // the 34 euro withheld too much: (983300 - 11 * 3400) / 12.
    {"Monat2024BisNovember", "2024 bis November", Lohnzeitraum::Monat, 500000, 1, 0, 1000, 82225, 0, 986700},
    {"Dezember2024", "2024", Lohnzeitraum::Monat, 500000, 1, 0, 1000, 78825, 0, 983300},
    // 2023 from July, a yearly wage of 50000: the year's average care rate
    // 1.6125 % and surcharge 0.475 %, with health 7 % + 0.8 % on 50000:
    // 4943.75, with the pension part 9594; income 39140, 7544 euro.
    {"Jahr2023", "2023", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 754400, 0, 754400},
    // A month of 5000 euro: 60000 a year, health and care from July
    // (1.7 % + 0.6 %) on the ceiling of 59850: 6044.85, provision 11625,
    // income 47109, 10287 euro, a twelfth; up to June (1.525 % + 0.35 %)
    // 5790.48, provision 11371, income 47363, 10378 euro.
    {"Monat2023", "2023", Lohnzeitraum::Monat, 500000, 1, 0, 1000, 85725, 0, 1028700},
    {"Monat2023BisJuni", "2023 bis Juni", Lohnzeitraum::Monat, 500000, 1, 0, 1000, 86483, 0, 1037800},
    // 2022 (from June), 50000 euro: 88 % of the pension part counts,
    // 44000 * 9.3 % = 4092, health and care 50000 * (7 % + 0.65 % + 1.525 %
    // + 0.35 %) = 4762.50: provision 8855; the allowance for expenses 1200,
    // income 39909, 8146 euro. Class II (no care surcharge): 4008 euro off
    // as well, provision 8680, income 36076, 6862 euro. Class V at 30000:
    // provision 5313, income 23451, 6446 euro.
    {"Klasse1_2022", "2022", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 814600, 0, 814600},
    {"Klasse5_2022", "2022", Lohnzeitraum::Jahr, 3000000, 5, 0, 1000, 644600, 0, 644600},
    {"Klasse2_2022", "2022", Lohnzeitraum::Jahr, 5000000, 2, 0, 1000, 686200, 0, 686200, false},
    // 2021, 50000 euro: 84 % of the pension part, 42000 * 9.3 % = 3906,
    // health and care 50000 * (7.65 % + 1.525 % + 0.25 %) = 4712.50:
    // provision 8619; the allowance for expenses 1000, income 40345, 8453
    // euro. Class VI at 30000: provision 5172, income 24828, 6996 euro.
    // Class V at 300000: income 286836 beyond w3 = 219690, 45 % from there:
    // 118982 euro, the surcharge 5.5 % of it (6544.01).
    {"Klasse1_2021", "2021", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 845300, 0, 845300},
    {"Klasse6_2021", "2021", Lohnzeitraum::Jahr, 3000000, 6, 0, 1000, 699600, 0, 699600},
    {"Klasse5_2021", "2021", Lohnzeitraum::Jahr, 30000000, 5, 0, 1000, 11898200, 654401, 11898200},
    // 2020, 50000 euro: 80 % of the pension part, health and care 7.55 % +
    // 1.525 % + 0.25 %: provision 8383, income 40581, 8655 euro; the
    // surcharge's limit still 972 euro, its relief zone 20 %: 5.5 % of the
    // tax, 476.02. At 20000: provision 3388, income 15576, 1225 euro, the
    // relief zone's 20 % of 253 = 50.60. 2019 in class III at 50000: 76 %
    // of the pension part, health 7.45 %: provision 8147, income 40817,
    // halved 20408, 2522 doubled 5044, the surcharge 277.42.
    {"Klasse1_2020", "2020", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 865500, 47602, 865500},
    {"Milderung2020", "2020", Lohnzeitraum::Jahr, 2000000, 1, 0, 1000, 122500, 5060, 122500},
    {"Klasse3_2019", "2019", Lohnzeitraum::Jahr, 5000000, 3, 0, 1000, 504400, 27742, 504400},
    // 2018, 50000 euro: the whole add-on of 1.0 % on the employee, health
    // and care 7 % + 1 % + 1.275 % + 0.25 %, 72 % of the pension part:
    // provision 8111, income 40853, 8973 euro, surcharge 493.51. 2016: the
    // pension rate 9.35 % on 64 %, add-on 1.1 %, care 1.175 % + 0.25 %:
    // provision 7755, income 41209, 9263 euro, surcharge 509.46.
    {"Klasse1_2018", "2018", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 897300, 49351, 897300},
    {"Klasse1_2016", "2016", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 926300, 50946, 926300},
    // 2015 in class II without the care surcharge, 60000 euro: provision
    // 7859, income 51105 less the relief of 1908 euro by the December
    // version (12432 euro, surcharge 683.76) or 1308 and the tariff of 2014
    // before it (12697 euro, 698.33).
    {"Klasse2_2015", "2015", Lohnzeitraum::Jahr, 6000000, 2, 0, 1000, 1243200, 68376, 1243200, false},
    {"Klasse2_2015BisNovember", "2015 bis November", Lohnzeitraum::Jahr, 6000000, 2, 0, 1000, 1269700, 69833, 1269700, false},
    // Up to 2014 the health rate is 7.9 % with no add-on. 2014, 50000 euro:
    // 56 % of the pension part at 9.45 % (2646.00), health and care 7.9 % +
    // 1.025 % + 0.25 % (4587.50): provision 7106 (over the minimum of 2646
    // + 1900), income 41858, 9619 euro, surcharge 529.04. 2013: 52 %,
    // provision 6793, income 42171, 9778 euro (537.79). 2012: 48 % at
    // 9.8 %, care 0.975 %, the tariff of 2010: provision 6541, income 42423,
    // 9895 euro (544.22); class V at 30000: provision 4149, income 24815,
    // 7236 euro (397.98).
    {"Klasse1_2014", "2014", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 961900, 52904, 961900},
    {"Klasse1_2013", "2013", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 977800, 53779, 977800},
    {"Klasse1_2012", "2012", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 989500, 54422, 989500},
    {"Klasse5_2012", "2012", Lohnzeitraum::Jahr, 3000000, 5, 0, 1000, 723600, 39798, 723600},
    // 2011, 50000 euro: 44 % of the pension part at 9.95 % (2189.00),
    // health and care on the ceiling of 44550 (4065.18): provision 6255;
    // the allowance for expenses 1000, income 42709, 10002 euro (550.11).
    // A month of 3000 euro (36000 a year, provision 4862): in December the
    // allowance up to 1880, income 29222, 5381 euro, a twelfth; up to
    // November 920, income 30182, 5683 euro; the surcharges 5.5 % of them.
    // 2010: 40 % at 9.95 %, health
    // 7.6 % on 45000: provision 5962, allowance 920, income 43082, 10142
    // euro (557.81).
    {"Klasse1_2011", "2011", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 1000200, 55011, 1000200},
    {"Dezember2011", "2011", Lohnzeitraum::Monat, 300000, 1, 0, 1000, 44841, 29595, 538100},
    {"Monat2011BisNovember", "2011 bis November", Lohnzeitraum::Monat, 300000, 1, 0, 1000, 47358, 31256, 568300},
    {"Klasse1_2010", "2010", Lohnzeitraum::Jahr, 5000000, 1, 0, 1000, 1014200, 55781, 1014200},
};
// clang-format on

class Handfaelle : public testing::TestWithParam<Handfall> {};

TEST_P(Handfaelle, WieNachGerechnet) {
    const Handfall& f = GetParam();
    LohnAuftrag a;
    a.fassung = &Fassung(f.fassung);
    a.eingaben.lzz = f.lzz;
    a.eingaben.re4 = f.re4;
    a.eingaben.stkl = f.stkl;
    a.eingaben.zkf = f.zkf;
    a.eingaben.faktor = f.faktor;
    a.eingaben.pvz = f.kinderlos;
    a.kirchensteuersatz = 9;
    const LohnWerte w = Werte(a);
    EXPECT_EQ(w.ergebnis.lstlzz, f.lstlzz);
    EXPECT_EQ(w.ergebnis.solzJahr, f.solzJahr);
    EXPECT_EQ(w.ergebnis.bkJahr, f.bkJahr);
    EXPECT_EQ(w.kirchensteuerJahr, f.bkJahr * 9 / 100);
}

INSTANTIATE_TEST_SUITE_P(Lohnsteuer, Handfaelle, testing::ValuesIn(handfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// December's catch-up takes the month's tax to nothing but not below. A
// month of 1500 euro in class I (no care surcharge): 18000 a year, the
// provision 3574, the income 13160, taxed 210 euro amended and 240 before;
// eleven months of 30 euro too much exceed the 210. At 1600 euro: 19200,
// provision 3686, income 14248, 402 and 434: (40200 - 11 * 3200) / 12.
TEST(Dezember2024, NachholungNichtUnterNull) {
    LohnAuftrag a;
    a.fassung = &Fassung("2024");
    a.eingaben.lzz = Lohnzeitraum::Monat;
    a.eingaben.stkl = 1;
    a.eingaben.re4 = 150000;
    EXPECT_EQ(Werte(a).ergebnis.lstlzz, 0);
    a.eingaben.re4 = 160000;
    EXPECT_EQ(Werte(a).ergebnis.lstlzz, 416);
    a.fassung = &Fassung("2024 bis November");
    EXPECT_EQ(Werte(a).ergebnis.lstlzz, 3616);  // 43400 / 12
}

// December 2015 catches up as 2024's does, the surcharge too. A month of
// 5000 euro in class I: 60000 a year, provision 7982, income 50982; 13159
// euro by the December version, 13181 before (a twelfth: 1098.41). The
// month: (1315900 - 11 * 2200) / 12 = 1076.41 euro; the surcharge of the
// year 723.74 against 724.95: (72374 - 11 * 121) / 12 = 59.20.
TEST(Dezember2015, NachholungAuchBeimSoli) {
    LohnAuftrag a;
    a.fassung = &Fassung("2015");
    a.eingaben.lzz = Lohnzeitraum::Monat;
    a.eingaben.stkl = 1;
    a.eingaben.pvz = true;
    a.eingaben.re4 = 500000;
    const LohnWerte dezember = Werte(a);
    EXPECT_EQ(dezember.ergebnis.lstlzz, 107641);
    EXPECT_EQ(dezember.ergebnis.solzlzz, 5920);
    a.fassung = &Fassung("2015 bis November");
    const LohnWerte november = Werte(a);
    EXPECT_EQ(november.ergebnis.lstlzz, 109841);
    EXPECT_EQ(november.ergebnis.solzlzz, 6041);  // 72495 / 12
}

// --- The versions and the inputs' rules ------------------------------------

TEST(Lohnfassungen, NamenUndVorgabe) {
    EXPECT_EQ(NeuesteLohnfassung().name, "2026");
    EXPECT_EQ(LohnfassungNachName("2024")->name, "2024");
    EXPECT_EQ(LohnfassungNachName("  2024   BIS november ")->name, "2024 bis November");
    EXPECT_EQ(LohnfassungNachName("2023")->name, "2023");
    EXPECT_EQ(LohnfassungNachName("2009"), nullptr);
    EXPECT_EQ(LohnfassungNachName("2022 bis Mai"), nullptr);
    EXPECT_EQ(LohnfassungNachName("2024 bis"), nullptr);
    // The December version catches up on the earlier one, the other
    // versions on none.
    EXPECT_EQ(LohnfassungNachName("2024")->nachholungVon->name, "2024 bis November");
    EXPECT_EQ(LohnfassungNachName("2025")->nachholungVon, nullptr);
    // The average add-on rate stands in for a rate not given.
    LohnAuftrag a;
    a.eingaben.lzz = Lohnzeitraum::Jahr;
    a.eingaben.re4 = 5000000;
    LohnAuftrag mitRate = a;
    mitRate.kvz = 290;
    EXPECT_EQ(Werte(a).ergebnis.lstJahr, Werte(mitRate).ergebnis.lstJahr);
    mitRate.kvz = 100;
    EXPECT_GT(Werte(mitRate).ergebnis.lstJahr, Werte(a).ergebnis.lstJahr);
}

struct Fehlerfall {
    const char* name;
    void (*setze)(LohnAuftrag&);
    Lohnfehler fehler;
};

void PrintTo(const Fehlerfall& f, std::ostream* os) {
    *os << f.name;
}

const Fehlerfall fehlerfaelle[] = {
    {"Klasse0", [](LohnAuftrag& a) { a.eingaben.stkl = 0; }, Lohnfehler::Steuerklasse},
    {"Klasse7", [](LohnAuftrag& a) { a.eingaben.stkl = 7; }, Lohnfehler::Steuerklasse},
    {"LohnNegativ", [](LohnAuftrag& a) { a.eingaben.re4 = -1; }, Lohnfehler::Lohn},
    {"LohnUeberGrenze", [](LohnAuftrag& a) { a.eingaben.re4 = HoechsterLohn + 1; },
     Lohnfehler::Lohn},
    {"FreibetragNegativ", [](LohnAuftrag& a) { a.eingaben.lzzfreib = -1; }, Lohnfehler::Lohn},
    {"FaktorInKlasse1", [](LohnAuftrag& a) { a.eingaben.faktor = 900; }, Lohnfehler::Faktor},
    {"FaktorEins",
     [](LohnAuftrag& a) {
         a.eingaben.stkl = 4;
         a.eingaben.faktor = 1001;
     },
     Lohnfehler::Faktor},
    {"KeinHalberFreibetrag", [](LohnAuftrag& a) { a.eingaben.zkf = 3; },
     Lohnfehler::Kinderfreibetraege},
    {"ZusatzbeitragUeber10", [](LohnAuftrag& a) { a.kvz = 1001; }, Lohnfehler::Zusatzbeitrag},
    {"FuenfAbschlaege", [](LohnAuftrag& a) { a.eingaben.pva = 5; }, Lohnfehler::Kinderabschlaege},
    {"Kirchensteuer7", [](LohnAuftrag& a) { a.kirchensteuersatz = 7; }, Lohnfehler::Kirchensteuer},
    {"AltersentlastungOhneJahr", [](LohnAuftrag& a) { a.eingaben.alter1 = true; },
     Lohnfehler::Altersjahr},
};

class Fehler : public testing::TestWithParam<Fehlerfall> {};

TEST_P(Fehler, WirdAbgelehnt) {
    LohnAuftrag a;
    a.eingaben.re4 = 300000;
    ASSERT_EQ(PruefeLohnauftrag(a), Lohnfehler::Keiner);
    GetParam().setze(a);
    EXPECT_EQ(PruefeLohnauftrag(a), GetParam().fehler);
    EXPECT_TRUE(std::holds_alternative<Lohnfehler>(Lohnsteuer(a)));
}

INSTANTIATE_TEST_SUITE_P(Lohnauftrag, Fehler, testing::ValuesIn(fehlerfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rvest::selection
