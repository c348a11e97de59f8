// SPDX-License-Identifier: MIT
#include "app/registerseiten.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabBar>

namespace rvest::app {

namespace {

class ReiterLeiste : public QTabBar {
public:
    using QTabBar::QTabBar;

    int hoehe = 20;

protected:
    QSize tabSizeHint(int index) const override {
        return {QTabBar::tabSizeHint(index).width(), hoehe};
    }
};

}  // namespace

RegisterSeiten::RegisterSeiten(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new ReiterLeiste(this));
}

int RegisterSeiten::reiterHoehe() const {
    return static_cast<ReiterLeiste*>(tabBar())->hoehe;
}

void RegisterSeiten::setReiterHoehe(int hoehe) {
    static_cast<ReiterLeiste*>(tabBar())->hoehe = hoehe;
    // A style change makes the bar measure its tabs anew; the page control
    // then lays out the bar and the pages again.
    QEvent neuMessen(QEvent::StyleChange);
    QCoreApplication::sendEvent(tabBar(), &neuMessen);
}

}  // namespace rvest::app
