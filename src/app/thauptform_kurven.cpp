// The main window's side of the curves window: it is created at its first
// opening, so that the start-up does not pay for it, and from then on it
// follows every recalculation.
#include <QToolButton>

#include "app/steuerkurven.h"
#include "app/thauptform.h"
#include "app/zahleingabe.h"

namespace rvest::app {

void Thauptform::Steuerkurven1Click() {
    if (!Kurvenfenster) Kurvenfenster = new Steuerkurven(this);
    aktualisiereKurven();
    Kurvenfenster->show();
    Kurvenfenster->raise();
    Kurvenfenster->activateWindow();
}

// The year, the entry currency and the euro mark as the recalculation reads
// them, and the income as typed.
void Thauptform::aktualisiereKurven() {
    if (!Kurvenfenster) return;
    Kurvenfenster->setzeJahr(Eingabe->property("tag").toInt());
    Kurvenfenster->setzeEuroEingabe(EuBtn->property("tag").toInt() == 1);
    Kurvenfenster->setzeEuroZeichen(QString::fromStdString(Waehrung));
    Kurvenfenster->setzeEinkommen(Eingabe->value());
}

}  // namespace rvest::app
