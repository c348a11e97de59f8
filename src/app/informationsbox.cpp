// SPDX-License-Identifier: MIT
#include "app/informationsbox.h"

#include <QScreen>
#include <QShowEvent>

namespace rvest::app {

Informationsbox::Informationsbox(const QString& text, QWidget* eigner)
    : QMessageBox(QMessageBox::Information, QStringLiteral("Informationen"), text, QMessageBox::Ok,
                  eigner) {}

// Qt centres a box on its owner window; the program's messages stand in the
// middle of the screen. The box knows its size only once it is shown.
void Informationsbox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    if (event->spontaneous()) return;
    QRect rahmen = frameGeometry();
    rahmen.moveCenter(screen()->geometry().center());
    move(rahmen.topLeft());
}

}  // namespace rvest::app
