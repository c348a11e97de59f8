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

#include <QByteArray>
#include <QSize>
#include <QString>

class QPainter;

namespace rvest::app {

// The module's one entry point: the SVG document at the size, with the
// title, painted by male(maler, kontext), into ausgabe; false when the
// generator fails. The caller writes it to the file, so that a full disk
// keeps the old file (app/einstellungen/dateiersetzung.h).
using SvgMaler = void (*)(QPainter& maler, const void* kontext);
using SvgSchreiber = bool (*)(QByteArray& ausgabe, const QSize& groesse, const QString& titel,
                              SvgMaler male, const void* kontext);
inline constexpr const char* SvgEinstieg = "rvestSchreibeSvg";

// The writer of the first module found in the folders, in their order, or
// nullptr and why: the module missing in every one of them, or present but
// broken (not loadable, or without its entry point), with the system's
// reason, for the error box. A module loaded stays loaded.
struct SvgModulStand {
    SvgSchreiber schreiber = nullptr;
    QString fehler;
};
SvgModulStand SucheSvgModul(const QStringList& orte);

// The module's writer, loaded at the first call from SvgModulOrte(); nullptr when the module is
// found nowhere, cannot be loaded or lacks its entry point.
SvgSchreiber SvgModul();

// Why SvgModul() gave nullptr (SvgModulStand::fehler); empty while it works.
QString SvgModulFehler();

// The file name the module is looked for under, and where it was looked for.
QString SvgModulName();
QStringList SvgModulOrte();

}  // namespace rvest::app
