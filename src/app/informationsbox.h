// SPDX-License-Identifier: MIT
// The program's information message: a modal box with the information icon,
// the caption "Informationen" and one OK button, in the middle of the screen.
#pragma once

#include <QMessageBox>

namespace rvest::app {

class Informationsbox : public QMessageBox {
    Q_OBJECT
public:
    explicit Informationsbox(const QString& text, QWidget* eigner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace rvest::app
