// SPDX-License-Identifier: MIT
// The window "Steuerberechnung": how it opens and closes, the way of the
// keyboard down its inputs, its rows for each household input in euro and
// DM with the door's texts and their units, its copy, its place on the
// screen; and in the main window the household line that keeps the inputs
// in sight from the start, and the key that resets them.
//
// With RVEST_BILDER set to a folder, the test leaves pictures there of the
// main window and of the assessment at both sizes, to be looked at.
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include "app/steuerberechnung.h"
#include "fensterhilfe.h"
#include "selection/bescheid.h"

namespace calc = rvest::calc;
namespace selection = rvest::selection;

namespace {

const QString Datei = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) +
                      QStringLiteral("/Marvold-Software/ESt/brisolt.ini");

void SchreibeEinstellungen(const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(Datei).path());
    QFile datei(Datei);
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
}

int Index(int kalenderjahr) {
    return selection::JahrNachKalenderjahr(kalenderjahr)->index;
}

Steuerberechnung* Fenster(const Thauptform& f) {
    return f.findChild<Steuerberechnung*>(QStringLiteral("Steuerberechnung"));
}

// Opens the assessment with its key and waits until it has the focus.
Steuerberechnung* Oeffne(Thauptform& f) {
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f)) return nullptr;
    Druecke(QKeyCombination(Qt::Key_F3));
    Steuerberechnung* fenster = Fenster(f);
    if (fenster) static_cast<void>(QTest::qWaitForWindowActive(fenster));
    return fenster;
}

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class TestSteuerberechnung : public QObject {
    Q_OBJECT

private slots:
    void init();
    void oeffnen_data();
    void oeffnen();
    void tabReihenfolge_data();
    void tabReihenfolge();
    void zeilen_data();
    void zeilen();
    void eingabenWirken();
    void kopie();
    void doppelteGroesse_data();
    void doppelteGroesse();
    void lageAufDemBildschirm();
    void haushaltszeileBeimStart_data();
    void haushaltszeileBeimStart();
    void zuruecksetzen();
    void ehepaar();
    void fuenftelregelung();
};

void TestSteuerberechnung::init() {
    QFile::remove(Datei);
}

void TestSteuerberechnung::oeffnen_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Taste F3") << "F3";
    QTest::newRow("Menüeintrag") << "Menü";
    QTest::newRow("Knopf der Seite Haushalt") << "Knopf";
    QTest::newRow("Haushaltszeile") << "Zeile";
}

// Each way opens the one window; Escape closes it, and the next opening
// finds the same window again.
void TestSteuerberechnung::oeffnen() {
    QFETCH(QString, weg);
    Thauptform f;
    QVERIFY(Starte(f));
    QVERIFY(!Fenster(f));
    if (weg == QLatin1String("F3")) {
        Druecke(QKeyCombination(Qt::Key_F3));
    } else if (weg == QLatin1String("Menü")) {
        Teil<QAction>(f, "Steuerberechnung1")->trigger();
    } else if (weg == QLatin1String("Knopf")) {
        Aufklappen(f);
        Teil<QTabWidget>(f, "PageControl1")->setCurrentWidget(Teil<QWidget>(f, "TabSheet5"));
        QTest::mouseClick(Teil<QToolButton>(f, "BescheidKnopf"), Qt::LeftButton);
    } else {
        Teil<QAction>(f, "HaushaltZuruecksetzen1");  // present in every case
        Aufklappen(f);
        Teil<QTabWidget>(f, "PageControl1")->setCurrentWidget(Teil<QWidget>(f, "TabSheet5"));
        Teil<QSpinBox>(f, "Kinder")->setValue(1);
        auto* zeile = Teil<QLabel>(f, "Haushaltszeile");
        QVERIFY(zeile->isVisible());
        emit zeile->linkActivated(QStringLiteral("bescheid"));
    }
    Steuerberechnung* fenster = Fenster(f);
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    QVERIFY(fenster->isWindow());
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QTest::keyClick(fenster, Qt::Key_Escape);
    QTRY_VERIFY(!fenster->isVisible());
    QVERIFY(f.isVisible());
    QCOMPARE(Oeffne(f), fenster);
    QVERIFY(fenster->isVisible());
}

void TestSteuerberechnung::tabReihenfolge_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QStringList>("reihe");
    const QStringList nachWaehrung{"BescheidEinkommen",   "BescheidKirchensteuer",
                                   "BescheidProgression", "BescheidAusserordentlich",
                                   "BescheidKinder",      "BescheidPartner",
                                   "BescheidKopieren",    "BescheidSchliessen"};
    QTest::newRow("DM-Jahr") << 1998
                             << QStringList{"BescheidJahr", "BescheidWaehrung"} + nachWaehrung;
    // in a euro year the entry currency cannot be chosen and takes no focus
    QTest::newRow("Euro-Jahr") << 2026 << QStringList{"BescheidJahr"} + nachWaehrung;
}

// Tab runs down the inputs in their order, then to the buttons.
void TestSteuerberechnung::tabReihenfolge() {
    QFETCH(int, jahr);
    QFETCH(QStringList, reihe);
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerberechnung* fenster = Oeffne(f);
    QVERIFY(fenster);
    emit Teil<QComboBox>(*fenster, "BescheidJahr")->activated(Index(jahr));
    QCOMPARE(f.sitzung().rechenIndex(), Index(jahr));
    QCOMPARE(Tabfolge(Teil<QWidget>(*fenster, "BescheidJahr"), reihe.size()), reihe);
}

void TestSteuerberechnung::zeilen_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("dm");
    QTest::addColumn<int>("kirche");
    QTest::addColumn<qint64>("progression");
    QTest::addColumn<int>("kinder");
    QTest::addColumn<QString>("einheit");
    QTest::newRow("2026 ohne Haushalt") << 2026 << false << 0 << qint64(0) << 0 << "€";
    QTest::newRow("2026 Kirchensteuer") << 2026 << false << 9 << qint64(0) << 0 << "€";
    QTest::newRow("2026 Progression") << 2026 << false << 0 << qint64(1500000) << 0 << "€";
    QTest::newRow("2026 Kinder") << 2026 << false << 0 << qint64(0) << 2 << "€";
    QTest::newRow("2026 alles") << 2026 << false << 8 << qint64(1500000) << 3 << "€";
    QTest::newRow("1998 DM alles") << 1998 << true << 9 << qint64(-300000) << 2 << "DM";
    QTest::newRow("1998 in Euro, Kinder") << 1998 << false << 0 << qint64(0) << 1 << "€";
}

// Each row of the assessment shows where its input is given, in both
// tables, with the door's text of its entry and, beside an amount, the
// unit; the others stay hidden.
void TestSteuerberechnung::zeilen() {
    QFETCH(int, jahr);
    QFETCH(bool, dm);
    QFETCH(int, kirche);
    QFETCH(qint64, progression);
    QFETCH(int, kinder);
    QFETCH(QString, einheit);
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerberechnung* fenster = Oeffne(f);
    QVERIFY(fenster);
    Teil<QComboBox>(*fenster, "BescheidJahr")->setCurrentIndex(Index(jahr));
    emit Teil<QComboBox>(*fenster, "BescheidJahr")->activated(Index(jahr));
    if (dm) emit Teil<QComboBox>(*fenster, "BescheidWaehrung")->activated(1);
    emit Teil<QComboBox>(*fenster, "BescheidKirchensteuer")
        ->activated(kirche == 0 ? 0 : kirche - 7);
    Teil<QSpinBox>(*fenster, "BescheidKinder")->setValue(kinder);
    auto* p = Teil<QLineEdit>(*fenster, "BescheidProgression");
    p->setFocus();
    QTest::keyClicks(p, QString::number(progression / 100));
    auto* e = Teil<QLineEdit>(*fenster, "BescheidEinkommen");
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("60000"));

    const selection::Eingaben eingaben{.jahrIndex = Index(jahr),
                                       .euroEingabe = !dm,
                                       .eingabe = 60000,
                                       .kirchensteuer = static_cast<calc::Kirchensteuer>(kirche),
                                       .progression = progression,
                                       .kinder = kinder};
    QCOMPARE(f.sitzung().eingaben(), eingaben);
    const selection::Rechnung r = selection::Rechne(eingaben, {.trenn = f.sitzung().trenn()});
    QVERIFY(r.werte);
    int gezeigt = 0;
    for (const selection::Bescheidzeile& zeile : selection::Bescheidzeilen) {
        const bool gilt = selection::ZeileGilt(zeile, eingaben);
        gezeigt += gilt;
        auto* text =
            Teil<QLabel>(*fenster, ("BescheidText_" + std::string(zeile.schluessel[0])).c_str());
        QCOMPARE(text->isVisible(), gilt);
        for (std::size_t spalte = 0; spalte < 2; ++spalte) {
            const std::string name = "Bescheid_" + std::string(zeile.schluessel[spalte]);
            auto* wert = Teil<QLabel>(*fenster, name.c_str());
            auto* zeichen = Teil<QLabel>(
                *fenster, ("BescheidEinheit_" + std::string(zeile.schluessel[spalte])).c_str());
            QCOMPARE(wert->isVisible(), gilt);
            if (!gilt) continue;
            QCOMPARE(wert->text(),
                     QString::fromStdString(r.texte[selection::BescheidPosition(zeile, spalte)]));
            QCOMPARE(zeichen->text(), selection::IstBetragszeile(zeile) ? einheit : QString());
        }
    }
    // the church tax, the clause and the children each bring their rows
    QCOMPARE(gezeigt, 5 + (kirche != 0) + 2 * (progression != 0) + 5 * (kinder != 0));
    QCOMPARE(Teil<QLabel>(*fenster, "BescheidEinkommenEinheit")->text(), einheit);
    QCOMPARE(Teil<QLabel>(*fenster, "BescheidGrundKopf")->text(), QStringLiteral("Grundtabelle"));
    QCOMPARE(Teil<QLabel>(*fenster, "BescheidSplittKopf")->text(),
             QStringLiteral("Splittingtabelle"));
}

// The window's inputs are the main window's: a change in one shows in the
// other at once, both ways.
void TestSteuerberechnung::eingabenWirken() {
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerberechnung* fenster = Oeffne(f);
    QVERIFY(fenster);
    Teil<QSpinBox>(*fenster, "BescheidKinder")->setValue(2);
    QCOMPARE(f.sitzung().eingaben().kinder, 2);
    QCOMPARE(Teil<QSpinBox>(f, "Kinder")->value(), 2);
    Teil<QSpinBox>(f, "Kinder")->setValue(4);
    QCOMPARE(Teil<QSpinBox>(*fenster, "BescheidKinder")->value(), 4);
    Tippe(f, QStringLiteral("45000"));
    QCOMPARE(Teil<QLineEdit>(*fenster, "BescheidEinkommen")->text(), QStringLiteral("45000"));
    // typed as the page's entry takes it, and a text the reader refuses
    // leaves the amount read before it
    auto* p = Teil<QLineEdit>(*fenster, "BescheidProgression");
    p->setFocus();
    QTest::keyClicks(p, QStringLiteral("1.234,5"));
    QCOMPARE(f.sitzung().eingaben().progression, 123450);
    QTest::keyClicks(p, QStringLiteral("x"));
    QCOMPARE(f.sitzung().eingaben().progression, 123450);
    QCOMPARE(p->text(), QStringLiteral("1.234,5x"));
}

// Ctrl+Shift+C copies a German table: every input with its value, then the
// tables' heads and every row shown, each amount with its unit.
void TestSteuerberechnung::kopie() {
    SchreibeEinstellungen("[Zuschlag]\r\nKirchensteuer=9\r\nProgression=1500000\r\nKinder=2\r\n");
    Thauptform f;
    QVERIFY(Starte(f));
    Tippe(f, QStringLiteral("60000"));
    Steuerberechnung* fenster = Oeffne(f);
    QVERIFY(fenster);
    Bild(&f, QStringLiteral("hauptfenster-haushalt"));
    Bild(fenster, QStringLiteral("steuerberechnung-haushalt"));
    if (!qEnvironmentVariableIsEmpty("RVEST_BILDER")) {
        Aufklappen(f);
        Teil<QTabWidget>(f, "PageControl1")->setCurrentWidget(Teil<QWidget>(f, "TabSheet5"));
        Bild(&f, QStringLiteral("hauptfenster-haushaltseite"));
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
    }
    QApplication::clipboard()->clear();
    QTest::keyClick(fenster, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList zeilen = QApplication::clipboard()->text().split(u'\n');
    const QStringList eingaben{
        QStringLiteral("Steuerjahr\t2026"),
        QStringLiteral("Eingabewährung\tEuro"),
        QStringLiteral("zu versteuerndes Einkommen\t60.000 €"),
        QStringLiteral("Kirchensteuer\t9 %"),
        QStringLiteral("Progressionseinkünfte (§ 32b)\t15.000,00 €"),
        QStringLiteral("Außerordentliche Einkünfte (§ 34)\t0,00 €"),
        QStringLiteral("Kinder\t2"),
        QStringLiteral("Einkommen Ehegatte 2\tkeines"),
        QString(),
        QStringLiteral("\tGrundtabelle\tSplittingtabelle"),
    };
    QCOMPARE(zeilen.mid(0, eingaben.size()), eingaben);
    const selection::Eingaben& e = f.sitzung().eingaben();
    const selection::Rechnung r = selection::Rechne(e, {.trenn = f.sitzung().trenn()});
    QStringList erwartet;
    for (const selection::Bescheidzeile& zeile : selection::Bescheidzeilen) {
        if (!selection::ZeileGilt(zeile, e)) continue;
        QString z = Q(zeile.beschriftung);
        for (std::size_t spalte = 0; spalte < 2; ++spalte) {
            z +=
                u'\t' + QString::fromStdString(r.texte[selection::BescheidPosition(zeile, spalte)]);
            if (selection::IstBetragszeile(zeile)) z += QStringLiteral(" €");
        }
        erwartet << z;
    }
    QCOMPARE(erwartet.size(), 13);  // every row: church tax, clause and children given
    QCOMPARE(zeilen.mid(eingaben.size(), erwartet.size()), erwartet);
}

void TestSteuerberechnung::doppelteGroesse_data() {
    QTest::addColumn<bool>("dm");
    QTest::newRow("Euro") << false;
    QTest::newRow("DM") << true;
}

// At the main window's double size the window's font doubles, and every
// caption and amount still shows whole; F12 again brings it back.
void TestSteuerberechnung::doppelteGroesse() {
    QFETCH(bool, dm);
    const QByteArray haushalt(
        "[Zuschlag]\r\nKirchensteuer=9\r\nProgression=1234567\r\nKinder=15\r\n");
    SchreibeEinstellungen(
        dm ? "[Tab]\r\nJahr=" + QByteArray::number(Index(1998)) + "\r\n" + haushalt : haushalt);
    Thauptform f;
    QVERIFY(Starte(f));
    if (dm) QTest::mouseClick(Teil<QToolButton>(f, "EuBtn"), Qt::LeftButton);
    QCOMPARE(f.sitzung().euroEingabe(), !dm);
    Tippe(f, QStringLiteral("10000000"));
    Aufklappen(f);
    Teil<QTabWidget>(f, "PageControl1")->setCurrentWidget(Teil<QWidget>(f, "TabSheet5"));
    Steuerberechnung* fenster = Oeffne(f);
    QVERIFY(fenster);
    const QFont normal = fenster->font();
    Bild(&f, dm ? QStringLiteral("hauptfenster-dm") : QStringLiteral("hauptfenster"));
    Bild(fenster, dm ? QStringLiteral("steuerberechnung-dm") : QStringLiteral("steuerberechnung"));
    for (const bool doppelt : {true, false}) {
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        Druecke(QKeyCombination(Qt::Key_F12));
        QCOMPARE(Teil<QAction>(f, "gross")->isChecked(), doppelt);
        const QFont jetzt = fenster->font();
        if (normal.pixelSize() > 0)
            QCOMPARE(jetzt.pixelSize(), normal.pixelSize() * (doppelt ? 2 : 1));
        else
            QCOMPARE(jetzt.pointSizeF(), normal.pointSizeF() * (doppelt ? 2 : 1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(fenster->width() >= fenster->minimumSizeHint().width());
        QVERIFY(fenster->height() >= fenster->minimumSizeHint().height());
        for (const QLabel* label : fenster->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            const QString text = QString(label->text()).remove(u'&');  // the access key's mark
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(text),
                     qPrintable(label->objectName() + u' ' + label->text()));
        }
        if (doppelt) {
            Bild(&f, dm ? QStringLiteral("hauptfenster-dm-doppelt")
                        : QStringLiteral("hauptfenster-doppelt"));
            Bild(fenster, dm ? QStringLiteral("steuerberechnung-dm-doppelt")
                             : QStringLiteral("steuerberechnung-doppelt"));
        }
    }
}

// A place remembered beyond the screen opens the window whole on it, and its
// close keeps the place on the screen in the section [Steuerberechnung].
void TestSteuerberechnung::lageAufDemBildschirm() {
    SchreibeEinstellungen(
        "[Steuerberechnung]\r\nlinks=30000\r\noben=-500\r\nbreite=20000\r\nhoehe=300\r\n");
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerberechnung* fenster = Oeffne(f);
    QVERIFY(fenster);
    const QRect verfuegbar = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(verfuegbar.contains(fenster->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(fenster->frameGeometry().x())
                            .arg(fenster->frameGeometry().y())
                            .arg(fenster->frameGeometry().width())
                            .arg(fenster->frameGeometry().height())));
    QTest::keyClick(fenster, Qt::Key_Escape);
    QTRY_VERIFY(!fenster->isVisible());
    const auto lage =
        rvest::einstellungen::LeseFensterlage(rvest::einstellungen::Bescheidabschnitt, Datei);
    QVERIFY(lage);
    QVERIFY(verfuegbar.contains(QRect(lage->links, lage->oben, lage->breite, lage->hoehe)));
    // the curves' section is another
    QVERIFY(!rvest::einstellungen::LeseKurvenfensterlage(Datei));
}

void TestSteuerberechnung::haushaltszeileBeimStart_data() {
    QTest::addColumn<QByteArray>("einstellungen");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("keiner") << QByteArray() << QString();
    QTest::newRow("Kirchensteuer")
        << QByteArray("[Zuschlag]\r\nKirchensteuer=8\r\n") << "mit Haushalt: Kirchensteuer 8 %";
    QTest::newRow("alles")
        << QByteArray("[Zuschlag]\r\nKirchensteuer=9\r\nProgression=1500000\r\nKinder=2\r\n")
        << "mit Haushalt: 2 Kinder, 15.000 € § 32b, Kirchensteuer 9 %";
    QTest::newRow("ein Kind, Cent")
        << QByteArray("[Zuschlag]\r\nProgression=-12345\r\nKinder=1\r\n")
        << "mit Haushalt: 1 Kind, -123,45 € § 32b";
}

// A start with remembered household inputs says so in words below the
// taxes, folded, before anything is typed; the window takes the line's room.
// Without them the window keeps its size.
void TestSteuerberechnung::haushaltszeileBeimStart() {
    QFETCH(QByteArray, einstellungen);
    QFETCH(QString, zeile);
    if (!einstellungen.isEmpty()) SchreibeEinstellungen(einstellungen);
    Thauptform f;
    QVERIFY(Starte(f));
    auto* label = Teil<QLabel>(f, "Haushaltszeile");
    QCOMPARE(Teil<QToolButton>(f, "SpeedButton1")->text(), QStringLiteral(">"));  // folded
    QCOMPARE(label->isVisible(), !zeile.isEmpty());
    if (zeile.isEmpty()) {
        QCOMPARE(f.height(), 131);
        return;
    }
    QCOMPARE(label->accessibleName(), zeile);
    QVERIFY(label->text().contains(QStringLiteral("(F3)")));
    QVERIFY(f.rect().contains(label->geometry()));
    QVERIFY(f.height() > 131);
    // its words fit the room it has
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

// Ctrl+H puts every household input back to none, and the line goes with
// them; the income and the year stay.
void TestSteuerberechnung::zuruecksetzen() {
    SchreibeEinstellungen(
        "[Zuschlag]\r\nKirchensteuer=9\r\nProgression=1500000\r\nKinder=2\r\nPartner=4000000\r\n");
    Thauptform f;
    QVERIFY(Starte(f));
    QVERIFY(f.sitzung().eingaben().partnerEinkommen);
    Tippe(f, QStringLiteral("60000"));
    const selection::Eingaben vorher = f.sitzung().eingaben();
    Druecke(QKeyCombination(Qt::ControlModifier, Qt::Key_H));
    const selection::Eingaben& nachher = f.sitzung().eingaben();
    QCOMPARE(nachher.kinder, 0);
    QCOMPARE(nachher.progression, 0);
    QCOMPARE(nachher.kirchensteuer, calc::Kirchensteuer::Keine);
    QVERIFY(!nachher.partnerEinkommen);
    QCOMPARE(nachher.eingabe, vorher.eingabe);
    QCOMPARE(nachher.jahrIndex, vorher.jahrIndex);
    QVERIFY(!Teil<QLabel>(f, "Haushaltszeile")->isVisible());
    QCOMPARE(f.height(), 131);
    QCOMPARE(QString::fromStdString(f.sitzung().texte()[0]),
             QString::fromStdString(
                 selection::Rechne(nachher, {.trenn = f.sitzung().trenn()}).texte[0]));
}

// Spouse 2's income typed into the window: spouse 2's column stands between
// the two tables, its tax is that of spouse 2 assessed alone, the splitting
// column is the couple's on both incomes, and the advantage below the rows
// is the difference; the household line names it.
void TestSteuerberechnung::ehepaar() {
    Thauptform f;
    QVERIFY(Starte(f));
    Tippe(f, QStringLiteral("60000"));
    Steuerberechnung* fenster = Oeffne(f);
    QVERIFY(fenster);
    QVERIFY(!Teil<QLabel>(*fenster, "BescheidPartnerKopf")->isVisible());
    const int breiteVorher = fenster->width();
    auto* feld = Teil<QLineEdit>(*fenster, "BescheidPartner");
    feld->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(feld, QStringLiteral("40000"));
    // the window grows to hold spouse 2's column where the screen has room
    if (breiteVorher < fenster->screen()->availableGeometry().width())
        QTRY_VERIFY(fenster->width() > breiteVorher);
    QCOMPARE(f.sitzung().eingaben().partnerEinkommen, std::optional<std::int64_t>(4000000));
    QVERIFY(Teil<QLabel>(*fenster, "BescheidPartnerKopf")->isVisible());
    QCOMPARE(Teil<QLabel>(*fenster, "BescheidSplittKopf")->text(),
             QStringLiteral("zusammen (Splittingtabelle)"));
    // the partner's and the couple's taxes as the door gives them for each
    // one's income alone
    const calc::Trennzeichen trenn = f.sitzung().trenn();
    selection::Eingaben allein = f.sitzung().eingaben();
    allein.partnerEinkommen.reset();
    allein.eingabe = 40000;
    const std::string ehegatte2 = selection::Rechne(allein, {.trenn = trenn}).texte[0];
    allein.eingabe = 100000;
    const std::string paar = selection::Rechne(allein, {.trenn = trenn}).texte[1];
    QCOMPARE(Teil<QLabel>(*fenster, "Bescheid_partner_basic_tax")->text(), Q(ehegatte2));
    QCOMPARE(Teil<QLabel>(*fenster, "Bescheid_splitting_tax")->text(), Q(paar));
    QVERIFY(Teil<QLabel>(*fenster, "Bescheid_partner_basic_tax")->isVisible());
    // no cell of spouse 2 where the row has no entry for it
    QCOMPARE(Teil<QLabel>(*fenster, "Bescheid_partner_basic_taxable_income")->text(), QString());
    const selection::Rechnung r = selection::Rechne(f.sitzung().eingaben(), {.trenn = trenn});
    const QString vorteil = Q(r.texte[calc::ErgebnisPosition("splitting_advantage")]);
    QVERIFY2(Teil<QLabel>(*fenster, "BescheidSplittingvorteil")
                 ->text()
                 .startsWith(QStringLiteral("Splittingvorteil: ") + vorteil + QStringLiteral(" €")),
             qPrintable(Teil<QLabel>(*fenster, "BescheidSplittingvorteil")->text()));
    QVERIFY(Teil<QLabel>(f, "Haushaltszeile")
                ->accessibleName()
                .contains(QStringLiteral("Ehegatte 2: 40.000 €")));
    Bild(fenster, QStringLiteral("steuerberechnung-ehepaar"));
    // emptied: no spouse 2 again
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Backspace);
    QVERIFY(!f.sitzung().eingaben().partnerEinkommen);
    QVERIFY(!Teil<QLabel>(*fenster, "BescheidPartnerKopf")->isVisible());
}

// The extraordinary income typed into the window: the fifth rule's rows
// show, each the door's text, and the tax they lead to is the relief below
// the plain tariff's on the whole income; the household line names it.
void TestSteuerberechnung::fuenftelregelung() {
    Thauptform f;
    QVERIFY(Starte(f));
    Tippe(f, QStringLiteral("60000"));
    Steuerberechnung* fenster = Oeffne(f);
    QVERIFY(fenster);
    QVERIFY(!Teil<QLabel>(*fenster, "Bescheid_basic_remaining_income")->isVisible());
    auto* feld = Teil<QLineEdit>(*fenster, "BescheidAusserordentlich");
    feld->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(feld, QStringLiteral("20000"));
    QCOMPARE(f.sitzung().eingaben().ausserordentlich, 2000000);
    const calc::Trennzeichen trenn = f.sitzung().trenn();
    const selection::Rechnung r = selection::Rechne(f.sitzung().eingaben(), {.trenn = trenn});
    for (const char* schluessel :
         {"basic_remaining_income", "basic_tax_on_remaining", "basic_tax_with_fifth",
          "basic_five_fold_difference", "basic_fifth_rule_relief", "splitting_fifth_rule_relief"}) {
        auto* wert = Teil<QLabel>(*fenster, (std::string("Bescheid_") + schluessel).c_str());
        QVERIFY2(wert->isVisible(), schluessel);
        QCOMPARE(wert->text(), Q(r.texte[calc::ErgebnisPosition(schluessel)]));
    }
    // the relief is what the plain tariff on the whole income costs more
    selection::Eingaben ohne = f.sitzung().eingaben();
    ohne.ausserordentlich = 0;
    const selection::Rechnung ohneRegel = selection::Rechne(ohne, {.trenn = trenn});
    QVERIFY(r.werte && ohneRegel.werte);
    QCOMPARE(Q(r.texte[calc::ErgebnisPosition("basic_fifth_rule_relief")]),
             Q(calc::Zahlformat("#,##0",
                                calc::Erweitert(ohneRegel.werte->ergebnis.GrundBetragTarif -
                                                r.werte->ergebnis.GrundBetragTarif),
                                trenn)));
    QVERIFY(Teil<QLabel>(f, "Haushaltszeile")
                ->accessibleName()
                .contains(QStringLiteral("20.000 € § 34")));
    Bild(fenster, QStringLiteral("steuerberechnung-fuenftel"));
}

FENSTERTEST_MAIN(TestSteuerberechnung)
#include "tst_steuerberechnung.moc"
