// SPDX-License-Identifier: MIT
// Grouped amounts as German documents write them, and what a paste takes off
// around them.
#include "calc/betragstext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace rvest::calc {
namespace {

struct Fall {
    std::string text;
    std::optional<std::string> schlicht;  // nothing: no grouped amount
    bool mehrdeutig = false;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << '"' << f.text << '"';
}

class Gruppiert : public testing::TestWithParam<Fall> {};

TEST_P(Gruppiert, LiestWieGeschrieben) {
    const Fall& f = GetParam();
    const auto betrag = LeseGruppiertenBetrag(f.text);
    ASSERT_EQ(betrag.has_value(), f.schlicht.has_value());
    if (!betrag) return;
    EXPECT_EQ(betrag->schlicht, *f.schlicht);
    EXPECT_EQ(betrag->mehrdeutig, f.mehrdeutig);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Gruppiert,
    testing::Values(
        // the program's own labels and German documents
        Fall{"12.950", "12950", true}, Fall{"1.234", "1234", true}, Fall{"1.234.567", "1234567"},
        Fall{"1.234.567,89", "1234567.89"}, Fall{"50.000,00", "50000.00"},
        Fall{"999.999.999,5", "999999999.5"}, Fall{"-1.234,5", "-1234.5"},
        // decimal numbers as the entry always read them stay outside
        Fall{"0.125", std::nullopt}, Fall{"12.5", std::nullopt}, Fall{"12345,67", std::nullopt},
        Fall{"-5000", std::nullopt}, Fall{"50000", std::nullopt},
        // no grouping: a wrong group, a leading zero, a first group too long
        Fall{"1.23", std::nullopt}, Fall{"1.2345", std::nullopt}, Fall{"1234.567", std::nullopt},
        Fall{"01.234", std::nullopt}, Fall{"1,234.567", std::nullopt}, Fall{"1.234,", std::nullopt},
        Fall{"1.234,5,6", std::nullopt}, Fall{"1.234.", std::nullopt}, Fall{".234", std::nullopt},
        Fall{"", std::nullopt}, Fall{"-", std::nullopt}, Fall{"1.234 €", std::nullopt}));

struct Bereinigt {
    std::string text;
    std::string ohne;
};

void PrintTo(const Bereinigt& f, std::ostream* os) {
    *os << '"' << f.text << '"';
}

class OhneBlank : public testing::TestWithParam<Bereinigt> {};

TEST_P(OhneBlank, NimmtBlanksUndEinWaehrungszeichenAb) {
    EXPECT_EQ(OhneBlankUndWaehrung(GetParam().text), GetParam().ohne);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, OhneBlank,
    testing::Values(Bereinigt{"50.000,00 €", "50.000,00"}, Bereinigt{"€ 50.000", "50.000"},
                    Bereinigt{"12.950\r\n", "12.950"}, Bereinigt{"1.234 EUR", "1.234"},
                    Bereinigt{"DM 1.234", "1.234"}, Bereinigt{"12\u00a0950", "12950"},
                    Bereinigt{"12\u202f950\u2009€", "12950"}, Bereinigt{"\t 7 \n", "7"},
                    // one mark only, and only at an end
                    Bereinigt{"€ 5 €", "5€"}, Bereinigt{"5 € 5", "5€5"},
                    // a tab inside stays: two spreadsheet cells are no amount
                    Bereinigt{"100\t200", "100\t200"}, Bereinigt{"", ""}));

// An amount of cents, exact: grouped or plain, never rounded, an ambiguous
// or an unreadable text refused.
struct Cents {
    const char* text;
    std::optional<std::int64_t> hundertstel;
};

void PrintTo(const Cents& f, std::ostream* os) {
    *os << '"' << f.text << '"';
}

class InHundertstel : public testing::TestWithParam<Cents> {};

TEST_P(InHundertstel, GenauOderGarNicht) {
    EXPECT_EQ(BetragInHundertstel(GetParam().text), GetParam().hundertstel);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, InHundertstel,
    testing::Values(Cents{"15.000,00", 1500000}, Cents{"1.234.567", 123456700},
                    Cents{"-3.000,5 €", -300050}, Cents{"20000", 2000000}, Cents{"0,01", 1},
                    Cents{"-,5", -50}, Cents{"7.", 700}, Cents{"2,500", 250}, Cents{"", 0},
                    Cents{"-92233720368547758,08", INT64_MIN},
                    // refused: ambiguous, beyond the cent, beyond 64 bits, no number
                    Cents{"15.000", std::nullopt}, Cents{"2,505", std::nullopt},
                    Cents{"92233720368547758,08", std::nullopt}, Cents{"-", std::nullopt},
                    Cents{",", std::nullopt}, Cents{"1,2,3", std::nullopt},
                    Cents{"1e5", std::nullopt}, Cents{"5.5.", std::nullopt}));

}  // namespace
}  // namespace rvest::calc
