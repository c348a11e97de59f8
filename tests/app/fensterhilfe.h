// What the window tests share: starting the window, reaching its controls by
// name, typing and pressing keys where the user would, closing message boxes.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "thauptform.h"

// A control of the window by its object name; a missing one ends the run.
template <class T = QWidget>
T* Teil(const QObject& fenster, const char* name) {
    T* teil = fenster.findChild<T*>(QString::fromLatin1(name));
    if (!teil) qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return teil;
}

// Shows the window and waits for its first activation, which puts the
// start year in force.
inline bool Starte(Thauptform& fenster) {
    fenster.show();
    fenster.activateWindow();
    return QTest::qWaitForWindowActive(&fenster);
}

// A key as the user presses it: it goes to whatever has the focus.
inline void Druecke(QKeyCombination taste) {
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel) ziel = QApplication::activeWindow();
    QTest::keyClick(ziel, taste.key(), taste.keyboardModifiers());
}

// Closes every message box that comes up while it lives, with its OK button,
// and notes what the box said.
class Meldungen : public QObject {
public:
    struct Meldung {
        QString titel;
        QString text;
        QMessageBox::Icon symbol;
        QMessageBox::StandardButtons knoepfe;
    };
    QList<Meldung> gesehen;

    Meldungen() {
        connect(&takt_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            gesehen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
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
