// SPDX-License-Identifier: MIT
// The window's state without the window: what each change leaves behind,
// how many recalculations it stands for, and the texts it shows.
#include "selection/sitzung.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "selection/rechnung.h"
#include "selection/waehrung.h"

namespace rvest::selection {
namespace {

const calc::Trennzeichen De{".", ","};

int Letzter() {
    return NeuestesJahr().index;
}

int ErstesDmJahr() {
    return Steuerjahre().front().index;
}

int LetztesDmJahr() {
    int letztes = -1;
    for (const Steuerjahr& j : Steuerjahre())
        if (j.istDmJahr()) letztes = j.index;
    return letztes;
}

// The changes a row of a table makes before the one it looks at.
enum class Schritt { DmJahr, EuroJahr, DmEingabe, EuroEingabe, Eur, Symbol, Doppelt, Normal };

void Fuehre(Sitzung& s, const std::vector<Schritt>& schritte) {
    for (Schritt schritt : schritte) {
        switch (schritt) {
            case Schritt::DmJahr:
                s.setzeJahr(ErstesDmJahr());
                break;
            case Schritt::EuroJahr:
                s.setzeJahr(Letzter());
                break;
            case Schritt::DmEingabe:
                s.setzeEuroEingabe(false);
                break;
            case Schritt::EuroEingabe:
                s.setzeEuroEingabe(true);
                break;
            case Schritt::Eur:
                s.setzeEurStattSymbol(true);
                break;
            case Schritt::Symbol:
                s.setzeEurStattSymbol(false);
                break;
            case Schritt::Doppelt:
                s.setzeDoppelteGroesse(true);
                break;
            case Schritt::Normal:
                s.setzeDoppelteGroesse(false);
                break;
        }
    }
}

// The texts the door gives for a year, entry currency and value: the
// Sitzung hands its state to it as it stands. The door's own values are
// written out in rechnung_test.cpp.
std::vector<std::string> Texte(int jahrIndex, bool euro, double wert,
                               calc::Kirchensteuer kirche = calc::Kirchensteuer::Keine) {
    return Rechne({.jahrIndex = jahrIndex,
                   .euroEingabe = euro,
                   .eingabe = wert,
                   .kirchensteuer = kirche},
                  {.trenn = De})
        .texte;
}

TEST(Sitzung, Start) {
    const Sitzung s(De);
    EXPECT_EQ(s.jahrIndex(), 0);
    EXPECT_EQ(s.auswahl(), -1);
    EXPECT_EQ(s.rechenIndex(), 0);
    EXPECT_TRUE(s.euroEingabe());
    EXPECT_FALSE(s.eurStattSymbol());
    EXPECT_EQ(s.fensterTitel(), "RV ESt 2000");
    EXPECT_TRUE(s.euBtnAktiv());
    EXPECT_EQ(s.waehrungsText(), "€ ");
    EXPECT_EQ(s.anzeigeFormat(), ",0.      € ");
    EXPECT_FALSE(s.grenzhinweisFaellig());
    // row 0 with euro entry: euro amounts with cents
    ASSERT_TRUE(s.ergebnis().has_value());
    EXPECT_EQ(s.texte(),
              (std::vector<std::string>{
                  "0,00", "0,00", "0%",   "0%",   "0%",      "0%",      "0,0000 %", "0,0000 %",
                  "0,00", "0,00", "0",    "0",    "0 von 0", "0 von 0", "0,00",     "0,00",
                  "0,00", "0,00", "0,00", "0,00", "0,00",    "0,00",    "0",        "0",
                  "0",    "0",    "0,00", "0,00", "0,00",    "0,00",    "0,00",     "0,00",
                  "0,00", "0,00", "0,00", "0,00", "0,00",    "0,00",    "0,00",     "0,00",
                  "0,00", "0,00", "0,00", "0,00", "0,00",    "0,00"}));
    EXPECT_EQ(s.kirchensteuer(), calc::Kirchensteuer::Keine);
}

// ---------------------------------------------------------------------------
// The year selection.

struct JahrFall {
    const char* name;
    std::vector<Schritt> vorher;
    int gemerkt;  // the remembered year, -100 for none
    int jahr;     // selected; -100: the remembered one, as the first activation does
    int neuberechnungen;
    int jahrIndex;
    int auswahl;
    int rechenIndex;
    bool euro;
};

void PrintTo(const JahrFall& f, std::ostream* os) {
    *os << f.name;
}

constexpr int Keins = -100;

std::vector<JahrFall> JahrFaelle() {
    const int dm = ErstesDmJahr();
    const int euro = Letzter();
    const int zuvor = Letzter() - 1;
    return {
        {"ErstesDmJahr", {}, Keins, dm, 1, dm, dm, dm, true},
        {"ErstesEuroJahr", {}, Keins, euro, 2, euro, euro, euro, true},
        {"GemerktesJahrBeiDerErstenAktivierung", {}, 7, Keins, 2, 7, 7, 7, true},
        {"GemerktUeberDemNeuesten", {}, 30, Keins, 2, euro, euro, euro, true},
        {"GemerktUnterNull", {}, -1, Keins, 0, -1, -1, 0, true},
        {"UeberDemNeuesten", {}, Keins, 30, 2, euro, euro, euro, true},
        {"EuroJahrBeendetDmEingabe",
         {Schritt::DmJahr, Schritt::DmEingabe},
         Keins,
         zuvor,
         2,
         zuvor,
         zuvor,
         zuvor,
         true},
        {"DmJahrBehaeltEuroEingabe", {Schritt::EuroJahr}, Keins, dm, 1, dm, dm, dm, true},
        {"DmJahrBehaeltDmEingabe",
         {Schritt::DmJahr, Schritt::DmEingabe},
         Keins,
         LetztesDmJahr(),
         1,
         LetztesDmJahr(),
         LetztesDmJahr(),
         LetztesDmJahr(),
         false},
        {"GewaehltesJahrNochmals", {Schritt::EuroJahr}, Keins, euro, 0, euro, euro, euro, true},
        {"GewaehltesDmJahrNochmals",
         {Schritt::DmJahr, Schritt::DmEingabe},
         Keins,
         dm,
         0,
         dm,
         dm,
         dm,
         false},
        // none selected: the recalculation keeps the year it had
        {"KeinesNachEinemJahr", {Schritt::DmJahr}, Keins, -1, 0, -1, -1, dm, true},
    };
}

class Jahrwahl : public testing::TestWithParam<JahrFall> {};

TEST_P(Jahrwahl, HinterlaesstJahrUndWaehrung) {
    const JahrFall& f = GetParam();
    Sitzung s(De);
    Fuehre(s, f.vorher);
    if (f.gemerkt != Keins) s.merkeJahr(f.gemerkt);
    const int jahr = f.jahr == Keins ? s.jahrIndex() : f.jahr;
    s.setzeEingabe(54321);

    EXPECT_EQ(s.setzeJahr(jahr), f.neuberechnungen);
    EXPECT_EQ(s.jahrIndex(), f.jahrIndex);
    EXPECT_EQ(s.auswahl(), f.auswahl);
    EXPECT_EQ(s.rechenIndex(), f.rechenIndex);
    EXPECT_EQ(s.euroEingabe(), f.euro);
    const Steuerjahr* inKraft = JahrNachIndex(f.auswahl);
    EXPECT_EQ(s.fensterTitel(), inKraft ? inKraft->fensterTitel : "RV ESt 2000");
    EXPECT_EQ(s.euBtnAktiv(), !inKraft || inKraft->istDmJahr());
    EXPECT_EQ(s.texte(), Texte(f.rechenIndex, f.euro, 54321));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Jahrwahl, testing::ValuesIn(JahrFaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Entry currency, euro mark and the entry's display format.

struct WaehrungsFall {
    const char* name;
    std::vector<Schritt> schritte;
    bool euro;
    const char* text;    // beside the amounts
    const char* format;  // the entry's display format
};

void PrintTo(const WaehrungsFall& f, std::ostream* os) {
    *os << f.name;
}

using enum Schritt;

const WaehrungsFall waehrungsFaelle[] = {
    {"EurostattSymbol", {Eur}, true, "EUR", ",0. EUR"},
    {"ZurueckZumSymbol", {Eur, Symbol}, true, "€ ", ",0.      € "},
    {"DmEingabe", {DmJahr, DmEingabe}, false, "DM", ",0.   DM"},
    // under DM entry the mark waits for the next euro entry
    {"EurUnterDmEingabe", {DmJahr, DmEingabe, Eur}, false, "DM", ",0.   DM"},
    {"EurNachDmEingabe", {DmJahr, DmEingabe, Eur, EuroEingabe}, true, "EUR", ",0. EUR"},
    {"EuroJahrErzwingtEuroEingabe", {EuroJahr, DmEingabe}, true, "€ ", ",0.      € "},
    // the double-size command writes five blanks before the sign, and six
    // when it returns; every other writer six, also at double size
    {"Verdoppelt", {Doppelt}, true, "€ ", ",0.     € "},
    {"VerdoppeltUndZurueck", {Doppelt, Normal}, true, "€ ", ",0.      € "},
    {"VerdoppeltMitEur", {Eur, Doppelt}, true, "EUR", ",0. EUR"},
    {"VerdoppeltDannSymbolGewechselt", {Doppelt, Eur, Symbol}, true, "€ ", ",0.      € "},
    {"VerdoppeltDannEuroJahr", {Doppelt, EuroJahr}, true, "€ ", ",0.      € "},
    {"VerdoppeltUnterDmEingabe", {DmJahr, DmEingabe, Doppelt}, false, "DM", ",0.   DM"},
    {"VerdoppeltUnterDmDannEuro",
     {DmJahr, DmEingabe, Doppelt, EuroEingabe},
     true,
     "€ ",
     ",0.      € "},
    // DM entry and back at double size: the currency button writes six blanks
    {"VerdoppeltDannDmUndZurueck",
     {DmJahr, Doppelt, DmEingabe, EuroEingabe},
     true,
     "€ ",
     ",0.      € "},
    {"VerdoppeltSymbolUnterDm", {DmJahr, Doppelt, DmEingabe, Eur, Symbol}, false, "DM", ",0.   DM"},
};

class Waehrung : public testing::TestWithParam<WaehrungsFall> {};

TEST_P(Waehrung, TexteUndFormat) {
    const WaehrungsFall& f = GetParam();
    Sitzung s(De);
    s.setzeEingabe(10000);
    Fuehre(s, f.schritte);
    EXPECT_EQ(s.euroEingabe(), f.euro);
    EXPECT_EQ(s.waehrungsText(), f.text);
    EXPECT_EQ(s.anzeigeFormat(), f.format);
    EXPECT_EQ(s.texte(), Texte(s.rechenIndex(), f.euro, 10000));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Waehrung, testing::ValuesIn(waehrungsFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The entry value: results, the limit notice, and values without a result.

struct EingabeFall {
    const char* name;
    double wert;
    bool hinweis;
    bool ergebnis;  // false: the texts stay those of the value before
};

void PrintTo(const EingabeFall& f, std::ostream* os) {
    *os << f.name;
}

const EingabeFall eingabeFaelle[] = {
    {"Null", 0, false, true},
    {"Gewoehnlich", 50000, false, true},
    {"KnappUnterEinerMilliarde", 999999999.99, false, true},
    {"EineMilliarde", 1e9, true, true},
    {"MinusEineMilliarde", -1e9, false, true},
    {"JenseitsDesBereichs", 1e19, true, false},
    {"Unendlich", HUGE_VAL, true, false},
};

class Eingabe : public testing::TestWithParam<EingabeFall> {};

TEST_P(Eingabe, ErgebnisUndHinweis) {
    const EingabeFall& f = GetParam();
    Sitzung s(De);
    s.setzeJahr(Letzter());
    s.setzeEingabe(20000);
    const std::vector<std::string> vorher = s.texte();

    EXPECT_EQ(s.setzeEingabe(f.wert), 1);
    EXPECT_EQ(s.eingabe(), f.wert);
    EXPECT_EQ(s.grenzhinweisFaellig(), f.hinweis);
    EXPECT_EQ(s.ergebnis().has_value(), f.ergebnis);
    EXPECT_EQ(s.texte(), f.ergebnis ? Texte(Letzter(), true, f.wert) : vorher);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Eingabe, testing::ValuesIn(eingabeFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A state without a result never shows the numbers of other inputs. Only an
// entry beyond the supported range, which the limit notice reports, keeps
// the texts of the entry before; a change of the year, the entry currency or
// another input into a state without a result leaves every text empty.

// 50,000,000,000,000,000 euro of progression income, 5 * 10^18 cents: within
// the 64-bit range, but not once converted to pfennig (times 1.95583).
constexpr std::int64_t RiesigeProgression = 5'000'000'000'000'000'000;

int Jahr(int kalenderjahr) {
    return JahrNachKalenderjahr(kalenderjahr)->index;
}

struct OhneErgebnisFall {
    const char* name;
    int jahr;                  // the year in force before
    bool euro;                 // the entry currency before
    std::int64_t progression;  // before
    double eingabe;            // before; beyond the range: no result already
    std::function<int(Sitzung&)> aenderung;
    bool behalten;  // the texts of the last result stay
    std::string_view titel;
};

void PrintTo(const OhneErgebnisFall& f, std::ostream* os) {
    *os << f.name;
}

const OhneErgebnisFall ohneErgebnisFaelle[] = {
    {"EingabeJenseits", 2025, true, 0, 50000, [](Sitzung& s) { return s.setzeEingabe(1e19); }, true,
     "RV ESt 2025"},
    {"WeitereEingabeJenseits", 2025, true, 0, 1e19, [](Sitzung& s) { return s.setzeEingabe(2e19); },
     true, "RV ESt 2025"},
    // 2025 with the progression income has a result, 1998 under euro entry none
    {"JahrMitProgression", 2025, true, RiesigeProgression, 100000,
     [](Sitzung& s) { return s.setzeJahr(Jahr(1998)); }, false, "RV ESt 1998"},
    {"JahrNachEingabeJenseits", 2025, true, 0, 1e19,
     [](Sitzung& s) { return s.setzeJahr(Jahr(1998)); }, false, "RV ESt 1998"},
    {"WaehrungMitProgression", 1998, false, RiesigeProgression, 100000,
     [](Sitzung& s) { return s.setzeEuroEingabe(true); }, false, "RV ESt 1998"},
    {"KirchensteuerNachEingabeJenseits", 2025, true, 0, 1e19,
     [](Sitzung& s) { return s.setzeKirchensteuer(calc::Kirchensteuer::Neun); }, false,
     "RV ESt 2025"},
    {"KinderNachEingabeJenseits", 2025, true, 0, 1e19,
     [](Sitzung& s) { return s.setze(&Eingaben::kinder, 2); }, false, "RV ESt 2025"},
};

class OhneErgebnis : public testing::TestWithParam<OhneErgebnisFall> {};

TEST_P(OhneErgebnis, ZeigtKeineFremdenZahlen) {
    const OhneErgebnisFall& f = GetParam();
    Sitzung s(De);
    s.setzeJahr(Jahr(f.jahr));
    s.setzeEuroEingabe(f.euro);
    s.setze(&Eingaben::progression, f.progression);
    s.setzeEingabe(20000);
    s.setzeEingabe(f.eingabe);
    const std::vector<std::string> texte = s.texte();
    const std::array<std::string, 2> steuern = s.steuerMitCent();
    ASSERT_FALSE(texte.front().empty());

    EXPECT_EQ(f.aenderung(s), 1);
    EXPECT_FALSE(s.ergebnis().has_value());
    EXPECT_EQ(s.fensterTitel(), f.titel);
    if (f.behalten) {
        EXPECT_EQ(s.texte(), texte);
        EXPECT_EQ(s.steuerMitCent(), steuern);
    } else {
        EXPECT_EQ(s.texte(), std::vector<std::string>(texte.size()));
        EXPECT_EQ(s.steuerMitCent(), (std::array<std::string, 2>{}));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, OhneErgebnis, testing::ValuesIn(ohneErgebnisFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// One known value through the whole chain, with the separators given.
TEST(Sitzung, TexteMitDenGegebenenTrennzeichen) {
    Sitzung de(De);
    Sitzung en({",", "."});
    for (Sitzung* s : {&de, &en}) {
        s->setzeJahr(JahrNachKalenderjahr(2026)->index);
        s->setzeEingabe(50000);
    }
    EXPECT_EQ(de.texte().front(), "10.548");
    EXPECT_EQ(en.texte().front(), "10,548");
    // every currency change recalculates once, the size change not at all
    EXPECT_EQ(de.setzeEurStattSymbol(true), 1);
    EXPECT_EQ(de.setzeEuroEingabe(true), 1);
}

// ---------------------------------------------------------------------------
// The church-tax choice and the whole burden: the worked values through the
// Sitzung, whose choice stays over changes of year and currency.

struct BelastungsFall {
    const char* name;
    int kalenderjahr;
    bool euro;
    calc::Kirchensteuer kirche;
    // basic and splitting: surcharge, church tax, total; then the taxes with cents
    std::vector<std::string> zuschlaege;
    std::array<std::string, 2> steuern;
};

void PrintTo(const BelastungsFall& f, std::ostream* os) {
    *os << f.name;
}

// clang-format off
const BelastungsFall belastungsFaelle[] = {
    {"Jahr2026Neun", 2026, true, calc::Kirchensteuer::Neun,
     {"1.251,16", "0,00", "2.777,76", "1.898,64", "34.892,92", "22.994,64"}, {"30.864,00", "21.096,00"}},
    {"Jahr2026Keine", 2026, true, calc::Kirchensteuer::Keine,
     {"1.251,16", "0,00", "0,00", "0,00", "32.115,16", "21.096,00"}, {"30.864,00", "21.096,00"}},
    {"Jahr1998DmAcht", 1998, false, calc::Kirchensteuer::Acht,
     {"1.690,81", "1.214,40", "2.459,36", "1.766,40", "34.892,17", "25.060,80"}, {"30.742,00", "22.080,00"}},
    {"Jahr1998EuroAcht", 1998, true, calc::Kirchensteuer::Acht,
     {"2.271,90", "1.671,01", "3.304,58", "2.430,56", "46.883,75", "34.483,56"}, {"41.307,27", "30.381,99"}},
};
// clang-format on

class Belastung : public testing::TestWithParam<BelastungsFall> {};

TEST_P(Belastung, ZuschlaegeUndSteuernMitCent) {
    const BelastungsFall& f = GetParam();
    Sitzung s(De);
    const int andere = f.kirche == calc::Kirchensteuer::Neun ? 8 : 9;
    EXPECT_EQ(s.setzeKirchensteuer(*calc::KirchensteuerNachProzent(andere)), 1);
    s.setzeJahr(JahrNachKalenderjahr(f.kalenderjahr)->index);
    s.setzeEuroEingabe(f.euro);
    s.setzeEingabe(100000);

    EXPECT_EQ(s.setzeKirchensteuer(f.kirche), 1);
    EXPECT_EQ(s.kirchensteuer(), f.kirche);
    const std::vector<std::string>& texte = s.texte();
    // the surcharges follow the rates, the special rates and what the
    // children give
    EXPECT_EQ(
        std::vector<std::string>(texte.begin() + calc::ErgebnisPosition("basic_soli"),
                                 texte.begin() + calc::ErgebnisPosition("splitting_total") + 1),
        f.zuschlaege);
    EXPECT_EQ(s.steuerMitCent(), f.steuern);
    EXPECT_EQ(s.texte(), Texte(s.rechenIndex(), f.euro, 100000, f.kirche));

    // the choice stays over a change of year and of currency
    s.setzeJahr(0);
    s.setzeEurStattSymbol(true);
    EXPECT_EQ(s.kirchensteuer(), f.kirche);
    EXPECT_EQ(s.texte(), Texte(0, f.euro, 100000, f.kirche));
}

INSTANTIATE_TEST_SUITE_P(Werte, Belastung, testing::ValuesIn(belastungsFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The hints state the rule of the row in use, its limit in the tariff's
// currency, with the user's separators and the euro mark chosen.
struct HinweisFall {
    const char* name;
    int kalenderjahr;
    bool euro;
    bool eur;
    const calc::Trennzeichen trenn;
    calc::Tabelle tabelle;
    const char* hinweis;
};

void PrintTo(const HinweisFall& f, std::ostream* os) {
    *os << f.name;
}

const HinweisFall hinweisFaelle[] = {
    {"Jahr2026Grund", 2026, true, false, De, calc::Tabelle::Grund,
     "5,5 % der Einkommensteuer,\nFreigrenze 20.350 €,\nMilderungszone: höchstens\n"
     "11,9 % des Betrags darüber"},
    {"Jahr2026SplittingEur",
     2026,
     true,
     true,
     {",", "."},
     calc::Tabelle::Splitting,
     "5.5 % der Einkommensteuer,\nFreigrenze 40,700 EUR\n(doppelt, für beide Eheleute),\n"
     "Milderungszone: höchstens\n11.9 % des Betrags darüber"},
    // a DM year's rule is in DM, also under euro entry
    {"Jahr1995EuroEingabe", 1995, true, false, De, calc::Tabelle::Grund,
     "7,5 % der Einkommensteuer,\nFreigrenze 1.332 DM,\nMilderungszone: höchstens\n"
     "20 % des Betrags darüber"},
    {"Jahr2002Splitting", 2002, true, false, De, calc::Tabelle::Splitting,
     "5,5 % der Einkommensteuer,\nFreigrenze 1.944 €\n(doppelt, für beide Eheleute),\n"
     "Milderungszone: höchstens\n20 % des Betrags darüber"},
};

class Hinweis : public testing::TestWithParam<HinweisFall> {};

TEST_P(Hinweis, NenntDieRegelDerZeile) {
    const HinweisFall& f = GetParam();
    Sitzung s(f.trenn);
    s.setzeJahr(JahrNachKalenderjahr(f.kalenderjahr)->index);
    s.setzeEuroEingabe(f.euro);
    s.setzeEurStattSymbol(f.eur);
    EXPECT_EQ(s.soliHinweis(f.tabelle), f.hinweis);
}

INSTANTIATE_TEST_SUITE_P(Regeln, Hinweis, testing::ValuesIn(hinweisFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a change gives no result, the hints follow the church tax and the
// euro mark chosen.
TEST(Sitzung, HinweiseAuchOhneErgebnis) {
    Sitzung s(De);
    s.setzeJahr(Letzter());
    s.setzeEingabe(50000);
    s.setzeEingabe(1e19);
    s.setzeKirchensteuer(calc::Kirchensteuer::Neun);
    s.setzeEurStattSymbol(true);

    EXPECT_FALSE(s.rechnung().werte.has_value());
    EXPECT_EQ(s.kirchensteuerHinweis(),
              "9 % der Einkommensteuer,\nohne Kappung und\nohne Kinderfreibeträge");
    EXPECT_NE(s.soliHinweis(calc::Tabelle::Grund).find(" EUR,"), std::string::npos);
}

TEST(Sitzung, KirchensteuerHinweisNenntDenSatz) {
    Sitzung s(De);
    EXPECT_EQ(s.kirchensteuerHinweis(), "keine Kirchensteuer gewählt");
    s.setzeKirchensteuer(calc::Kirchensteuer::Acht);
    EXPECT_EQ(s.kirchensteuerHinweis(),
              "8 % der Einkommensteuer,\nohne Kappung und\nohne Kinderfreibeträge");
    s.setzeKirchensteuer(calc::Kirchensteuer::Neun);
    EXPECT_EQ(s.kirchensteuerHinweis(),
              "9 % der Einkommensteuer,\nohne Kappung und\nohne Kinderfreibeträge");
}

// A household input the rules between the inputs refuse is not taken, and
// what was computed stays; a refused state left by another change (the
// year) does not hold up the income.
TEST(Sitzung, NimmtKeineEingabeDieDieRegelnAblehnen) {
    Sitzung s(De);
    s.setzeJahr(JahrNachKalenderjahr(1998)->index);
    s.setzeEingabe(50000);
    EXPECT_EQ(s.setze(&Eingaben::progression, std::int64_t{1000000}), 1);
    const std::vector<std::string> texte = s.texte();
    EXPECT_EQ(s.setze(&Eingaben::progression, std::int64_t{5'000'000'000'000'000'000}), 0);
    EXPECT_EQ(s.eingaben().progression, 1000000);
    EXPECT_EQ(s.texte(), texte);
    EXPECT_EQ(s.setze(&Eingaben::kinder, 16), 0);
    EXPECT_EQ(s.eingaben().kinder, 0);

    s.setzeJahr(JahrNachKalenderjahr(2025)->index);
    EXPECT_EQ(s.setze(&Eingaben::progression, std::int64_t{5'000'000'000'000'000'000}), 1);
    s.setzeJahr(JahrNachKalenderjahr(1998)->index);
    EXPECT_EQ(PruefeEingaben(s.eingaben()), Eingabefehler::Progression);
    EXPECT_EQ(s.setzeEingabe(60000), 1);
    EXPECT_EQ(s.eingabe(), 60000);
}

// The extraordinary income is a field of the Eingaben like the others: a
// negative amount, or one in a year before the fifth rule, is not taken;
// once taken the texts follow the rule (the guidance's first example: the
// splitting table's 11,742), and a year before the rule chosen afterwards
// leaves the inputs without a result, as a progression income beyond that
// year's range does.
TEST(Sitzung, AusserordentlicheEinkuenfte) {
    Sitzung s(De);
    s.setzeJahr(JahrNachKalenderjahr(1998)->index);
    s.setzeEingabe(72150);
    EXPECT_EQ(s.setze(&Eingaben::ausserordentlich, std::int64_t{2500000}), 0);
    s.setzeJahr(JahrNachKalenderjahr(2025)->index);
    EXPECT_EQ(s.setze(&Eingaben::ausserordentlich, std::int64_t{-1}), 0);
    EXPECT_EQ(s.eingaben().ausserordentlich, 0);
    EXPECT_EQ(s.setze(&Eingaben::ausserordentlich, std::int64_t{2500000}), 1);
    const std::size_t splitting = calc::ErgebnisPosition("splitting_tax");
    EXPECT_EQ(s.texte()[splitting], "11.742");
    s.setzeJahr(JahrNachKalenderjahr(1998)->index);
    EXPECT_EQ(PruefeEingaben(s.eingaben()), Eingabefehler::FuenftelJahr);
    EXPECT_FALSE(s.ergebnis().has_value());
}

// The reset of the household takes the church tax, the progression income
// and the children back to none in one recalculation, also from a state the
// rules refuse, and leaves the year, the currency and the income: the texts
// are then those of the inputs without them.
TEST(Sitzung, OhneHaushalt) {
    Sitzung s(De);
    s.setzeJahr(JahrNachKalenderjahr(1998)->index);
    s.setzeEuroEingabe(false);
    s.setzeEingabe(60000);
    const Eingaben ohne = s.eingaben();
    const std::vector<std::string> texteOhne = s.texte();
    s.setzeKirchensteuer(calc::Kirchensteuer::Neun);
    s.setze(&Eingaben::kinder, 3);
    s.setze(&Eingaben::progression, std::int64_t{1500000});
    ASSERT_NE(s.texte(), texteOhne);
    EXPECT_EQ(s.ohneHaushalt(), 1);
    EXPECT_EQ(s.eingaben(), ohne);
    EXPECT_EQ(s.texte(), texteOhne);

    s.merke(&Eingaben::progression, std::int64_t{5'000'000'000'000'000'000});
    EXPECT_EQ(s.ohneHaushalt(), 1);
    EXPECT_EQ(s.eingaben(), ohne);
    EXPECT_EQ(s.texte(), texteOhne);

    // the extraordinary income goes too, in a year of the fifth rule
    s.setzeJahr(JahrNachKalenderjahr(2025)->index);
    s.setzeEuroEingabe(true);
    s.setzeEingabe(72150);
    const Eingaben ohne2025 = s.eingaben();
    const std::vector<std::string> texte2025 = s.texte();
    ASSERT_EQ(s.setze(&Eingaben::ausserordentlich, std::int64_t{2500000}), 1);
    ASSERT_NE(s.texte(), texte2025);
    EXPECT_EQ(s.ohneHaushalt(), 1);
    EXPECT_EQ(s.eingaben(), ohne2025);
    EXPECT_EQ(s.texte(), texte2025);
}

}  // namespace
}  // namespace rvest::selection
