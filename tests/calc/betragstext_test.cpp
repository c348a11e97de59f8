// SPDX-License-Identifier: MIT
// The one reader of amounts: the shared table of cases (every edition reads
// it), then what a table cannot show: how a value is rounded, the longest
// text, and the limit of exact results.
#include "calc/betragstext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "betragsfaelle.h"

namespace rvest::calc {
namespace {

using test::Betragsfall;

std::string Erwartung(const std::variant<Betrag, Lesefehler>& gelesen) {
    if (const Betrag* b = std::get_if<Betrag>(&gelesen)) return b->schlicht;
    switch (std::get<Lesefehler>(gelesen)) {
        case Lesefehler::Leer:
            return "leer";
        case Lesefehler::ZuLang:
            return "zuLang";
        case Lesefehler::KeineZahl:
            return "keineZahl";
        case Lesefehler::Mehrdeutig:
            return "mehrdeutig";
        case Lesefehler::MehrAlsCent:
            return "mehrAlsCent";
        case Lesefehler::Ausserhalb:
            return "ausserhalb";
    }
    return "?";
}

std::string Erwartung(const std::variant<std::int64_t, Lesefehler>& gelesen) {
    if (const std::int64_t* h = std::get_if<std::int64_t>(&gelesen)) return std::to_string(*h);
    return Erwartung(std::variant<Betrag, Lesefehler>(std::get<Lesefehler>(gelesen)));
}

class Betragsfaelle : public testing::TestWithParam<Betragsfall> {};

// Each edition's reading, its value the double nearest the plain amount as
// the C library reads it; to the cent the same amount, or the same refusal.
TEST_P(Betragsfaelle, JedeAusgabeLiestWieDieTabelle) {
    const Betragsfall& fall = GetParam();
    for (const auto& [punkt, erwartet] : {std::pair{EinzelnerPunkt::Tausender, fall.deutsch},
                                          std::pair{EinzelnerPunkt::Mehrdeutig, fall.skript}}) {
        const std::variant<Betrag, Lesefehler> gelesen = LeseBetrag(fall.text, punkt);
        EXPECT_EQ(Erwartung(gelesen), erwartet);
        if (const Betrag* b = std::get_if<Betrag>(&gelesen)) {
            const double wert = std::strtod(erwartet.c_str(), nullptr);
            EXPECT_EQ(b->wert, wert);
            EXPECT_EQ(std::signbit(b->wert), std::signbit(wert));
        }
        EXPECT_EQ(Erwartung(LeseCentbetrag(fall.text, punkt)),
                  test::IstBetrag(erwartet) ? fall.cent : erwartet);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Betragsfaelle, testing::ValuesIn(test::Betragsfaelle()),
                         [](const testing::TestParamInfo<Betragsfall>& info) {
                             return "Zeile" + std::to_string(info.param.zeile);
                         });

double Wert(std::string_view text) {
    return std::get<Betrag>(LeseBetrag(text, EinzelnerPunkt::Mehrdeutig)).wert;
}

TEST(Betrag, EinmalAusDemGanzenTextGerundet) {
    // 2^53 + 1 lies halfway and goes to the even neighbour; 0.1 to its
    // nearest double, not to a tenth of the nearest of 1.
    EXPECT_EQ(Wert("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(Wert("0,1"), 0.1);
    EXPECT_EQ(Wert("1.234.567,1"), 1234567.1);
    // Beyond a double: infinity for a whole part, 0 for a fraction.
    const std::string tausendNullen(1000, '0');
    EXPECT_EQ(Wert("1" + tausendNullen), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Wert("-1" + tausendNullen), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Wert("0," + tausendNullen + "1"), 0.0);
    EXPECT_EQ(Wert(tausendNullen + "1"), 1.0);
}

// The longest text is counted in characters, as a line edit counts them:
// a text of no-break spaces of two bytes each is as long as one of digits.
TEST(Betrag, LaengsterTextGelesenLaengererAbgelehnt) {
    const auto lies = [](const std::string& text) {
        return Erwartung(LeseBetrag(text, EinzelnerPunkt::Tausender));
    };
    const std::string nullen(LaengsterBetrag - 5, '0');
    EXPECT_EQ(lies(nullen + "50000"), "50000");
    EXPECT_EQ(lies(nullen + "500000"), "zuLang");
    std::string blanks;
    for (std::size_t i = 0; i < LaengsterBetrag - 5; ++i) blanks += "\u00a0";
    EXPECT_EQ(lies(blanks + "50000"), "50000");
    EXPECT_EQ(lies(blanks + "500000"), "zuLang");
    // Refused for its length whatever it holds: two million characters.
    EXPECT_EQ(lies(std::string(2'000'000, '7')), "zuLang");
}

TEST(Betrag, UeberDerGrenzeAlsDezimalzahlVerglichen) {
    const std::string grenze(GroessteExakteEinkommen);
    EXPECT_FALSE(UeberGrenze(grenze));
    EXPECT_FALSE(UeberGrenze(grenze + ".00"));
    EXPECT_TRUE(UeberGrenze(grenze + ".01"));
    EXPECT_TRUE(UeberGrenze("1887707672"));
    EXPECT_TRUE(UeberGrenze("10000000000"));
    EXPECT_FALSE(UeberGrenze("999999999.99"));
    EXPECT_FALSE(UeberGrenze("-99999999999"));
}

}  // namespace
}  // namespace rvest::calc
