// SPDX-License-Identifier: MIT
// Where a window of its own beside the main window (the curves, the tax
// assessment) stands: its place as the settings file keeps it, its outer
// top-left corner and the size of its inside in its normal state, always
// kept on the available area of its screen, frame included
// (einstellungen::AufDemBildschirm). No remembered place opens such a window
// with its frame beyond the screen, and none beyond it is saved. Before the
// window manager has framed the window, the main window's frame is taken for
// its own: the same window manager frames both alike.
#pragma once

#include "app/einstellungen/einstellungen.h"

class QWidget;

namespace rvest::app {

// The place to save, kept on the screen.
einstellungen::Kurvenfensterlage NebenfensterLage(const QWidget& fenster);

// Places a window not yet shown: kept on the screen with the frame it will
// get, and no smaller than its layout lets it be.
void SetzeNebenfensterLage(QWidget& fenster, const einstellungen::Kurvenfensterlage& gemerkt);

// At its show, once the frame is known: a place that now reaches beyond the
// screen by it is brought back onto it. A call from showEvent.
void HalteNebenfensterAufDemBildschirm(QWidget& fenster);

}  // namespace rvest::app
