// SPDX-License-Identifier: MIT
// Zahlformat: the result labels' patterns and the entry's display formats,
// with German, English and French separators.
#include "calc/zahlformat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "../tariffs/erweitert_druck.h"

namespace rvest::calc {
namespace {

const Trennzeichen De{".", ","};
const Trennzeichen En{",", "."};
const Trennzeichen Fr{"\u202F", ","};  // a narrow no-break space groups the thousands

struct Fall {
    const char* name;
    const char* muster;
    Erweitert wert;
    const Trennzeichen* trenn;
    const char* text;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << '"' << f.muster << "\" with " << static_cast<double>(f.wert) << " -> \"" << f.text
        << '"';
}

// clang-format off
const Fall faelle[] = {
    // the result labels' patterns
    {"Betrag_1234567", "###,##0.", 1234567, &De, "1.234.567"},
    {"Betrag_0", "###,##0.", 0, &De, "0"},
    {"Betrag_999_5_RundetAufMitUebertrag", "###,##0.", 999.5, &De, "1.000"},
    {"Cent_511_29188", "###,##0.00", Erweitert::Dezimal("511.29188"), &De, "511,29"},
    {"Cent_0", "###,##0.00", 0, &De, "0,00"},
    {"Cent_HalberCentAufwaerts", "###,##0.00", 0.125, &De, "0,13"},
    {"Satz_24_5", "##0", 24.5, &De, "25"},
    {"Satz_2_5", "##0", 2.5, &De, "3"},
    {"Satz_0_4", "##0", Erweitert::Dezimal("0.4"), &De, "0"},
    {"Satz_1234_4_UeberzaehligeStellen", "##0", Erweitert::Dezimal("1234.4"), &De, "1234"},
    {"Englisch_1234567", "###,##0.", 1234567, &En, "1,234,567"},
    {"Englisch_511_29188", "###,##0.00", Erweitert::Dezimal("511.29188"), &En, "511.29"},
    {"Englisch_Millionen_Cent", "###,##0.00", Erweitert::Dezimal("1234567.891"), &En, "1,234,567.89"},
    {"Franzoesisch_MehrbyteTrenner", "###,##0.00", Erweitert::Dezimal("1234567.891"), &Fr, "1\u202F234\u202F567,89"},
    // the entry's display formats: the number, then the currency text as written
    {"AnzeigeDm", ",0.   DM", 12345, &De, "12.345   DM"},
    {"AnzeigeDm_0", ",0.   DM", 0, &De, "0   DM"},
    {"AnzeigeDm_Gerundet", ",0.   DM", Erweitert::Dezimal("1234567.5"), &De, "1.234.568   DM"},
    {"AnzeigeDm_Englisch", ",0.   DM", 12345, &En, "12,345   DM"},
    {"AnzeigeEur", ",0. EUR", 1234567, &De, "1.234.567 EUR"},
    {"AnzeigeEur_Klein", ",0. EUR", 999, &De, "999 EUR"},
    {"AnzeigeEuroZeichen", ",0.      € ", 12345, &De, "12.345      € "},
    {"AnzeigeEuroZeichenDoppelt", ",0.     € ", 12345, &De, "12.345     € "},
    // a negative value gets its sign in front of the whole text
    {"Negativ_Betrag", "###,##0.", -1234567, &De, "-1.234.567"},
    {"Negativ_HalberCent", "###,##0.00", -0.125, &De, "-0,13"},
    {"Negativ_Satz", "##0", -24.5, &De, "-25"},
    {"Negativ_AnzeigeDm", ",0.   DM", -54, &De, "-54   DM"},
    {"Negativ_AnzeigeEuroZeichen", ",0.      € ", -1000, &De, "-1.000      € "},
    // what rounds to zero is written without a sign
    {"NullOhneVorzeichen_Satz", "##0", -Erweitert::Dezimal("0.4"), &De, "0"},
    {"NullOhneVorzeichen_Cent", "###,##0.00", -Erweitert::Dezimal("0.004"), &De, "0,00"},
    {"NullOhneVorzeichen_MinusNull", "##0", -Erweitert::Dezimal("0.0"), &De, "0"},
    // 18 significant digits first: within the 18th digit of a half is the half
    {"AchtzehnStellen_62_5", "##0", Erweitert::Dezimal("62.49999999999999999"), &De, "63"},
    {"AchtzehnStellen_62_4999", "##0", Erweitert::Dezimal("62.4999999999999"), &De, "62"},
    {"AchtzehnStellen_HalberCentKnappDarunter", "###,##0.00", Erweitert::Dezimal("0.005"), &De, "0,01"},
    {"AchtzehnStellen_UebertragDurchDieGruppen", "###,##0.00", Erweitert::Dezimal("999999.995"), &De, "1.000.000,00"},
    {"AchtzehnStellen_Double2_675", "###,##0.00", 2.675, &De, "2,67"},
    {"AchtzehnStellen_GrosseZahlMitCent", "###,##0.00", Erweitert::Dezimal("12345678901234567.89"), &De, "12.345.678.901.234.567,90"},
    // integer digits: those that do not fit go to the first place; missing
    // ones write 0 from the leftmost "0" on and nothing at "#" before it
    {"Ganzstellen_UeberlaufEinePlatzhalter", "0", 12345, &De, "12345"},
    {"Ganzstellen_UeberlaufMitGruppen", "#,##0", 1234567, &De, "1.234.567"},
    {"Ganzstellen_UeberlaufVorEinemZeichen", "##-##", 12345, &De, "123-45"},
    {"Ganzstellen_FuehrendeNullen", "00000", 42, &De, "00042"},
    {"Ganzstellen_NullAbDerErstenNull", "0#", 5, &De, "05"},
    {"Ganzstellen_NurRauten", "###", 0, &De, ""},
    // decimal places: digits, then 0 up to the last "0", then nothing
    {"Dezimal_RautenKuerzen", "0.##", Erweitert::Dezimal("3.14159"), &De, "3,14"},
    {"Dezimal_GanzeZahlOhneTrenner", "0.##", 2, &De, "2"},
    {"Dezimal_AufgerundetGanz", "0.##", Erweitert::Dezimal("3.999"), &De, "4"},
    {"Dezimal_EineStelle", "0.##", Erweitert::Dezimal("1.1"), &De, "1,1"},
    {"Dezimal_BisZurLetztenNull", "0.0#", 2, &De, "2,0"},
    {"Dezimal_NullUndRaute", "0.0#", 2.25, &De, "2,25"},
    {"Dezimal_NullenDannRauten", "0.00##", 1.5, &De, "1,50"},
    {"Dezimal_OhneGanzstelle", "#.##", 0.5, &De, ",5"},
    {"Dezimal_WeitererPunktZaehltNicht", "0.0.0", Erweitert::Dezimal("1.234"), &De, "1,23"},
    {"Dezimal_KommaNachDemPunkt", "0.00,", 1234.5, &De, "1.234,50"},
    // long values, up to 18 digits
    {"Lang_1e17", "###,##0.", Erweitert::Dezimal("1e17"), &De, "100.000.000.000.000.000"},
    {"Lang_18Stellen", "###,##0.", Erweitert::Dezimal("123456789012345678.0"), &De, "123.456.789.012.345.678"},
    {"Lang_18StellenOhneGruppen", "##0", Erweitert::Dezimal("123456789012345678.0"), &De, "123456789012345678"},
    {"Lang_MitViertel", "###,##0.00", Erweitert::Dezimal("1e15") + Erweitert::Dezimal("0.25"), &De, "1.000.000.000.000.000,25"},
};
// clang-format on

class ZahlformatFall : public testing::TestWithParam<Fall> {};

TEST_P(ZahlformatFall, SchreibtDenText) {
    const Fall& f = GetParam();
    EXPECT_EQ(Zahlformat(f.muster, f.wert, *f.trenn), f.text);
}

INSTANTIATE_TEST_SUITE_P(Muster, ZahlformatFall, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZahlformatAnhaengen, SchreibtHinterDenVorhandenenText) {
    std::string ziel = "Steuer ";
    ZahlformatAnhaengen(ziel, "###,##0.", 1234567, De);
    ziel += " DM, Satz ";
    ZahlformatAnhaengen(ziel, "##0", -24.5, De);
    EXPECT_EQ(ziel, "Steuer 1.234.567 DM, Satz -25");
}

// The rounded number agrees with the text: for the cases above and for
// values of every size, with two places and with none.
tariffs::Int128 ZahlDesTexts(Erweitert wert, int stellen) {
    const std::string text = Zahlformat(stellen == 2 ? "0.00" : "0", wert, {"", "."});
    tariffs::Int128 n = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return text.front() == '-' ? -n : n;
}

TEST(ZahlformatGerundet, WieDerGeschriebeneText) {
    std::vector<Erweitert> werte = {0,
                                    0.125,
                                    -0.125,
                                    Erweitert::Dezimal("0.005"),
                                    -Erweitert::Dezimal("0.004"),
                                    2.675,
                                    Erweitert::Dezimal("511.29188"),
                                    Erweitert::Dezimal("62.49999999999999999"),
                                    Erweitert::Dezimal("999999.995"),
                                    Erweitert::Dezimal("12345678901234567.89"),
                                    4139999999999980544.0,
                                    1e30,
                                    -1e35};
    for (const Fall& f : faelle) werte.push_back(f.wert);
    std::mt19937_64 zufall(1234);
    std::uniform_real_distribution<double> zehnerpotenz(-4, 25);
    for (int i = 0; i < 2000; ++i) {
        const Erweitert wert = std::pow(10.0, zehnerpotenz(zufall));
        werte.push_back(i % 2 ? wert : -wert);
    }
    for (Erweitert wert : werte)
        for (int stellen : {0, 2}) {
            const auto gerundet = ZahlformatGerundet(wert, stellen);
            ASSERT_TRUE(gerundet) << static_cast<double>(wert);
            EXPECT_TRUE(*gerundet == ZahlDesTexts(wert, stellen))
                << std::setprecision(21) << static_cast<double>(wert) << ", " << stellen;
        }
}

TEST(ZahlformatGerundet, KeinerFuerNichtEndlichesUndUebergrosses) {
    for (Erweitert wert : {Erweitert(std::numeric_limits<double>::quiet_NaN()),
                           Erweitert(std::numeric_limits<double>::infinity()),
                           -Erweitert(std::numeric_limits<double>::infinity()), Erweitert(1e37),
                           -Erweitert(1e40), Erweitert(1e300)})
        EXPECT_FALSE(ZahlformatGerundet(wert, 2)) << static_cast<double>(wert);
}

// Exact hundredths, as the surcharges are: two decimals always.
struct HundertstelText {
    tariffs::Int128 hundertstel;
    const char* deutsch;   // grouped, "," as decimal point
    const char* schlicht;  // not grouped, "." as decimal point
};

class Hundertstel : public testing::TestWithParam<HundertstelText> {};

TEST_P(Hundertstel, ZweiDezimalen) {
    const HundertstelText& t = GetParam();
    std::string ziel = "[";
    HundertstelAnhaengen(ziel, t.hundertstel, {".", ","});
    EXPECT_EQ(ziel, std::string("[") + t.deutsch);
    ziel.clear();
    HundertstelAnhaengen(ziel, t.hundertstel, {"", "."});
    EXPECT_EQ(ziel, t.schlicht);
}

constexpr tariffs::Int128 ZehnHoch30 = tariffs::Int128{1000000000000000} * 1000000000000000;

INSTANTIATE_TEST_SUITE_P(
    Betraege, Hundertstel,
    testing::Values(
        HundertstelText{0, "0,00", "0.00"}, HundertstelText{5, "0,05", "0.05"},
        HundertstelText{10, "0,10", "0.10"}, HundertstelText{125116, "1.251,16", "1251.16"},
        HundertstelText{99999, "999,99", "999.99"}, HundertstelText{100000, "1.000,00", "1000.00"},
        HundertstelText{123456789, "1.234.567,89", "1234567.89"},
        HundertstelText{-5, "-0,05", "-0.05"}, HundertstelText{-100000, "-1.000,00", "-1000.00"},
        // beyond 64 bits
        HundertstelText{ZehnHoch30 + 1, "10.000.000.000.000.000.000.000.000.000,01",
                        "10000000000000000000000000000.01"},
        HundertstelText{-ZehnHoch30, "-10.000.000.000.000.000.000.000.000.000,00",
                        "-10000000000000000000000000000.00"}));

// A whole amount in hundredths is written as the pattern of whole amounts
// writes its value: the same text, by integers alone, for every whole
// amount an income can give (below 10^18, where the pattern's 18 digits are
// exact), negative ones too, and for the hundredths cut off toward zero.
TEST(GanzeAnhaengen, WieDasMusterGanzerBetraege) {
    std::vector<std::int64_t> werte{
        0, 1, 12, 999, 1000, 9999, 123456, 999999, 1000000, 100000000000000000, 999999999999999999};
    for (std::int64_t faktor = 7; faktor < 100000000000000000; faktor *= 13)
        werte.push_back(faktor);
    for (const Trennzeichen& trenn :
         {Trennzeichen{".", ","}, Trennzeichen{"", "."}, Trennzeichen{"\u2009", ","}}) {
        for (const std::int64_t ganz : werte) {
            for (const std::int64_t wert : {ganz, -ganz}) {
                for (const std::int64_t rest : {0, 1, 99}) {
                    const tariffs::Int128 hundertstel =
                        tariffs::Int128{wert} * 100 + (wert < 0 ? -rest : rest);
                    std::string ganze;
                    GanzeAnhaengen(ganze, hundertstel, trenn);
                    EXPECT_EQ(ganze, Zahlformat("###,##0.", Erweitert(hundertstel / 100), trenn))
                        << wert << " " << rest;
                }
            }
        }
    }
}

}  // namespace
}  // namespace rvest::calc
