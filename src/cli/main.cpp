// rvest-cli: the taxes of the window for incomes given on the command line.
// Qt serves only to read the user's separators from LC_ALL / LC_NUMERIC / LANG.
#include <QLocale>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>

#include "cli/aufruf.h"
#include "cli/ausgabe.h"

namespace {

// The C locale, and a locale that Qt does not know, give no separators of
// their own: Qt then writes "10,548", which under the German captions of the
// readable block reads as ten euros. The block then takes the German ones.
rvest::calc::Trennzeichen Trennzeichen() {
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::German, QLocale::Germany);
    return {locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString()};
}

// A failed write ends the program with status 1 and says why.
int Schreibfehler(const char* was, int fehler) {
    std::fprintf(stderr, "rvest-cli: writing the %s: %s\n", was, std::strerror(fehler));
    return 1;
}

// A text written whole and flushed, as --help and --version write theirs.
int Gib(const std::string& text, const char* was) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0)
        return Schreibfehler(was, errno);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace rvest;
    auto gelesen = cli::LeseAufruf(std::span<const char* const>(argv + 1, argc - 1));
    if (const std::string* fehler = std::get_if<std::string>(&gelesen)) {
        std::fprintf(stderr, "rvest-cli: %s\n", fehler->c_str());
        return 2;
    }
    const cli::Aufruf& aufruf = std::get<cli::Aufruf>(gelesen);
    if (aufruf.art == cli::Aufruf::Art::Hilfe) return Gib(cli::Hilfetext(), "help");
    if (aufruf.art == cli::Aufruf::Art::Version)
        return Gib("rvest-cli " RVEST_VERSION "\n", "version");

    if (aufruf.grenzhinweis) std::fprintf(stderr, "%s\n", calc::Grenzhinweis);

    cli::Ausgabe ausgabe(stdout, aufruf, Trennzeichen());
    // Each row goes on only while every block so far could be written: a full
    // disk or a closed pipe stops a table of millions of rows at once.
    auto zeile = [&](std::string_view text, double einkommen) {
        // Every income was checked to have a result before the first line.
        const calc::Ergebnis ergebnis =
            *selection::BerechneErgebnis(einkommen, aufruf.jahr->index, aufruf.euroEingabe);
        const calc::Zuschlaege zuschlaege =
            calc::BerechneZuschlaege(ergebnis, aufruf.jahr->soli, aufruf.kirchensteuer);
        ausgabe.Zeile(text, {ergebnis, zuschlaege});
        return ausgabe.Fehler() == 0;
    };
    for (const cli::Einkommen& e : aufruf.einkommen)
        if (!zeile(e.text, e.wert)) break;
    if (ausgabe.Fehler() == 0 && aufruf.tabelle) cli::FuerJedeZeile(*aufruf.tabelle, zeile);

    if (!ausgabe.Ende()) return Schreibfehler("results", ausgabe.Fehler());
    return 0;
}
