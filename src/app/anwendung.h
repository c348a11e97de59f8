// SPDX-License-Identifier: MIT
// What the application sets up before its window: its name, the name by
// which desktops match the window to its launcher, and Qt's own texts in
// German.
#pragma once

class QApplication;

namespace rvest::app {

// The application id of the launcher and the metadata, example.rvest.rvest.
extern const char* const AnwendungsId;

// The application's name is the window's application title, its desktop
// file name the application id. Qt's own texts (the edit menu of the entry
// with "Rückgängig", "Kopieren", "Einfügen", the shortcut names in menus, the
// standard buttons) come in German from Qt's translations folder (Debian's
// qt6-translations-l10n), whatever the user's locale, since the whole
// window is German. False when that catalogue is missing: Qt's texts then
// stay English and nothing else changes.
bool RichteAnwendungEin(QApplication& anwendung);

}  // namespace rvest::app
