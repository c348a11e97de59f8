// SPDX-License-Identifier: MIT
// Where the window goes when it is shown: its remembered outer top-left
// corner, pulled back onto the primary screen.
#pragma once

#include <QPoint>
#include <QSize>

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

}  // namespace rvest::einstellungen
