// SPDX-License-Identifier: MIT
// The assessment's rows: which of them a household's inputs show, in the
// notice's order, and what each shows, worked from the law; the household
// in words and the unit beside its amounts.
#include "selection/bescheid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selection/jahre.h"

namespace rvest::selection {
namespace {

using calc::Kirchensteuer;

const calc::Trennzeichen De{".", ","};

int Index(int kalenderjahr) {
    return JahrNachKalenderjahr(kalenderjahr)->index;
}

// The captions of the rows a household's inputs show, in their order.
std::vector<std::string> Gezeigt(const Eingaben& eingaben) {
    std::vector<std::string> beschriftungen;
    for (const Bescheidzeile& zeile : Bescheidzeilen)
        if (ZeileGilt(zeile, eingaben)) beschriftungen.emplace_back(zeile.beschriftung);
    return beschriftungen;
}

struct ZeilenFall {
    const char* name;
    Eingaben eingaben;
    std::vector<std::string> zeilen;
};

void PrintTo(const ZeilenFall& f, std::ostream* os) {
    *os << f.name;
}

const ZeilenFall zeilenFaelle[] = {
    {"OhneHaushalt",
     {.jahrIndex = Index(2026), .eingabe = 60000},
     {"zu versteuerndes Einkommen", "tarifliche Einkommensteuer", "festzusetzende Einkommensteuer",
      "Solidaritätszuschlag", "Gesamtbelastung"}},
    {"Kirchensteuer",
     {.jahrIndex = Index(2026), .eingabe = 60000, .kirchensteuer = Kirchensteuer::Acht},
     {"zu versteuerndes Einkommen", "tarifliche Einkommensteuer", "festzusetzende Einkommensteuer",
      "Solidaritätszuschlag", "Kirchensteuer", "Gesamtbelastung"}},
    // a negative progression income applies the clause as much as a positive
    {"Progression",
     {.jahrIndex = Index(2026), .eingabe = 60000, .progression = -300000},
     {"zu versteuerndes Einkommen", "tarifliche Einkommensteuer",
      "besonderer Steuersatz (§ 32b EStG)", "Steuer nach dem besonderen Steuersatz",
      "festzusetzende Einkommensteuer", "Solidaritätszuschlag", "Gesamtbelastung"}},
    {"AllesImDmJahr",
     {.jahrIndex = Index(1998),
      .euroEingabe = false,
      .eingabe = 60000,
      .kirchensteuer = Kirchensteuer::Neun,
      .progression = 1500000,
      .kinder = 2},
     {"Kinder mit Freibeträgen", "abgezogene Freibeträge für Kinder", "zu versteuerndes Einkommen",
      "tarifliche Einkommensteuer", "besonderer Steuersatz (§ 32b EStG)",
      "Steuer nach dem besonderen Steuersatz", "hinzugerechnetes Kindergeld",
      "festzusetzende Einkommensteuer", "Solidaritätszuschlag", "Kirchensteuer", "Gesamtbelastung",
      "abzüglich Kindergeld", "Belastung nach Kindergeld"}},
};

class BescheidZeilen : public testing::TestWithParam<ZeilenFall> {};

TEST_P(BescheidZeilen, NurDieDerEingaben) {
    EXPECT_EQ(Gezeigt(GetParam().eingaben), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(Haushalte, BescheidZeilen, testing::ValuesIn(zeilenFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// What a row shows in each column, as the window and the page take it: the
// door's text of the row's entry.
struct Wert {
    std::string beschriftung;
    std::string grund;
    std::string splitting;
};

struct WerteFall {
    const char* name;
    Eingaben eingaben;
    std::vector<Wert> werte;  // rows not named here are not checked
};

void PrintTo(const WerteFall& f, std::ostream* os) {
    *os << f.name;
}

const WerteFall werteFaelle[] = {
    // 2026, 100,000 euro, one child, church tax 9 %. Basic table: the
    // allowances of 3,414 + 1,464 euro win (T(100,000) = 30,864 against
    // T(95,122) = 28,815, a saving of 2,049 above half the Kindergeld,
    // 1,554). Splitting table: twice the allowances, 2 T(50,000) = 21,096
    // against 2 T(45,122) = 17,752, a saving of 3,344 above 3,108. The
    // surcharges take the tax less the allowances: 11.9 % of 28,815 -
    // 20,350 = 1,007.33 (below 5.5 %), 9 % of 28,815 = 2,593.35; the
    // splitting table's 17,752 stay below twice the limit, 9 % = 1,597.68.
    {"FreibetraegeMitKirchensteuer",
     {.jahrIndex = Index(2026),
      .eingabe = 100000,
      .kirchensteuer = Kirchensteuer::Neun,
      .kinder = 1,
      .kalenderjahr = 2026},
     {{"Kinder mit Freibeträgen", "1 von 1", "1 von 1"},
      {"abgezogene Freibeträge für Kinder", "4.878", "9.756"},
      {"zu versteuerndes Einkommen", "95.122", "90.244"},
      {"tarifliche Einkommensteuer", "28.815", "17.752"},
      {"hinzugerechnetes Kindergeld", "1.554", "3.108"},
      {"festzusetzende Einkommensteuer", "30.369", "20.860"},
      {"Solidaritätszuschlag", "1.007,33", "0,00"},
      {"Kirchensteuer", "2.593,35", "1.597,68"},
      {"Gesamtbelastung", "33.969,68", "22.457,68"},
      {"abzüglich Kindergeld", "1.554,00", "3.108,00"},
      {"Belastung nach Kindergeld", "32.415,68", "19.349,68"}}},
    // 2026, 100,000 euro and 20,000 euro under the clause, one child: the
    // special rate of 115,122 euro, T(115,122) = 37,215 over it, 32.3265 %,
    // taxes 95,122 euro at 30,749 against the tariff's 28,815.
    {"Progression",
     {.jahrIndex = Index(2026),
      .eingabe = 100000,
      .progression = 2000000,
      .kinder = 1,
      .kalenderjahr = 2026},
     {{"zu versteuerndes Einkommen", "95.122", ""},
      {"tarifliche Einkommensteuer", "28.815", ""},
      {"besonderer Steuersatz (§ 32b EStG)", "32,3265 %", ""},
      {"Steuer nach dem besonderen Steuersatz", "30.749", ""},
      {"hinzugerechnetes Kindergeld", "1.554", ""},
      {"festzusetzende Einkommensteuer", "32.303", ""}}},
    // 1998 shown in euro: 20,452 euro are 40,000 DM, on which the Kindergeld
    // of 12 x 220 DM wins in both tables (T(40,000) = 7,857 DM against
    // T(36,544) = 6,799 DM; 2 T(20,000) = 4,078 DM against 2,214 DM): every
    // amount is the DM amount at the legal rate, to the cent.
    {"DmJahrInEuro",
     {.jahrIndex = Index(1998), .euroEingabe = true, .eingabe = 20452, .kinder = 1},
     {{"Kinder mit Freibeträgen", "0 von 1", "0 von 1"},
      {"abgezogene Freibeträge für Kinder", "0", "0"},
      {"zu versteuerndes Einkommen", "20.451,68", "20.451,68"},
      {"tarifliche Einkommensteuer", "4.017,22", "2.085,05"},
      {"hinzugerechnetes Kindergeld", "0,00", "0,00"},
      {"festzusetzende Einkommensteuer", "4.017,22", "2.085,05"},
      {"abzüglich Kindergeld", "674,91", "1.349,81"}}},
};

class BescheidWerte : public testing::TestWithParam<WerteFall> {};

TEST_P(BescheidWerte, AusDerTuer) {
    const WerteFall& f = GetParam();
    const Rechnung r = Rechne(f.eingaben, {.trenn = De});
    ASSERT_TRUE(r.werte.has_value());
    for (const Wert& w : f.werte) {
        SCOPED_TRACE(w.beschriftung);
        const Bescheidzeile* zeile = nullptr;
        for (const Bescheidzeile& z : Bescheidzeilen)
            if (z.beschriftung == w.beschriftung) zeile = &z;
        ASSERT_NE(zeile, nullptr);
        EXPECT_TRUE(ZeileGilt(*zeile, f.eingaben));
        EXPECT_EQ(r.texte[BescheidPosition(*zeile, 0)], w.grund);
        if (!w.splitting.empty()) {
            EXPECT_EQ(r.texte[BescheidPosition(*zeile, 1)], w.splitting);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Haushalte, BescheidWerte, testing::ValuesIn(werteFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The household in words and the unit of its amounts, which is the entry's
// in a DM year and the chosen euro mark else.
struct BeschreibungFall {
    const char* name;
    Eingaben eingaben;
    bool eurStattSymbol;
    const char* einheit;
    const char* text;
};

void PrintTo(const BeschreibungFall& f, std::ostream* os) {
    *os << f.name;
}

const BeschreibungFall beschreibungFaelle[] = {
    {"Keiner", {.jahrIndex = Index(2026)}, false, "€", ""},
    {"EinKind", {.jahrIndex = Index(2026), .kinder = 1}, false, "€", "1 Kind"},
    {"Alles",
     {.jahrIndex = Index(2026),
      .kirchensteuer = Kirchensteuer::Neun,
      .progression = 1500000,
      .kinder = 2},
     false,
     "€",
     "2 Kinder, 15.000 € § 32b, Kirchensteuer 9 %"},
    {"CentUndBuchstaben",
     {.jahrIndex = Index(2026), .progression = -123456},
     true,
     "EUR",
     "-1.234,56 EUR § 32b"},
    {"DmEingabe",
     {.jahrIndex = Index(1998),
      .euroEingabe = false,
      .kirchensteuer = Kirchensteuer::Acht,
      .progression = 500000},
     false,
     "DM",
     "5.000 DM § 32b, Kirchensteuer 8 %"},
    // a spouse 2 without income is given too, and makes the household
    {"EhegatteOhneEinkommen",
     {.jahrIndex = Index(2026), .partnerEinkommen = 0},
     false,
     "€",
     "Ehegatte 2: 0 €"},
    {"EhegatteMitVerlust",
     {.jahrIndex = Index(2026), .kinder = 1, .partnerEinkommen = -250050},
     false,
     "€",
     "1 Kind, Ehegatte 2: -2.500,50 €"},
    // the extraordinary income under the fifth rule, last, with its cents
    {"Ausserordentlich",
     {.jahrIndex = Index(2026),
      .kirchensteuer = Kirchensteuer::Neun,
      .progression = 1500000,
      .ausserordentlich = 2000050},
     false,
     "€",
     "15.000 € § 32b, Kirchensteuer 9 %, 20.000,50 € § 34"},
    {"AusserordentlichDmEingabe",
     {.jahrIndex = Index(2000), .euroEingabe = false, .ausserordentlich = 4000000},
     false,
     "DM",
     "40.000 DM § 34"},
    {"DmJahrInEuro",
     {.jahrIndex = Index(1998), .progression = 500000},
     false,
     "€",
     "5.000 € § 32b"},
};

class Haushaltstext : public testing::TestWithParam<BeschreibungFall> {};

TEST_P(Haushaltstext, InWorten) {
    const BeschreibungFall& f = GetParam();
    EXPECT_EQ(Betragseinheit(f.eingaben, f.eurStattSymbol), f.einheit);
    EXPECT_EQ(Haushaltsbeschreibung(f.eingaben, De, f.eurStattSymbol), f.text);
    EXPECT_EQ(MitHaushalt(f.eingaben), *f.text != '\0');
}

INSTANTIATE_TEST_SUITE_P(Haushalte, Haushaltstext, testing::ValuesIn(beschreibungFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rvest::selection
