// SPDX-License-Identifier: MIT
#include "app/bedienung.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>

#include "app/eingabebereich.h"
#include "app/ergebnisbereich.h"
#include "app/fensterzustand.h"
#include "app/menues.h"
#include "app/seiten.h"

namespace rvest::app {

namespace {

// A hint stays ten seconds, whatever its length.
constexpr int Hinweisdauer = 10000;

// Menus opened by double click or F5 stand at a fixed offset from the
// window's outer top-left corner: the window's menu at one place, the
// labels' menu beside the table whose amount was clicked.
constexpr QPoint FensterMenueAbstand{10, 40};
QPoint BetragsMenueAbstand(calc::Tabelle tabelle) {
    return tabelle == calc::Tabelle::Grund ? QPoint{200, 40} : QPoint{200, 90};
}

}  // namespace

Bedienung::Bedienung(QWidget* fenster, const Menues& menues, const Eingabebereich& eingabe,
                     const Ergebnisbereich& ergebnisse, const Seiten& seiten,
                     const Fensterzustand& zustand)
    : fenster_(fenster),
      menues_(menues),
      eingabe_(eingabe),
      ergebnisse_(ergebnisse),
      seiten_(seiten),
      zustand_(zustand) {}

bool Bedienung::filtere(QWidget* widget, QEvent* event) const {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claimed before Qt's own shortcuts (the radio items' access
            // keys) see it; the key press follows and reaches tastendruck.
            if (menues_.kenntTaste(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            // A key the focused control ignores travels on to its parents; it
            // is the window's once, where it starts.
            if (widget != (QApplication::focusWidget() ? QApplication::focusWidget() : fenster_))
                return false;
            return tastendruck(static_cast<QKeyEvent*>(event));
        case QEvent::ToolTip: {
            // Hints show only while they are switched on (F9). A control
            // without a hint of its own lets the question go on to its parent.
            if (!zustand_.hinweise) return true;
            if (widget->toolTip().isEmpty()) return false;
            const auto* frage = static_cast<QHelpEvent*>(event);
            QToolTip::showText(frage->globalPos(), widget->toolTip(), widget, {}, Hinweisdauer);
            return true;
        }
        case QEvent::ContextMenu:
            // A disabled button (EuBtn in a euro year) would swallow the right
            // click; it opens the window's menu as over the free surface.
            if (widget != fenster_ && !widget->isEnabled()) {
                auto* klick = static_cast<QContextMenuEvent*>(event);
                const QContextMenuEvent hier(klick->reason(), widget->mapTo(fenster_, klick->pos()),
                                             klick->globalPos(), klick->modifiers());
                kontextmenue(&hier);
                return true;
            }
            return false;
        case QEvent::MouseMove:
            // Over the amounts the labels' menu loses its paste item for good.
            if (ergebnisse_.betragsTabelle(widget)) menues_.ohneEinfuegen();
            return false;
        default:
            return false;
    }
}

bool Bedienung::tastendruck(QKeyEvent* event) const {
    if (menues_.tastendruck(event)) return true;
    if (event->key() == Qt::Key_F5) {
        oeffneMenue(menues_.PopupMenu2, FensterMenueAbstand);
        return false;  // F5 goes on to the focused control
    }
    return eingabe_.holeTaste(event);
}

// The entry and Edit1 keep their own edit menu; everything else that lets
// the event through lands here.
void Bedienung::kontextmenue(const QContextMenuEvent* event) const {
    QMenu* menue = ergebnisse_.betragsTabelle(fenster_->childAt(event->pos())) ? menues_.PopupMenu1
                                                                               : menues_.PopupMenu2;
    menue->popup(event->globalPos());
}

// A double click on an amount or its currency opens the labels' menu beside
// its table; on a caption, a rate or the free surface the window's menu. An
// amount of the pages "Gesamt" and "Haushalt" is copied at once, as the
// labels' menu copies a tax.
bool Bedienung::doppelklick(QPoint punkt) const {
    const QWidget* unter = fenster_->childAt(punkt);
    if (const std::optional<QString> betrag = seiten_.betrag(unter)) {
        eingabe_.kopiere(*betrag);
    } else if (const auto tabelle = ergebnisse_.betragsTabelle(unter)) {
        oeffneMenue(menues_.PopupMenu1, BetragsMenueAbstand(*tabelle));
    } else if (!unter || ergebnisse_.istBeschriftung(unter)) {
        oeffneMenue(menues_.PopupMenu2, FensterMenueAbstand);
    } else {
        return false;
    }
    return true;
}

void Bedienung::oeffneMenue(QMenu* menue, QPoint abstand) const {
    menue->popup(fenster_->frameGeometry().topLeft() + abstand);
}

}  // namespace rvest::app
