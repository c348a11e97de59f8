// SPDX-License-Identifier: MIT
#include "app/doppelgroesse.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QProxyStyle>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

namespace rvest::app {

namespace {

// A length times zaehler / nenner, to the nearest pixel.
int Skaliert(int laenge, int zaehler, int nenner) {
    return static_cast<int>(std::lround(static_cast<double>(laenge) * zaehler / nenner));
}

// The edges are scaled, and the size follows from them: controls that touch
// keep touching, and halving a doubled rectangle gives the old one back.
QRect Skaliert(const QRect& lage, int zaehler, int nenner) {
    const int links = Skaliert(lage.x(), zaehler, nenner);
    const int oben = Skaliert(lage.y(), zaehler, nenner);
    return QRect(links, oben, Skaliert(lage.x() + lage.width(), zaehler, nenner) - links,
                 Skaliert(lage.y() + lage.height(), zaehler, nenner) - oben);
}

// The marks of radio buttons and check boxes and the picture of the entry's
// calculator button at twice their size: the style draws them into the
// squares it measures for them, so a doubled measure doubles the picture.
// Fonts and geometry scale by themselves; these measures are the style's
// own. The calculator's button moves to the entry's edge, where the edge's
// frame and the picture's own border keep it apart: the entry's widest value
// needs the room at double size.
class DoppelteMasse : public QProxyStyle {
public:
    int pixelMetric(PixelMetric mass, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int wert = QProxyStyle::pixelMetric(mass, option, widget);
        switch (mass) {
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_RadioButtonLabelSpacing:
            case PM_CheckBoxLabelSpacing:
            case PM_LineEditIconSize:
                return 2 * wert;
            case PM_LineEditIconMargin:
                return 0;
            default:
                return wert;
        }
    }
};

void SkaliereSchrift(QWidget* widget, int zaehler, int nenner) {
    QFont schrift = widget->font();
    if (schrift.pixelSize() > 0)
        schrift.setPixelSize(Skaliert(schrift.pixelSize(), zaehler, nenner));
    else
        schrift.setPointSizeF(schrift.pointSizeF() * zaehler / nenner);
    widget->setFont(schrift);
}

}  // namespace

void SkaliereFenster(QWidget* fenster, const QTabWidget* seiten, QWidget* eingabe, bool doppelt) {
    const int zaehler = doppelt ? 2 : 1;
    const int nenner = doppelt ? 1 : 2;

    // The radio buttons' dots and the calculator's picture.
    auto* masse = fenster->findChild<QStyle*>(QStringLiteral("DoppelteMasse"));
    if (!masse) {
        masse = new DoppelteMasse;
        masse->setObjectName("DoppelteMasse");
        masse->setParent(fenster);
    }
    for (QAbstractButton* knopf : fenster->findChildren<QAbstractButton*>())
        if (qobject_cast<QRadioButton*>(knopf) || qobject_cast<QCheckBox*>(knopf))
            knopf->setStyle(doppelt ? masse : nullptr);
    eingabe->setStyle(doppelt ? masse : nullptr);

    // The controls placed by hand: those on the window and on the pages that
    // have no layout; the others follow their layouts.
    QList<QWidget*> teile = fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < seiten->count(); ++i)
        if (QWidget* seite = seiten->widget(i); !seite->layout())
            teile += seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* teil : teile)
        if (!teil->isWindow()) teil->setGeometry(Skaliert(teil->geometry(), zaehler, nenner));

    // The window's font and every font set on a control of its own; the
    // others inherit theirs. The menus are windows of their own and keep theirs.
    SkaliereSchrift(fenster, zaehler, nenner);
    for (QWidget* teil : fenster->findChildren<QWidget*>())
        if (teil->window() == fenster && teil->testAttribute(Qt::WA_SetFont))
            SkaliereSchrift(teil, zaehler, nenner);

    // The client grows with the fold button's edges, so the fold state stays.
    fenster->setFixedSize(Skaliert(fenster->width(), zaehler, nenner),
                          Skaliert(fenster->height(), zaehler, nenner));
}

}  // namespace rvest::app
