// SPDX-License-Identifier: MIT
// RegisterSeiten: a page control whose tabs have a fixed height, so that the
// pages keep their designed size whatever the tab font needs.
#pragma once

#include <QTabWidget>

namespace rvest::app {

class RegisterSeiten : public QTabWidget {
    Q_OBJECT

public:
    explicit RegisterSeiten(QWidget* parent = nullptr);

    int reiterHoehe() const;
    void setReiterHoehe(int hoehe);
};

}  // namespace rvest::app
