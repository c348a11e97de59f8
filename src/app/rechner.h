// SPDX-License-Identifier: MIT
// Rechner: the drop-down calculator of the income entry, a popup with the
// digits, the four operations, "=", "C" and a button that takes the result
// over into the entry. The arithmetic is the Rechenwerk's.
#pragma once

#include <QFrame>

#include "app/rechenwerk.h"

class QLabel;

namespace rvest::app {

class Rechner : public QFrame {
    Q_OBJECT

public:
    explicit Rechner(QWidget* parent = nullptr);

    // Shows the calculator with its top-right corner at obenRechts (screen
    // coordinates), starting from the entry's value.
    void oeffne(double startwert, const QPoint& obenRechts);

signals:
    void uebernommen(double wert);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void taste(QChar zeichen);
    void zeigeAn();

    Rechenwerk werk_;
    QLabel* anzeige_ = nullptr;
};

}  // namespace rvest::app
