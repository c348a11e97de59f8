// SPDX-License-Identifier: MIT
// The window reads the shared table of amounts as text (tests/betragsfaelle.tsv)
// as its column of the German editions says: each text pasted into the
// income entry and into the progression income's entry.
#include <QClipboard>
#include <QLineEdit>
#include <cstdlib>

#include "betragsfaelle.h"
#include "fensterhilfe.h"

class TestBetragsfaelle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { fenster_.reset(); }
    void einkommen_data() { Faelle(); }
    void einkommen();
    void progression_data() { Faelle(); }
    void progression();

private:
    void Faelle();
    std::unique_ptr<Thauptform> fenster_;
};

void TestBetragsfaelle::initTestCase() {
    fenster_ = std::make_unique<Thauptform>();
    QVERIFY(Starte(*fenster_));
    Aufklappen(*fenster_);
}

void TestBetragsfaelle::Faelle() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("deutsch");
    QTest::addColumn<QString>("cent");
    for (const rvest::test::Betragsfall& fall : rvest::test::Betragsfaelle())
        QTest::addRow("Zeile %d", fall.zeile)
            << QString::fromStdString(fall.text) << QString::fromStdString(fall.deutsch)
            << QString::fromStdString(fall.cent);
}

// Pasted into the income entry: the amount of the table's column, or the
// entry as it was (a refusal; an empty text too, which a paste cannot mean
// as an income of 0). Beyond the tables' range a paste is refused as well.
void TestBetragsfaelle::einkommen() {
    QFETCH(QString, text);
    QFETCH(QString, deutsch);
    Thauptform& f = *fenster_;
    Meldungen meldungen;  // the limit notice of the large ones
    EingabeVon(f)->setValue(123);
    QApplication::clipboard()->setText(text);
    Teil<QAction>(f, "Einfgen1")->trigger();

    const double wert = std::strtod(deutsch.toLatin1().constData(), nullptr);
    const bool betrag = rvest::test::IstBetrag(deutsch.toStdString());
    if (betrag && !Erwartet(wert, f.jahrIndex(), true).isEmpty()) {
        QCOMPARE(EingabeVon(f)->value(), wert);
        QCOMPARE(std::signbit(f.sitzung().eingabe()), std::signbit(wert));
        QCOMPARE(Ergebnisse(f), Erwartet(wert, f.jahrIndex(), true, RegionaleTrennzeichen()));
    } else {
        QCOMPARE(EingabeVon(f)->eigenerText(), QStringLiteral("123"));
        QCOMPARE(f.sitzung().eingabe(), 123.0);
    }
}

// Pasted into the progression income's entry: the amount to the cent where
// the inputs' rules take it, an empty entry none; else the entry is marked
// with the reason and the window keeps computing with what it had.
void TestBetragsfaelle::progression() {
    QFETCH(QString, text);
    QFETCH(QString, deutsch);
    QFETCH(QString, cent);
    Thauptform& f = *fenster_;
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    Teil<QTabWidget>(f, "PageControl1")->setCurrentWidget(Teil<QWidget>(f, "TabSheet5"));
    auto* feld = Teil<QLineEdit>(f, "Progressionseinkuenfte");
    feld->setFocus();
    QVERIFY(feld->hasFocus());
    feld->selectAll();
    QTest::keyClicks(feld, QStringLiteral("1000"));
    QCOMPARE(f.sitzung().eingaben().progression, 100000);

    QApplication::clipboard()->setText(text);
    feld->selectAll();
    feld->paste();

    const QString grund = feld->property("grund").toString();
    if (deutsch == QLatin1String("leer")) {
        QCOMPARE(f.sitzung().eingaben().progression, 0);
        QCOMPARE(grund, QString());
        return;
    }
    if (rvest::test::IstBetrag(cent.toStdString())) {
        rvest::selection::Eingaben mit = f.sitzung().eingaben();
        mit.progression = cent.toLongLong();
        if (rvest::selection::PruefeEingaben(mit) == rvest::selection::Eingabefehler::Keiner) {
            QCOMPARE(f.sitzung().eingaben().progression, cent.toLongLong());
            QCOMPARE(grund, QString());
            QCOMPARE(feld->palette().color(QPalette::Text), f.palette().color(QPalette::Text));
            return;
        }
        cent = QStringLiteral("ausserhalb");
    }
    QCOMPARE(f.sitzung().eingaben().progression, 100000);
    const QString erwartet = cent == QLatin1String("mehrAlsCent")
                                 ? QStringLiteral("hat mehr als zwei Nachkommastellen")
                             : cent == QLatin1String("ausserhalb")
                                 ? QStringLiteral("Für diese Progressionseinkünfte rechnen")
                                 : QStringLiteral("ist keine Zahl.");
    QVERIFY2(grund.contains(erwartet), qPrintable(grund));
    QVERIFY(feld->toolTip().startsWith(grund));
    // a reader is told the reason on one line, as the first of the description
    QVERIFY(feld->accessibleDescription().startsWith(grund.simplified()));
    QCOMPARE(feld->palette().color(QPalette::Text), QColor(221, 0, 0));
}

FENSTERTEST_MAIN(TestBetragsfaelle)
#include "tst_betragsfaelle.moc"
