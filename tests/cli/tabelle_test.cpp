// SPDX-License-Identifier: MIT
// Table ranges: their rows as text and as incomes, and why a range is
// refused.
#include "cli/tabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rvest::cli {
namespace {

// Test names show the text, shortened where it runs long, with control
// characters escaped.
std::string Kurz(const std::string& text) {
    std::string kurz(1, '"');
    for (char c : text.substr(0, 24)) {
        if (static_cast<unsigned char>(c) >= ' ') {
            kurz += c;
        } else {
            kurz += "\\x";
            kurz += "0123456789abcdef"[(c >> 4) & 15];
            kurz += "0123456789abcdef"[c & 15];
        }
    }
    kurz += '"';
    if (text.size() > 24) kurz += "... (" + std::to_string(text.size()) + " characters)";
    return kurz;
}

// The table: its rows as text, in order, and their incomes.
std::vector<std::string> Zeilen(const Tabelle& tabelle, std::vector<double>* werte = nullptr) {
    std::vector<std::string> texte;
    FuerJedeZeile(tabelle, [&](std::string_view text, double wert) {
        texte.emplace_back(text);
        if (werte) werte->push_back(wert);
        return true;
    });
    return texte;
}

Tabelle Lese(std::string_view text) {
    std::string grund;
    std::optional<Tabelle> t = LeseTabelle(text, grund);
    EXPECT_TRUE(t.has_value()) << text << ": " << grund;
    return t.value_or(Tabelle{});
}

TEST(TabellenZeilen, ZeilenVonBisSchrittBisZumLetztenSchrittVorTo) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Zeilen(Lese("0:10:3")), (V{"0", "3", "6", "9"}));
    EXPECT_EQ(Zeilen(Lese("5:5:1")), (V{"5"}));
    EXPECT_EQ(Zeilen(Lese("-2:0:1")), (V{"-2", "-1", "0"}));
    EXPECT_EQ(Lese("0:10:3").letzteZeile(), 9);
}

TEST(TabellenZeilen, DezimalstellenDerGenauestenZahl) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Zeilen(Lese("0.5:1,5:0.25")), (V{"0.50", "0.75", "1.00", "1.25", "1.50"}));
    EXPECT_EQ(Zeilen(Lese("-0.1:0.1:0.05")), (V{"-0.10", "-0.05", "0.00", "0.05", "0.10"}));
    // German grouped amounts, read as written
    EXPECT_EQ(Zeilen(Lese("1.000.000:1.000.002,5:1")), (V{"1000000.0", "1000001.0", "1000002.0"}));

    // each row is the income its text would be when typed: no drift from
    // adding up a step that has no exact double
    std::vector<double> werte;
    Zeilen(Lese("27.50:27.70:0.01"), &werte);
    ASSERT_EQ(werte.size(), 21u);
    EXPECT_EQ(werte[10], 27.60);
    EXPECT_EQ(werte[11], 27.61);
    EXPECT_EQ(werte[20], 27.70);
}

TEST(TabellenZeilen, GrenzenDerGanzzahligenZeilen) {
    // the largest rows that still fit, each a double as typed
    std::vector<double> werte;
    const auto texte = Zeilen(Lese("999999999999999998:999999999999999999:1"), &werte);
    EXPECT_EQ(texte.back(), "999999999999999999");
    EXPECT_EQ(werte.back(), 999999999999999999.0);
    EXPECT_EQ(Zeilen(Lese("-0.000000000000000002:0:0.000000000000000001")).front(),
              "-0.000000000000000002");
}

struct Falsch {
    std::string text;
    std::string grund;
};

void PrintTo(const Falsch& fall, std::ostream* os) {
    *os << Kurz(fall.text);
}

class TabelleAbgelehnt : public testing::TestWithParam<Falsch> {};

TEST_P(TabelleAbgelehnt, MitGrund) {
    std::string grund;
    EXPECT_FALSE(LeseTabelle(GetParam().text, grund).has_value());
    EXPECT_EQ(grund, GetParam().grund);
}

INSTANTIATE_TEST_SUITE_P(
    Bereiche, TabelleAbgelehnt,
    testing::Values(Falsch{"", "expected FROM:TO:STEP"}, Falsch{"1:5", "expected FROM:TO:STEP"},
                    Falsch{"1:5:1:2", "expected FROM:TO:STEP"},
                    Falsch{"::", "FROM is not a number"}, Falsch{"0:1e3:1", "TO is not a number"},
                    Falsch{"0:1:x", "STEP is not a number"},
                    Falsch{"1:5:0", "STEP must be greater than 0"},
                    Falsch{"1:5:-1", "STEP must be greater than 0"},
                    Falsch{"5:1:1", "FROM is greater than TO"},
                    Falsch{"0:1000000000000000000:1", "TO is beyond the supported range"},
                    Falsch{"0:1:0.0000000000000000001", "more than 18 decimal places"},
                    Falsch{"1.000:2.000,00:1",
                           "FROM is ambiguous: write 1000 or 1.000,00 if '.' "
                           "groups thousands, 1 or 1,0 if it is a decimal "
                           "point"},
                    Falsch{"0:10:2.500",
                           "STEP is ambiguous: write 2500 or 2.500,00 if '.' "
                           "groups thousands, 2,5 if it is a decimal point"}));

}  // namespace
}  // namespace rvest::cli
