// SPDX-License-Identifier: MIT
#include "app/anwendung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include "app/zugaenglichkeit.h"

namespace rvest::app {

const char* const AnwendungsId = RVEST_APP_ID;
const char* const Programmname = "rvest";

namespace {

// The menus show their keys as German keyboards label them.
class DeutscheTastennamen : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* kontext, const char* text, const char* = nullptr,
                      int = -1) const override {
        if (qstrcmp(kontext, "QShortcut") != 0) return {};
        if (qstrcmp(text, "Ctrl") == 0) return QStringLiteral("Strg");
        if (qstrcmp(text, "Shift") == 0) return QStringLiteral("Umsch");
        return {};
    }
    bool isEmpty() const override { return false; }
};

// Hands every event of a control to the main window it belongs to.
class Fensterfilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(objekt);
        if (!widget) return false;
        QWidget* fenster = widget->window();
        return fenster->objectName() == QLatin1String(Hauptformname) &&
               fenster->eventFilter(objekt, event);
    }
};

}  // namespace

bool RichteAnwendungEin(QApplication& anwendung) {
    QApplication::setApplicationName(QString::fromLatin1(Programmname));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AnwendungsId));
    // The C locale, and one Qt does not know, have no separators of their
    // own: the window would write "30,864" under German captions. It takes
    // the German ones there, as rvest-cli does.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    auto* uebersetzer = new QTranslator(&anwendung);
    // qtbase alone: qt_de would pull in the catalogues of modules the
    // program does not use.
    const bool geladen = uebersetzer->load(QStringLiteral("qtbase_de"),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const bool installiert = geladen && QCoreApplication::installTranslator(uebersetzer);
    if (!geladen) delete uebersetzer;
    RichteFensterwerkEin();
    return installiert;
}

void RichteFensterwerkEin() {
    static QPointer<QTranslator> tastennamen;
    static QPointer<QObject> filter;
    if (tastennamen)
        QCoreApplication::removeTranslator(tastennamen);
    else
        tastennamen = new DeutscheTastennamen(qApp);
    QCoreApplication::installTranslator(tastennamen);
    if (!filter) {
        filter = new Fensterfilter(qApp);
        qApp->installEventFilter(filter);
    }
    InstalliereZugangsfabrik();
}

}  // namespace rvest::app
