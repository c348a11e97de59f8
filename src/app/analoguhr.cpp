// SPDX-License-Identifier: MIT
#include "app/analoguhr.h"

#include <QPainter>
#include <QTime>
#include <QTimer>
#include <cmath>
#include <numbers>

namespace rvest::app {

namespace {

constexpr int StundenMarke = 6;  // side of an hour mark
constexpr int MinutenMarke = 1;
constexpr int Mittelpunkt = 5;  // diameter of the centre dot
constexpr int Rand = 6;         // room for the marks at the edge

// The point at the given fraction of the ellipse's radius, in the direction
// of a clock position (0 = twelve o'clock, 60 = a full turn).
QPointF AufEllipse(const QRectF& ellipse, double position, double anteil) {
    const double winkel = position / 60.0 * 2.0 * std::numbers::pi;
    const QPointF mitte = ellipse.center();
    return {mitte.x() + anteil * ellipse.width() / 2.0 * std::sin(winkel),
            mitte.y() - anteil * ellipse.height() / 2.0 * std::cos(winkel)};
}

void Zeiger(QPainter& maler, const QRectF& ellipse, double position, double anteil,
            const QColor& farbe, double breite) {
    maler.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap));
    maler.drawLine(ellipse.center(), AufEllipse(ellipse, position, anteil));
}

}  // namespace

AnalogUhr::AnalogUhr(QWidget* parent) : QWidget(parent) {
    auto* takt = new QTimer(this);
    connect(takt, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
    takt->start(1000);
}

void AnalogUhr::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const QRectF ellipse = QRectF(rect()).adjusted(Rand, Rand, -Rand, -Rand);

    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::black);
    for (int minute = 0; minute < 60; ++minute) {
        const int seite = minute % 5 == 0 ? StundenMarke : MinutenMarke;
        const QPointF punkt = AufEllipse(ellipse, minute, 1.0);
        maler.drawRect(QRectF(punkt.x() - seite / 2.0, punkt.y() - seite / 2.0, seite, seite));
    }

    const QTime jetzt = QTime::currentTime();
    const double sekunde = jetzt.second();
    const double minute = jetzt.minute() + sekunde / 60.0;
    const double stunde = (jetzt.hour() % 12) + minute / 60.0;
    Zeiger(maler, ellipse, stunde * 5.0, 0.55, Qt::black, 4);
    Zeiger(maler, ellipse, minute, 0.8, Qt::black, 2);
    Zeiger(maler, ellipse, sekunde, 0.9, Qt::red, 1);

    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::black);
    maler.drawEllipse(ellipse.center(), Mittelpunkt / 2.0, Mittelpunkt / 2.0);
}

}  // namespace rvest::app
