// SPDX-License-Identifier: MIT
#include "app/nebenfenster.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "app/einstellungen/fensterlage.h"

namespace rvest::app {

namespace {

// The available area of the screen a place lies on, or the primary screen's.
QRect VerfuegbarBei(QPoint punkt) {
    const QScreen* bildschirm = QGuiApplication::screenAt(punkt);
    if (!bildschirm) bildschirm = QGuiApplication::primaryScreen();
    return bildschirm ? bildschirm->availableGeometry() : QRect();
}

// The frame around a window: its outer edge less its inside. None where the
// window manager has not put one around it yet.
QMargins Rahmen(const QWidget& fenster) {
    const QRect innen = fenster.geometry();
    const QRect aussen = fenster.frameGeometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(),
            aussen.right() - innen.right(), aussen.bottom() - innen.bottom()};
}

// A window manager on X11 frames a window only after it is mapped, after
// its first showEvent. Until then the main window's frame stands in.
QMargins KuenftigerRahmen(const QWidget& fenster) {
    const QMargins eigener = Rahmen(fenster);
    if (!eigener.isNull() || !fenster.parentWidget()) return eigener;
    return Rahmen(*fenster.parentWidget()->window());
}

}  // namespace

einstellungen::Kurvenfensterlage NebenfensterLage(const QWidget& fenster) {
    const QRect normal = fenster.normalGeometry();
    const QMargins rahmen = KuenftigerRahmen(fenster);
    const einstellungen::Kurvenfensterlage lage{
        normal.x() - rahmen.left(), normal.y() - rahmen.top(), normal.width(), normal.height()};
    const QRect verfuegbar = VerfuegbarBei(normal.center());
    if (verfuegbar.isEmpty()) return lage;
    return einstellungen::AufDemBildschirm(lage, verfuegbar, rahmen);
}

void SetzeNebenfensterLage(QWidget& fenster, const einstellungen::Kurvenfensterlage& gemerkt) {
    // No smaller than the window can be, which its layout would enlarge at
    // the show beyond the place kept for it.
    einstellungen::Kurvenfensterlage lage = gemerkt;
    const QSize kleinste = fenster.minimumSizeHint();
    lage.breite = std::max(lage.breite, kleinste.width());
    lage.hoehe = std::max(lage.hoehe, kleinste.height());
    const QRect verfuegbar = VerfuegbarBei(QPoint(gemerkt.links, gemerkt.oben));
    if (!verfuegbar.isEmpty())
        lage = einstellungen::AufDemBildschirm(lage, verfuegbar, KuenftigerRahmen(fenster));
    fenster.resize(lage.breite, lage.hoehe);
    // Not shown yet, the window takes its position as its frame's corner.
    fenster.move(lage.links, lage.oben);
}

// A frame still to come is left alone: moved now, the window would place its
// inside at the corner, and the frame would reach above it.
void HalteNebenfensterAufDemBildschirm(QWidget& fenster) {
    if (fenster.isMaximized() || fenster.isFullScreen() || Rahmen(fenster).isNull()) return;
    const einstellungen::Kurvenfensterlage jetzt = NebenfensterLage(fenster);
    if (fenster.size() != QSize(jetzt.breite, jetzt.hoehe))
        fenster.resize(jetzt.breite, jetzt.hoehe);
    if (fenster.frameGeometry().topLeft() != QPoint(jetzt.links, jetzt.oben))
        fenster.move(jetzt.links, jetzt.oben);
}

}  // namespace rvest::app
