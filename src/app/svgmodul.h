// SPDX-License-Identifier: MIT
// The SVG writer, kept out of the program's start.
//
// Writing SVG needs Qt Svg, and a program linked with it maps and relocates
// that library at every start, also when no SVG is ever saved. So the
// writer is a module of its own (librvest-svg.so, svgmodul_eintrag.cpp),
// linked with Qt Svg and opened only at the first SVG save: first beside the
// program (the build tree, where the tests put it beside themselves), then
// where it is installed, RVEST_SVG_MODULVERZEICHNIS relative to the
// program's folder. Once opened it stays loaded.
#pragma once

#include <QSize>
#include <QString>

class QPainter;

namespace rvest::app {

// The module's one entry point: writes the file at the size, with the title,
// painted by male(maler, kontext); false when the file cannot be written.
using SvgMaler = void (*)(QPainter& maler, const void* kontext);
using SvgSchreiber = bool (*)(const QString& datei, const QSize& groesse, const QString& titel,
                              SvgMaler male, const void* kontext);
inline constexpr const char* SvgEinstieg = "rvestSchreibeSvg";

// The module's writer, loaded at the first call; nullptr when the module is
// found nowhere or lacks its entry point.
SvgSchreiber SvgModul();

// The file name the module is looked for under, and where it was looked for.
QString SvgModulName();
QStringList SvgModulOrte();

}  // namespace rvest::app
