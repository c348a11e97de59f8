// SPDX-License-Identifier: MIT
// How the window behaves beyond its calculation: double size, stay on top
// and its hints.
#include <QAction>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <cmath>

#include "app/registerseiten.h"
#include "app/thauptform.h"
#include "app/zahleingabe.h"

namespace rvest::app {

namespace {

// The entry's font at normal and at double size: 12 and 26 points at
// 96 dots per inch. Doubling alone would give it 24 points.
constexpr int EingabeSchrift = 16;
constexpr int EingabeSchriftDoppelt = 35;
constexpr int Reiterhoehe = 20;
constexpr int ReiterhoeheDoppelt = 30;

// A hint stays ten seconds, whatever its length.
constexpr int Hinweisdauer = 10000;

// A length times zaehler / nenner, to the nearest pixel.
int Skaliert(int laenge, int zaehler, int nenner) {
    return static_cast<int>(std::lround(static_cast<double>(laenge) * zaehler / nenner));
}

// The edges are scaled, and the size follows from them: controls that touch
// keep touching, and halving a doubled rectangle gives the old one back.
QRect Skaliert(const QRect& lage, int zaehler, int nenner) {
    const int links = Skaliert(lage.x(), zaehler, nenner);
    const int oben = Skaliert(lage.y(), zaehler, nenner);
    return QRect(links, oben, Skaliert(lage.x() + lage.width(), zaehler, nenner) - links,
                 Skaliert(lage.y() + lage.height(), zaehler, nenner) - oben);
}

void SkaliereSchrift(QWidget* widget, int zaehler, int nenner) {
    QFont schrift = widget->font();
    if (schrift.pixelSize() > 0)
        schrift.setPixelSize(Skaliert(schrift.pixelSize(), zaehler, nenner));
    else
        schrift.setPointSizeF(schrift.pointSizeF() * zaehler / nenner);
    widget->setFont(schrift);
}

}  // namespace

// The item has flipped its check mark before it calls this: with the mark
// the window doubles, without it the window returns to normal size.
void Thauptform::grossClick() {
    const bool doppelt = gross->isChecked();
    const int zaehler = doppelt ? 2 : 1;
    const int nenner = doppelt ? 1 : 2;

    // The controls placed by hand: those on the window and on the pages that
    // have no layout; the others follow their layouts.
    QList<QWidget*> teile = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < PageControl1->count(); ++i)
        if (QWidget* seite = PageControl1->widget(i); !seite->layout())
            teile += seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* teil : teile)
        if (!teil->isWindow()) teil->setGeometry(Skaliert(teil->geometry(), zaehler, nenner));

    // The window's font and every font set on a control of its own; the
    // others inherit theirs. The menus are windows of their own and keep theirs.
    SkaliereSchrift(this, zaehler, nenner);
    for (QWidget* teil : findChildren<QWidget*>())
        if (teil->window() == this && teil->testAttribute(Qt::WA_SetFont))
            SkaliereSchrift(teil, zaehler, nenner);

    // The client grows with the fold button's edges, so the fold state stays.
    setFixedSize(Skaliert(width(), zaehler, nenner), Skaliert(height(), zaehler, nenner));

    QFont eingabeSchrift = Eingabe->font();
    eingabeSchrift.setPixelSize(doppelt ? EingabeSchriftDoppelt : EingabeSchrift);
    Eingabe->setFont(eingabeSchrift);
    PageControl1->setReiterHoehe(doppelt ? ReiterhoeheDoppelt : Reiterhoehe);
    sitzung_.setzeDoppelteGroesse(doppelt);  // the entry's display format, under euro entry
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
    FensterLinks = ecke.x();
    FensterOben = ecke.y();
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
    Ontop1->setChecked(istImmerSichtbar());
}

// Hints show only while Tooltips1 carries its check mark. A control without
// a hint of its own lets the question go on to its parent.
bool Thauptform::zeigeHinweis(QWidget* widget, const QHelpEvent* frage) {
    if (!Tooltips1->isChecked()) return true;
    if (widget->toolTip().isEmpty()) return false;
    QToolTip::showText(frage->globalPos(), widget->toolTip(), widget, {}, Hinweisdauer);
    return true;
}

}  // namespace rvest::app
