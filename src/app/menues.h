// SPDX-License-Identifier: MIT
// Menues: the two context menus, the year submenu and the keys that reach
// their items.
//
// PopupMenu2, the window's menu, carries the commands and the year submenu;
// PopupMenu1, the labels' menu, the copy and paste commands. Every key that
// an item of the window's menu carries reaches the first such item in menu
// order (an item, then its submenu, then the next item), hidden items
// included, whatever control has the focus: so Ctrl+5 selects 2005+06
// although 2015 shows the same key, and Alt+8 selects 1998 rather than the
// radio item that underlines its 8. Qt lets neither a hidden action's
// shortcut fire nor two actions share one, so the window matches the keys
// itself (tastendruck) and the actions' shortcuts are there to be shown,
// where the key reaches the item.
#pragma once

#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace rvest::selection {
class Sitzung;
}

namespace rvest::app {

struct Fensterzustand;

class Menues {
public:
    explicit Menues(QWidget* fenster);

    // The check marks: the year in force, the euro mark, double size and the
    // hints.
    void zeige(const rvest::selection::Sitzung& sitzung, const Fensterzustand& zustand) const;

    // Whether a key is an item's of the window's menu.
    bool kenntTaste(const QKeyEvent* event) const;
    // Runs the item a key reaches, where its menus are enabled. False when no
    // item carries the key.
    bool tastendruck(const QKeyEvent* event) const;

    // The labels' menu loses its paste item, for good.
    void ohneEinfuegen() const;

    QAction* eintrag(const char* name) const;  // an item by its object name

    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QMenu* Steuerjahr1 = nullptr;
    QAction* mnuEUZ = nullptr;
    QAction* Ontop1 = nullptr;
    QAction* gross = nullptr;
    QAction* Tooltips1 = nullptr;
    QAction* raus = nullptr;
    std::vector<QAction*> jahreintraege;  // J1995 .. J2026, in year index order

private:
    void baueJahrMenue();
    // zwillinge: the items are the labels' menu's, whose keys their twins take.
    void ohneFremdeTasten(QMenu* menue, bool zwillinge) const;

    QWidget* fenster_;
    QAction* N4 = nullptr;
    QAction* Einfgen1 = nullptr;
};

}  // namespace rvest::app
