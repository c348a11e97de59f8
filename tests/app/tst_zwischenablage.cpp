// SPDX-License-Identifier: MIT
// Copy and paste of amounts: what reaches the clipboard from each copy
// command, and what a paste does to the income entry and the results.
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QSpinBox>

#include "fensterhilfe.h"

using namespace rvest::app;

namespace selection = rvest::selection;

namespace {

// A text the window never copies, to see whether the clipboard was touched.
const QString Unberuehrt = QStringLiteral("unberührt");

// Opens the labels' menu as a double click on the basic-table amount does and
// clicks one of its items.
void KlickeImLabelmenue(Thauptform& f, const char* eintrag) {
    auto* menue = Teil<QMenu>(f, "PopupMenu1");
    QTest::mouseDClick(Teil(f, "Label4"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(menue));
    QTest::mouseClick(menue, Qt::LeftButton, {},
                      menue->actionGeometry(Teil<QAction>(f, eintrag)).center());
}

// The first DM year: its amounts carry cents under euro entry.
int ErstesDmJahr() {
    for (const selection::Steuerjahr& jahr : selection::Steuerjahre())
        if (jahr.istDmJahr()) return jahr.index;
    return -1;
}

bool EuroEingabe(const Thauptform& f) {
    return Teil<QToolButton>(f, "EuBtn")->property("tag").toInt() == 1;
}

}  // namespace

class TestZwischenablage : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::clipboard()->setText(Unberuehrt); }

    void kopieren_data();
    void kopieren();
    void nullKopiertNichts_data();
    void nullKopiertNichts();
    void einfuegen_data();
    void einfuegen();
    void getipptWieEingefuegt_data();
    void getipptWieEingefuegt();
    void ergebnisKopieren_data();
    void ergebnisKopieren();
    void gesamtbetragPerDoppelklick_data();
    void gesamtbetragPerDoppelklick();
};

void TestZwischenablage::kopieren_data() {
    QTest::addColumn<QString>("befehl");  // an item of the labels' menu, or a key
    QTest::addColumn<bool>("dmJahr");     // a DM year under euro entry instead of the start year
    QTest::addColumn<QString>("fokus");   // where the focus is when the command runs
    QTest::addColumn<int>("spalte");      // -1: the income; else the result text copied

    QTest::newRow("Einkommen, Fokus in der Eingabe")
        << "kopiereEinkommen1" << false << "Eingabe" << -1;
    // The entry then shows "50.000 €" and still copies what it holds.
    QTest::newRow("Einkommen, Fokus geparkt") << "kopiereEinkommen1" << false << "Edit1" << -1;
    QTest::newRow("Grundtabelle") << "kopiereGrundtabelle1" << false << "Eingabe" << 0;
    QTest::newRow("Splittingtabelle") << "kopiereSplittingtabelle1" << false << "Eingabe" << 1;
    QTest::newRow("Grundtabelle mit Cent") << "kopiereGrundtabelle1" << true << "Eingabe" << 0;
    QTest::newRow("Splittingtabelle mit Cent")
        << "kopiereSplittingtabelle1" << true << "Eingabe" << 1;
    QTest::newRow("Einkommen mit Cent-Anzeige") << "kopiereEinkommen1" << true << "Edit1" << -1;
    QTest::newRow("Strg+G") << "Ctrl+G" << false << "Eingabe" << 0;
    QTest::newRow("Strg+S in der Eingabe") << "Ctrl+S" << false << "Eingabe" << 1;
    QTest::newRow("Strg+S in Edit1") << "Ctrl+S" << false << "Edit1" << 1;
    QTest::newRow("Strg+S aufgeklappt, mit Cent") << "Ctrl+S" << true << "Edit1" << 1;
}

// After typing 50000 each copy puts exactly one text on the clipboard: the
// income as typed, or the amount as its label shows it, grouped, with cents
// where it has them and without the currency mark beside it.
void TestZwischenablage::kopieren() {
    QFETCH(QString, befehl);
    QFETCH(bool, dmJahr);
    QFETCH(QString, fokus);
    QFETCH(int, spalte);

    Thauptform f;
    QVERIFY(Starte(f));
    if (dmJahr) KlickeRadio(f, ErstesDmJahr());
    QCOMPARE(Teil<QToolButton>(f, "SpeedButton1")->text(), dmJahr ? "<" : ">");
    Tippe(f, QStringLiteral("50000"));
    if (fokus == QLatin1String("Edit1")) {
        Teil<QLineEdit>(f, "Edit1")->setFocus();
        QVERIFY(EingabeVon(f)->text() != QLatin1String("50000"));  // the display format
    }
    QVERIFY(Teil(f, fokus.toLatin1().constData())->hasFocus());

    if (befehl.startsWith(QLatin1String("Ctrl+")))
        Druecke(QKeySequence(befehl, QKeySequence::PortableText)[0]);
    else
        KlickeImLabelmenue(f, befehl.toLatin1().constData());

    const QString erwartet = spalte < 0 ? QStringLiteral("50000")
                                        : Erwartet(50000, f.jahrIndex(), EuroEingabe(f),
                                                   RegionaleTrennzeichen())[spalte];
    QCOMPARE(QApplication::clipboard()->text(), erwartet);
    if (spalte >= 0) {
        QVERIFY(erwartet.contains(u'.'));           // thousands grouping
        QCOMPARE(erwartet.contains(u','), dmJahr);  // cents under euro entry in a DM year
        QCOMPARE(Teil<QLabel>(f, spalte == 0 ? "Label4" : "Label5")->text(), erwartet);
    }
}

void TestZwischenablage::nullKopiertNichts_data() {
    QTest::addColumn<QString>("getippt");
    QTest::newRow("leer") << "";
    QTest::newRow("0") << "0";
    QTest::newRow("-0,0") << "-0,0";
}

// An income of zero is an empty text once the entry has lost the focus:
// there is nothing to copy, and the clipboard keeps what it had.
void TestZwischenablage::nullKopiertNichts() {
    QFETCH(QString, getippt);
    Thauptform f;
    QVERIFY(Starte(f));
    Tippe(f, getippt);
    Teil<QLineEdit>(f, "Edit1")->setFocus();
    KlickeImLabelmenue(f, "kopiereEinkommen1");
    QCOMPARE(QApplication::clipboard()->text(), Unberuehrt);
}

void TestZwischenablage::einfuegen_data() {
    QTest::addColumn<QString>("weg");  // "Ctrl+V" in the entry or in Edit1, or the item "Einfgen1"
    QTest::addColumn<QString>("ablage");       // the clipboard's text
    QTest::addColumn<QString>("eigenerText");  // the entry's own text afterwards

    const QString vorher = QStringLiteral("123");
    QTest::newRow("Zahl") << "Ctrl+V"
                          << "45000"
                          << "45000";
    QTest::newRow("Zahl, Fokus geparkt") << "Ctrl+V in Edit1"
                                         << "45000"
                                         << "45000";
    QTest::newRow("Zahl über Einfgen1") << "Einfgen1"
                                        << "45000"
                                        << "45000";
    QTest::newRow("Dezimalkomma") << "Ctrl+V"
                                  << "45000,75"
                                  << "45000,75";
    QTest::newRow("Dezimalpunkt") << "Ctrl+V"
                                  << "45000.5"
                                  << "45000.5";
    QTest::newRow("negativ") << "Ctrl+V"
                             << "-7"
                             << "-7";
    QTest::newRow("Tabellenzelle mit Zeilenende") << "Ctrl+V"
                                                  << "45000\r\n"
                                                  << "45000";
    QTest::newRow("Blanks und Tab") << "Ctrl+V"
                                    << " \t45000 "
                                    << "45000";
    QTest::newRow("Wort") << "Ctrl+V"
                          << "Einkommen" << vorher;
    QTest::newRow("Wort, Fokus geparkt") << "Ctrl+V in Edit1"
                                         << "Einkommen" << vorher;
    QTest::newRow("Wort über Einfgen1") << "Einfgen1"
                                        << "Einkommen" << vorher;
    QTest::newRow("leer") << "Ctrl+V"
                          << "" << vorher;
    QTest::newRow("nur Zeilenende") << "Ctrl+V"
                                    << "\n"
                                    << vorher;
    QTest::newRow("Minus allein") << "Ctrl+V"
                                  << "-" << vorher;
    QTest::newRow("Komma allein") << "Ctrl+V"
                                  << "," << vorher;
    // Blanks and a currency mark are read as every edition reads them.
    QTest::newRow("Zahl mit Einheit, ohne Tausenderpunkt") << "Ctrl+V"
                                                           << "45000 €"
                                                           << "45000";
    QTest::newRow("Blank in der Zahl") << "Ctrl+V"
                                       << "45 000"
                                       << "45000";
    // Amounts with thousands points, as documents and the labels write them.
    QTest::newRow("eigene Kopie der Grundtabelle") << "Ctrl+V"
                                                   << "12.950"
                                                   << "12950";
    QTest::newRow("Tausenderpunkte und Komma") << "Ctrl+V"
                                               << "1.234.567,89"
                                               << "1234567,89";
    QTest::newRow("aus einem Brief, mit Eurozeichen") << "Ctrl+V"
                                                      << "50.000,00 €"
                                                      << "50000,00";
    QTest::newRow("Eurozeichen vorn, geschütztes Blank") << "Ctrl+V"
                                                         << "€\u00a012.950"
                                                         << "12950";
    QTest::newRow("EUR und schmales Blank") << "Ctrl+V"
                                            << "1.000.000\u202fEUR"
                                            << "1000000";
    QTest::newRow("DM, Tabellenzelle") << "Ctrl+V"
                                       << "7.500 DM\r\n"
                                       << "7500";
    QTest::newRow("negativ mit Tausenderpunkt") << "Ctrl+V"
                                                << "-1.234,5"
                                                << "-1234,5";
    QTest::newRow("0.125 bleibt Dezimalzahl") << "Ctrl+V"
                                              << "0.125"
                                              << "0.125";
    QTest::newRow("12.95 bleibt Dezimalzahl") << "Ctrl+V"
                                              << "12.95"
                                              << "12.95";
    QTest::newRow("Gruppe zu lang") << "Ctrl+V"
                                    << "1.2345,6" << vorher;
    QTest::newRow("Punkt nach dem Komma") << "Ctrl+V"
                                          << "1.234,5.6" << vorher;
    QTest::newRow("zwei Währungszeichen") << "Ctrl+V"
                                          << "€ 12.950 EUR" << vorher;
    QTest::newRow("zwei Zeilen") << "Ctrl+V"
                                 << "45000\n46000" << vorher;
    QTest::newRow("sehr langes Wort") << "Ctrl+V" << QString(100000, u'x') << vorher;
    // More digits than a double can hold: no number the entry could keep.
    QTest::newRow("sehr lange Zahl") << "Ctrl+V" << QString(400, u'9') << vorher;
}

// A paste replaces the whole entry, not just the place at the cursor, and the
// results follow at once; a text that is no number leaves the entry and the
// results as they were. Either way the focus ends parked in Edit1 and the
// entry shows its display format.
void TestZwischenablage::einfuegen() {
    QFETCH(QString, weg);
    QFETCH(QString, ablage);
    QFETCH(QString, eigenerText);

    Thauptform f;
    QVERIFY(Starte(f));
    Zahleingabe* eingabe = EingabeVon(f);
    Tippe(f, QStringLiteral("123"));
    QTest::keyClick(eingabe, Qt::Key_Left);  // the cursor between 2 and 3
    QApplication::clipboard()->setText(ablage);
    // the entry's own text replaced; the window recalculates from the value
    QSignalSpy aenderungen(eingabe, &QLineEdit::textChanged);

    if (weg == QLatin1String("Ctrl+V in Edit1")) Teil<QLineEdit>(f, "Edit1")->setFocus();
    if (weg.startsWith(QLatin1String("Ctrl+V")))
        Druecke(QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    else
        Teil<QAction>(f, "Einfgen1")->trigger();

    QCOMPARE(eingabe->eigenerText(), eigenerText);
    QCOMPARE(aenderungen.isEmpty(), eigenerText == QLatin1String("123"));
    QCOMPARE(Ergebnisse(f),
             Erwartet(eingabe->value(), f.jahrIndex(), EuroEingabe(f), RegionaleTrennzeichen()));
    QVERIFY(Teil<QLineEdit>(f, "Edit1")->hasFocus());
    const std::string anzeige = rvest::calc::Zahlformat(eingabe->displayFormat().toStdString(),
                                                        eingabe->value(), RegionaleTrennzeichen());
    QCOMPARE(eingabe->text(), QString::fromStdString(anzeige));
    QCOMPARE(QApplication::clipboard()->text(), ablage);  // a paste leaves the clipboard alone
}

void TestZwischenablage::getipptWieEingefuegt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");

    QTest::newRow("Tausenderpunkt") << "80.000" << 80000.0;
    QTest::newRow("Tausenderpunkte und Cent") << "1.234.567,89" << 1234567.89;
    QTest::newRow("Null vorn") << "0.125" << 0.125;
    QTest::newRow("Dezimalpunkt") << "12.5" << 12.5;
    QTest::newRow("Dezimalkomma") << "12,5" << 12.5;
}

// A number typed reads as the same number pasted: grouped amounts as the
// amount, the others as decimal numbers; the results are that number's.
void TestZwischenablage::getipptWieEingefuegt() {
    QFETCH(QString, text);
    QFETCH(double, wert);

    Thauptform getippt;
    QVERIFY(Starte(getippt));
    Tippe(getippt, text);
    QCOMPARE(EingabeVon(getippt)->value(), wert);
    QCOMPARE(Ergebnisse(getippt),
             Erwartet(wert, getippt.jahrIndex(), true, RegionaleTrennzeichen()));

    Thauptform eingefuegt;
    QVERIFY(Starte(eingefuegt));
    QApplication::clipboard()->setText(text);
    Druecke(QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    QCOMPARE(EingabeVon(eingefuegt)->value(), wert);
    QCOMPARE(Ergebnisse(eingefuegt), Ergebnisse(getippt));
}

void TestZwischenablage::ergebnisKopieren_data() {
    QTest::addColumn<QString>("weg");  // the key, or the item of a menu
    QTest::addColumn<bool>("dmJahr");  // the first DM year under euro entry, else the start year
    QTest::addColumn<int>("kirche");   // percent chosen on the page "Gesamt"
    QTest::addColumn<QString>("progression");  // typed on the page "Haushalt"
    QTest::addColumn<int>("kinder");

    QTest::newRow("Strg+Umsch+C") << "Ctrl+Shift+C" << false << 0 << "" << 0;
    QTest::newRow("Menü des Fensters, 9 %") << "ErgebnisKopieren2" << false << 9 << "" << 0;
    QTest::newRow("Strg+Umsch+C, DM-Jahr, 8 %") << "Ctrl+Shift+C" << true << 8 << "" << 0;
    QTest::newRow("Haushalt, 9 %") << "Ctrl+Shift+C" << false << 9 << "15000,25" << 2;
    QTest::newRow("Haushalt, DM-Jahr") << "Ctrl+Shift+C" << true << 0 << "-800" << 3;
}

// The inputs, then every result of both tables in a row of its own, cells
// apart by tabs and numbers written the German way, as a German spreadsheet
// reads them when the text is pasted.
void TestZwischenablage::ergebnisKopieren() {
    QFETCH(QString, weg);
    QFETCH(bool, dmJahr);
    QFETCH(int, kirche);
    QFETCH(QString, progression);
    QFETCH(int, kinder);

    Thauptform f;
    QVERIFY(Starte(f));
    if (dmJahr) KlickeRadio(f, ErstesDmJahr());
    if (!progression.isEmpty() || kinder) {
        Aufklappen(f);
        Teil<QTabWidget>(f, "PageControl1")->setCurrentIndex(4);
        auto* feld = Teil<QLineEdit>(f, "Progressionseinkuenfte");
        feld->setFocus();
        QTest::keyClicks(feld, progression);
        Teil<QSpinBox>(f, "Kinder")->setValue(kinder);
    }
    if (kirche) {
        Aufklappen(f);
        Teil<QTabWidget>(f, "PageControl1")->setCurrentIndex(3);
        QTest::mouseClick(Teil<QAbstractButton>(f, kirche == 8 ? "Kirche8" : "Kirche9"),
                          Qt::LeftButton);
    }
    Tippe(f, QStringLiteral("50000,5"));

    if (weg.startsWith(QLatin1String("Ctrl+"))) {
        Druecke(QKeySequence(weg, QKeySequence::PortableText)[0]);
    } else {
        auto* menue = Teil<QMenu>(f, "PopupMenu2");
        menue->popup(f.frameGeometry().topLeft());
        QVERIFY(QTest::qWaitForWindowExposed(menue));
        QTest::mouseClick(menue, Qt::LeftButton, {},
                          menue->actionGeometry(Teil<QAction>(f, "ErgebnisKopieren2")).center());
    }

    const selection::Steuerjahr& jahr = *selection::JahrNachIndex(f.jahrIndex());
    const qint64 hundertstel =
        progression.isEmpty() ? 0 : qRound64(QLocale(QLocale::German).toDouble(progression) * 100);
    const std::vector<std::string> t =
        selection::Rechne({.jahrIndex = f.jahrIndex(),
                           .eingabe = 50000.5,
                           .kirchensteuer = static_cast<rvest::calc::Kirchensteuer>(kirche),
                           .progression = hundertstel,
                           .kinder = kinder},
                          {.trenn = {".", ","}})
            .texte;
    const auto text = [&](const std::string& schluessel) {
        return QString::fromStdString(t.at(rvest::calc::ErgebnisPosition(schluessel)));
    };
    const QString amtlich = QStringLiteral("%1\t%2\n");
    QString erwartet = amtlich.arg("Steuerjahr", QString::number(jahr.vonJahr)) +
                       QStringLiteral("Zu versteuerndes Einkommen\t50.000,5\tEuro\n") +
                       amtlich.arg("Kirchensteuer", kirche ? QStringLiteral("%1 %").arg(kirche)
                                                           : QStringLiteral("keine")) +
                       QStringLiteral("Progressionseinkünfte\t%1\tEuro\n")
                           .arg(QLocale(QLocale::German).toString(hundertstel / 100.0, 'f', 2)) +
                       amtlich.arg("Kinder", QString::number(kinder)) +
                       QStringLiteral("\nBeträge in Euro\tGrundtabelle\tSplittingtabelle\n");
    // the results of the household's inputs only where they are given
    const struct {
        const char* titel;
        const char* art;
        bool gilt;
    } zeilen[] = {{"Einkommensteuer", "tax", true},
                  {"relativer Steuersatz", "average_rate", true},
                  {"Grenzsteuersatz für + 10%", "marginal_rate", true},
                  {"besonderer Steuersatz", "special_rate", hundertstel != 0},
                  {"Kindergeld", "child_benefit", kinder > 0},
                  {"abgezogene Kinderfreibeträge", "allowances", kinder > 0},
                  {"Freibeträge für", "children_with_allowances", kinder > 0},
                  {"Solidaritätszuschlag", "soli", true},
                  {"Kirchensteuer", "church_tax", true},
                  {"Gesamtbelastung", "total", true},
                  {"Belastung nach Kindergeld", "burden_after_child_benefit", kinder > 0}};
    for (const auto& [titel, art, gilt] : zeilen)
        if (gilt)
            erwartet += QStringLiteral("%1\t%2\t%3\n")
                            .arg(QString::fromUtf8(titel), text(std::string("basic_") + art),
                                 text(std::string("splitting_") + art));
    QCOMPARE(QApplication::clipboard()->text(), erwartet);
    QVERIFY(text("basic_tax").contains(u'.'));    // grouped, as "12.950"
    QVERIFY(text("basic_total").contains(u','));  // the total with its cents
}

void TestZwischenablage::gesamtbetragPerDoppelklick_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("seite");
    QTest::addColumn<bool>("kopiert");

    QTest::newRow("Steuer Grundtabelle") << "GrundSteuer"
                                         << "TabSheet4" << true;
    QTest::newRow("Soli Splittingtabelle") << "SplittSoli"
                                           << "TabSheet4" << true;
    QTest::newRow("Kirchensteuer Grundtabelle") << "GrundKirche"
                                                << "TabSheet4" << true;
    QTest::newRow("Gesamtbelastung Splittingtabelle") << "SplittGesamt"
                                                      << "TabSheet4" << true;
    QTest::newRow("Beschriftung") << "GesamtText"
                                  << "TabSheet4" << false;
    QTest::newRow("Kindergeld Splittingtabelle") << "SplittKindergeld"
                                                 << "TabSheet5" << true;
    QTest::newRow("nach Kindergeld Grundtabelle") << "GrundNachKindergeld"
                                                  << "TabSheet5" << true;
    QTest::newRow("Beschriftung Haushalt") << "KindergeldText"
                                           << "TabSheet5" << false;
}

// A double click on an amount of the page "Gesamt" or "Haushalt" copies it
// as the page shows it, without the currency; a caption copies nothing.
void TestZwischenablage::gesamtbetragPerDoppelklick() {
    QFETCH(QString, label);
    QFETCH(QString, seite);
    QFETCH(bool, kopiert);

    Thauptform f;
    QVERIFY(Starte(f));
    Tippe(f, QStringLiteral("50000"));
    Aufklappen(f);
    auto* seiten = Teil<QTabWidget>(f, "PageControl1");
    seiten->setCurrentWidget(Teil<QWidget>(f, "TabSheet5"));
    Teil<QSpinBox>(f, "Kinder")->setValue(2);
    seiten->setCurrentWidget(Teil<QWidget>(f, seite.toLatin1().constData()));
    auto* betrag = Teil<QLabel>(f, label.toLatin1().constData());
    QVERIFY(!betrag->text().isEmpty());
    QTest::mouseDClick(betrag, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), kopiert ? betrag->text() : Unberuehrt);
    if (auto* menue = Teil<QMenu>(f, "PopupMenu2"); menue->isVisible()) menue->hide();
}

FENSTERTEST_MAIN(TestZwischenablage)
#include "tst_zwischenablage.moc"
