// SPDX-License-Identifier: MIT
// The main window's side of the wage tax's window: created at its first
// opening, so that the start-up does not pay for it, with its inputs and its
// place from the settings file's section [Lohnsteuer], and both written
// there again when it closes, or when the main window closes over it. It
// shares nothing with the main window's calculation.

#include "app/einstellungen/einstellungen.h"
#include "app/lohnfenster.h"
#include "app/thauptform.h"

namespace rvest::app {

void Thauptform::Lohnsteuer1Click() {
    if (!Lohnsteuerfenster) {
        Lohnsteuerfenster = new Lohnfenster(this);
        Lohnsteuerfenster->setzeEinstellungen(
            einstellungen::LeseLohneinstellungen(einstellungsdatei_));
        if (const auto lage =
                einstellungen::LeseFensterlage(einstellungen::Lohnabschnitt, einstellungsdatei_))
            Lohnsteuerfenster->setzeLage(*lage);
        connect(Lohnsteuerfenster, &Lohnfenster::geschlossen, this,
                &Thauptform::merkeLohnsteuerfenster);
    }
    Lohnsteuerfenster->show();
    Lohnsteuerfenster->raise();
    Lohnsteuerfenster->activateWindow();
}

// As the other windows' places: written again at the next close, and a
// file that cannot be written says so at the main window's close.
void Thauptform::merkeLohnsteuerfenster() {
    if (!Lohnsteuerfenster || !EinstellungenSchreiben) return;
    static_cast<void>(einstellungen::SchreibeLohneinstellungen(Lohnsteuerfenster->einstellungen(),
                                                               einstellungsdatei_));
    static_cast<void>(einstellungen::SchreibeFensterlage(
        Lohnsteuerfenster->lage(), einstellungen::Lohnabschnitt, einstellungsdatei_));
}

}  // namespace rvest::app
