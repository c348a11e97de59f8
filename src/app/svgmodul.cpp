// SPDX-License-Identifier: MIT
#include "app/svgmodul.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace rvest::app {

QString SvgModulName() {
    return QStringLiteral("librvest-svg.so");
}

QStringList SvgModulOrte() {
    const QDir programm(QCoreApplication::applicationDirPath());
    return {
        programm.absolutePath(),
        QDir::cleanPath(programm.absoluteFilePath(QString::fromUtf8(RVEST_SVG_MODULVERZEICHNIS)))};
}

SvgModulStand SucheSvgModul(const QStringList& orte) {
    QStringList kaputt;  // a module that is there but does not work: where, and why
    for (const QString& ort : orte) {
        const QString datei = QDir(ort).filePath(SvgModulName());
        if (!QFileInfo::exists(datei)) continue;
        QLibrary modul(datei);
        if (!modul.load()) {
            kaputt << modul.errorString();
            continue;
        }
        if (const auto einstieg = reinterpret_cast<SvgSchreiber>(modul.resolve(SvgEinstieg)))
            return {einstieg, {}};
        kaputt << QDir::toNativeSeparators(datei) + QStringLiteral(": ohne ") +
                      QString::fromLatin1(SvgEinstieg);
        modul.unload();
    }
    if (!kaputt.isEmpty())
        return {nullptr, QStringLiteral("SVG kann nicht geschrieben werden: %1 ist vorhanden, aber "
                                        "beschädigt (%2).")
                             .arg(SvgModulName(), kaputt.join(QStringLiteral("; ")))};
    return {nullptr, QStringLiteral("SVG kann nicht geschrieben werden: %1 fehlt in %2.")
                         .arg(SvgModulName(), orte.join(QStringLiteral(", ")))};
}

namespace {

const SvgModulStand& Modul() {
    static const SvgModulStand stand = SucheSvgModul(SvgModulOrte());
    return stand;
}

}  // namespace

SvgSchreiber SvgModul() {
    return Modul().schreiber;
}

QString SvgModulFehler() {
    return Modul().fehler;
}

}  // namespace rvest::app
