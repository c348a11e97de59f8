// SPDX-License-Identifier: MIT
#include "app/svgmodul.h"

#include <QCoreApplication>
#include <QDir>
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

SvgSchreiber SvgModul() {
    static SvgSchreiber schreiber = [] {
        for (const QString& ort : SvgModulOrte()) {
            QLibrary modul(QDir(ort).filePath(SvgModulName()));
            if (!modul.load()) continue;
            if (const auto einstieg = reinterpret_cast<SvgSchreiber>(modul.resolve(SvgEinstieg)))
                return einstieg;
            modul.unload();
        }
        return SvgSchreiber{nullptr};
    }();
    return schreiber;
}

}  // namespace rvest::app
