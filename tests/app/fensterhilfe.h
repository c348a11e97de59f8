// SPDX-License-Identifier: MIT
// What the window tests share: starting the window, reaching its controls by
// name, typing, clicking and pressing keys where the user would, closing
// message boxes, and the result texts as shown and as the model computes them.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/anwendung.h"
#include "app/thauptform.h"
#include "app/zahleingabe.h"
#include "calc/ergebnisliste.h"
#include "selection/jahre.h"
#include "selection/rechnung.h"
#include "selection/sitzung.h"

using namespace rvest::app;

// The window reads its settings file when it is created: each test program
// starts from an empty settings folder of its own instead of the user's. It
// is set before main, so before any window exists.
struct EigenerEinstellungsordner {
    QTemporaryDir ordner;
    EigenerEinstellungsordner() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.path())); }
};
inline const EigenerEinstellungsordner eigenerEinstellungsordner;

// QTEST_MAIN for the window's tests: after the application, what the program
// sets up for its window (the window's filter of keys and hints, the menus'
// key names, the screen readers' view of Edit1), as the program does before
// it creates its window.
#define FENSTERTEST_MAIN(TestKlasse)                   \
    int main(int argc, char* argv[]) {                 \
        QApplication anwendung(argc, argv);            \
        anwendung.setAttribute(Qt::AA_Use96Dpi, true); \
        rvest::app::RichteFensterwerkEin();            \
        TestKlasse test;                               \
        QTEST_SET_MAIN_SOURCE_PATH                     \
        return QTest::qExec(&test, argc, argv);        \
    }

// A control of the window by its object name; a missing one ends the run.
template <class T = QWidget>
T* Teil(const QObject& fenster, const char* name) {
    T* teil = fenster.findChild<T*>(QString::fromLatin1(name));
    if (!teil) qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return teil;
}

inline Zahleingabe* EingabeVon(const Thauptform& f) {
    return Teil<Zahleingabe>(f, "Eingabe");
}
inline QButtonGroup* RadioKnoepfe(const Thauptform& f) {
    return Teil<QButtonGroup>(f, "RadioGroup1Knoepfe");
}
inline QAction* JahrEintrag(const Thauptform& f, int jahrIndex) {
    const std::string_view name = rvest::selection::JahrNachIndex(jahrIndex)->menuName;
    return Teil<QAction>(f, std::string(name).c_str());
}

// Shows the window and waits for its first activation, which puts the
// start year in force.
inline bool Starte(Thauptform& fenster) {
    fenster.show();
    fenster.activateWindow();
    return QTest::qWaitForWindowActive(&fenster);
}

// Unfolds the window with its fold button, so that the pages can be reached.
inline void Aufklappen(Thauptform& f) {
    auto* knopf = Teil<QToolButton>(f, "SpeedButton1");
    if (knopf->text() == QLatin1String(">")) QTest::mouseClick(knopf, Qt::LeftButton);
}

// Clicks into the entry and types there.
inline void Tippe(Thauptform& f, const QString& text) {
    Zahleingabe* eingabe = EingabeVon(f);
    QTest::mouseClick(eingabe, Qt::LeftButton, {}, QPoint(10, eingabe->height() / 2));
    QTest::keyClicks(eingabe, text);
}

// Selects a year by its radio item on the page "Jahr".
inline void KlickeRadio(Thauptform& f, int jahrIndex) {
    Aufklappen(f);
    Teil<QTabWidget>(f, "PageControl1")->setCurrentIndex(0);
    QTest::mouseClick(RadioKnoepfe(f)->button(jahrIndex), Qt::LeftButton);
}

// Selects a year by clicking its item in the year submenu.
inline void KlickeJahrImMenue(Thauptform& f, int jahrIndex) {
    auto* menue = Teil<QMenu>(f, "Steuerjahr1");
    menue->popup(f.frameGeometry().topLeft());
    QTest::mouseClick(menue, Qt::LeftButton, {},
                      menue->actionGeometry(JahrEintrag(f, jahrIndex)).center());
}

// A key as the user presses it: it goes to whatever has the focus.
inline void Druecke(QKeyCombination taste) {
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel) ziel = QApplication::activeWindow();
    QTest::keyClick(ziel, taste.key(), taste.keyboardModifiers());
}

// The object names the focus reaches from erstes on, one Tab after another:
// anzahl names, erstes's own the first. A spin box hands the focus to its
// own line edit, which counts as the spin box.
inline QStringList Tabfolge(QWidget* erstes, qsizetype anzahl) {
    erstes->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([erstes] { return erstes->hasFocus(); })) return {};
    QStringList namen{erstes->objectName()};
    while (namen.size() < anzahl) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* fokus = QApplication::focusWidget();
        while (fokus && fokus->objectName().isEmpty()) fokus = fokus->parentWidget();
        namen << (fokus ? fokus->objectName() : QString());
    }
    return namen;
}

// With RVEST_BILDER set to a folder, a picture of the window there, to be
// looked at.
inline void Bild(QWidget* fenster, const QString& name) {
    const QByteArray ordner = qgetenv("RVEST_BILDER");
    if (ordner.isEmpty()) return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    fenster->grab().save(QString::fromLocal8Bit(ordner) + u'/' + name + QStringLiteral(".png"));
}

// The result labels as the window shows them, in the order of the result
// list: each found by the entry it is bound to, whatever its name; those of
// the children only where children are given.
inline QStringList Ergebnisse(const Thauptform& fenster) {
    QStringList texte;
    const QList<QLabel*> labels = fenster.findChildren<QLabel*>();
    const bool kinder = fenster.sitzung().eingaben().kinder > 0;
    for (const rvest::calc::ErgebnisEintrag& eintrag : rvest::calc::Ergebnisliste) {
        if (eintrag.bedingung == rvest::calc::Bedingung::Kinder && !kinder) continue;
        const QString schluessel = QString::fromUtf8(
            eintrag.schluessel.data(), static_cast<qsizetype>(eintrag.schluessel.size()));
        for (const QLabel* label : labels)
            if (label->property("ergebnis").toString() == schluessel) texte << label->text();
    }
    return texte;
}

// The same texts as the window's model gives them for an entry, a year, a
// currency and a church tax, set in a model of their own; empty where the
// entry gives no result.
inline QStringList Erwartet(double wert, int jahrIndex, bool euroEingabe,
                            const rvest::calc::Trennzeichen& trenn = {},
                            rvest::calc::Kirchensteuer kirche = rvest::calc::Kirchensteuer::Keine) {
    QStringList texte;
    const std::vector<std::string> alle = rvest::selection::Rechne({.jahrIndex = jahrIndex,
                                                                    .euroEingabe = euroEingabe,
                                                                    .eingabe = wert,
                                                                    .kirchensteuer = kirche},
                                                                   {.trenn = trenn})
                                              .texte;
    // without children the window shows no entry of theirs, none of a
    // spouse 2 without one, and the result area none of the assessment's own;
    // the fifth rule's relief belongs to the window "Steuerberechnung"
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (rvest::calc::Ergebnisliste[i].bedingung != rvest::calc::Bedingung::Kinder &&
            rvest::calc::Ergebnisliste[i].bedingung != rvest::calc::Bedingung::Partner &&
            rvest::calc::Ergebnisliste[i].bedingung != rvest::calc::Bedingung::Ausserordentlich &&
            !rvest::calc::Ergebnisliste[i].nurBescheid)
            texte << QString::fromStdString(alle[i]);
    return texte;
}

// Closes every message box that comes up while it lives, with its OK button,
// and notes what the box said.
class Meldungen : public QObject {
public:
    struct Meldung {
        QString titel;
        QString text;
        QString zusatz;  // the informative text below it
        QMessageBox::Icon symbol;
        QMessageBox::StandardButtons knoepfe;
    };
    QList<Meldung> gesehen;

    Meldungen() {
        connect(&takt_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            gesehen.append({box->windowTitle(), box->text(), box->informativeText(), box->icon(),
                            box->standardButtons()});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        takt_.start(5);
    }

private:
    QTimer takt_;
};
