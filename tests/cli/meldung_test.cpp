// SPDX-License-Identifier: MIT
// What a message repeats of the user's text: printable UTF-8 as it is,
// every other byte written out, so that the message cannot steer a terminal.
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
                    Fall{"cut after 50 characters", std::string(60, '7'),
                         "'" + std::string(50, '7') + "…'"},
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

}  // namespace
