// SPDX-License-Identifier: MIT
// The window's separators under the user's locale, as the program sets up
// its application. The C locale, and one Qt does not know, have none of their
// own; the window's German captions then go with the German ones.
//
// Qt reads the system locale once, at its start: CTest runs this program once
// per locale, each run with LC_ALL set and the row of that locale named on
// its command line (tst_trennzeichen trennzeichen:C).
#include "app/anwendung.h"
#include "fensterhilfe.h"
#include "selection/jahre.h"

class TestTrennzeichen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void trennzeichen_data();
    void trennzeichen();
};

void TestTrennzeichen::initTestCase() {
    RichteAnwendungEin(*qApp);
}

void TestTrennzeichen::trennzeichen_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("euroJahr");  // 100,000 euro in 2026, basic table
    QTest::addColumn<QString>("dmJahr");    // 25,000 euro in 1997, basic table, with cents
    QTest::newRow("C") << QByteArray("C") << "30.864"
                       << "5.477,47";
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << "30.864"
                             << "5.477,47";
    QTest::newRow("unbekannt") << QByteArray("xx_YY.UTF-8") << "30.864"
                               << "5.477,47";
    QTest::newRow("deutsch") << QByteArray("de_DE.UTF-8") << "30.864"
                             << "5.477,47";
    QTest::newRow("schweizerisch") << QByteArray("de_CH.UTF-8") << "30’864"
                                   << "5’477.47";
    QTest::newRow("englisch") << QByteArray("en_US.UTF-8") << "30,864"
                              << "5,477.47";
}

void TestTrennzeichen::trennzeichen() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, euroJahr);
    QFETCH(QString, dmJahr);
    // A row run under another locale than its own would prove nothing.
    QCOMPARE(qgetenv("LC_ALL"), locale);

    Thauptform f;
    QVERIFY(Starte(f));
    Tippe(f, QStringLiteral("100000"));
    QCOMPARE(Teil<QLabel>(f, "Label4")->text(), euroJahr);

    KlickeRadio(f, rvest::selection::JahrNachKalenderjahr(1997)->index);
    Tippe(f, QString());
    QTest::keyClick(EingabeVon(f), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(EingabeVon(f), QStringLiteral("25000"));
    QCOMPARE(Teil<QLabel>(f, "Label4")->text(), dmJahr);
}

QTEST_MAIN(TestTrennzeichen)
#include "tst_trennzeichen.moc"
