// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "app/zugaenglichkeit.h"
#include "fensterhilfe.h"

namespace selection = rvest::selection;

// What a screen reader learns of the window, read through Qt's accessibility
// interfaces as a reader reads them.
namespace {

QAccessibleInterface* Zugang(QObject* objekt) {
    return QAccessible::queryAccessibleInterface(objekt);
}

QString Name(QObject* objekt) {
    return Zugang(objekt)->text(QAccessible::Name);
}

// Every object of the tree below an interface, depth first; parts of a
// control that are no objects of their own (a tab) are left out.
void Durchlaufe(QAccessibleInterface* knoten, const std::function<void(QObject*)>& besuche) {
    for (int i = 0; i < knoten->childCount(); ++i) {
        QAccessibleInterface* kind = knoten->child(i);
        QVERIFY(kind);
        if (kind->object()) besuche(kind->object());
        Durchlaufe(kind, besuche);
    }
}

}  // namespace

class TestZugang : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void namenUndBeschreibungen_data();
    void namenUndBeschreibungen();
    void ergebnisseGesprochen_data();
    void ergebnisseGesprochen();
    void edit1NichtImBaum();
    void neuberechnungWirdAngesagt();
    void steuernAngesagt();
    void kurzeBeschreibung_data();
    void kurzeBeschreibung();
    void beschreibungenEinmal();
    void andereFensterKurz();
    void seitenAngesagt();
    void haushaltAngesagt_data();
    void haushaltAngesagt();
};

void TestZugang::initTestCase() {
    QAccessible::setActive(true);
}

void TestZugang::namenUndBeschreibungen_data() {
    QTest::addColumn<QString>("teil");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschreibung");  // its start; every control has one

    QTest::newRow("Eingabe") << "Eingabe"
                             << "Zu versteuerndes Einkommen"
                             << "Betrag in Euro";
    QTest::newRow("Rechner") << "RechnerKnopf"
                             << "Rechner"
                             << "Öffnet einen kleinen Rechner";
    QTest::newRow("EuBtn") << "EuBtn"
                           << "Eingabe in Euro"
                           << "Eingabewährung für die Jahre 1995 bis 2001 ändern.";
    QTest::newRow("SpeedButton1") << "SpeedButton1"
                                  << "Fenster auf- oder zuklappen"
                                  << "Fenster auf- oder zuklappen.";
    QTest::newRow("Label2") << "Label2"
                            << "Das zu versteuernde Einkommen"
                            << "... wird immer auf ganze Euro abgerundet";
    QTest::newRow("Label1") << "Label1"
                            << "Einkommensteuer Grundtabelle"
                            << "Überschrift der Ergebnisse nach der Grundtabelle";
    QTest::newRow("Label4: Hinweis") << "Label4"
                                     << ""
                                     << "Anzuwenden bei einzeln veranlagten Steuerpflichtigen.";
    QTest::newRow("Label9") << "Label9"
                            << "Währung: Euro"
                            << "Währung der Beträge";
    QTest::newRow("PageControl1") << "PageControl1"
                                  << "Seiten"
                                  << "Steuerjahr, Uhr";
    QTest::newRow("RadioGroup1") << "RadioGroup1"
                                 << "Steuerjahr"
                                 << "Bitte wählen Sie das";
    QTest::newRow("JvAnalogClock1") << "JvAnalogClock1"
                                    << "Uhr"
                                    << "Zeigt die Uhrzeit";
    QTest::newRow("Label6") << "Label6"
                            << "Rechtsstand ist der 01.01.2026"
                            << "Gesetzesstand der Tarife";
    QTest::newRow("Label7") << "Label7"
                            << ""
                            << "Webseite des Herstellers";
    QTest::newRow("Button1") << "Button1"
                             << "Über RV ESt"
                             << "Zeigt Version und Hersteller";
}

// Each control by its name; an empty name here: the one that follows the
// results, checked below. The descriptions begin as given.
void TestZugang::namenUndBeschreibungen() {
    QFETCH(QString, teil);
    QFETCH(QString, name);
    QFETCH(QString, beschreibung);

    Thauptform f;
    QVERIFY(Starte(f));
    // The calculator's button is the entry's own: its action carries the name.
    auto* objekt = teil == QLatin1String("RechnerKnopf") ? EingabeVon(f)->findChild<QToolButton*>()
                                                         : f.findChild<QWidget*>(teil);
    QVERIFY(objekt);
    QAccessibleInterface* zugang = Zugang(objekt);
    QVERIFY(zugang && zugang->isValid());
    if (!name.isEmpty()) QCOMPARE(zugang->text(QAccessible::Name), name);
    QVERIFY(!beschreibung.isEmpty());
    QVERIFY2(zugang->text(QAccessible::Description).startsWith(beschreibung),
             qPrintable(zugang->text(QAccessible::Description)));
    QVERIFY(!zugang->text(QAccessible::Description).contains(u'\n'));
}

void TestZugang::ergebnisseGesprochen_data() {
    QTest::addColumn<int>("kalenderjahr");
    QTest::addColumn<bool>("dmEingabe");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");

    QTest::newRow("2024 Grundtabelle")
        << 2024 << false << "Label4"
        << "Einkommensteuer nach der Grundtabelle: 10.872 Euro, relativer Steuersatz 22 "
           "Prozent, Grenzsteuersatz für plus 10 Prozent 37 Prozent";
    QTest::newRow("2024 Splittingtabelle")
        << 2024 << false << "Label5"
        << "Einkommensteuer nach der Splittingtabelle: 6.046 Euro, relativer Steuersatz 12 "
           "Prozent, Grenzsteuersatz für plus 10 Prozent 27 Prozent";
    QTest::newRow("2024 relativer Satz der Splittingtabelle")
        << 2024 << false << "SplittMitt"
        << "relativer Steuersatz nach der Splittingtabelle: 12 Prozent";
    QTest::newRow("2024 Grenzsatz der Grundtabelle")
        << 2024 << false << "GrundGrenz"
        << "Grenzsteuersatz für plus 10 Prozent nach der Grundtabelle: 37 Prozent";
    QTest::newRow("1995 in Euro, mit Cent")
        << 1995 << false << "Label4"
        << "Einkommensteuer nach der Grundtabelle: 15.191,50 Euro, relativer Steuersatz 30 "
           "Prozent, Grenzsteuersatz für plus 10 Prozent 48 Prozent";
    QTest::newRow("1995 in DM")
        << 1995 << true << "Label5"
        << "Einkommensteuer nach der Splittingtabelle: 8.208 DM, relativer Steuersatz 16 "
           "Prozent, Grenzsteuersatz für plus 10 Prozent 24 Prozent";
    QTest::newRow("1995 Währung in DM") << 1995 << true << "Label10"
                                        << "Währung: DM";
}

// 50000 typed: the results read as sentences, with the currency and the
// rates spoken, whatever the euro mark.
void TestZugang::ergebnisseGesprochen() {
    QFETCH(int, kalenderjahr);
    QFETCH(bool, dmEingabe);
    QFETCH(QString, label);
    QFETCH(QString, name);

    Thauptform f;
    QVERIFY(Starte(f));
    KlickeRadio(f, selection::JahrNachKalenderjahr(kalenderjahr)->index);
    if (dmEingabe) QTest::mouseClick(Teil<QToolButton>(f, "EuBtn"), Qt::LeftButton);
    Druecke(QKeyCombination(Qt::ControlModifier, Qt::Key_E));  // "EUR" instead of the sign
    Tippe(f, QStringLiteral("50000"));
    QCOMPARE(Name(Teil<QLabel>(f, label.toLatin1().constData())), name);
}

// Edit1 is nowhere in the tree that a reader walks, and its own interface
// says it cannot be seen; every other control of the window is there.
void TestZugang::edit1NichtImBaum() {
    Thauptform f;
    QVERIFY(Starte(f));
    Aufklappen(f);
    QStringList gefunden;
    Durchlaufe(Zugang(&f), [&](QObject* objekt) { gefunden << objekt->objectName(); });
    QVERIFY(!gefunden.contains(QStringLiteral("Edit1")));
    for (const char* name : {"Eingabe", "EuBtn", "SpeedButton1", "Label2", "Label4", "Label5",
                             "GrundMitt", "SplittGrenz", "PageControl1", "RadioGroup1"})
        QVERIFY2(gefunden.contains(QLatin1String(name)), name);

    auto* edit1 = Teil<QLineEdit>(f, "Edit1");
    QVERIFY(Zugang(edit1)->state().invisible);
    QCOMPARE(Zugang(edit1)->text(QAccessible::Name), QString());
    QVERIFY(Zugang(&f)->indexOfChild(Zugang(edit1)) < 0);
}

// A typed digit recalculates, and each result label whose spoken text
// changed is announced, already with its new text. (The offscreen platform
// has no screen reader, so Qt hands the events to nobody; the window says
// what it announced.)
void TestZugang::neuberechnungWirdAngesagt() {
    Thauptform f;
    QVERIFY(Starte(f));
    Tippe(f, QStringLiteral("5000"));
    QStringList angesagt;
    connect(&f, &Thauptform::angesagt, this, [&](QWidget* teil) {
        angesagt << teil->objectName();
        QCOMPARE(Name(teil), teil->accessibleName());
    });
    QTest::keyClicks(EingabeVon(f), QStringLiteral("0"));  // 50000
    angesagt.sort();
    // the totals of the page "Gesamt" follow the taxes; the surcharges stay 0
    QCOMPARE(angesagt, QStringList({"GrundGesamt", "GrundGrenz", "GrundMitt", "Label4", "Label5",
                                    "SplittGesamt", "SplittGrenz", "SplittMitt"}));
    QVERIFY(Name(Teil<QLabel>(f, "Label4")).contains(Teil<QLabel>(f, "Label4")->text()));

    // Nothing new to say: a change of the euro mark leaves every spoken
    // result as it was.
    angesagt.clear();
    Druecke(QKeyCombination(Qt::ControlModifier, Qt::Key_E));
    QCOMPARE(angesagt, QStringList());
}

// Typing a number announces its taxes once, after the last digit, and not
// while the digits come: the notification Ansage shows, with the taxes as
// its name. A change that leaves the taxes as announced, or that goes back
// to them before it settled, announces nothing.
void TestZugang::steuernAngesagt() {
    Thauptform f;
    QVERIFY(Starte(f));
    KlickeRadio(f, selection::JahrNachKalenderjahr(2024)->index);
    auto* pause = f.findChild<QTimer*>(QStringLiteral("Ansagepause"));
    QVERIFY(pause);
    QTRY_VERIFY(!pause->isActive());  // the year's change has been said
    QStringList ansagen;
    connect(&f, &Thauptform::angesagt, this, [&](QWidget* teil) {
        if (Zugang(teil)->role() == QAccessible::Notification) ansagen << Name(teil);
    });

    Tippe(f, QStringLiteral("50000"));
    QCOMPARE(ansagen, QStringList());
    QVERIFY(pause->isActive());
    const QStringList steuern{
        "Einkommensteuer nach der Grundtabelle: 10.872 Euro, nach der Splittingtabelle: 6.046 "
        "Euro"};
    QTRY_COMPARE(ansagen, steuern);
    QVERIFY(!pause->isActive());

    Druecke(QKeyCombination(Qt::ControlModifier, Qt::Key_E));  // "EUR" is spoken "Euro" too
    QVERIFY(!pause->isActive());
    QVERIFY(EingabeVon(f)->hasFocus());
    QTest::keyClick(EingabeVon(f), Qt::Key_Backspace);  // 5000
    QTest::keyClicks(EingabeVon(f), QStringLiteral("0"));
    QVERIFY(!pause->isActive());

    QTest::keyClick(EingabeVon(f), Qt::Key_Backspace);
    QTRY_COMPARE(ansagen, steuern + QStringList{"Einkommensteuer nach der Grundtabelle: 0 Euro, "
                                                "nach der Splittingtabelle: 0 Euro"});
}

void TestZugang::kurzeBeschreibung_data() {
    QTest::addColumn<QString>("beschreibung");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kurz");

    QTest::newRow("ein Satz bleibt") << "Zeigt die Uhrzeit"
                                     << "Uhr"
                                     << "Zeigt die Uhrzeit";
    QTest::newRow("Zeilen zu einer")
        << "Progressionsvorbehalt (§ 32b EStG):\nLohnersatzleistungen erhöhen\nden Steuersatz"
        << "Progressionseinkünfte"
        << "Progressionsvorbehalt (§ 32b EStG): Lohnersatzleistungen erhöhen den Steuersatz";
    QTest::newRow("der erste von mehreren Sätzen")
        << "Anzuwenden bei einzeln veranlagten Steuerpflichtigen.\nAuch für Ledige. Sonst nicht."
        << ""
        << "Anzuwenden bei einzeln veranlagten Steuerpflichtigen.";
    QTest::newRow("der Name nicht noch einmal")
        << "Zahl der Kinder, 0 bis 15; jedes Kind zählt für das ganze Jahr.\nSplittingtabelle: "
           "ein Ehepaar."
        << "Zahl der Kinder"
        << "0 bis 15; jedes Kind zählt für das ganze Jahr.";
    QTest::newRow("Abkürzung und Zahl beenden keinen Satz")
        << "Leistungen, z. B. Elterngeld bis 1.530 Euro. Nr. 5 Der Rest."
        << ""
        << "Leistungen, z. B. Elterngeld bis 1.530 Euro.";
    QTest::newRow("nur der Name: bleibt") << "Fenster auf- oder zuklappen."
                                          << "Fenster auf- oder zuklappen"
                                          << "Fenster auf- oder zuklappen.";
    QTest::newRow("Name mitten im Satz bleibt") << "Die Zahl der Kinder, 0 bis 15."
                                                << "Zahl der Kinder"
                                                << "Die Zahl der Kinder, 0 bis 15.";
}

void TestZugang::kurzeBeschreibung() {
    QFETCH(QString, beschreibung);
    QFETCH(QString, name);
    QFETCH(QString, kurz);
    QCOMPARE(rvest::app::KurzeBeschreibung(beschreibung, name), kurz);
}

// Every control of the unfolded window, on every page, with the household
// inputs given and an entry refused, is described in one sentence that does
// not begin with its name again; a label that names a control says the
// control's name, which a reader then says once. The children's box: its
// name once, its description short.
void TestZugang::beschreibungenEinmal() {
    Thauptform f;
    QVERIFY(Starte(f));
    Aufklappen(f);
    auto* seiten = Teil<QTabWidget>(f, "PageControl1");
    seiten->setCurrentWidget(Teil(f, "TabSheet5"));
    Teil<QSpinBox>(f, "Kinder")->setValue(2);
    auto* progression = Teil<QLineEdit>(f, "Progressionseinkuenfte");
    progression->setFocus();
    QTest::keyClicks(progression, QStringLiteral("1e5"));  // refused: its reason is described
    QVERIFY(!progression->property("grund").toString().isEmpty());
    QStringList geprueft;
    for (int seite = 0; seite < seiten->count(); ++seite) {
        seiten->setCurrentIndex(seite);
        Durchlaufe(Zugang(&f), [&](QObject* objekt) {
            QAccessibleInterface* zugang = Zugang(objekt);
            const QString name = zugang->text(QAccessible::Name);
            const QString beschreibung = zugang->text(QAccessible::Description);
            const QString wo = objekt->objectName() + QStringLiteral(": ") + beschreibung;
            QVERIFY2(!beschreibung.contains(u'\n'), qPrintable(wo));
            static const QRegularExpression zweiterSatz(
                QStringLiteral("[a-zäöüß]{3}[.!?] [A-ZÄÖÜ]"));
            QVERIFY2(!zweiterSatz.match(beschreibung).hasMatch(), qPrintable(wo));
            if (!name.isEmpty() && beschreibung.size() > name.size() + 1)
                QVERIFY2(!beschreibung.startsWith(name + u','), qPrintable(wo));
            geprueft << objekt->objectName();
        });
    }
    QVERIFY(geprueft.contains(QStringLiteral("Kinder")));
    QVERIFY(geprueft.contains(QStringLiteral("Progressionseinkuenfte")));

    auto* kinder = Teil<QSpinBox>(f, "Kinder");
    QCOMPARE(Name(Teil<QLabel>(f, "KinderText")), Name(kinder));
    QCOMPARE(Zugang(kinder)->text(QAccessible::Description),
             QStringLiteral("0 bis 15; jedes Kind zählt für das ganze Jahr."));
    // the refused entry: its reason comes first, and alone
    QVERIFY2(Zugang(progression)
                 ->text(QAccessible::Description)
                 .startsWith(progression->property("grund").toString().simplified().left(20)),
             qPrintable(Zugang(progression)->text(QAccessible::Description)));
}

// Any other window of the program, as it shows: its controls' hints and
// descriptions come to a reader in their first sentence, and a label that
// names a control says the control's name.
void TestZugang::andereFensterKurz() {
    QWidget fenster;
    auto* feld = new QLineEdit(&fenster);
    feld->setAccessibleName(QStringLiteral("Vergleichsjahr"));
    feld->setToolTip(QStringLiteral("Das Jahr, mit dem verglichen wird.\nLeer: keines."));
    auto* knopf = new QPushButton(QStringLiteral("Speichern"), &fenster);
    knopf->setAccessibleDescription(
        QStringLiteral("Vergleichsjahr, das gespeichert wird. Als SVG oder PNG."));
    auto* label = new QLabel(QStringLiteral("Jahr"), &fenster);
    label->setBuddy(feld);
    QCOMPARE(Zugang(feld)->text(QAccessible::Description),
             QStringLiteral("Das Jahr, mit dem verglichen wird.\nLeer: keines."));
    fenster.show();
    QCOMPARE(Zugang(feld)->text(QAccessible::Description),
             QStringLiteral("Das Jahr, mit dem verglichen wird."));
    QCOMPARE(Zugang(knopf)->text(QAccessible::Description),
             QStringLiteral("Vergleichsjahr, das gespeichert wird."));
    QCOMPARE(Name(label), QStringLiteral("Vergleichsjahr"));
}

// A page that comes to the front is said by its tab's caption: by F8, by the
// program, and after the window unfolds; not while the focus is on the tabs,
// which say it themselves, and not for the page already in front.
void TestZugang::seitenAngesagt() {
    Thauptform f;
    QVERIFY(Starte(f));
    QStringList ansagen;
    connect(&f, &Thauptform::angesagt, this, [&](QWidget* teil) {
        if (Zugang(teil)->role() == QAccessible::Notification) ansagen << Name(teil);
    });
    Druecke(Qt::Key_F8);  // unfolds the window, the page "Gesamt" in front
    QCOMPARE(ansagen, QStringList{"Seite Gesamt"});
    Druecke(Qt::Key_F8);
    QCOMPARE(ansagen, QStringList{"Seite Gesamt"});

    auto* seiten = Teil<QTabWidget>(f, "PageControl1");
    ansagen.clear();
    for (int seite = 0; seite < seiten->count(); ++seite) seiten->setCurrentIndex(seite);
    // from "Gesamt" to the first page, then each to the last
    QStringList erwartet;
    for (int seite = 0; seite < seiten->count(); ++seite)
        erwartet << QStringLiteral("Seite ") + QString(seiten->tabText(seite)).remove(u'&');
    QCOMPARE(ansagen, erwartet);
    QVERIFY(erwartet.contains(QStringLiteral("Seite Haushalt")));
    // the pages' stack, which a reader names when the focus comes into a
    // page, is named after the page in front
    auto* stapel = seiten->findChild<QStackedWidget*>();
    QCOMPARE(Name(stapel), erwartet.last());

    ansagen.clear();
    auto* reiter = seiten->findChild<QTabBar*>();
    reiter->setFocus();
    QTest::keyClick(reiter, Qt::Key_Left);
    QVERIFY(seiten->currentIndex() < seiten->count() - 1);
    QCOMPARE(ansagen, QStringList());
}

// The settled announcement names what changed: the taxes, and where their
// inputs are given the special rates and the Kindergeld. 60000 euro in 2026:
// the taxes of the tariff of § 32a EStG 2026 (basic 14.233, splitting
// 8.434 euro); with 15000 euro under the progression clause the special rate
// is the tax of 75000 over 75000, cut to four decimals: basic 20.364 / 75000
// = 27,1520 %, splitting 2 x 6.429 / 75000 = 17,1440 %; the Kindergeld of
// 2026 is 259 euro a month, 3.108 euro a year for each child, of which the
// basic table counts half. One child: the basic table's half allowances
// (3.414 + 1.464 euro) save 14.233 - T(55.122) = 14.233 - 12.392 = 1.841
// euro, more than its 1.554 euro Kindergeld, which is added: 13.946 euro;
// the splitting table's whole allowances save 8.434 - 2 x T(25.122) = 2.668
// euro, less than 3.108: its tax stays.
void TestZugang::haushaltAngesagt_data() {
    QTest::addColumn<QString>("progression");
    QTest::addColumn<int>("kinder");
    QTest::addColumn<QString>("ansage");

    const QString steuern = QStringLiteral(
        "Einkommensteuer nach der Grundtabelle: 14.233 Euro, nach der Splittingtabelle: 8.434 "
        "Euro");
    QTest::newRow("ohne Haushalt") << "" << 0 << steuern;
    QTest::newRow("Progressionsvorbehalt")
        << "15000" << 0
        << "Einkommensteuer nach der Grundtabelle: 16.291 Euro, nach der Splittingtabelle: "
           "10.286 Euro; besonderer Steuersatz nach der Grundtabelle: 27,1520 Prozent, nach der "
           "Splittingtabelle: 17,1440 Prozent";
    QTest::newRow("ein Kind") << "" << 1
                              << "Einkommensteuer nach der Grundtabelle: 13.946 Euro, nach der "
                                 "Splittingtabelle: 8.434 Euro; Kindergeld nach der "
                                 "Grundtabelle: 1.554,00 Euro, nach der Splittingtabelle: "
                                 "3.108,00 Euro";
}

void TestZugang::haushaltAngesagt() {
    QFETCH(QString, progression);
    QFETCH(int, kinder);
    QFETCH(QString, ansage);

    Thauptform f;
    QVERIFY(Starte(f));
    KlickeRadio(f, selection::JahrNachKalenderjahr(2026)->index);
    Aufklappen(f);
    Teil<QTabWidget>(f, "PageControl1")->setCurrentWidget(Teil(f, "TabSheet5"));
    auto* pause = f.findChild<QTimer*>(QStringLiteral("Ansagepause"));
    QTRY_VERIFY(!pause->isActive());
    QStringList ansagen;
    connect(&f, &Thauptform::angesagt, this, [&](QWidget* teil) {
        if (Zugang(teil)->role() == QAccessible::Notification) ansagen << Name(teil);
    });
    auto* feld = Teil<QLineEdit>(f, "Progressionseinkuenfte");
    feld->setFocus();
    QTest::keyClicks(feld, progression);
    Teil<QSpinBox>(f, "Kinder")->setValue(kinder);
    Tippe(f, QStringLiteral("60000"));
    QTRY_VERIFY(!ansagen.isEmpty());
    QCOMPARE(ansagen.last(), ansage);
}

FENSTERTEST_MAIN(TestZugang)
#include "tst_zugang.moc"
