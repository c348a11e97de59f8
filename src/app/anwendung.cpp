// SPDX-License-Identifier: MIT
#include "app/anwendung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/thauptform.h"

namespace rvest::app {

const char* const AnwendungsId = RVEST_APP_ID;

bool RichteAnwendungEin(QApplication& anwendung) {
    QApplication::setApplicationName(QString::fromUtf8(Thauptform::Anwendungstitel));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AnwendungsId));

    auto* uebersetzer = new QTranslator(&anwendung);
    // qtbase alone: qt_de would pull in the catalogues of modules the
    // program does not use.
    if (!uebersetzer->load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}

}  // namespace rvest::app
