// SPDX-License-Identifier: MIT
// The main window's side of the assessment's window: created at its first
// opening, so that the start-up does not pay for it, and from then on drawn
// at every change. Its place is kept in the settings file's section
// [Steuerberechnung], as the curves window keeps its own. The reset of the
// household's inputs lives here too: the window that shows them is where one
// looks for it.

#include "app/einstellungen/einstellungen.h"
#include "app/steuerberechnung.h"
#include "app/thauptform.h"

namespace rvest::app {

void Thauptform::Steuerberechnung1Click() {
    if (!Bescheidfenster) {
        Bescheidfenster = new Steuerberechnung(eingabeweg(), this);
        if (const auto lage = einstellungen::LeseFensterlage(einstellungen::Bescheidabschnitt,
                                                             einstellungsdatei_))
            Bescheidfenster->setzeLage(*lage);
        connect(Bescheidfenster, &Steuerberechnung::geschlossen, this,
                &Thauptform::merkeBescheidfensterlage);
    }
    aktualisiereBescheid();
    Bescheidfenster->show();
    Bescheidfenster->raise();
    Bescheidfenster->activateWindow();
}

void Thauptform::HaushaltZuruecksetzen1Click() {
    aktualisiere(sitzung_.ohneHaushalt());
}

// As the curves window's place: written again at the next close, so a
// failure says nothing.
void Thauptform::merkeBescheidfensterlage() {
    if (!Bescheidfenster || !EinstellungenSchreiben) return;
    static_cast<void>(einstellungen::SchreibeFensterlage(
        Bescheidfenster->lage(), einstellungen::Bescheidabschnitt, einstellungsdatei_));
}

void Thauptform::aktualisiereBescheid() {
    if (!Bescheidfenster) return;
    Bescheidfenster->zeige(sitzung_, zustand_.doppelt);
}

}  // namespace rvest::app
