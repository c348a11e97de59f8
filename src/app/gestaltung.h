// SPDX-License-Identifier: MIT
// The window's fonts and colours, shared by the files that build it.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace rvest::app {

namespace gestaltung {

// Red one shade darker than pure red: pure red on the button face reads at
// 3.5 to 1, this at 4.5 to 1, the least that small bold text needs.
inline const QColor Rot(221, 0, 0);
inline const QColor Blau(0, 0, 255);
inline const QColor Marineblau(0, 0, 128);
inline const QColor Schwarz(0, 0, 0);
inline const QColor Betragsgrund(255, 255, 225);  // behind the amounts
inline const QColor Knopfflaeche(240, 240, 240);  // the window's background
inline const QColor Weiss(255, 255, 255);
inline const QColor Grautext(109, 109, 109);  // disabled controls

// The window's own colours in every role: the system colours it was drawn
// for (button face, window text, white edits), so that a dark desktop theme
// does not put the fixed navy and blue texts on a dark background. Menus,
// tooltips and message boxes are windows of their own and follow the theme
// whole, which keeps them readable too.
inline QPalette Fensterpalette() {
    QPalette palette(Schwarz, Knopfflaeche, Weiss, QColor(160, 160, 160), QColor(160, 160, 160),
                     Schwarz, Weiss, Weiss, Knopfflaeche);
    palette.setColor(QPalette::ButtonText, Schwarz);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Weiss);
    palette.setColor(QPalette::ToolTipBase, Betragsgrund);
    palette.setColor(QPalette::ToolTipText, Schwarz);
    palette.setColor(QPalette::PlaceholderText, Grautext);
    palette.setColor(QPalette::Link, Blau);
    palette.setColor(QPalette::LinkVisited, Marineblau);
    palette.setColor(QPalette::BrightText, Weiss);
    for (const QPalette::ColorRole rolle :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, rolle, Grautext);
    palette.setColor(QPalette::Disabled, QPalette::Base, Knopfflaeche);
    return palette;
}

// Arial at a size in pixels; fontconfig serves it with Liberation Sans,
// whose metrics are Arial's.
inline QFont Arial(int pixel, bool fett = false) {
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

// Sets a colour for the enabled states only: a disabled control keeps the
// style's grey.
inline void Faerbe(QWidget* widget, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, rolle, farbe);
    palette.setColor(QPalette::Inactive, rolle, farbe);
    widget->setPalette(palette);
}

}  // namespace gestaltung

}  // namespace rvest::app
