// SPDX-License-Identifier: MIT
// The window at double or at normal size, as the double-size command (F12)
// switches it. The controls placed by hand, on the window and on the pages
// that have no layout, have their edges scaled, and their sizes follow, so
// that controls that touch keep touching and halving a doubled rectangle
// gives the old one back; the pages with a layout follow it. The window's
// font and every font set on a control scale with them; the marks of radio
// buttons and check boxes and the picture of the entry's calculator button
// double with the style's measures of them.
#pragma once

class QTabWidget;
class QWidget;

namespace rvest::app {

// eingabe: the income entry, whose button's picture doubles too.
void SkaliereFenster(QWidget* fenster, const QTabWidget* seiten, QWidget* eingabe, bool doppelt);

}  // namespace rvest::app
