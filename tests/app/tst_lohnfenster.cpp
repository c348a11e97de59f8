// SPDX-License-Identifier: MIT
// The window "Lohnsteuer": how it opens and closes, the way of the keyboard
// down its inputs, its results for inputs given through its controls, the
// messages shown in their place, and its inputs kept across a restart.
//
// With RVEST_BILDER set to a folder, the test leaves a picture of the window
// there (Bild), to be looked at.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTest>

#include "app/lohnfenster.h"
#include "fensterhilfe.h"

namespace calc = rvest::calc;
namespace selection = rvest::selection;
namespace einstellungen = rvest::einstellungen;

namespace {

const QString Datei = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) +
                      QStringLiteral("/Marvold-Software/ESt/brisolt.ini");

Lohnfenster* Fenster(const Thauptform& f) {
    return f.findChild<Lohnfenster*>(QStringLiteral("Lohnsteuerfenster"));
}

// Opens the window with its key and waits until it has the focus.
Lohnfenster* Oeffne(Thauptform& f) {
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f)) return nullptr;
    Druecke(QKeyCombination(Qt::Key_F4));
    Lohnfenster* fenster = Fenster(f);
    // the window system's activation reaches the application's a little later
    if (fenster && !QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; }))
        return nullptr;
    return fenster;
}

int Fassung(const char* name) {
    const calc::LohnParameter* p = selection::LohnfassungNachName(name);
    return p ? static_cast<int>(p - selection::Lohnfassungen().data()) : -1;
}

// Cents as a German reader writes them: "9.389,00 €".
QString Euro(std::int64_t cent) {
    return QLocale(QLocale::German).toString(static_cast<qlonglong>(cent / 100)) + u',' +
           QStringLiteral("%1").arg(cent % 100, 2, 10, QLatin1Char('0')) + QStringLiteral(" €");
}

const char* const Betragsnamen[][2] = {
    {"LohnsteuerZeitraum", "LohnsteuerJahr"},
    {"LohnSoliZeitraum", "LohnSoliJahr"},
    {"LohnBasisZeitraum", "LohnBasisJahr"},
    {"LohnKircheZeitraum", "LohnKircheJahr"},
};

// Chooses an entry of a list as the user does: shown, and its signal sent.
void Waehle(QWidget& fenster, const char* liste, int eintrag) {
    auto* auswahl = Teil<QComboBox>(fenster, liste);
    auswahl->setCurrentIndex(eintrag);
    emit auswahl->activated(eintrag);
}

// Types into an amount field as the user does.
void Tippe(QWidget& fenster, const char* feld, const QString& text) {
    auto* zeile = Teil<QLineEdit>(fenster, feld);
    zeile->setFocus();
    zeile->selectAll();
    QTest::keyClicks(zeile, text);
}

}  // namespace

class TestLohnfenster : public QObject {
    Q_OBJECT

private slots:
    void init();
    void oeffnen_data();
    void oeffnen();
    void tabReihenfolge_data();
    void tabReihenfolge();
    void ergebnisse_data();
    void ergebnisse();
    void meldungen_data();
    void meldungen();
    void gemerkt();
};

void TestLohnfenster::init() {
    QFile::remove(Datei);
}

void TestLohnfenster::oeffnen_data() {
    QTest::addColumn<bool>("perTaste");
    QTest::newRow("Taste F4") << true;
    QTest::newRow("Menüeintrag") << false;
}

// Both ways open the one window, at the newest version and a month's wage;
// Escape closes it, and the next opening finds the same window again.
void TestLohnfenster::oeffnen() {
    QFETCH(bool, perTaste);
    Thauptform f;
    QVERIFY(Starte(f));
    QVERIFY(!Fenster(f));
    if (perTaste)
        Druecke(QKeyCombination(Qt::Key_F4));
    else
        Teil<QAction>(f, "Lohnsteuer1")->trigger();
    Lohnfenster* fenster = Fenster(f);
    QVERIFY(fenster);
    QVERIFY(fenster->isWindow());
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QTRY_COMPARE(QApplication::activeWindow(), fenster);
    QCOMPARE(Teil<QComboBox>(*fenster, "LohnJahr")->currentText(),
             QString::fromUtf8(selection::NeuesteLohnfassung().name.data()));
    QCOMPARE(Teil<QComboBox>(*fenster, "LohnZeitraum")->currentText(), QStringLiteral("Monat"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!fenster->isVisible());
    QVERIFY(f.isVisible());
    QCOMPARE(Oeffne(f), fenster);
    QVERIFY(fenster->isVisible());
}

void TestLohnfenster::tabReihenfolge_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QStringList>("reihe");
    const QStringList vorne{
        "LohnJahr",          "LohnZeitraum",           "LohnBrutto",        "LohnKlasse",
        "LohnFaktor",        "LohnKinderfreibetraege", "LohnKirchensteuer", "LohnZusatzbeitrag",
        "LohnKinderlos",     "LohnKinderabschlaege",   "LohnSachsen",       "LohnVersicherung",
        "LohnPrivatBeitrag", "LohnZuschuss",           "LohnKeineRente"};
    const QStringList hinten{"LohnAltersentlastung", "LohnAltersjahr", "LohnFreibetrag",
                             "LohnHinzurechnung"};
    // the eastern ceiling up to 2024, the unemployment insurance from 2026:
    // a box the version does not take takes no focus
    QTest::newRow("2026") << 2026 << vorne + QStringList{"LohnKeineArbeitslosen"} + hinten;
    QTest::newRow("2024") << 2024 << vorne + QStringList{"LohnOst"} + hinten;
}

// Tab runs down the inputs in their order, each one taken where the other
// inputs make it count (class IV's factor, the private contributions, the
// year of the age relief).
void TestLohnfenster::tabReihenfolge() {
    QFETCH(int, jahr);
    QFETCH(QStringList, reihe);
    Thauptform f;
    QVERIFY(Starte(f));
    Lohnfenster* fenster = Oeffne(f);
    QVERIFY(fenster);
    einstellungen::Lohneinstellungen werte;
    werte.jahr = jahr;
    werte.steuerklasse = 4;
    werte.privat = 2;
    werte.altersentlastung = 1;
    werte.altersjahr = 2020;
    fenster->setzeEinstellungen(werte);
    QCOMPARE(Tabfolge(Teil<QWidget>(*fenster, "LohnJahr"), reihe.size()), reihe);
}

void TestLohnfenster::ergebnisse_data() {
    QTest::addColumn<QString>("fassung");
    QTest::addColumn<int>("zeitraum");    // LZZ
    QTest::addColumn<QString>("brutto");  // as typed
    QTest::addColumn<qint64>("cent");     // as read
    QTest::addColumn<int>("klasse");
    QTest::addColumn<int>("kirche");  // percent
    // the wage tax of the period and of the year as the law's tables give
    // them; empty where the row checks the door's figures alone
    QTest::addColumn<QString>("lstZeitraum");
    QTest::addColumn<QString>("lstJahr");

    QTest::newRow("2026 Klasse I, Monat 4.000 €")
        << "2026" << 2 << "4000" << qint64{400000} << 1 << 9 << ""
        << "";
    QTest::newRow("2026 Klasse III, Monat 4.000 €")
        << "2026" << 2 << "4.000" << qint64{400000} << 3 << 8 << ""
        << "";
    QTest::newRow("2026 Klasse V, Monat 4.000 €")
        << "2026" << 2 << "4000,00" << qint64{400000} << 5 << 0 << ""
        << "";
    // Twelve months of 5,000 euro: the 2026 table's 9,389 euro for 60,000,
    // a twelfth of it with the cent cut off.
    QTest::newRow("2026 Klasse I, Monat 5.000 €")
        << "2026" << 2 << "5000" << qint64{500000} << 1 << 9 << "782,41 €"
        << "9.389,00 €";
    // The BMF's test table of 2026, 50,000 euro a year, general table.
    QTest::newRow("2026 Klasse III, Jahr 50.000 €")
        << "2026" << 1 << "50000" << qint64{5000000} << 3 << 9 << "2.810,00 €"
        << "2.810,00 €";
    QTest::newRow("2026 Klasse V, Jahr 50.000 €")
        << "2026" << 1 << "50000" << qint64{5000000} << 5 << 0 << "12.010,00 €"
        << "12.010,00 €";
    // 2023 up to June, 5,000 euro a month: the care rates of the first half
    // year (1.525 % + 0.35 %) on the ceiling of 59,850 euro, provision
    // 11,371, income 47,363, 10,378 euro; a twelfth.
    QTest::newRow("2023 bis Juni, Klasse I, Monat 5.000 €")
        << "2023 bis Juni" << 2 << "5000" << qint64{500000} << 1 << 9 << "864,83 €"
        << "10.378,00 €";
}

// The inputs go in through the controls as the user gives them (the
// childless care surcharge ticked, the year's average add-on): every amount
// shown is the door's for the same order, and where the law's tables give
// the wage tax, it is theirs.
void TestLohnfenster::ergebnisse() {
    QFETCH(QString, fassung);
    QFETCH(int, zeitraum);
    QFETCH(QString, brutto);
    QFETCH(qint64, cent);
    QFETCH(int, klasse);
    QFETCH(int, kirche);
    QFETCH(QString, lstZeitraum);
    QFETCH(QString, lstJahr);
    Thauptform f;
    QVERIFY(Starte(f));
    Lohnfenster* fenster = Oeffne(f);
    QVERIFY(fenster);
    const QByteArray name = fassung.toUtf8();
    Waehle(*fenster, "LohnJahr", Fassung(name.constData()));
    Waehle(*fenster, "LohnZeitraum", zeitraum - 1);
    Tippe(*fenster, "LohnBrutto", brutto);
    Waehle(*fenster, "LohnKlasse", klasse - 1);
    Waehle(*fenster, "LohnKirchensteuer", kirche == 8 ? 1 : kirche == 9 ? 2 : 0);
    Teil<QCheckBox>(*fenster, "LohnKinderlos")->setChecked(true);

    selection::LohnAuftrag auftrag;
    auftrag.fassung = selection::LohnfassungNachName(name.constData());
    auftrag.eingaben.lzz = static_cast<calc::Lohnzeitraum>(zeitraum);
    auftrag.eingaben.re4 = cent;
    auftrag.eingaben.stkl = klasse;
    auftrag.eingaben.pvz = true;
    auftrag.kirchensteuersatz = kirche;
    const auto tuer = selection::Lohnsteuer(auftrag);
    QVERIFY(std::holds_alternative<selection::LohnWerte>(tuer));
    const selection::LohnWerte& w = std::get<selection::LohnWerte>(tuer);
    const std::int64_t erwartet[][2] = {{w.ergebnis.lstlzz, w.ergebnis.lstJahr},
                                        {w.ergebnis.solzlzz, w.ergebnis.solzJahr},
                                        {w.ergebnis.bk, w.ergebnis.bkJahr},
                                        {w.kirchensteuer, w.kirchensteuerJahr}};
    for (std::size_t zeile = 0; zeile < 4; ++zeile) {
        for (std::size_t spalte = 0; spalte < 2; ++spalte) {
            auto* label = Teil<QLabel>(*fenster, Betragsnamen[zeile][spalte]);
            // the church tax's rows only with a church tax
            QCOMPARE(label->isVisible(), zeile < 2 || kirche != 0);
            if (label->isVisible()) QCOMPARE(label->text(), Euro(erwartet[zeile][spalte]));
        }
    }
    QVERIFY(!Teil<QLabel>(*fenster, "Lohnhinweis")->isVisible());
    if (!lstZeitraum.isEmpty()) {
        QCOMPARE(Teil<QLabel>(*fenster, "LohnsteuerZeitraum")->text(), lstZeitraum);
        QCOMPARE(Teil<QLabel>(*fenster, "LohnsteuerJahr")->text(), lstJahr);
    }
    if (QTest::currentDataTag() == QByteArrayLiteral("2026 Klasse I, Monat 4.000 €"))
        Bild(fenster, QStringLiteral("lohnsteuer"));
}

void TestLohnfenster::meldungen_data() {
    QTest::addColumn<QString>("feld");  // an amount field typed in, or a box ticked
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Bruttolohn unlesbar") << "LohnBrutto"
                                         << "12x"
                                         << "Der Bruttolohn ist kein gültiger Betrag.";
    QTest::newRow("Bruttolohn mit Zehntelcent") << "LohnBrutto"
                                                << "100,005"
                                                << "Der Bruttolohn ist kein gültiger Betrag.";
    QTest::newRow("Freibetrag unlesbar") << "LohnFreibetrag"
                                         << "1,2,3"
                                         << "Der Freibetrag ist kein gültiger Betrag.";
    QTest::newRow("Bruttolohn negativ") << "LohnBrutto"
                                        << "-5"
                                        << "Ein Betrag liegt unter 0 oder über 1.000.000.000 €.";
    QTest::newRow("Altersentlastung ohne Jahr")
        << "LohnAltersentlastung"
        << ""
        << "Der Altersentlastungsbetrag braucht das Jahr nach dem 64. Geburtstag, ab 2005.";
}

// An input the door refuses, or a text that is no amount, shows its message
// in place of the results; mended, the results come back.
void TestLohnfenster::meldungen() {
    QFETCH(QString, feld);
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    Thauptform f;
    QVERIFY(Starte(f));
    Lohnfenster* fenster = Oeffne(f);
    QVERIFY(fenster);
    Tippe(*fenster, "LohnBrutto", QStringLiteral("3000"));
    auto* hinweis = Teil<QLabel>(*fenster, "Lohnhinweis");
    auto* lohnsteuer = Teil<QLabel>(*fenster, "LohnsteuerZeitraum");
    QVERIFY(lohnsteuer->isVisible());
    const QByteArray name = feld.toLatin1();
    auto* kasten = qobject_cast<QCheckBox*>(Teil<QWidget>(*fenster, name.constData()));
    if (kasten)
        kasten->setChecked(true);
    else
        Tippe(*fenster, name.constData(), text);
    QVERIFY(hinweis->isVisible());
    QCOMPARE(hinweis->text(), meldung);
    QVERIFY(!lohnsteuer->isVisible());
    if (kasten)
        kasten->setChecked(false);
    else
        Tippe(*fenster, name.constData(), QStringLiteral("1"));
    QVERIFY(!hinweis->isVisible());
    QVERIFY(lohnsteuer->isVisible());
}

// The inputs given are there again after a restart, from the settings
// file's section [Lohnsteuer], whether the window or the main window
// closed last; the file's other sections stay.
void TestLohnfenster::gemerkt() {
    for (const bool hauptfensterZuletzt : {false, true}) {
        QFile::remove(Datei);
        einstellungen::Lohneinstellungen werte;
        {
            Thauptform f;
            QVERIFY(Starte(f));
            Lohnfenster* fenster = Oeffne(f);
            QVERIFY(fenster);
            Waehle(*fenster, "LohnJahr", Fassung("2023 bis Juni"));
            Waehle(*fenster, "LohnZeitraum", 2);
            Tippe(*fenster, "LohnBrutto", QStringLiteral("1.234,56"));
            Waehle(*fenster, "LohnKlasse", 3);
            Teil<QDoubleSpinBox>(*fenster, "LohnFaktor")->setValue(0.95);
            Teil<QDoubleSpinBox>(*fenster, "LohnKinderfreibetraege")->setValue(1.5);
            Waehle(*fenster, "LohnKirchensteuer", 1);
            Teil<QDoubleSpinBox>(*fenster, "LohnZusatzbeitrag")->setValue(2.5);
            Teil<QCheckBox>(*fenster, "LohnSachsen")->setChecked(true);
            Waehle(*fenster, "LohnVersicherung", 2);
            Tippe(*fenster, "LohnPrivatBeitrag", QStringLiteral("450"));
            Tippe(*fenster, "LohnZuschuss", QStringLiteral("200,10"));
            Teil<QCheckBox>(*fenster, "LohnAltersentlastung")->setChecked(true);
            Teil<QSpinBox>(*fenster, "LohnAltersjahr")->setValue(2012);
            Tippe(*fenster, "LohnHinzurechnung", QStringLiteral("50"));
            werte = fenster->einstellungen();
            if (hauptfensterZuletzt) {
                f.close();
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QTRY_VERIFY(!fenster->isVisible());
            }
        }
        einstellungen::Lohneinstellungen erwartet;
        erwartet.jahr = 2023;
        erwartet.vorfassung = 1;
        erwartet.zeitraum = 3;
        erwartet.lohn = 123456;
        erwartet.steuerklasse = 4;
        erwartet.faktor = 950;
        erwartet.kinderfreibetraege = 15;
        erwartet.kirchensteuer = 8;
        erwartet.zusatzbeitrag = 250;
        erwartet.sachsen = 1;
        erwartet.privat = 2;
        erwartet.privatBeitrag = 45000;
        erwartet.zuschuss = 20010;
        erwartet.altersentlastung = 1;
        erwartet.altersjahr = 2012;
        erwartet.hinzurechnung = 5000;
        QVERIFY(werte == erwartet);
        QVERIFY(einstellungen::LeseLohneinstellungen(Datei) == erwartet);
        QVERIFY(einstellungen::LeseFensterlage(einstellungen::Lohnabschnitt, Datei));

        Thauptform f;
        QVERIFY(Starte(f));
        Lohnfenster* fenster = Oeffne(f);
        QVERIFY(fenster);
        QVERIFY(fenster->einstellungen() == erwartet);
        QCOMPARE(Teil<QComboBox>(*fenster, "LohnJahr")->currentText(),
                 QStringLiteral("2023 bis Juni"));
        QCOMPARE(Teil<QComboBox>(*fenster, "LohnZeitraum")->currentText(), QStringLiteral("Woche"));
        QCOMPARE(Teil<QLineEdit>(*fenster, "LohnBrutto")->text(), QStringLiteral("1234,56"));
        QCOMPARE(Teil<QComboBox>(*fenster, "LohnKlasse")->currentText(), QStringLiteral("IV"));
        QCOMPARE(Teil<QLineEdit>(*fenster, "LohnZuschuss")->text(), QStringLiteral("200,10"));
        QVERIFY(Teil<QCheckBox>(*fenster, "LohnSachsen")->isChecked());
        QVERIFY(Teil<QLabel>(*fenster, "LohnsteuerZeitraum")->isVisible());
    }
}

FENSTERTEST_MAIN(TestLohnfenster)
#include "tst_lohnfenster.moc"
