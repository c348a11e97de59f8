// rvest-cli: the taxes of the window for incomes given on the command line.
// Qt serves only to read the user's separators from LC_ALL / LANG.
#include <QLocale>
#include <cstdio>
#include <span>

#include "cli/aufruf.h"
#include "cli/ausgabe.h"

namespace {

rvest::calc::Trennzeichen Trennzeichen() {
    const QLocale locale = QLocale::system();
    return {locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString()};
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
    if (aufruf.art == cli::Aufruf::Art::Hilfe) {
        std::fputs(cli::Hilfetext().c_str(), stdout);
        return 0;
    }
    if (aufruf.art == cli::Aufruf::Art::Version) {
        std::puts("rvest-cli " RVEST_VERSION);
        return 0;
    }

    if (aufruf.grenzhinweis) std::fprintf(stderr, "%s\n", calc::Grenzhinweis);

    cli::Ausgabe ausgabe(stdout, aufruf, Trennzeichen());
    auto zeile = [&](std::string_view text, double einkommen) {
        // Every income was checked to have a result before the first line.
        ausgabe.Zeile(
            text, *selection::BerechneErgebnis(einkommen, aufruf.jahr->index, aufruf.euroEingabe));
    };
    for (const cli::Einkommen& e : aufruf.einkommen) zeile(e.text, e.wert);
    if (aufruf.tabelle) cli::FuerJedeZeile(*aufruf.tabelle, zeile);

    if (!ausgabe.Ende()) {
        std::perror("rvest-cli: writing the results");
        return 1;
    }
    return 0;
}
