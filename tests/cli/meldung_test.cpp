// SPDX-License-Identifier: MIT
// What a message repeats of the user's text: printable UTF-8 as it is,
// every other byte written out, so that the message cannot steer a terminal.
// Why an amount is refused, and how an ambiguous one is written either way.
#include "cli/meldung.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    const char* name;
    std::string text;
    std::string zitat;
};

void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.name;
}

class Zitat : public testing::TestWithParam<Fall> {};

TEST_P(Zitat, SchreibtJedesNichtDruckbareByteAus) {
    EXPECT_EQ(rvest::cli::Zitat(GetParam().text), GetParam().zitat);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zitat,
    testing::Values(Fall{"ascii", "50000,5", "'50000,5'"},
                    Fall{"umlauts and the euro sign stay", "Höhe 5 €", "'Höhe 5 €'"},
                    Fall{"four-byte character stays", "\xF0\x9F\x98\x80", "'\xF0\x9F\x98\x80'"},
                    Fall{"line end, tab, backslash", "1\r\n\t\\", "'1\\r\\n\\t\\\\'"},
                    Fall{"escape and delete", "\x1B[2J\x7F", "'\\x1B[2J\\x7F'"},
                    // the terminal's 8-bit controls as single bytes: CSI, OSC, ST
                    Fall{"raw CSI",
                         "1\x9B"
                         "2J",
                         "'1\\x9B2J'"},
                    Fall{"raw OSC and ST",
                         "\x9D"
                         "0;x\x9C",
                         "'\\x9D0;x\\x9C'"},
                    Fall{"raw C1 bounds", "\x80\x9F", "'\\x80\\x9F'"},
                    Fall{"C1 encoded in UTF-8",
                         "\xC2\x9B"
                         "2J",
                         "'\\xC2\\x9B2J'"},
                    Fall{"Latin-1 letter that is no UTF-8",
                         "M\xFC"
                         "nchen",
                         "'M\\xFCnchen'"},
                    Fall{"lead byte without its follower", "\xC3", "'\\xC3'"},
                    Fall{"overlong slash", "\xC0\xAF", "'\\xC0\\xAF'"},
                    Fall{"surrogate", "\xED\xA0\x80", "'\\xED\\xA0\\x80'"},
                    Fall{"beyond U+10FFFF", "\xF4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80'"},
                    Fall{"direction override",
                         "1\xE2\x80\xAE"
                         "2",
                         "'1\\xE2\\x80\\xAE2'"},
                    Fall{"line separator", "1\xE2\x80\xA8", "'1\\xE2\\x80\\xA8'"},
                    Fall{"dash of the same block stays",
                         "1\xE2\x80\x93"
                         "2",
                         "'1\xE2\x80\x93"
                         "2'"},
                    // built by appending: GCC 12 warns of an overlap that is none
                    // in "'" + std::string(...) here
                    Fall{"cut after 50 characters", std::string(60, '7'),
                         std::string(1, '\'').append(50, '7').append("…'")},
                    Fall{"stray bytes count one each", std::string(60, '\x9B'),
                         [] {
                             std::string z = "'";
                             for (int i = 0; i < 50; ++i) z += "\\x9B";
                             return z + "…'";
                         }()}),
    [](const testing::TestParamInfo<Fall>& info) {
        std::string name;
        for (const char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

struct Lesarten {
    std::string text;
    std::string lesarten;
};

void PrintTo(const Lesarten& fall, std::ostream* os) {
    *os << '"' << fall.text << '"';
}

class BeideLesartenGenannt : public testing::TestWithParam<Lesarten> {};

TEST_P(BeideLesartenGenannt, TausenderUndDezimalpunkt) {
    EXPECT_EQ(rvest::cli::BeideLesarten(GetParam().text), GetParam().lesarten);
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
                 "is a decimal point"},
        // the blanks the reader ignores are no part of either reading
        Lesarten{" 5 0.000\t",
                 "write 50000 or 50.000,00 if '.' groups thousands, 50 or 50,0 if it is a decimal "
                 "point"}));

TEST(EinkommenAbgelehnt, NenntDenGrundDesLesers) {
    using rvest::calc::Lesefehler;
    using rvest::cli::EinkommenAbgelehnt;
    EXPECT_EQ(EinkommenAbgelehnt("", Lesefehler::Leer), "income '' is not a number");
    EXPECT_EQ(EinkommenAbgelehnt("1e5", Lesefehler::KeineZahl), "income '1e5' is not a number");
    EXPECT_EQ(EinkommenAbgelehnt(std::string(40000, '7'), Lesefehler::ZuLang),
              "income '" + std::string(50, '7') + "…' is longer than 32767 characters");
    EXPECT_EQ(EinkommenAbgelehnt("1,005", Lesefehler::MehrAlsCent, "--progression"),
              "--progression '1,005' has more than two decimals (cents)");
    EXPECT_EQ(EinkommenAbgelehnt("1e300", Lesefehler::Ausserhalb, "--progression"),
              "--progression '1e300' is beyond the supported range");
    EXPECT_EQ(EinkommenAbgelehnt("1.234", Lesefehler::Mehrdeutig),
              "income '1.234' is ambiguous: write 1234 or 1.234,00 if '.' groups thousands, "
              "1,234 if it is a decimal point");
}

}  // namespace
