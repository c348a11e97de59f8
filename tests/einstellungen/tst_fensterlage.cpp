// SPDX-License-Identifier: MIT
#include <QTest>

#include "app/einstellungen/fensterlage.h"

using rvest::einstellungen::KorrigierteFensterlage;

class TestFensterlage : public QObject {
    Q_OBJECT

private slots:
    void korrektur_data();
    void korrektur();
};

void TestFensterlage::korrektur_data() {
    QTest::addColumn<QPoint>("gemerkt");
    QTest::addColumn<QSize>("bildschirm");
    QTest::addColumn<QSize>("fenster");
    QTest::addColumn<QPoint>("erwartet");

    const QSize hd(1920, 1080);
    const QSize gefaltet(207 + 16, 131 + 39);  // the folded window with a frame around it

    QTest::newRow("ganz auf dem Schirm") << QPoint(290, 180) << hd << gefaltet << QPoint(290, 180);
    QTest::newRow("Ecke oben links") << QPoint(0, 0) << hd << gefaltet << QPoint(0, 0);
    QTest::newRow("links und oben negativ: bündig, ohne Abstand")
        << QPoint(-300, -5) << hd << gefaltet << QPoint(0, 0);
    QTest::newRow("weit rechts: 20 Pixel Abstand")
        << QPoint(5000, 180) << hd << gefaltet << QPoint(1920 - 223 - 20, 180);
    QTest::newRow("weit unten: 20 Pixel Abstand")
        << QPoint(290, 5000) << hd << gefaltet << QPoint(290, 1080 - 170 - 20);
    QTest::newRow("rechte Kante genau am Rand bleibt")
        << QPoint(1920 - 223, 180) << hd << gefaltet << QPoint(1920 - 223, 180);
    QTest::newRow("ein Pixel darüber hinaus")
        << QPoint(1920 - 223 + 1, 1080 - 170 + 1) << hd << gefaltet
        << QPoint(1920 - 223 - 20, 1080 - 170 - 20);
    QTest::newRow("untere Kante genau am Rand bleibt")
        << QPoint(290, 1080 - 170) << hd << gefaltet << QPoint(290, 1080 - 170);
    QTest::newRow("links negativ, unten zu weit")
        << QPoint(-1, 2000) << hd << gefaltet << QPoint(0, 1080 - 170 - 20);
    QTest::newRow("doppelte Größe auf kleinem Schirm")
        << QPoint(400, 400) << QSize(1024, 768) << QSize(966 + 16, 262 + 39)
        << QPoint(1024 - 982 - 20, 400);
    QTest::newRow("Fenster breiter als der Schirm: links hinaus")
        << QPoint(0, 0) << QSize(800, 600) << QSize(982, 301) << QPoint(800 - 982 - 20, 0);
}

// The remembered corner pulled back onto the primary screen.
void TestFensterlage::korrektur() {
    QFETCH(QPoint, gemerkt);
    QFETCH(QSize, bildschirm);
    QFETCH(QSize, fenster);
    QFETCH(QPoint, erwartet);

    QCOMPARE(KorrigierteFensterlage(gemerkt, bildschirm, fenster), erwartet);
}

QTEST_GUILESS_MAIN(TestFensterlage)
#include "tst_fensterlage.moc"
