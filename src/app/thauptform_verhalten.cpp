// How the window behaves beyond its calculation: folding, double size, stay
// on top, tooltips.
#include <QAction>

#include "thauptform.h"

// Changing the stay-on-top flag hides the window (Qt re-creates it for the
// new flags); shown again, it passes the show handler, which puts it back at
// the corner noted here.
void Thauptform::SetzeImmerSichtbar(bool an) {
    if (istImmerSichtbar() == an) return;
    const QPoint ecke = frameGeometry().topLeft();
    FensterLinks = ecke.x();
    FensterOben = ecke.y();
    const bool sichtbar = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, an);
    if (sichtbar) show();
}

void Thauptform::Ontop1Click() {
    SetzeImmerSichtbar(!istImmerSichtbar());
    Ontop1->setChecked(istImmerSichtbar());
}
