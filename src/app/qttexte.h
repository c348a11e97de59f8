// Qt's own texts in German: the edit menu of the entry ("Rückgängig",
// "Kopieren", "Einfügen"), the shortcut names in menus and the standard
// buttons of the message boxes. The whole window is German, so they are
// loaded at every start, whatever the user's locale.
#pragma once

class QCoreApplication;

namespace rvest::app {

// Installs Qt's German catalogue from Qt's translations folder (Debian's
// qt6-translations-l10n). False when it is missing: Qt's texts then stay
// English and nothing else changes.
bool LadeQtTexte(QCoreApplication& anwendung);

}  // namespace rvest::app
