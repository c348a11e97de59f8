// SPDX-License-Identifier: MIT
// Fensterzustand: what the window itself is in, apart from the calculation
// the Sitzung holds. The handlers change it and the parts draw from it; no
// control is asked what state the window is in.
#pragma once

namespace rvest::app {

struct Fensterzustand {
    bool aufgeklappt = false;      // the page control shows (the fold button reads "<")
    bool doppelt = false;          // double size (F12), remembered in the settings file
    bool hinweise = false;         // hints show (F9)
    bool ersteAktivierung = true;  // the remembered year is put in force at the first
    bool ohneErgebnis = false;     // the inputs give no result: the results are empty
    // the window's outer top-left corner, where FormShow puts it
    int FensterLinks = 0;
    int FensterOben = 0;
};

}  // namespace rvest::app
