// SPDX-License-Identifier: MIT
// The window under bad input: whatever is typed, pasted or calculated, the
// program neither crashes nor shows a wrong number. The labels show the
// results of the entry's value, or keep what they showed when the value lies
// beyond the supported range; where a change of the year or of another
// input leaves no result, they show none.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <cmath>
#include <cstdlib>

#include "app/rechenwerk.h"
#include "fensterhilfe.h"

using namespace rvest::app;

class TestFehleingaben : public QObject {
    Q_OBJECT

private slots:
    void getippt_data();
    void getippt();
    void eingefuegt_data();
    void eingefuegt();
    void weitergetippt();
    void keineFremdenZahlen_data();
    void keineFremdenZahlen();
    void rechnerUeberlauf();
};

namespace {

// Starts the window with an income of 20000 already showing its results, so
// that "kept what they showed" can be told from "showed nothing".
void MitVorwert(Thauptform& f) {
    QVERIFY(Starte(f));
    Tippe(f, QStringLiteral("20000"));
}

// Either the results of what the entry now holds, or, where that has none
// (beyond the supported range), the results shown before.
void PruefeErgebnisse(const Thauptform& f, const QStringList& vorher) {
    // The entry's text read independently of the entry: digits beyond a
    // double read as infinity.
    const QByteArray text = EingabeVon(f)->eigenerText().replace(u',', u'.').toLatin1();
    const double wert = std::strtod(text.constData(), nullptr);
    const QStringList erwartet = Erwartet(wert, f.jahrIndex(), true, RegionaleTrennzeichen());
    QCOMPARE(Ergebnisse(f), erwartet.isEmpty() ? vorher : erwartet);
}

// Types text character by character as a keyboard would deliver it, also
// characters that QTest's key tables do not know (other scripts, symbols).
void TippeZeichen(QWidget* ziel, const QString& text) {
    for (const QChar zeichen : text) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(ziel, &druck);
        QApplication::sendEvent(ziel, &los);
    }
}

}  // namespace

void TestFehleingaben::getippt_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("eigenerText");  // what the entry keeps of it

    QTest::newRow("Exponent") << "1e400"
                              << "1400";
    QTest::newRow("NaN") << "NaN"
                         << "";
    QTest::newRow("unendlich") << "∞"
                               << "";
    QTest::newRow("minus null") << "-0"
                                << "-0";
    QTest::newRow("arabisch-indische Ziffern") << "١٢٣"
                                               << "";
    QTest::newRow("Komma allein") << ","
                                  << ",";
    QTest::newRow("Minus allein") << "-"
                                  << "-";
    // The limit notice at 1000000000 parks the focus in Edit1: the keys after
    // it no longer reach the entry.
    QTest::newRow("bis zum Grenzhinweis") << "9300000000000000000"
                                          << "9300000000";
}

void TestFehleingaben::getippt() {
    QFETCH(QString, getippt);
    QFETCH(QString, eigenerText);
    Meldungen meldungen;  // the limit notice for the large ones
    Thauptform f;
    MitVorwert(f);
    const QStringList vorher = Ergebnisse(f);
    QTest::keyClick(EingabeVon(f), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(EingabeVon(f), Qt::Key_Backspace);
    TippeZeichen(EingabeVon(f), getippt);
    QCOMPARE(EingabeVon(f)->eigenerText(), eigenerText);
    PruefeErgebnisse(f, vorher);
}

void TestFehleingaben::eingefuegt_data() {
    QTest::addColumn<QString>("ablage");
    QTest::addColumn<QString>("eigenerText");  // what the entry holds after the paste

    const QString vorwert = QStringLiteral("20000");
    QTest::newRow("eine Million Ziffern") << QString(1000000, u'7') << vorwert;
    QTest::newRow("eine Million Zeichen") << QString(1000000, u'x') << vorwert;
    QTest::newRow("1e400") << "1e400" << vorwert;
    QTest::newRow("NaN") << "NaN" << vorwert;
    QTest::newRow("inf") << "inf" << vorwert;
    QTest::newRow("unendlich") << "∞" << vorwert;
    QTest::newRow("minus null") << "-0"
                                << "-0";
    QTest::newRow("arabisch-indische Ziffern") << "١٢٣" << vorwert;

    // An entry cut short would hold another number than the one pasted.
    const int passt = Zahleingabe().maxLength();
    QTest::newRow("so lang, wie die Eingabe fasst")
        << QString(passt - 5, u'0') + QStringLiteral("50000")
        << QString(passt - 5, u'0') + QStringLiteral("50000");
    QTest::newRow("ein Zeichen zu lang")
        << QString(passt - 4, u'0') + QStringLiteral("50000") << vorwert;
    QTest::newRow("40000 Nullen und 50000")
        << QString(40000, u'0') + QStringLiteral("50000") << vorwert;

    // Beyond the range of the tax tables there are no results to show.
    QTest::newRow("am Ende des Bereichs") << "9200000000000000000"
                                          << "9200000000000000000";
    QTest::newRow("jenseits des Bereichs") << "9300000000000000000" << vorwert;
    QTest::newRow("300 Einsen und ,5") << QString(300, u'1') + QStringLiteral(",5") << vorwert;
}

// A paste is taken whole, with the results of what it put into the entry, or
// not at all: the entry and the labels then stay as they were, and no limit
// notice comes for a number that was not taken.
void TestFehleingaben::eingefuegt() {
    QFETCH(QString, ablage);
    QFETCH(QString, eigenerText);
    Meldungen meldungen;
    Thauptform f;
    MitVorwert(f);
    QApplication::clipboard()->setText(ablage);

    Druecke(QKeyCombination(Qt::ControlModifier, Qt::Key_V));

    QCOMPARE(EingabeVon(f)->eigenerText(), eigenerText);
    const double wert = EingabeVon(f)->value();
    QCOMPARE(Ergebnisse(f), Erwartet(wert, f.jahrIndex(), true, RegionaleTrennzeichen()));
    QCOMPARE(meldungen.gesehen.size(), wert >= 1e9 ? 1 : 0);
}

// More digits than a double holds, put in as the X selection's middle-click
// paste does (past the window's own paste command, which refuses them): the
// entry keeps them and the labels keep the last results they could show.
void TestFehleingaben::weitergetippt() {
    Meldungen meldungen;
    Thauptform f;
    MitVorwert(f);
    Tippe(f, QStringLiteral("0000000"));  // 200000000000: the notice parks the focus
    const QStringList vorher = Ergebnisse(f);
    QTest::mouseClick(EingabeVon(f), Qt::LeftButton);
    EingabeVon(f)->insert(QString(400, u'9'));
    QCOMPARE(EingabeVon(f)->eigenerText().size(), 12 + 400);
    PruefeErgebnisse(f, vorher);
    QCOMPARE(Ergebnisse(f), vorher);
    Teil<QLineEdit>(f, "Edit1")->setFocus();
    QCOMPARE(EingabeVon(f)->text(), EingabeVon(f)->eigenerText());
}

void TestFehleingaben::keineFremdenZahlen_data() {
    QTest::addColumn<bool>("ausDatei");  // the household's inputs from brisolt.ini, else typed
    QTest::addColumn<bool>("perTaste");  // 1998 by its key Alt+8, else by its radio item

    QTest::newRow("getippt, Jahr per Radio") << false << false;
    QTest::newRow("getippt, Jahr per Taste") << false << true;
    QTest::newRow("aus brisolt.ini, Jahr per Radio") << true << false;
}

// 2025 computes with an enormous progression income; 1998 under euro entry
// cannot, its pfennig leave the 64-bit range. The window then shows no
// result under the caption of 1998, rather than the numbers of 2025, and
// says why once.
void TestFehleingaben::keineFremdenZahlen() {
    QFETCH(bool, ausDatei);
    QFETCH(bool, perTaste);
    const int jahr2025 = rvest::selection::JahrNachKalenderjahr(2025)->index;
    const QString datei = QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) +
                          QStringLiteral("/Marvold-Software/ESt/brisolt.ini");
    const auto aufraeumen = qScopeGuard([&] { QFile::remove(datei); });
    if (ausDatei) {
        QVERIFY(QDir().mkpath(QFileInfo(datei).path()));
        QFile neu(datei);
        QVERIFY(neu.open(QIODevice::WriteOnly));
        neu.write("[Tab]\r\nJahr=" + QByteArray::number(jahr2025) +
                  "\r\n[Zuschlag]\r\nProgression=9223372036854775807\r\nKinder=15\r\n");
    }
    Meldungen meldungen;
    Thauptform f;
    QVERIFY(Starte(f));
    if (!ausDatei) {
        KlickeRadio(f, jahr2025);
        Teil<QTabWidget>(f, "PageControl1")->setCurrentWidget(Teil<QWidget>(f, "TabSheet5"));
        auto* progression = Teil<QLineEdit>(f, "Progressionseinkuenfte");
        progression->setFocus();
        QTest::keyClicks(progression, QStringLiteral("50000000000000000"));
    }
    Tippe(f, QStringLiteral("100000"));
    QCOMPARE(f.windowTitle(), QStringLiteral("RV ESt 2025"));
    QVERIFY(!Teil<QLabel>(f, "Label4")->text().isEmpty());
    QVERIFY(!Teil<QLabel>(f, "GrundSondersatz")->text().isEmpty());
    QCOMPARE(meldungen.gesehen.size(), 0);

    if (perTaste)
        Druecke(QKeyCombination(Qt::AltModifier, Qt::Key_8));
    else
        KlickeRadio(f, rvest::selection::JahrNachKalenderjahr(1998)->index);

    QCOMPARE(f.windowTitle(), QStringLiteral("RV ESt 1998"));
    QVERIFY(f.sitzung().eingaben().euroEingabe);
    const QStringList ergebnisse = Ergebnisse(f);
    QVERIFY(!ergebnisse.isEmpty());
    for (const QString& text : ergebnisse) QCOMPARE(text, QString());
    for (const char* name : {"GrundSteuer", "SplittSteuer"})
        QCOMPARE(Teil<QLabel>(f, name)->text(), QString());
    QCOMPARE(meldungen.gesehen.size(), 1);
    const QString kein = QStringLiteral("Für diese Angaben gibt es kein Ergebnis");
    QVERIFY(meldungen.gesehen[0].text.startsWith(kein));

    // Back in 2025 the results are 2025's again, without a further notice.
    KlickeRadio(f, jahr2025);
    QCOMPARE(Ergebnisse(f).first(), QString::fromStdString(f.sitzung().rechnung().texte.front()));
    QVERIFY(!Ergebnisse(f).first().isEmpty());
    QCOMPARE(meldungen.gesehen.size(), 1);
}

// A product that leaves the range of a double is an error of the calculator,
// not an infinite income taken into the entry.
void TestFehleingaben::rechnerUeberlauf() {
    Rechenwerk r;
    r.setzeWert(1e300);
    r.rechenart('*');
    for (int i = 0; i < 15; ++i) r.ziffer(9);
    r.gleich();
    QVERIFY(r.fehler());
    QCOMPARE(r.wert(), 0.0);
}

FENSTERTEST_MAIN(TestFehleingaben)
#include "tst_fehleingaben.moc"
