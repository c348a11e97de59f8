// SPDX-License-Identifier: MIT
#include "app/informationsbox.h"

#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace rvest::app {

Informationsbox::Informationsbox(const QString& text, QWidget* eigner, const QString& zusatzknopf)
    : QMessageBox(QMessageBox::Information, QStringLiteral("Informationen"), text, QMessageBox::Ok,
                  eigner) {
    if (zusatzknopf.isEmpty()) return;
    zusatz_ = addButton(zusatzknopf, QMessageBox::ActionRole);
    setDefaultButton(QMessageBox::Ok);
}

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
