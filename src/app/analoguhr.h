// SPDX-License-Identifier: MIT
// AnalogUhr: the clock on the page "Uhr". Hour, minute and a red second
// hand around a centre dot; the marks are laid out on the ellipse that fills
// the widget, so the clock takes the page's oblong shape.
#pragma once

#include <QWidget>

namespace rvest::app {

class AnalogUhr : public QWidget {
    Q_OBJECT

public:
    explicit AnalogUhr(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace rvest::app
