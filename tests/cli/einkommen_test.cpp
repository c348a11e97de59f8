// SPDX-License-Identifier: MIT
// Reading incomes and table ranges: what is a number, what it is worth, and
// how it is written back; German grouped amounts beside the plain numbers.
#include "cli/einkommen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "cli/tabelle.h"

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

struct Gelesen {
    std::string text;
    bool minusErlaubt;
    double wert;
    std::string schlicht;
};

void PrintTo(const Gelesen& fall, std::ostream* os) {
    *os << Kurz(fall.text);
}

class EinkommenGelesen : public testing::TestWithParam<Gelesen> {};

TEST_P(EinkommenGelesen, WertUndSchlichterText) {
    const Gelesen& fall = GetParam();
    const std::optional<Einkommen> e = LeseEinkommen(fall.text, fall.minusErlaubt);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->wert, fall.wert);
    EXPECT_EQ(std::signbit(e->wert), std::signbit(fall.wert));
    EXPECT_EQ(e->text, fall.schlicht);
}

const std::string TausendNullen(1000, '0');

INSTANTIATE_TEST_SUITE_P(
    Einkommen, EinkommenGelesen,
    testing::Values(Gelesen{"20000", false, 20000, "20000"},
                    Gelesen{"12345,99", false, 12345.99, "12345.99"},
                    Gelesen{"12345.99", false, 12345.99, "12345.99"}, Gelesen{"007", false, 7, "7"},
                    Gelesen{",50", false, 0.5, "0.50"}, Gelesen{"5.", false, 5, "5"},
                    Gelesen{"-100", true, -100, "-100"}, Gelesen{"-0", true, -0.0, "-0"},
                    // rounded once from the whole decimal text: 2^53 + 1 lies halfway
                    // and goes to the even neighbour, 0.1 to its nearest double
                    Gelesen{"9007199254740993", false, 9007199254740992.0, "9007199254740993"},
                    Gelesen{"0,1", false, 0.1, "0.1"}, Gelesen{TausendNullen + "1", false, 1, "1"},
                    Gelesen{"0." + TausendNullen + "1", false, 0, "0." + TausendNullen + "1"},
                    Gelesen{"-1" + TausendNullen, true, -std::numeric_limits<double>::infinity(),
                            "-1" + TausendNullen}));

struct Abgelehnt {
    std::string text;
    bool minusErlaubt;
};

void PrintTo(const Abgelehnt& fall, std::ostream* os) {
    *os << Kurz(fall.text) << (fall.minusErlaubt ? "" : " without minus");
}

class EinkommenAbgelehnt : public testing::TestWithParam<Abgelehnt> {};

TEST_P(EinkommenAbgelehnt, IstKeineZahl) {
    EXPECT_FALSE(LeseEinkommen(GetParam().text, GetParam().minusErlaubt).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    KeinEinkommen, EinkommenAbgelehnt,
    testing::Values(Abgelehnt{"", true}, Abgelehnt{"-", true}, Abgelehnt{".", true},
                    Abgelehnt{"-,", true}, Abgelehnt{"-5", false}, Abgelehnt{"--5", true},
                    Abgelehnt{"5-", true}, Abgelehnt{"+5", true}, Abgelehnt{"1e5", true},
                    Abgelehnt{"1E5", true}, Abgelehnt{"nan", true}, Abgelehnt{"inf", true},
                    Abgelehnt{"-infinity", true}, Abgelehnt{"0x10", true}, Abgelehnt{" 1", true},
                    Abgelehnt{"1 ", true}, Abgelehnt{"\t1", true}, Abgelehnt{"1.000,50", true},
                    Abgelehnt{"1,000.50", true}, Abgelehnt{"1.2.3", true}, Abgelehnt{"1_000", true},
                    Abgelehnt{std::string("1\0", 2), true},
                    Abgelehnt{std::string(100000, '7') + "x", true}));

// The command line's amounts: German grouped amounts beside the plain
// numbers, and the one form that could be either.
struct Betrag {
    std::string text;
    bool minusErlaubt;
    std::variant<Einkommen, Lesefehler> erwartet;
};

void PrintTo(const Betrag& fall, std::ostream* os) {
    *os << Kurz(fall.text) << (fall.minusErlaubt ? "" : " without minus");
}

Einkommen Wert(double wert, std::string schlicht) {
    return {wert, std::move(schlicht)};
}

class BetragGelesen : public testing::TestWithParam<Betrag> {};

TEST_P(BetragGelesen, WieGeschriebenOderAbgelehnt) {
    const Betrag& fall = GetParam();
    const std::variant<Einkommen, Lesefehler> gelesen = LeseBetrag(fall.text, fall.minusErlaubt);
    ASSERT_EQ(gelesen.index(), fall.erwartet.index());
    if (const auto* fehler = std::get_if<Lesefehler>(&fall.erwartet)) {
        EXPECT_EQ(std::get<Lesefehler>(gelesen), *fehler);
    } else {
        EXPECT_EQ(std::get<Einkommen>(gelesen).wert, std::get<Einkommen>(fall.erwartet).wert);
        EXPECT_EQ(std::get<Einkommen>(gelesen).text, std::get<Einkommen>(fall.erwartet).text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Betraege, BetragGelesen,
    testing::Values(
        // grouped as German documents write them, read as written
        Betrag{"50.000,00", false, Wert(50000, "50000.00")},
        Betrag{"1.234.567", false, Wert(1234567, "1234567")},
        Betrag{"1.234.567,89", false, Wert(1234567.89, "1234567.89")},
        Betrag{"12.345,6", false, Wert(12345.6, "12345.6")},
        Betrag{"-1.234,5", true, Wert(-1234.5, "-1234.5")},
        Betrag{"-1.234.567", true, Wert(-1234567, "-1234567")},
        // the plain numbers keep their reading, a "." before other than
        // three digits or after a leading zero among them
        Betrag{"50000", false, Wert(50000, "50000")}, Betrag{"12.5", false, Wert(12.5, "12.5")},
        Betrag{"0.125", false, Wert(0.125, "0.125")},
        Betrag{"1.2345", false, Wert(1.2345, "1.2345")},
        Betrag{"1234.567", false, Wert(1234.567, "1234.567")},
        Betrag{"050.000", false, Wert(50, "50.000")}, Betrag{"50,000", false, Wert(50, "50.000")},
        // a lone "." before exactly three digits: either reading is meant
        Betrag{"50.000", false, Lesefehler::Mehrdeutig},
        Betrag{"1.234", false, Lesefehler::Mehrdeutig},
        Betrag{"999.999", false, Lesefehler::Mehrdeutig},
        Betrag{"-1.234", true, Lesefehler::Mehrdeutig},
        // no number: a minus where none is allowed, the English grouping,
        // a broken group
        Betrag{"-1.234", false, Lesefehler::KeineZahl},
        Betrag{"-1.234,5", false, Lesefehler::KeineZahl},
        Betrag{"1,234.56", true, Lesefehler::KeineZahl},
        Betrag{"1.234.56", true, Lesefehler::KeineZahl},
        Betrag{"1.234,", true, Lesefehler::KeineZahl},
        Betrag{"1.234 €", true, Lesefehler::KeineZahl}, Betrag{"", true, Lesefehler::KeineZahl}));

struct Lesarten {
    std::string text;
    std::string lesarten;
};

void PrintTo(const Lesarten& fall, std::ostream* os) {
    *os << Kurz(fall.text);
}

class BeideLesartenGenannt : public testing::TestWithParam<Lesarten> {};

TEST_P(BeideLesartenGenannt, TausenderUndDezimalpunkt) {
    EXPECT_EQ(BeideLesarten(GetParam().text), GetParam().lesarten);
}

INSTANTIATE_TEST_SUITE_P(
    Mehrdeutig, BeideLesartenGenannt,
    testing::Values(
        Lesarten{"50.000",
                 "write 50000 or 50.000,00 if '.' groups thousands, 50 or 50,0 if it is a decimal "
                 "point"},
        // the decimal reading without its trailing zeros
        Lesarten{"1.230",
                 "write 1230 or 1.230,00 if '.' groups thousands, 1,23 if it is a decimal point"},
        Lesarten{"7.001",
                 "write 7001 or 7.001,00 if '.' groups thousands, 7,001 if it is a decimal point"},
        Lesarten{"-999.500",
                 "write -999500 or -999.500,00 if '.' groups thousands, -999,5 if it "
                 "is a decimal point"}));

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
