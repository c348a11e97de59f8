// SPDX-License-Identifier: MIT
// How the window behaves beyond its calculation: folding, double size, stay
// on top, its hints and its information boxes.
#include <QWindow>

#include "app/doppelgroesse.h"
#include "app/eingabebereich.h"
#include "app/ergebnisbereich.h"
#include "app/informationsbox.h"
#include "app/menues.h"
#include "app/registerseiten.h"
#include "app/seiten.h"
#include "app/thauptform.h"
#include "app/zahleingabe.h"

namespace rvest::app {

void Thauptform::SpeedButton1Click() {
    zustand_.aufgeklappt = !zustand_.aufgeklappt;
    ergebnisse_->zeigeFalte(zustand_.aufgeklappt);
    seiten_->zeigeFalte(zustand_.aufgeklappt);
    setFixedSize(ergebnisse_->breite(zustand_.aufgeklappt), height());
    eingabe_->parke();
}

// The page "Gesamt" with the surcharges and the totals, in the unfolded
// window.
void Thauptform::Gesamtbelastung1Click() {
    if (!zustand_.aufgeklappt) SpeedButton1Click();
    seiten_->zeigeGesamt();
}

// Each command switches between double and normal size.
void Thauptform::grossClick() {
    zustand_.doppelt = !zustand_.doppelt;
    SkaliereFenster(this, seiten_->PageControl1, eingabe_->Eingabe, zustand_.doppelt);
    eingabe_->zeigeGroesse(zustand_.doppelt);
    seiten_->zeigeGroesse(zustand_.doppelt);
    // the entry's display format, under euro entry
    sitzung_.setzeDoppelteGroesse(zustand_.doppelt);
    aktualisiere(0);
}

// The corner is noted for the show handler, which places a hidden window
// when it is shown. A shown window takes the flag in place: setWindowFlags
// would hide it and build a new native window, which the window manager maps
// where it was, but after which Qt misjudges the frame's corner by the size
// of the frame's edge and title bar until the window next moves, and a close
// would write that.
void Thauptform::setzeImmerSichtbar(bool an) {
    if (istImmerSichtbar() == an) return;
    const QPoint ecke = aussenEcke();
    zustand_.FensterLinks = ecke.x();
    zustand_.FensterOben = ecke.y();
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, an);
    if (QWindow* fenster = windowHandle(); fenster && isVisible()) {
        overrideWindowFlags(flags);
        fenster->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void Thauptform::Ontop1Click() {
    setzeImmerSichtbar(!istImmerSichtbar());
    menues_->Ontop1->setChecked(istImmerSichtbar());
}

void Thauptform::Tooltips1Click() {
    zustand_.hinweise = !zustand_.hinweise;
    menues_->zeige(sitzung_, zustand_);
}

// A modal information box. A window that stays on top leaves that for as long
// as the box is open, so that the box can stand above it; it keeps its place,
// and Ontop1 keeps its check mark. True when the box was closed with its
// second button.
bool Thauptform::zeigeInformation(const QString& text, const QString& zusatzknopf) {
    const QPoint ecke = frameGeometry().topLeft();
    zustand_.FensterLinks = ecke.x();
    zustand_.FensterOben = ecke.y();
    const bool obenauf = istImmerSichtbar();
    if (obenauf) setzeImmerSichtbar(false);
    Informationsbox box(text, this, zusatzknopf);
    box.exec();
    if (obenauf) setzeImmerSichtbar(true);
    // Back from the box, the window is the active one again (the window
    // manager would do it; offscreen and bare X servers do not).
    activateWindow();
    return box.zusatzGewaehlt();
}

}  // namespace rvest::app
