// SPDX-License-Identifier: MIT
// How the window behaves beyond its calculation: folding, double size, stay
// on top and its hints.
#include <QAbstractButton>
#include <QCheckBox>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QRadioButton>
#include <QToolTip>
#include <QWindow>
#include <cmath>

#include "app/eingabebereich.h"
#include "app/ergebnisbereich.h"
#include "app/menues.h"
#include "app/registerseiten.h"
#include "app/seiten.h"
#include "app/thauptform.h"

namespace rvest::app {

namespace {

// A hint stays ten seconds, whatever its length.
constexpr int Hinweisdauer = 10000;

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

// The marks of radio buttons and check boxes at twice their size: the style
// draws them into the square it measures for them, so a doubled measure
// doubles the mark. Fonts and geometry scale by themselves; these measures
// are the style's own. The calculator's button keeps its size: the entry's
// widest value needs the room at double size.
class DoppelteMarken : public QProxyStyle {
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
                return 2 * wert;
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

void Thauptform::SpeedButton1Click() {
    zustand_.aufgeklappt = !zustand_.aufgeklappt;
    ergebnisse_->zeigeFalte(zustand_.aufgeklappt);
    seiten_->zeigeFalte(zustand_.aufgeklappt);
    setFixedSize(ergebnisse_->breite(zustand_.aufgeklappt), height());
    eingabe_->parke();
}

// The page "Gesamt" with the surcharges and the totals, in the unfolded
// window.
void Thauptform::Gesamtbelastung1Click() {
    if (!zustand_.aufgeklappt) SpeedButton1Click();
    seiten_->zeigeGesamt();
}

// Each command switches between double and normal size.
void Thauptform::grossClick() {
    zustand_.doppelt = !zustand_.doppelt;
    const bool doppelt = zustand_.doppelt;
    const int zaehler = doppelt ? 2 : 1;
    const int nenner = doppelt ? 1 : 2;

    // The radio buttons' dots.
    auto* marken = findChild<QStyle*>(QStringLiteral("DoppelteMarken"));
    if (!marken) {
        marken = new DoppelteMarken;
        marken->setObjectName("DoppelteMarken");
        marken->setParent(this);
    }
    for (QAbstractButton* knopf : findChildren<QAbstractButton*>())
        if (qobject_cast<QRadioButton*>(knopf) || qobject_cast<QCheckBox*>(knopf))
            knopf->setStyle(doppelt ? marken : nullptr);

    // The controls placed by hand: those on the window and on the pages that
    // have no layout; the others follow their layouts.
    QList<QWidget*> teile = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const RegisterSeiten* seiten = seiten_->PageControl1;
    for (int i = 0; i < seiten->count(); ++i)
        if (QWidget* seite = seiten->widget(i); !seite->layout())
            teile += seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* teil : teile)
        if (!teil->isWindow()) teil->setGeometry(Skaliert(teil->geometry(), zaehler, nenner));

    // The window's font and every font set on a control of its own; the
    // others inherit theirs. The menus are windows of their own and keep theirs.
    SkaliereSchrift(this, zaehler, nenner);
    for (QWidget* teil : findChildren<QWidget*>())
        if (teil->window() == this && teil->testAttribute(Qt::WA_SetFont))
            SkaliereSchrift(teil, zaehler, nenner);

    // The client grows with the fold button's edges, so the fold state stays.
    setFixedSize(Skaliert(width(), zaehler, nenner), Skaliert(height(), zaehler, nenner));

    eingabe_->zeigeGroesse(doppelt);
    seiten_->zeigeGroesse(doppelt);
    sitzung_.setzeDoppelteGroesse(doppelt);  // the entry's display format, under euro entry
    aktualisiere(0);
}

// The corner is noted for the show handler, which places a hidden window
// when it is shown. A shown window takes the flag in place: setWindowFlags
// would hide it and build a new native window, which the window manager maps
// where it was, but after which Qt misjudges the frame's corner by the size
// of the frame's edge and title bar until the window next moves, and a close
// would write that.
void Thauptform::setzeImmerSichtbar(bool an) {
    if (istImmerSichtbar() == an) return;
    const QPoint ecke = aussenEcke();
    zustand_.FensterLinks = ecke.x();
    zustand_.FensterOben = ecke.y();
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, an);
    if (QWindow* fenster = windowHandle(); fenster && isVisible()) {
        overrideWindowFlags(flags);
        fenster->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void Thauptform::Ontop1Click() {
    setzeImmerSichtbar(!istImmerSichtbar());
    menues_->Ontop1->setChecked(istImmerSichtbar());
}

void Thauptform::Tooltips1Click() {
    zustand_.hinweise = !zustand_.hinweise;
    menues_->zeige(sitzung_, zustand_);
}

// Hints show only while they are switched on (F9). A control without a hint
// of its own lets the question go on to its parent.
bool Thauptform::zeigeHinweis(QWidget* widget, const QHelpEvent* frage) {
    if (!zustand_.hinweise) return true;
    if (widget->toolTip().isEmpty()) return false;
    QToolTip::showText(frage->globalPos(), widget->toolTip(), widget, {}, Hinweisdauer);
    return true;
}

}  // namespace rvest::app
