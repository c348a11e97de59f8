// SPDX-License-Identifier: MIT
#include <QTest>

#include "app/einstellungen/fensterlage.h"

using rvest::einstellungen::AufDemBildschirm;
using rvest::einstellungen::KorrigierteFensterlage;
using rvest::einstellungen::Kurvenfensterlage;

Q_DECLARE_METATYPE(Kurvenfensterlage)

class TestFensterlage : public QObject {
    Q_OBJECT

private slots:
    void korrektur_data();
    void korrektur();
    void kurvenfenster_data();
    void kurvenfenster();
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

void TestFensterlage::kurvenfenster_data() {
    QTest::addColumn<Kurvenfensterlage>("gemerkt");
    QTest::addColumn<QRect>("verfuegbar");
    QTest::addColumn<QMargins>("rahmen");
    QTest::addColumn<Kurvenfensterlage>("erwartet");

    // a screen of 1920 x 1080 with a panel of 32 pixels at its top
    const QRect schirm(0, 32, 1920, 1048);
    const QMargins rahmen(4, 30, 4, 4);
    QTest::newRow("ganz darauf") << Kurvenfensterlage{300, 200, 640, 400} << schirm << rahmen
                                 << Kurvenfensterlage{300, 200, 640, 400};
    QTest::newRow("riesig: so groß wie die Fläche, an ihrer Ecke")
        << Kurvenfensterlage{0, 0, 99999999, 99999999} << schirm << rahmen
        << Kurvenfensterlage{0, 32, 1920 - 8, 1048 - 34};
    QTest::newRow("breiter als die Fläche: nicht links hinaus")
        << Kurvenfensterlage{500, 100, 2500, 400} << schirm << rahmen
        << Kurvenfensterlage{0, 100, 1912, 400};
    QTest::newRow("links und oben davor") << Kurvenfensterlage{-4000, -300, 640, 400} << schirm
                                          << rahmen << Kurvenfensterlage{0, 32, 640, 400};
    QTest::newRow("rechts unten dahinter: der Rahmen bündig am Rand")
        << Kurvenfensterlage{70000, 70000, 640, 400} << schirm << rahmen
        << Kurvenfensterlage{1920 - 648, 32 + 1048 - 434, 640, 400};
    QTest::newRow("rechte Kante genau am Rand bleibt")
        << Kurvenfensterlage{1920 - 648, 200, 640, 400} << schirm << rahmen
        << Kurvenfensterlage{1920 - 648, 200, 640, 400};
    QTest::newRow("zweiter Schirm rechts daneben")
        << Kurvenfensterlage{1900, 10, 640, 400} << QRect(1920, 0, 1280, 1024) << QMargins()
        << Kurvenfensterlage{1920, 10, 640, 400};
}

// The curves window's place kept on the available area, its frame included.
void TestFensterlage::kurvenfenster() {
    QFETCH(Kurvenfensterlage, gemerkt);
    QFETCH(QRect, verfuegbar);
    QFETCH(QMargins, rahmen);
    QFETCH(Kurvenfensterlage, erwartet);
    const Kurvenfensterlage ergebnis = AufDemBildschirm(gemerkt, verfuegbar, rahmen);
    QCOMPARE(QRect(ergebnis.links, ergebnis.oben, ergebnis.breite, ergebnis.hoehe),
             QRect(erwartet.links, erwartet.oben, erwartet.breite, erwartet.hoehe));
}

QTEST_GUILESS_MAIN(TestFensterlage)
#include "tst_fensterlage.moc"
