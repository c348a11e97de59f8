// SPDX-License-Identifier: MIT
// The module librvest-svg.so: Qt Svg's generator behind the one entry point
// that app/svgmodul.h declares. Only this module links Qt Svg.
#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "app/svgmodul.h"

extern "C" Q_DECL_EXPORT bool rvestSchreibeSvg(QByteArray& ausgabe, const QSize& groesse,
                                               const QString& titel, rvest::app::SvgMaler male,
                                               const void* kontext) {
    QBuffer puffer(&ausgabe);
    if (!puffer.open(QIODevice::WriteOnly)) return false;
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setResolution(96);  // the web's pixel: browsers show the requested size
    svg.setTitle(titel);
    QPainter maler;
    if (!maler.begin(&svg)) return false;
    male(maler, kontext);
    return maler.end();
}

// The entry point has the type the program resolves it as.
static_assert(std::is_same_v<decltype(&rvestSchreibeSvg), rvest::app::SvgSchreiber>);
