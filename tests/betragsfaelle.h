// SPDX-License-Identifier: MIT
// The shared table of amounts as text (tests/betragsfaelle.tsv): what the
// window and the page, and what rvest-cli make of each text. The tests of
// the reader, of rvest-cli and of the window read it here; the page's test
// reads the same file.
#pragma once

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace rvest::test {

struct Betragsfall {
    int zeile = 0;  // in the file, for the test's name
    std::string text;
    std::string deutsch;  // the plain amount or the refusal of the window and the page
    std::string skript;   // the same of rvest-cli
    std::string cent;     // hundredths, mehrAlsCent, ausserhalb or "-"
};

// Shown by the row's line and text.
inline void PrintTo(const Betragsfall& fall, std::ostream* os) {
    *os << "line " << fall.zeile << " \"" << fall.text.substr(0, 40) << '"';
}

// An expectation is an amount where it starts as one does.
inline bool IstBetrag(std::string_view erwartet) {
    return !erwartet.empty() &&
           (erwartet.front() == '-' || (erwartet.front() >= '0' && erwartet.front() <= '9')) &&
           erwartet != "-";
}

// The escapes of the text column: \t \n \r \\ and \xHH.
inline std::string Entschluesselt(std::string_view text) {
    std::string klar;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            klar += text[i];
            continue;
        }
        const char art = text[++i];
        if (art == 'x' && i + 2 < text.size()) {
            klar += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            klar += art == 't' ? '\t' : art == 'n' ? '\n' : art == 'r' ? '\r' : art;
        }
    }
    return klar;
}

// Every row of the file, in its order; a file that cannot be read ends the
// test at once rather than give an empty table.
inline const std::vector<Betragsfall>& Betragsfaelle() {
    static const std::vector<Betragsfall> faelle = [] {
        std::vector<Betragsfall> gelesen;
        std::ifstream datei(RVEST_BETRAGSFAELLE);
        if (!datei) std::abort();
        std::string zeile;
        for (int nummer = 1; std::getline(datei, zeile); ++nummer) {
            if (zeile.starts_with('#')) continue;
            std::vector<std::string> spalten;
            for (std::size_t anfang = 0;;) {
                const std::size_t tab = zeile.find('\t', anfang);
                spalten.push_back(zeile.substr(anfang, tab - anfang));
                if (tab == std::string::npos) break;
                anfang = tab + 1;
            }
            if (spalten.size() != 4) std::abort();
            gelesen.push_back(
                {nummer, Entschluesselt(spalten[0]), spalten[1], spalten[2], spalten[3]});
        }
        if (gelesen.empty()) std::abort();
        return gelesen;
    }();
    return faelle;
}

}  // namespace rvest::test
