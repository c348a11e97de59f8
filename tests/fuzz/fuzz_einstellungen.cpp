// SPDX-License-Identifier: MIT
// The settings file over arbitrary bytes as brisolt.ini.
//
// Reading never fails: every key is either read or takes its default by its
// rule (Jahr never below 0, the church tax 0, 8 or 9), and the only messages
// are the conversion message of a strict key or the church tax's, at most one
// per strict key, each for a key left at its default. Writing the four values over whatever the
// file held works, they read back exactly and without a message, and a second write of the same
// values changes no byte.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/einstellungen/einstellungen.h"

namespace {

using rvest::einstellungen::Einstellungen;
using rvest::einstellungen::LeseEinstellungen;
using rvest::einstellungen::SchreibeEinstellungen;

// A broken property ends the run with the line that states it, for the finding's report.
void Pruefe(bool bedingung, int zeile = __builtin_LINE()) {
    if (bedingung) return;
    std::fprintf(stderr, "property of line %d broken\n", zeile);
    std::abort();
}

// Each write ends with a sync to disk; in memory (/dev/shm) that costs
// nothing, on a disk it would slow the fuzzer down a hundredfold.
QTemporaryDir& Ordner() {
    static QTemporaryDir ordner(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/rvest-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/rvest-fuzz-XXXXXX"));
    return ordner;
}

const QString& Pfad() {
    static const QString pfad = Ordner().filePath(QStringLiteral("brisolt.ini"));
    return pfad;
}

QByteArray Inhalt() {
    QFile datei(Pfad());
    Pruefe(datei.open(QIODevice::ReadOnly));
    return datei.readAll();
}

void Schreibe(const QByteArray& inhalt) {
    QFile datei(Pfad());
    Pruefe(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Pruefe(datei.write(inhalt) == inhalt.size());
}

// Values to write, taken from the input's first bytes, so that the fuzzer
// also tries the limits of int and the year "none" (-1).
Einstellungen NeueWerte(const std::uint8_t* daten, std::size_t groesse) {
    std::uint8_t roh[13] = {};
    if (groesse > 0)
        std::memcpy(roh, daten, std::min(groesse, sizeof roh));  // no data may mean no pointer
    Einstellungen werte;
    werte.jahr = roh[0] % 27 - 1;
    werte.zeichenEur = roh[0] & 0x80;
    std::memcpy(&werte.links, roh + 1, sizeof werte.links);
    std::memcpy(&werte.oben, roh + 5, sizeof werte.oben);
    constexpr int Saetze[] = {0, 8, 9};
    werte.kirchensteuer = Saetze[roh[9] % 3];
    return werte;
}

void PruefeGelesen(const rvest::einstellungen::GeleseneEinstellungen& gelesen) {
    static const QRegularExpression meldung(
        QStringLiteral("^'.{0,50}…?' ist kein gültiger "
                       "(Integerwert|Kirchensteuersatz \\(0, 8 oder 9\\))\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    const Einstellungen vorgabe;
    const auto& w = gelesen.werte;
    Pruefe(w.jahr >= 0);
    Pruefe(w.kirchensteuer == 0 || w.kirchensteuer == 8 || w.kirchensteuer == 9);
    const int aufVorgabe = (w.jahr == vorgabe.jahr) + (w.links == vorgabe.links) +
                           (w.oben == vorgabe.oben) + (w.kirchensteuer == vorgabe.kirchensteuer);
    Pruefe(gelesen.fehler.size() <= aufVorgabe);
    for (const QString& f : gelesen.fehler) Pruefe(meldung.match(f).hasMatch());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    Schreibe(inhalt);

    const auto gelesen = LeseEinstellungen(Pfad());
    PruefeGelesen(gelesen);
    const auto nochmal = LeseEinstellungen(Pfad());
    Pruefe(nochmal.werte == gelesen.werte && nochmal.fehler == gelesen.fehler);

    const Einstellungen neu = NeueWerte(daten, groesse);
    Pruefe(!SchreibeEinstellungen(neu, Pfad()));
    const QByteArray geschrieben = Inhalt();
    const auto zurueck = LeseEinstellungen(Pfad());
    Einstellungen erwartet = neu;
    if (erwartet.jahr < 0)
        erwartet.jahr = Einstellungen{}.jahr;  // "no year" starts like a fresh machine
    Pruefe(zurueck.werte == erwartet && zurueck.fehler.isEmpty());

    Pruefe(!SchreibeEinstellungen(neu, Pfad()));
    Pruefe(Inhalt() == geschrieben);
    return 0;
}
