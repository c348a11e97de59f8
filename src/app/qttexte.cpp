#include "app/qttexte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace rvest::app {

bool LadeQtTexte(QCoreApplication& anwendung) {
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
