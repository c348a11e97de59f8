// SPDX-License-Identifier: MIT
// The incomes of standard input, one to a line, read as they come: a stream
// of a million lines takes no more memory than one of ten.
//
// A line is an income as an argument after "--" is (a negative one
// included); blanks and tabs around it and a "\r" before its "\n" are
// ignored, and so are lines that hold nothing else. A line that is no
// income, or has no result, stops the input with the line's number.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/betragstext.h"
#include "cli/aufruf.h"

namespace rvest::cli {

// Splits the input into lines through one block of fixed size, so a line
// longer than the block is refused rather than stored.
class Zeilenleser {
public:
    static constexpr std::size_t Blockgroesse = std::size_t{1} << 16;

    explicit Zeilenleser(std::FILE* quelle);

    // The next line that is not blank, without the blanks at its ends and
    // its line end; valid until the next call. None at the end of the input
    // and when the input stops early (fehler() then says why).
    std::optional<std::string_view> naechste();

    std::size_t nummer() const { return nummer_; }    // of the line last read, from 1
    std::size_t gelesen() const { return gelesen_; }  // bytes of the lines read so far

    // Why the input stopped early: the line was too long (zuLang) or the
    // input could not be read (leseFehler, its error number).
    bool zuLang() const { return zuLang_; }
    int leseFehler() const { return leseFehler_; }

private:
    std::optional<std::string_view> roheZeile();

    std::FILE* quelle_;
    std::vector<char> block_;
    std::size_t anfang_ = 0, ende_ = 0;  // the bytes not yet split off
    bool eingabeEnde_ = false;
    std::size_t nummer_ = 0;
    std::size_t gelesen_ = 0;
    bool zuLang_ = false;
    int leseFehler_ = 0;
};

class Eingabe {
public:
    // The lines read and checked before anything is written: one block.
    static constexpr std::size_t Vorlauf = Zeilenleser::Blockgroesse;

    Eingabe(std::FILE* quelle, const Aufruf& aufruf);

    // Reads and checks the lines of the first Vorlauf bytes, so that a short
    // input with a bad line is refused before anything is written. False
    // when it stops early (abbruch()).
    bool liesVoraus();

    // Calls zeile(text, werte) for every income, those read ahead first,
    // then line by line, until it returns false. False when the input stops
    // early at a bad line: the rows before it have been handed on.
    template <class F>
    bool fuerJedesEinkommen(F&& zeile) {
        // The results of the lines read ahead are not kept: they would
        // take twice the memory of the lines themselves.
        for (const calc::Betrag& e : voraus_)
            if (!zeile(std::string_view(e.schlicht), *BerechneFuer(aufruf_, e.wert))) return true;
        voraus_ = {};
        for (std::optional<Gelesen> g; (g = naechstes());)
            if (!zeile(std::string_view(g->einkommen.schlicht), g->werte)) return true;
        return !abbruch_.has_value();
    }

    // Some income read so far is one thousand million or more.
    bool grenzhinweis() const { return grenzhinweis_; }

    struct Abbruch {
        int status;           // 2 for a bad line, 1 when the input could not be read
        std::string meldung;  // one line, naming the line and what is wrong with it
    };
    const std::optional<Abbruch>& abbruch() const { return abbruch_; }

private:
    struct Gelesen {
        calc::Betrag einkommen;
        selection::Werte werte;
    };
    std::optional<Gelesen> naechstes();

    Zeilenleser leser_;
    const Aufruf& aufruf_;
    std::vector<calc::Betrag> voraus_;
    std::optional<Abbruch> abbruch_;
    bool grenzhinweis_ = false;
};

}  // namespace rvest::cli
