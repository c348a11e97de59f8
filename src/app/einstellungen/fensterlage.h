// SPDX-License-Identifier: MIT
// Where the window goes when it is shown: its remembered outer top-left
// corner, pulled back onto the primary screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "app/einstellungen/einstellungen.h"

namespace rvest::einstellungen {

// The gap left between the window and the right or lower screen edge when
// the window had to be pulled back from beyond it.
inline constexpr int AbstandZumRand = 20;

// The corrected corner for a window of outer size fenster, remembered at
// gemerkt, on a primary screen of size bildschirm:
//   - a negative coordinate becomes 0: the window sits flush at the left or
//     upper edge, without a gap;
//   - a window whose right (lower) edge would lie beyond the screen's is
//     moved so that AbstandZumRand pixels remain; an edge exactly at the
//     screen's edge is not moved.
// The horizontal and vertical corrections are independent of each other. A
// window larger than the screen ends up partly left of (above) the screen,
// by its excess plus the gap.
QPoint KorrigierteFensterlage(QPoint gemerkt, QSize bildschirm, QSize fenster);

// The curves window's place kept on the available area of its screen (the
// screen without its panels), when it is read and when it is saved: a size
// larger than the area (less the frame) becomes the area's, and the window
// is moved just so far that it lies wholly inside, its frame included. A
// place remembered on a large monitor thus fits a small one, and no size of
// the settings file opens a window larger than the screen.
Kurvenfensterlage AufDemBildschirm(const Kurvenfensterlage& lage, QRect verfuegbar,
                                   QMargins rahmen);

}  // namespace rvest::einstellungen
