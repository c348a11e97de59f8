// The window's fonts and colours, shared by the files that build it.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace rvest::app {

namespace gestaltung {

inline const QColor Rot(255, 0, 0);
inline const QColor Blau(0, 0, 255);
inline const QColor Marineblau(0, 0, 128);
inline const QColor Schwarz(0, 0, 0);
inline const QColor Betragsgrund(255, 255, 225);  // behind the amounts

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
