// Start-up, placement and shutdown: the settings file brisolt.ini is read
// when the window is created and written when it is closed.
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "fensterlage.h"
#include "thauptform.h"

namespace einstellungen = rvest::einstellungen;

void Thauptform::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

// The window goes to its remembered corner, pulled back onto the primary
// screen when it would stand beyond its edges.
void Thauptform::FormShow() {
    const QSize bildschirm = QGuiApplication::primaryScreen()->size();
    move(einstellungen::KorrigierteFensterlage({FensterLinks, FensterOben}, bildschirm,
                                               frameGeometry().size()));
}
