// SPDX-License-Identifier: MIT
// Bedienung: how keys, the mouse and hints reach the window's commands.
//
// Every event of a control of the window passes here first, through the
// application's filter: a key that an item of the window's menu carries is
// claimed before Qt's own shortcuts see it and runs that item, F5 opens the
// window's menu, and a key typed while the focus is parked goes to the
// entry; a hint shows only while hints are switched on; a disabled control
// lets its right click through to the window's menu. The window hands over
// its own context menu and double click.
#pragma once

#include <QPoint>

class QContextMenuEvent;
class QEvent;
class QKeyEvent;
class QMenu;
class QWidget;

namespace rvest::app {

class Eingabebereich;
class Ergebnisbereich;
class Menues;
class Seiten;
struct Fensterzustand;

class Bedienung {
public:
    Bedienung(QWidget* fenster, const Menues& menues, const Eingabebereich& eingabe,
              const Ergebnisbereich& ergebnisse, const Seiten& seiten,
              const Fensterzustand& zustand);

    // An event of a control of the window; true where it is taken here.
    bool filtere(QWidget* widget, QEvent* event) const;
    // Over an amount the labels' menu, elsewhere the window's.
    void kontextmenue(const QContextMenuEvent* event) const;
    // A double click at a point of the window; false where it means nothing.
    bool doppelklick(QPoint punkt) const;

private:
    bool tastendruck(QKeyEvent* event) const;
    void oeffneMenue(QMenu* menue, QPoint abstand) const;

    QWidget* fenster_;
    const Menues& menues_;
    const Eingabebereich& eingabe_;
    const Ergebnisbereich& ergebnisse_;
    const Seiten& seiten_;
    const Fensterzustand& zustand_;
};

}  // namespace rvest::app
