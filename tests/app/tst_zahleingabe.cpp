// SPDX-License-Identifier: MIT
// The income entry on its own: what typing does to its text and value, the
// swap between its own text and its display format, setValue, and the
// drop-down calculator.
#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/rechenwerk.h"
#include "app/rechner.h"
#include "app/zahleingabe.h"

using namespace rvest::app;

class TestZahleingabe : public QObject {
    Q_OBJECT

    // The entry beside a second control that can take the focus from it.
    struct Aufbau {
        QWidget fenster;
        Zahleingabe* eingabe = new Zahleingabe(&fenster);
        QLineEdit* andere = new QLineEdit(&fenster);
        Aufbau() {
            auto* rahmen = new QVBoxLayout(&fenster);
            rahmen->addWidget(eingabe);
            rahmen->addWidget(andere);
        }
    };

    static bool Zeige(Aufbau& a) {
        a.fenster.show();
        a.fenster.activateWindow();
        if (!QTest::qWaitForWindowActive(&a.fenster)) return false;
        a.eingabe->setFocus();
        return a.eingabe->hasFocus();
    }

private slots:
    void tippen_data();
    void tippen();
    void anzeigeformatOhneFokus();
    void setValue_data();
    void setValue();
    void rechenwerk_data();
    void rechenwerk();
    void rechnerUebernimmtErgebnis();
};

void TestZahleingabe::tippen_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("abgewiesen");

    QTest::newRow("ganze Zahl") << "20000"
                                << "20000" << 20000.0 << 0;
    QTest::newRow("Komma") << "12,5"
                           << "12,5" << 12.5 << 0;
    QTest::newRow("Punkt") << "12.5"
                           << "12.5" << 12.5 << 0;
    QTest::newRow("Minus vorn") << "-7"
                                << "-7" << -7.0 << 0;
    QTest::newRow("nur Minus liest 0") << "-"
                                       << "-" << 0.0 << 0;
    QTest::newRow("nur Trenner liest 0") << ","
                                         << "," << 0.0 << 0;
    QTest::newRow("Buchstaben abgewiesen") << "1a2b"
                                           << "12" << 12.0 << 2;
    QTest::newRow("zweiter Trenner abgewiesen") << "1,2.3"
                                                << "1,23" << 1.23 << 1;
    QTest::newRow("Minus hinten abgewiesen") << "5-"
                                             << "5" << 5.0 << 1;
    QTest::newRow("Leerzeichen abgewiesen") << "1 000"
                                            << "1000" << 1000.0 << 1;
    // Thousands points as the window writes them: read as the amount.
    QTest::newRow("Tausenderpunkt") << "80.000"
                                    << "80.000" << 80000.0 << 0;
    QTest::newRow("Tausenderpunkte und Cent") << "1.234.567,89"
                                              << "1.234.567,89" << 1234567.89 << 0;
    QTest::newRow("Null vorn ist Dezimalpunkt") << "0.125"
                                                << "0.125" << 0.125 << 0;
    QTest::newRow("vier Ziffern nach dem Punkt") << "1.2345"
                                                 << "1.2345" << 1.2345 << 0;
    // On the way there: the longest beginning that is a number.
    QTest::newRow("halbe Gruppe") << "80.0"
                                  << "80.0" << 80.0 << 0;
    QTest::newRow("halbe zweite Gruppe") << "1.234.5"
                                         << "1.234.5" << 1234.0 << 0;
    QTest::newRow("Komma ohne Cent") << "80.000,"
                                     << "80.000," << 80000.0 << 0;
    QTest::newRow("Gruppe zu lang abgewiesen") << "1.234.5678"
                                               << "1.234.567" << 1234567.0 << 1;
    QTest::newRow("Punkt nach Komma abgewiesen") << "1.234,5.6"
                                                 << "1.234,56" << 1234.56 << 1;
}

void TestZahleingabe::tippen() {
    QFETCH(QString, getippt);
    QFETCH(QString, text);
    QFETCH(double, wert);
    QFETCH(int, abgewiesen);

    Aufbau a;
    QVERIFY(Zeige(a));
    QSignalSpy aenderungen(a.eingabe, &Zahleingabe::geaendert);
    QSignalSpy abweisungen(a.eingabe, &Zahleingabe::zeichenAbgewiesen);
    QTest::keyClicks(a.eingabe, getippt);

    QCOMPARE(a.eingabe->text(), text);
    QCOMPARE(a.eingabe->eigenerText(), text);
    QCOMPARE(a.eingabe->value(), wert);
    QCOMPARE(abweisungen.count(), abgewiesen);
    // one change for each accepted character
    QCOMPARE(aenderungen.count(), getippt.size() - abgewiesen);
}

void TestZahleingabe::anzeigeformatOhneFokus() {
    Aufbau a;
    QVERIFY(Zeige(a));
    a.eingabe->setDisplayFormat(QStringLiteral(",0.   DM"));
    QTest::keyClicks(a.eingabe, QStringLiteral("1234,5"));
    QSignalSpy aenderungen(a.eingabe, &Zahleingabe::geaendert);

    a.andere->setFocus();
    QCOMPARE(a.eingabe->text(), QStringLiteral("1.235   DM"));
    a.eingabe->setDisplayFormat(QStringLiteral(",0. EUR"));
    QCOMPARE(a.eingabe->text(), QStringLiteral("1.235 EUR"));
    a.eingabe->setFocus();
    QCOMPARE(a.eingabe->text(), QStringLiteral("1234,5"));
    QCOMPARE(aenderungen.count(), 0);  // showing another text is no change

    QTest::keyClick(a.eingabe, Qt::Key_End);
    QTest::keyClick(a.eingabe, Qt::Key_Backspace);
    QTest::keyClick(a.eingabe, Qt::Key_Backspace);
    QTest::keyClick(a.eingabe, Qt::Key_Backspace);
    QTest::keyClick(a.eingabe, Qt::Key_Backspace);
    QTest::keyClick(a.eingabe, Qt::Key_Backspace);
    QTest::keyClick(a.eingabe, Qt::Key_Backspace);
    QCOMPARE(aenderungen.count(), 6);
    a.andere->setFocus();
    QCOMPARE(a.eingabe->value(), 0.0);
    QCOMPARE(a.eingabe->text(), QStringLiteral("0 EUR"));  // zero is shown too
}

void TestZahleingabe::setValue_data() {
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");

    QTest::newRow("Dezimalen mit Komma") << 1234.5 << "1234,5";
    QTest::newRow("zwei Dezimalen") << 0.25 << "0,25";
    QTest::newRow("auf zwei Dezimalen gerundet") << 2.999 << "3";
    QTest::newRow("ohne Gruppierung") << 1e6 << "1000000";
    QTest::newRow("negativ") << -3.0 << "-3";
    QTest::newRow("null ist leer") << 0.0 << "";
}

void TestZahleingabe::setValue() {
    QFETCH(double, wert);
    QFETCH(QString, text);

    Aufbau a;
    QVERIFY(Zeige(a));
    QTest::keyClicks(a.eingabe, QStringLiteral("77"));
    QSignalSpy aenderungen(a.eingabe, &Zahleingabe::geaendert);
    a.eingabe->setValue(wert);
    QCOMPARE(a.eingabe->text(), text);
    QCOMPARE(aenderungen.count(), 1);
}

void TestZahleingabe::rechenwerk_data() {
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<double>("wert");
    QTest::addColumn<bool>("fehler");

    QTest::newRow("Summe") << "12+3=" << 15.0 << false;
    QTest::newRow("von links nach rechts") << "2+3*4=" << 20.0 << false;
    QTest::newRow("Dezimalen") << "1,5*3=" << 4.5 << false;
    QTest::newRow("Quotient") << "1/4=" << 0.25 << false;
    QTest::newRow("negativ") << "9-12=" << -3.0 << false;
    QTest::newRow("weiter mit dem Ergebnis") << "2*3=+1=" << 7.0 << false;
    QTest::newRow("neue Zahl nach =") << "2*3=5" << 5.0 << false;
    QTest::newRow("Operation ersetzt Operation") << "8*-2=" << 6.0 << false;
    QTest::newRow("zweites Komma zählt nicht") << "1,2,5" << 1.25 << false;
    QTest::newRow("Startwert") << "+1=" << 101.0 << false;
    QTest::newRow("Löschen") << "5+5C7" << 7.0 << false;
    QTest::newRow("durch null") << "5/0=" << 0.0 << true;
    QTest::newRow("nach Fehler nur Löschen") << "5/0=3C4" << 4.0 << false;
}

void TestZahleingabe::rechenwerk() {
    QFETCH(QString, tasten);
    QFETCH(double, wert);
    QFETCH(bool, fehler);

    Rechenwerk werk;
    werk.setzeWert(100);  // only the row "Startwert" continues from it
    for (QChar t : tasten) {
        if (t.isDigit())
            werk.ziffer(t.digitValue());
        else if (t == u',')
            werk.komma();
        else if (t == u'=')
            werk.gleich();
        else if (t == u'C')
            werk.loeschen();
        else
            werk.rechenart(t.toLatin1());
    }
    QCOMPARE(werk.wert(), wert);
    QCOMPARE(werk.fehler(), fehler);
}

void TestZahleingabe::rechnerUebernimmtErgebnis() {
    Aufbau a;
    QVERIFY(Zeige(a));
    QTest::keyClicks(a.eingabe, QStringLiteral("12"));
    QSignalSpy aenderungen(a.eingabe, &Zahleingabe::geaendert);

    a.eingabe->rechnerAktion()->trigger();
    auto* rechner = a.eingabe->findChild<Rechner*>();
    QVERIFY(rechner);
    QTRY_VERIFY(rechner->isVisible());
    const auto knopf = [rechner](const QString& text) {
        for (auto* k : rechner->findChildren<QToolButton*>())
            if (k->text() == text) return k;
        qFatal("no calculator button %s", qPrintable(text));
    };
    // The calculator starts from the entry's value.
    for (const char* t : {"+", "3", "*", "2", "=", "Übernehmen"})
        QTest::mouseClick(knopf(QString::fromUtf8(t)), Qt::LeftButton);

    QVERIFY(!rechner->isVisible());
    QCOMPARE(a.eingabe->value(), 30.0);
    QCOMPARE(a.eingabe->text(), QStringLiteral("30"));
    QCOMPARE(aenderungen.count(), 1);
}

QTEST_MAIN(TestZahleingabe)
#include "tst_zahleingabe.moc"
