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

// The year the recalculation uses, the entry currency, the euro mark and the
// income, as the window's model holds them; the whole burden without church
// tax until the model holds the choice.
void Thauptform::aktualisiereKurven() {
    if (!Kurvenfenster) return;
    Kurvenfenster->setzeJahr(sitzung_.rechenIndex());
    Kurvenfenster->setzeEuroEingabe(sitzung_.euroEingabe());
    Kurvenfenster->setzeEuroZeichen(QString::fromUtf8(sitzung_.waehrung()));
    Kurvenfenster->setzeEinkommen(sitzung_.eingabe());
    Kurvenfenster->setzeKirchensteuer(calc::Kirchensteuer::Keine);
}

}  // namespace rvest::app
