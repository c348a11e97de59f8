// SPDX-License-Identifier: MIT
// The main window's side of the curves window: it is created at its first
// opening, so that the start-up does not pay for it, and from then on it
// follows every recalculation. Its place is kept in the settings file's
// section [Steuerkurven]: read when it is created, written when it closes
// and when the main window closes with it open.

#include "app/einstellungen/einstellungen.h"
#include "app/steuerkurven.h"
#include "app/thauptform.h"

namespace rvest::app {

void Thauptform::Steuerkurven1Click() {
    if (!Kurvenfenster) {
        Kurvenfenster = new Steuerkurven(this);
        if (const auto lage = einstellungen::LeseKurvenfensterlage(einstellungsdatei_))
            Kurvenfenster->setzeLage(*lage);
        connect(Kurvenfenster, &Steuerkurven::geschlossen, this,
                &Thauptform::merkeKurvenfensterlage);
    }
    aktualisiereKurven();
    Kurvenfenster->show();
    Kurvenfenster->raise();
    Kurvenfenster->activateWindow();
}

// The section is optional and written again at the next close, so a failure
// to write it says nothing: the main window's own settings, written at its
// close, report a file that cannot be written. A file that is no settings
// file of ours is left alone as the main window leaves it.
void Thauptform::merkeKurvenfensterlage() {
    if (!Kurvenfenster || !EinstellungenSchreiben) return;
    static_cast<void>(
        einstellungen::SchreibeKurvenfensterlage(Kurvenfenster->lage(), einstellungsdatei_));
}

// The curves take the inputs of the calculation whole, as the window's
// model hands them to the door, and its euro mark.
void Thauptform::aktualisiereKurven() {
    if (!Kurvenfenster) return;
    Kurvenfenster->setze(sitzung_.eingaben(), QString::fromUtf8(sitzung_.waehrung()));
}

}  // namespace rvest::app
