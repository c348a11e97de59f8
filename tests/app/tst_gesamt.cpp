// SPDX-License-Identifier: MIT
// The page "Gesamt": the whole burden of both tables as the user reads it
// after typing an income and choosing the church tax, its rules in the
// hints, and the choice remembered from one run to the next.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolTip>

#include "../calc/soligesetz.h"
#include "fensterhilfe.h"

using namespace rvest::app;

namespace selection = rvest::selection;
namespace calc = rvest::calc;

namespace {

// The amounts of the page, basic then splitting: tax, surcharge, church
// tax, total.
const char* const BetragsNamen[] = {"GrundSteuer", "SplittSteuer", "GrundSoli",   "SplittSoli",
                                    "GrundKirche", "SplittKirche", "GrundGesamt", "SplittGesamt"};

QStringList Betraege(const Thauptform& f) {
    QStringList texte;
    for (const char* name : BetragsNamen) texte << Teil<QLabel>(f, name)->text();
    return texte;
}

// Opens the page and clicks the church-tax choice of that percentage.
void WaehleKirchensteuer(Thauptform& f, int prozent) {
    Aufklappen(f);
    Teil<QTabWidget>(f, "PageControl1")->setCurrentWidget(Teil<QWidget>(f, "TabSheet4"));
    const QByteArray name = "Kirche" + QByteArray::number(prozent);
    QTest::mouseClick(Teil<QRadioButton>(f, name.constData()), Qt::LeftButton);
}

// Selects the year and, for a DM year, the entry currency, then types the income.
void Rechne(Thauptform& f, int kalenderjahr, bool dm, const QString& einkommen) {
    KlickeRadio(f, selection::JahrNachKalenderjahr(kalenderjahr)->index);
    auto* euBtn = Teil<QToolButton>(f, "EuBtn");
    if (euBtn->isChecked() == dm) QTest::mouseClick(euBtn, Qt::LeftButton);
    EingabeVon(f)->setValue(0);
    Tippe(f, einkommen);
}

// "1.251,16" or "30.864" as hundredths.
qint64 Hundertstel(QString text) {
    text.remove(u'.');
    const qsizetype komma = text.indexOf(u',');
    if (komma < 0) return text.toLongLong() * 100;
    return text.left(komma).toLongLong() * 100 + text.mid(komma + 1).toLongLong();
}

// Types the number of children into the page "Haushalt"'s spin box, as the
// keyboard does.
void TippeKinder(Thauptform& f, int kinder) {
    Aufklappen(f);
    Teil<QTabWidget>(f, "PageControl1")->setCurrentWidget(Teil<QWidget>(f, "TabSheet5"));
    auto* kasten = Teil<QSpinBox>(f, "Kinder");
    kasten->setFocus();
    kasten->selectAll();
    QTest::keyClicks(kasten, QString::number(kinder));
}

const QString Dateiname = QStringLiteral("/Marvold-Software/ESt/brisolt.ini");

}  // namespace

class TestGesamt : public QObject {
    Q_OBJECT

private slots:
    void init();
    void werte_data();
    void werte();
    void grenzenJedesJahres_data();
    void grenzenJedesJahres();
    void folgtJederAenderung();
    void hinweise_data();
    void hinweise();
    void namen_data();
    void namen();
    void jedesTeilBenannt();
    void gemerkt();
    void kinder_data();
    void kinder();
    void kinderGemerkt();
    void progression_data();
    void progression();
    void progressionGemerkt();
    void partnerGemerkt();
    void progressionGanzGelesen_data();
    void progressionGanzGelesen();
    void falscheEinstellung_data();
    void falscheEinstellung();

private:
    std::unique_ptr<QTemporaryDir> ordner;
    QString datei;
};

// Each test starts without a settings file.
void TestGesamt::init() {
    ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner->path()));
    datei = ordner->path() + Dateiname;
}

void TestGesamt::werte_data() {
    QTest::addColumn<int>("kalenderjahr");
    QTest::addColumn<bool>("dm");
    QTest::addColumn<QString>("einkommen");
    QTest::addColumn<int>("kirche");
    QTest::addColumn<QString>("waehrung");
    QTest::addColumn<QStringList>("betraege");

    // both taxes below their limits
    QTest::newRow("2026, 50000, 9 %")
        << 2026 << false << "50000" << 9 << "Beträge in €"
        << QStringList{"10.548,00", "5.700,00", "0,00",      "0,00",
                       "949,32",    "513,00",   "11.497,32", "6.213,00"};
    // the basic tax in the relief zone: 11.9 % of (30864 - 20350)
    QTest::newRow("2026, 100000, 9 %")
        << 2026 << false << "100000" << 9 << "Beträge in €"
        << QStringList{"30.864,00", "21.096,00", "1.251,16",  "0,00",
                       "2.777,76",  "1.898,64",  "34.892,92", "22.994,64"};
    QTest::newRow("2026, 100000, keine")
        << 2026 << false << "100000" << 0 << "Beträge in €"
        << QStringList{"30.864,00", "21.096,00", "1.251,16",  "0,00",
                       "0,00",      "0,00",      "32.115,16", "21.096,00"};
    // the full 5.5 % of 30742 DM; splitting 5.5 % of 22080 DM against 20 %
    // of its excess over 3672 DM
    QTest::newRow("1998, 100000 DM, 8 %")
        << 1998 << true << "100000" << 8 << "Beträge in DM"
        << QStringList{"30.742,00", "22.080,00", "1.690,81",  "1.214,40",
                       "2.459,36",  "1.766,40",  "34.892,17", "25.060,80"};
    // euro entry: each surcharge in DM, then to the nearest cent; the total
    // adds the taxes as shown
    QTest::newRow("1998, 100000 €, 8 %")
        << 1998 << false << "100000" << 8 << "Beträge in €"
        << QStringList{"41.307,27", "30.381,99", "2.271,90",  "1.671,01",
                       "3.304,58",  "2.430,56",  "46.883,75", "34.483,56"};
}

// The worked values, as the user gets them: year, currency, income, choice.
void TestGesamt::werte() {
    QFETCH(int, kalenderjahr);
    QFETCH(bool, dm);
    QFETCH(QString, einkommen);
    QFETCH(int, kirche);
    QFETCH(QString, waehrung);
    QFETCH(QStringList, betraege);
    Thauptform f;
    QVERIFY(Starte(f));
    WaehleKirchensteuer(f, kirche == 9 ? 8 : 9);  // a change, whatever the start

    Rechne(f, kalenderjahr, dm, einkommen);
    WaehleKirchensteuer(f, kirche);

    QCOMPARE(Betraege(f), betraege);
    QCOMPARE(Teil<QLabel>(f, "GesamtWaehrung")->text(), waehrung);
    const QByteArray gewaehlt = "Kirche" + QByteArray::number(kirche);
    QVERIFY(Teil<QRadioButton>(f, gewaehlt.constData())->isChecked());
    // the result labels of both areas, as the core computes them
    QCOMPARE(Ergebnisse(f), Erwartet(einkommen.toDouble(), f.jahrIndex(), !dm, {".", ","},
                                     *calc::KirchensteuerNachProzent(kirche)));
}

void TestGesamt::grenzenJedesJahres_data() {
    QTest::addColumn<int>("jahrIndex");
    for (const selection::Steuerjahr& j : selection::Steuerjahre())
        QTest::newRow(j.tarifName.data()) << j.index;
}

// Where each year's surcharge starts and where its relief zone ends, for
// both tables, typed in DM in the DM years: the page against the law applied
// to the tax the window shows. The splitting table's tax is twice the basic
// tax of the stepped half income, so its incomes are twice the basic ones.
void TestGesamt::grenzenJedesJahres() {
    QFETCH(int, jahrIndex);
    const selection::Steuerjahr& jahr = *selection::JahrNachIndex(jahrIndex);
    const rvest::test::SoliGesetz& g = rvest::test::SoliGesetzFuer(jahr.vonJahr);
    const qint64 schritt = jahr.zeile.schritt;
    const auto [beginn, ende] = rvest::test::SoliStufenDerZeile(jahr);

    Thauptform f;
    QVERIFY(Starte(f));
    WaehleKirchensteuer(f, 8);
    const char* const lage[] = {"unter der Freigrenze", "über der Freigrenze", "Milderungszone",
                                "voller Satz"};
    const qint64 stufen[] = {beginn - 1, beginn, ende - 1, ende};
    for (int i = 0; i < 4; ++i)
        for (const bool splitting : {false, true}) {
            const qint64 einkommen = (splitting ? 2 : 1) * stufen[i] * schritt;
            Rechne(f, jahr.vonJahr, jahr.istDmJahr(), QString::number(einkommen));
            const QString was = QStringLiteral("%1 %2, %3")
                                    .arg(splitting ? "Splitting" : "Grund")
                                    .arg(einkommen)
                                    .arg(lage[i]);
            const QStringList b = Betraege(f);
            const int spalte = splitting ? 1 : 0;
            const qint64 t = Hundertstel(b[spalte]) / 100;
            const qint64 freigrenze = (splitting ? 2 : 1) * g.freigrenze;
            const qint64 soli = Hundertstel(b[2 + spalte]);
            const qint64 gesetzlich = rvest::test::SoliNachGesetz(t, freigrenze, g);
            QVERIFY2(soli == gesetzlich, qPrintable(was + ": " + b[2 + spalte]));
            // nothing, the relief share twice, the full rate
            const qint64 zone = i == 0   ? 0
                                : i == 3 ? t * g.satzPromille / 10
                                         : (t - freigrenze) * g.milderungPromille / 10;
            QVERIFY2(soli == zone, qPrintable(was));
            QVERIFY2(Hundertstel(b[4 + spalte]) == 8 * t, qPrintable(was));
            QVERIFY2(Hundertstel(b[6 + spalte]) == 100 * t + soli + 8 * t, qPrintable(was));
        }
}

// The page follows every change at once: the choice, the year, the euro
// mark and the entry currency.
void TestGesamt::folgtJederAenderung() {
    Thauptform f;
    QVERIFY(Starte(f));
    const int dmJahr = selection::JahrNachKalenderjahr(1998)->index;
    const int neuestes = selection::NeuestesJahr().index;
    auto* waehrung = Teil<QLabel>(f, "GesamtWaehrung");
    const auto erwartet = [&](int jahr, bool euro, calc::Kirchensteuer kirche) {
        return Erwartet(100000, jahr, euro, {".", ","}, kirche).mid(6);
    };
    const auto zuschlaege = [&] { return Ergebnisse(f).mid(6); };

    Rechne(f, 2026, false, "100000");
    QCOMPARE(zuschlaege(), erwartet(neuestes, true, calc::Kirchensteuer::Keine));
    WaehleKirchensteuer(f, 9);
    QCOMPARE(zuschlaege(), erwartet(neuestes, true, calc::Kirchensteuer::Neun));
    WaehleKirchensteuer(f, 8);
    QCOMPARE(zuschlaege(), erwartet(neuestes, true, calc::Kirchensteuer::Acht));
    KlickeJahrImMenue(f, dmJahr);
    QCOMPARE(zuschlaege(), erwartet(dmJahr, true, calc::Kirchensteuer::Acht));
    QCOMPARE(waehrung->text(), QStringLiteral("Beträge in €"));
    Teil<QAction>(f, "mnuEUZ")->trigger();
    QCOMPARE(waehrung->text(), QStringLiteral("Beträge in EUR"));
    QTest::mouseClick(Teil<QToolButton>(f, "EuBtn"), Qt::LeftButton);  // DM entry
    QCOMPARE(zuschlaege(), erwartet(dmJahr, false, calc::Kirchensteuer::Acht));
    QCOMPARE(waehrung->text(), QStringLiteral("Beträge in DM"));
    QCOMPARE(Teil<QLabel>(f, "GrundSteuer")->text(), QStringLiteral("30.742,00"));
    WaehleKirchensteuer(f, 0);
    QCOMPARE(zuschlaege(), erwartet(dmJahr, false, calc::Kirchensteuer::Keine));
}

void TestGesamt::hinweise_data() {
    QTest::addColumn<int>("kalenderjahr");
    QTest::addColumn<bool>("eur");
    QTest::addColumn<int>("kirche");
    QTest::addColumn<QString>("grundSoli");
    QTest::addColumn<QString>("splittSoli");
    QTest::addColumn<QString>("kirchensteuer");

    const QString ohne = QStringLiteral("keine Kirchensteuer gewählt");
    QTest::newRow("2026, keine")
        << 2026 << false << 0
        << "5,5 % der Einkommensteuer,\nFreigrenze 20.350 €,\nMilderungszone: höchstens\n11,9 % "
           "des Betrags darüber"
        << "5,5 % der Einkommensteuer,\nFreigrenze 40.700 €\n(doppelt, für beide "
           "Eheleute),\nMilderungszone: höchstens\n11,9 % des Betrags darüber"
        << ohne;
    QTest::newRow("2021, EUR, 9 %")
        << 2021 << true << 9
        << "5,5 % der Einkommensteuer,\nFreigrenze 16.956 EUR,\nMilderungszone: höchstens\n11,9 "
           "% des Betrags darüber"
        << "5,5 % der Einkommensteuer,\nFreigrenze 33.912 EUR\n(doppelt, für beide "
           "Eheleute),\nMilderungszone: höchstens\n11,9 % des Betrags darüber"
        << "9 % der Einkommensteuer,\nohne Kappung und\nohne Kinderfreibeträge";
    // a DM year's limit is in DM, also under euro entry
    QTest::newRow("1996, 8 %")
        << 1996 << false << 8
        << "7,5 % der Einkommensteuer,\nFreigrenze 1.332 DM,\nMilderungszone: höchstens\n20 % des "
           "Betrags darüber"
        << "7,5 % der Einkommensteuer,\nFreigrenze 2.664 DM\n(doppelt, für beide "
           "Eheleute),\nMilderungszone: höchstens\n20 % des Betrags darüber"
        << "8 % der Einkommensteuer,\nohne Kappung und\nohne Kinderfreibeträge";
}

// The hints on the page's amounts name the rule of the year in force and the
// church tax's rate; with F9 they show.
void TestGesamt::hinweise() {
    QFETCH(int, kalenderjahr);
    QFETCH(bool, eur);
    QFETCH(int, kirche);
    QFETCH(QString, grundSoli);
    QFETCH(QString, splittSoli);
    QFETCH(QString, kirchensteuer);
    Thauptform f;
    QVERIFY(Starte(f));
    if (eur) Teil<QAction>(f, "mnuEUZ")->trigger();
    KlickeRadio(f, selection::JahrNachKalenderjahr(kalenderjahr)->index);
    WaehleKirchensteuer(f, kirche);

    QCOMPARE(Teil<QLabel>(f, "GrundSoli")->toolTip(), grundSoli);
    QCOMPARE(Teil<QLabel>(f, "SplittSoli")->toolTip(), splittSoli);
    QCOMPARE(Teil<QLabel>(f, "GrundKirche")->toolTip(), kirchensteuer);
    QCOMPARE(Teil<QLabel>(f, "SplittKirche")->toolTip(), kirchensteuer);
    const QString gesamt =
        QStringLiteral("Einkommensteuer\n+ Solidaritätszuschlag\n+ Kirchensteuer,\nwie angezeigt");
    QCOMPARE(Teil<QLabel>(f, "GrundGesamt")->toolTip(), gesamt);
    QCOMPARE(Teil<QLabel>(f, "SplittGesamt")->toolTip(), gesamt);

    auto* label = Teil<QLabel>(f, "SplittSoli");
    const QPoint mitte = label->rect().center();
    QHelpEvent ohneF9(QEvent::ToolTip, mitte, label->mapToGlobal(mitte));
    QApplication::sendEvent(label, &ohneF9);
    QVERIFY(!QToolTip::isVisible());
    Druecke(QKeyCombination(Qt::Key_F9));
    QHelpEvent mitF9(QEvent::ToolTip, mitte, label->mapToGlobal(mitte));
    QApplication::sendEvent(label, &mitF9);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), splittSoli);
    QToolTip::hideText();
}

void TestGesamt::namen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("zugaenglich");

    const char* const namen[][2] = {
        {"TabSheet4", "Gesamtbelastung"},
        {"KircheText", "Kirchensteuer"},
        {"Kirche0", "keine Kirchensteuer"},
        {"Kirche8", "Kirchensteuer 8 %"},
        {"Kirche9", "Kirchensteuer 9 %"},
        {"GesamtWaehrung", "Währung der Beträge"},
        {"GesamtGrundKopf", "Grundtabelle"},
        {"GesamtSplittKopf", "Splittingtabelle"},
        {"SteuerText", "Einkommensteuer"},
        {"SoliText", "Solidaritätszuschlag"},
        {"KirchensteuerText", "Kirchensteuer"},
        {"GesamtText", "Gesamtbelastung"},
        {"ProgressionText", "Progressionseinkünfte"},
        {"Progressionseinkuenfte", "Progressionseinkünfte"},
        {"SondersatzText", "Steuersatz § 32b"},
        {"GrundSteuer", "Einkommensteuer Grundtabelle"},
        {"SplittSteuer", "Einkommensteuer Splittingtabelle"},
        {"GrundSoli", "Solidaritätszuschlag nach der Grundtabelle: 0,00 Euro"},
        {"SplittSoli", "Solidaritätszuschlag nach der Splittingtabelle: 0,00 Euro"},
        {"GrundKirche", "Kirchensteuer nach der Grundtabelle: 0,00 Euro"},
        {"SplittKirche", "Kirchensteuer nach der Splittingtabelle: 0,00 Euro"},
        {"GrundGesamt", "Gesamtbelastung nach der Grundtabelle: 0,00 Euro"},
        {"SplittGesamt", "Gesamtbelastung nach der Splittingtabelle: 0,00 Euro"},
    };
    for (const auto& n : namen)
        QTest::newRow(n[0]) << QString::fromLatin1(n[0]) << QString::fromUtf8(n[1]);
}

// Every control of the page has its object name and a German accessible name;
// the surcharges' amounts speak their table and their value, here of an
// income of 0.
void TestGesamt::namen() {
    QFETCH(QString, name);
    QFETCH(QString, zugaenglich);
    Thauptform f;
    QCOMPARE(Teil<QWidget>(f, name.toLatin1().constData())->accessibleName(), zugaenglich);
}

// ... and the page holds no control without them.
void TestGesamt::jedesTeilBenannt() {
    Thauptform f;
    for (const QWidget* teil : Teil<QWidget>(f, "TabSheet4")->findChildren<QWidget*>()) {
        QVERIFY2(!teil->objectName().isEmpty(), teil->metaObject()->className());
        QVERIFY2(!teil->accessibleName().isEmpty(), qPrintable(teil->objectName()));
    }
}

// Closed with its close box, the window writes the choice; the next one
// starts with it, and its amounts carry it.
void TestGesamt::gemerkt() {
    {
        Thauptform f;
        QVERIFY(Starte(f));
        WaehleKirchensteuer(f, 9);
        QVERIFY(f.close());
    }
    QFile gelesen(datei);
    QVERIFY(gelesen.open(QIODevice::ReadOnly));
    QVERIFY(gelesen.readAll().endsWith("\r\n[Zuschlag]\r\nKirchensteuer=9\r\n"));

    Thauptform g;
    QVERIFY(Starte(g));
    QVERIFY(Teil<QRadioButton>(g, "Kirche9")->isChecked());
    Tippe(g, QStringLiteral("50000"));
    QCOMPARE(Ergebnisse(g),
             Erwartet(50000, g.jahrIndex(), true, {".", ","}, calc::Kirchensteuer::Neun));
    QVERIFY(Hundertstel(Teil<QLabel>(g, "GrundKirche")->text()) > 0);
}

using Texte = QList<QPair<QString, QString>>;

void TestGesamt::kinder_data() {
    QTest::addColumn<int>("kalenderjahr");
    QTest::addColumn<bool>("dm");
    QTest::addColumn<QString>("einkommen");
    QTest::addColumn<int>("kinder");
    QTest::addColumn<Texte>("texte");

    // 40,000 DM, one child: the saving of 7,857 - 6,799 DM stays below half
    // the Kindergeld of 12 x 220 DM, and 4,078 - 2,214 DM below all of it;
    // the surcharges on 6,799 and 2,214 DM (5.5 % and 8 %), the burden less
    // the Kindergeld received.
    QTest::newRow("1998 DM, Kindergeld gewinnt") << 1998 << true << "40000" << 1
                                                 << Texte{{"GrundSteuer", "7.857,00"},
                                                          {"SplittSteuer", "4.078,00"},
                                                          {"GrundSoli", "373,94"},
                                                          {"SplittSoli", "0,00"},
                                                          {"GrundKirche", "543,92"},
                                                          {"SplittKirche", "177,12"},
                                                          {"GrundGesamt", "8.774,86"},
                                                          {"SplittGesamt", "4.255,12"},
                                                          {"GrundAnsatz", "0 von 1"},
                                                          {"SplittAnsatz", "0 von 1"},
                                                          {"GrundKindergeld", "1.320,00"},
                                                          {"SplittKindergeld", "2.640,00"},
                                                          {"GrundFreibetraege", "0"},
                                                          {"SplittFreibetraege", "0"},
                                                          {"GrundNachKindergeld", "7.454,86"},
                                                          {"SplittNachKindergeld", "1.615,12"}};
    // 2026, three children: from 52,824 euro the youngest's allowances win
    // in the basic table (3 x 4,878 euro), just below only the older two's.
    QTest::newRow("2026, drei Kinder, an der Schwelle") << 2026 << false << "52824" << 3
                                                        << Texte{{"GrundAnsatz", "3 von 3"},
                                                                 {"GrundFreibetraege", "14.634"},
                                                                 {"SplittAnsatz", "0 von 3"},
                                                                 {"SplittFreibetraege", "0"}};
    QTest::newRow("2026, drei Kinder, knapp darunter")
        << 2026 << false << "52823" << 3
        << Texte{{"GrundAnsatz", "2 von 3"}, {"GrundFreibetraege", "9.756"}};
    // 2019, one child: 66,508 euro for the couple (2 x 3,810 euro).
    QTest::newRow("2019, ein Kind, Splitting an der Schwelle")
        << 2019 << false << "66508" << 1
        << Texte{{"SplittAnsatz", "1 von 1"}, {"SplittFreibetraege", "7.620"}};
    QTest::newRow("2019, ein Kind, Splitting knapp darunter")
        << 2019 << false << "66507" << 1
        << Texte{{"SplittAnsatz", "0 von 1"}, {"SplittFreibetraege", "0"}};
    // 1995: side by side, the allowance for every child, only the
    // Kindergeld of 12 x 70 DM, half of it
    QTest::newRow("1995 DM, nebeneinander") << 1995 << true << "100000" << 1
                                            << Texte{{"GrundAnsatz", "1 von 1"},
                                                     {"GrundKindergeld", "420,00"},
                                                     {"GrundSteuer", "30.743,00"}};
}

// Children typed into the page: its rows, and the main window's mark.
void TestGesamt::kinder() {
    QFETCH(int, kalenderjahr);
    QFETCH(bool, dm);
    QFETCH(QString, einkommen);
    QFETCH(int, kinder);
    QFETCH(Texte, texte);
    Thauptform f;
    QVERIFY(Starte(f));
    WaehleKirchensteuer(f, 8);
    Rechne(f, kalenderjahr, dm, einkommen);
    QVERIFY(Teil<QLabel>(f, "GrundKindergeld")->isHidden());
    QVERIFY(Teil<QLabel>(f, "GrundMarke")->isHidden());

    TippeKinder(f, kinder);
    QCOMPARE(f.sitzung().eingaben().kinder, kinder);
    QVERIFY(!Teil<QLabel>(f, "GrundKindergeld")->isHidden());
    for (const auto& [name, text] : texte)
        QCOMPARE(Teil<QLabel>(f, name.toUtf8().constData())->text(), text);
    for (const char* marke : {"GrundMarke", "SplittMarke"}) {
        QVERIFY(!Teil<QLabel>(f, marke)->isHidden());
        QVERIFY(Teil<QLabel>(f, marke)->toolTip().contains(QStringLiteral("Kind")));
    }
    QCOMPARE(Teil<QLabel>(f, "Label1")->text(), QStringLiteral("Einkommensteuer Grundtabelle:"));

    // back to none: the rows go, the mark goes
    TippeKinder(f, 0);
    QVERIFY(Teil<QLabel>(f, "GrundKindergeld")->isHidden());
    QVERIFY(Teil<QLabel>(f, "GrundMarke")->isHidden());
}

// The number of children is written once given, and read at the next start.
void TestGesamt::kinderGemerkt() {
    {
        Thauptform f;
        QVERIFY(Starte(f));
        QVERIFY(f.close());
    }
    QFile ohne(datei);
    QVERIFY(ohne.open(QIODevice::ReadOnly));
    QVERIFY(!ohne.readAll().contains("Kinder"));
    {
        Thauptform f;
        QVERIFY(Starte(f));
        Aufklappen(f);
        TippeKinder(f, 2);
        QVERIFY(f.close());
    }
    QFile gelesen(datei);
    QVERIFY(gelesen.open(QIODevice::ReadOnly));
    QVERIFY(gelesen.readAll().contains("\r\nKinder=2\r\n"));
    Thauptform g;
    QVERIFY(Starte(g));
    QCOMPARE(Teil<QSpinBox>(g, "Kinder")->value(), 2);
    QCOMPARE(g.sitzung().eingaben().kinder, 2);
}

// Types the progression income into the page "Haushalt"'s entry, as the
// user does.
void TippeProgression(Thauptform& f, const QString& text) {
    Aufklappen(f);
    Teil<QTabWidget>(f, "PageControl1")->setCurrentWidget(Teil<QWidget>(f, "TabSheet5"));
    auto* eingabe = Teil<QLineEdit>(f, "Progressionseinkuenfte");
    eingabe->setFocus();
    eingabe->selectAll();
    if (text.isEmpty())
        QTest::keyClick(eingabe, Qt::Key_Delete);
    else
        QTest::keyClicks(eingabe, text);
}

void TestGesamt::progression_data() {
    QTest::addColumn<QString>("einkommen");
    QTest::addColumn<QString>("progression");
    QTest::addColumn<int>("kirche");
    QTest::addColumn<QStringList>("betraege");
    QTest::addColumn<QStringList>("saetze");

    // 2025. A couple with 100,000 and 20,000 of benefits: 28,830 on 120,000
    // is 24.0250 %; the single person's 39,488 on 120,000 is 32.9066 %,
    // whose surcharge is 11.9 % of 32,906 - 19,950.
    QTest::newRow("zusammen 100000 mit 20000")
        << "100000"
        << "20000" << 0 << QStringList{"32.906,00", "24.025,00", "1.541,76",  "0,00",
                                       "0,00",      "0,00",      "34.447,76", "24.025,00"}
        << QStringList{"32,9066 %", "24,0250 %"};
    // A single person with 40,000 and 15,000 (a grouped amount): 12,509 on
    // 55,000 is 22.7436 %; the church tax is 9 % of the tax with the clause.
    QTest::newRow("einzeln 40000 mit 15.000,00, 9 %")
        << "40000"
        << "15.000,00" << 9 << QStringList{"9.097,00", "5.242,00", "0,00",     "0,00",
                                           "818,73",   "471,78",   "9.915,73", "5.713,78"}
        << QStringList{"22,7436 %", "13,1054 %"};
    // Repaid benefits: a joint 40,000 less 3,000 at 2,540 / 37,000.
    QTest::newRow("zurückgezahlt")
        << "40000"
        << "-3000" << 0 << QStringList{"6.895,00", "2.745,00", "0,00",     "0,00",
                                       "0,00",     "0,00",     "6.895,00", "2.745,00"}
        << QStringList{"17,2378 %", "6,8648 %"};
}

// The entry on the page: the special rates beside the taxes, the taxes,
// surcharges and totals of the clause on the page and in the main window,
// which marks its taxes; emptied, everything is as without it.
void TestGesamt::progression() {
    QFETCH(QString, einkommen);
    QFETCH(QString, progression);
    QFETCH(int, kirche);
    QFETCH(QStringList, betraege);
    QFETCH(QStringList, saetze);
    Thauptform f;
    QVERIFY(Starte(f));
    WaehleKirchensteuer(f, kirche == 9 ? 8 : 9);
    Rechne(f, 2025, false, einkommen);
    WaehleKirchensteuer(f, kirche);
    TippeProgression(f, progression);

    QCOMPARE(Betraege(f), betraege);
    QCOMPARE((QStringList{Teil<QLabel>(f, "GrundSondersatz")->text(),
                          Teil<QLabel>(f, "SplittSondersatz")->text()}),
             saetze);
    QVERIFY(Teil<QLabel>(f, "GrundSondersatz")->isVisible());
    QCOMPARE(Teil<QLabel>(f, "Label4")->text(), betraege[0].chopped(3));
    QCOMPARE(Teil<QLabel>(f, "Label5")->text(), betraege[1].chopped(3));
    for (const char* marke : {"GrundMarke", "SplittMarke"}) {
        QVERIFY(Teil<QLabel>(f, marke)->isVisible());
        QVERIFY(Teil<QLabel>(f, marke)->toolTip().contains(QStringLiteral("§ 32b EStG")));
    }

    TippeProgression(f, QString());
    QVERIFY(!Teil<QLabel>(f, "GrundSondersatz")->isVisible());
    QVERIFY(!Teil<QLabel>(f, "GrundMarke")->isVisible());
    QCOMPARE(Ergebnisse(f), Erwartet(einkommen.toDouble(), f.jahrIndex(), true, {".", ","},
                                     *calc::KirchensteuerNachProzent(kirche)));
}

void TestGesamt::progressionGanzGelesen_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gleich");  // typed plainly, the same amount; empty for none
    QTest::addColumn<QString>("grund");   // what the entry's mark says; empty for none

    // A lone group is thousands, as the income entry and the labels read it.
    QTest::newRow("15.000") << 2025 << "15.000"
                            << "15000" << QString();
    QTest::newRow("-1.234,5") << 2025 << "-1.234,5"
                              << "-1234,50" << QString();
    // No amount, or none to the cent, or none the tables compute: marked,
    // and never half of it taken.
    QTest::newRow("1e308") << 2025 << "1e308" << QString() << "„1e308“ ist keine Zahl.";
    QTest::newRow("0,001") << 2025 << "0,001" << QString()
                           << "„0,001“ hat mehr als zwei Nachkommastellen";
    QTest::newRow("40 Ziffern") << 2025 << "1" + QString(39, u'0') << QString()
                                << "Für diese Progressionseinkünfte rechnen die Tabellen nicht.";
    // in euro, which 1998 converts to pfennig beyond 64 bits
    QTest::newRow("1998, nicht in Pfennig") << 1998 << "50.000.000.000.000.000" << QString()
                                            << "Für diese Progressionseinkünfte rechnen";
}

// The entry is read whole as it is typed: what it shows is what is computed
// with, or it is marked with the reason and takes nothing of its text; it
// keeps every character typed.
void TestGesamt::progressionGanzGelesen() {
    QFETCH(int, jahr);
    QFETCH(QString, getippt);
    QFETCH(QString, gleich);
    QFETCH(QString, grund);
    Thauptform f;
    QVERIFY(Starte(f));
    Rechne(f, jahr, false, QStringLiteral("45000"));
    auto* feld = Teil<QLineEdit>(f, "Progressionseinkuenfte");
    TippeProgression(f, getippt);
    QCOMPARE(feld->text(), getippt);
    QVERIFY2(feld->property("grund").toString().startsWith(grund),
             qPrintable(feld->property("grund").toString()));
    if (!grund.isEmpty()) {
        QCOMPARE(feld->palette().color(QPalette::Text), QColor(221, 0, 0));
        // what the window computes with is an amount it took whole: the last
        // beginning typed that was one
        const std::int64_t p = f.sitzung().eingaben().progression;
        QVERIFY(p == 0 || QString(getippt).remove(u'.').startsWith(QString::number(p / 100)));
        return;
    }
    const QStringList betraege = Betraege(f);
    const std::int64_t p = f.sitzung().eingaben().progression;
    TippeProgression(f, gleich);
    QCOMPARE(f.sitzung().eingaben().progression, p);
    QCOMPARE(Betraege(f), betraege);
    QVERIFY(p != 0);
}

// The progression income is written once used and read back at the next start.
void TestGesamt::progressionGemerkt() {
    {
        Thauptform f;
        QVERIFY(Starte(f));
        TippeProgression(f, QStringLiteral("20000"));
        QVERIFY(f.close());
    }
    QFile gelesen(datei);
    QVERIFY(gelesen.open(QIODevice::ReadOnly));
    QVERIFY(gelesen.readAll().endsWith("\r\n[Zuschlag]\r\nProgression=2000000\r\n"));

    Thauptform g;
    QVERIFY(Starte(g));
    QCOMPARE(Teil<QLineEdit>(g, "Progressionseinkuenfte")->text(), QStringLiteral("20000,00"));
    QVERIFY(Teil<QLabel>(g, "GrundMarke")->isVisibleTo(&g));
}

// Spouse 2's income, remembered from the settings file, makes the splitting
// line the couple's and marks it alone: 60,000 and 30,000 euro in 2026 are
// jointly 2 T(45,000) = 17,670 euro, worked out by hand, against T(60,000)
// = 14,233 euro of spouse 1 alone on the basic line.
void TestGesamt::partnerGemerkt() {
    {
        QFile schreiben(datei);
        QVERIFY(QDir().mkpath(QFileInfo(datei).absolutePath()));
        QVERIFY(schreiben.open(QIODevice::WriteOnly));
        schreiben.write("[Zuschlag]\r\nPartner=3000000\r\n");
    }
    Thauptform f;
    QVERIFY(Starte(f));
    QCOMPARE(f.sitzung().eingaben().partnerEinkommen, std::optional<std::int64_t>(3000000));
    Rechne(f, 2026, false, QStringLiteral("60000"));
    QCOMPARE(Teil<QLabel>(f, "Label4")->text(), QStringLiteral("14.233"));
    QCOMPARE(Teil<QLabel>(f, "Label5")->text(), QStringLiteral("17.670"));
    QVERIFY(!Teil<QLabel>(f, "GrundMarke")->isVisible());
    QVERIFY(Teil<QLabel>(f, "SplittMarke")->isVisible());
    QVERIFY(Teil<QLabel>(f, "SplittMarke")->toolTip().contains(QStringLiteral("30.000,00 €")));
    QVERIFY(f.close());

    QFile gelesen(datei);
    QVERIFY(gelesen.open(QIODevice::ReadOnly));
    QVERIFY(gelesen.readAll().contains("Partner=3000000\r\n"));
}

void TestGesamt::falscheEinstellung_data() {
    QTest::addColumn<QByteArray>("wert");
    QTest::addColumn<QString>("meldung");

    QTest::newRow("kein Integer") << QByteArray("neun") << "'neun' ist kein gültiger Integerwert.";
    QTest::newRow("leer") << QByteArray("") << "'' ist kein gültiger Integerwert.";
    QTest::newRow("7") << QByteArray("7")
                       << "'7' ist kein gültiger Kirchensteuersatz (0, 8 oder 9).";
    QTest::newRow("-8") << QByteArray("-8")
                        << "'-8' ist kein gültiger Kirchensteuersatz (0, 8 oder 9).";
}

// A bad value gets the error box of the settings file, and the window goes
// on with none.
void TestGesamt::falscheEinstellung() {
    QFETCH(QByteArray, wert);
    QFETCH(QString, meldung);
    QVERIFY(QDir().mkpath(QFileInfo(datei).path()));
    QFile neu(datei);
    QVERIFY(neu.open(QIODevice::WriteOnly));
    neu.write("[Tab]\r\nJahr=25\r\n[Zuschlag]\r\nKirchensteuer=" + wert + "\r\n");
    neu.close();

    Meldungen boxen;
    Thauptform f;
    QVERIFY(Starte(f));

    QCOMPARE(boxen.gesehen.size(), 1);
    QCOMPARE(boxen.gesehen[0].titel, QStringLiteral("RV Est"));
    QCOMPARE(boxen.gesehen[0].symbol, QMessageBox::Critical);
    QCOMPARE(boxen.gesehen[0].text, meldung);
    QVERIFY(Teil<QRadioButton>(f, "Kirche0")->isChecked());
    QCOMPARE(f.jahrIndex(), 25);  // the other keys are read
}

FENSTERTEST_MAIN(TestGesamt)
#include "tst_gesamt.moc"
