#include "registerseiten.h"

#include <QTabBar>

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

int RegisterSeiten::reiterHoehe() const { return static_cast<ReiterLeiste*>(tabBar())->hoehe; }

void RegisterSeiten::setReiterHoehe(int hoehe) {
    static_cast<ReiterLeiste*>(tabBar())->hoehe = hoehe;
    tabBar()->updateGeometry();
    // The page area follows the bar's new size.
    setTabPosition(tabPosition());
}
