// SPDX-License-Identifier: MIT
// rvest-cli: the taxes of the window for incomes given on the command line
// or, one to a line, on standard input.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>

#include "cli/aufruf.h"
#include "cli/ausgabe.h"
#include "cli/eingabe.h"
#include "cli/lohnausgabe.h"
#include "cli/ortstrennzeichen.h"
#include "cli/sprache.h"

namespace {

// A refused call, or input that stops it, ends the program with one line.
int Abgelehnt(const std::string& meldung, int status) {
    std::fprintf(stderr, "rvest-cli: %s\n", meldung.c_str());
    return status;
}

// A failed write ends the program with status 1 and says why: meldung
// names what was written, {1} the C library's reason.
int Schreibfehler(const char* meldung, int fehler) {
    return Abgelehnt(rvest::cli::Meldung(meldung, {std::strerror(fehler)}), 1);
}

// A text written whole and flushed, as --help and --version write theirs.
int Gib(const std::string& text, const char* meldung) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0)
        return Schreibfehler(meldung, errno);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace rvest;
    cli::WaehleSprache();
    auto gelesen = cli::LeseAufruf(std::span<const char* const>(argv + 1, argc - 1),
                                   isatty(STDIN_FILENO) != 0);
    if (const std::string* fehler = std::get_if<std::string>(&gelesen))
        return Abgelehnt(*fehler, 2);
    const cli::Aufruf& aufruf = std::get<cli::Aufruf>(gelesen);
    if (aufruf.art == cli::Aufruf::Art::Hilfe)
        return Gib(cli::Hilfetext(), cli::ZuUebersetzen("writing the help: {1}"));
    if (aufruf.art == cli::Aufruf::Art::Version)
        return Gib("rvest-cli " RVEST_VERSION "\n", cli::ZuUebersetzen("writing the version: {1}"));
    if (aufruf.lohn)
        return cli::LohnLauf(*aufruf.lohn, aufruf.form, aufruf.deutsch, stdin, stdout,
                             cli::OrtsTrennzeichen());

    // A short input is read and checked whole before the first row, as the
    // arguments are; a longer one is read on as its rows are written.
    std::optional<cli::Eingabe> eingabe;
    if (aufruf.eingabeStelle) {
        eingabe.emplace(stdin, aufruf);
        if (!eingabe->liesVoraus())
            return Abgelehnt(eingabe->abbruch()->meldung, eingabe->abbruch()->status);
    }

    // The limit notice comes once, before the first row where it can.
    bool hinweisGegeben = false;
    auto hinweis = [&](bool noetig) {
        if (noetig && !hinweisGegeben) std::fprintf(stderr, "%s\n", calc::Grenzhinweis);
        hinweisGegeben = hinweisGegeben || noetig;
    };
    hinweis(aufruf.grenzhinweis || (eingabe && eingabe->grenzhinweis()));

    cli::Ausgabe ausgabe(stdout, aufruf, cli::OrtsTrennzeichen());
    // Each row goes on only while every block so far could be written: a full
    // disk or a closed pipe stops a table of millions of rows at once.
    auto schreibe = [&](std::string_view text, const selection::Werte& werte) {
        ausgabe.zeile(text, werte.quelle());
        return ausgabe.fehler() == 0;
    };
    // Every income was checked to have a result before its row.
    auto zeile = [&](std::string_view text, double einkommen) {
        return schreibe(text, *cli::BerechneFuer(aufruf, einkommen));
    };
    const std::span<const calc::Betrag> einkommen(aufruf.einkommen);
    const std::size_t stelle = aufruf.eingabeStelle.value_or(einkommen.size());
    auto zeilen = [&](std::span<const calc::Betrag> teil) {
        for (const calc::Betrag& e : teil)
            if (!zeile(e.schlicht, e.wert)) return false;
        return true;
    };
    bool weiter = zeilen(einkommen.first(stelle));
    if (weiter && eingabe) {
        // A bad line stops the run at once; the rows before it may be out.
        const bool ganz =
            eingabe->fuerJedesEinkommen([&](std::string_view text, const selection::Werte& werte) {
                hinweis(eingabe->grenzhinweis());
                return weiter = schreibe(text, werte);
            });
        if (!ganz) return Abgelehnt(eingabe->abbruch()->meldung, eingabe->abbruch()->status);
    }
    if (weiter) weiter = zeilen(einkommen.subspan(stelle));
    if (weiter && aufruf.tabelle) cli::FuerJedeZeile(*aufruf.tabelle, zeile);

    if (!ausgabe.ende())
        return Schreibfehler(cli::ZuUebersetzen("writing the results: {1}"), ausgabe.fehler());
    return 0;
}
