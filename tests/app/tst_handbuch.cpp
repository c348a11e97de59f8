// SPDX-License-Identifier: MIT
// The manual: opened from the help message, and true to the window it
// explains: its keys, the settings file and the years.
#include <QFile>
#include <QKeySequence>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <map>

#include "app/einstellungen/einstellungen.h"
#include "app/handbuch.h"
#include "fensterhilfe.h"

namespace {

// Presses F1 and closes the help message with the button of that text.
void HilfeSchliessenMit(const QString& knopftext) {
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        for (QAbstractButton* knopf : box->buttons())
            if (knopf->text() == knopftext) knopf->click();
    });
    takt.start(5);
    Druecke(QKeyCombination(Qt::Key_F1));
}

QString Zelle(const QTextTable& tabelle, int zeile, int spalte) {
    const QTextTableCell zelle = tabelle.cellAt(zeile, spalte);
    QTextCursor cursor = zelle.firstCursorPosition();
    cursor.setPosition(zelle.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().simplified();
}

// The rows of the manual's table whose head starts with kopf: first cell to
// the rest of the row.
std::map<QString, QString> Tabelle(const QTextDocument& dokument, const QString& kopf) {
    std::map<QString, QString> zeilen;
    for (QTextFrame* rahmen : dokument.rootFrame()->childFrames()) {
        const auto* tabelle = qobject_cast<QTextTable*>(rahmen);
        if (!tabelle || Zelle(*tabelle, 0, 0) != kopf) continue;
        for (int zeile = 1; zeile < tabelle->rows(); ++zeile)
            zeilen[Zelle(*tabelle, zeile, 0)] = Zelle(*tabelle, zeile, 1);
    }
    return zeilen;
}

// The keys that reach an item of the window's menu, each with the first item
// that carries it in menu order (an item, then its submenu), hidden items
// included: that item receives it.
void WirksameTasten(const QMenu& menue, std::map<QString, const QAction*>& tasten) {
    for (const QAction* eintrag : menue.actions()) {
        if (!eintrag->isSeparator() && !eintrag->shortcut().isEmpty())
            tasten.try_emplace(eintrag->shortcut().toString(QKeySequence::NativeText), eintrag);
        if (eintrag->menu()) WirksameTasten(*eintrag->menu(), tasten);
    }
}

QString OhneMarke(QString text) {
    return text.remove(u'&');
}

}  // namespace

class TestHandbuch : public QObject {
    Q_OBJECT

private slots:
    void ausDerHilfe_data();
    void ausDerHilfe();
    void tasten();
    void einstellungsdatei();
    void jahre();
};

void TestHandbuch::ausDerHilfe_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("oeffnet");
    QTest::newRow("Handbuch") << "&Handbuch" << true;
    QTest::newRow("OK") << "OK" << false;
}

// The help message's button "Handbuch" opens the manual in a window of its
// own, the page from inside the program; OK closes the message alone. Opened
// again, it is the same window; Escape closes it.
void TestHandbuch::ausDerHilfe() {
    QFETCH(QString, knopf);
    QFETCH(bool, oeffnet);

    Thauptform f;
    QVERIFY(Starte(f));
    HilfeSchliessenMit(knopf);
    auto* handbuch = f.findChild<Handbuch*>();
    QCOMPARE(handbuch != nullptr, oeffnet);
    if (!oeffnet) return;

    QVERIFY(QTest::qWaitForWindowActive(handbuch));
    QVERIFY(handbuch->isWindow());
    QCOMPARE(handbuch->windowTitle(), QStringLiteral("RV ESt – Handbuch"));
    QCOMPARE(handbuch->source(), QUrl(QStringLiteral("qrc:/handbuch/handbuch.html")));
    QVERIFY(handbuch->document()->toPlainText().startsWith(QStringLiteral("RV ESt – Handbuch")));
    QVERIFY(f.isVisible());

    QTest::keyClick(handbuch, Qt::Key_Escape);
    QVERIFY(!handbuch->isVisible());
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    HilfeSchliessenMit(knopf);
    QCOMPARE(f.findChildren<Handbuch*>(), QList<Handbuch*>{handbuch});
    QVERIFY(QTest::qWaitForWindowActive(handbuch));
}

// Every key that reaches an item of the window's menu stands in the manual's
// key table, in a row that names the item (a year item by its year); and the
// table names no key that reaches nothing. F5 opens the menu, Tab moves the
// focus and Alt+F4 is the system's close: keys of the window's own.
void TestHandbuch::tasten() {
    Thauptform f;
    std::map<QString, const QAction*> wirksam;
    WirksameTasten(*Teil<QMenu>(f, "PopupMenu2"), wirksam);
    QVERIFY(wirksam.size() > 20);
    const std::map<QString, QString> tabelle =
        Tabelle(*ZeigeHandbuch(&f)->document(), QStringLiteral("Taste"));

    for (const auto& [taste, eintrag] : wirksam) {
        const auto zeile = tabelle.find(taste);
        QVERIFY2(zeile != tabelle.end(), qPrintable(taste + QStringLiteral(" fehlt")));
        QString name = OhneMarke(eintrag->text());
        if (name.endsWith(u'…')) name.chop(1);
        QVERIFY2(zeile->second.contains(name),
                 qPrintable(taste + QStringLiteral(": ") + zeile->second +
                            QStringLiteral(" nennt nicht ") + name));
    }
    const QStringList eigene{QStringLiteral("F5"), QStringLiteral("Tab"), QStringLiteral("Alt+F4")};
    for (const auto& [taste, wirkung] : tabelle)
        QVERIFY2(wirksam.count(taste) || eigene.contains(taste),
                 qPrintable(taste + QStringLiteral(" erreicht nichts: ") + wirkung));
}

// The settings file as the program writes it, every section and key of it:
// each section has its row in the manual's table, naming each of its keys;
// and the manual names the file's place under the configuration folder.
void TestHandbuch::einstellungsdatei() {
    const QString pfad = rvest::einstellungen::Einstellungspfad();
    QFile::remove(pfad);
    rvest::einstellungen::Einstellungen werte;
    werte.doppelt = true;
    werte.kirchensteuer = 9;
    werte.progression = 2000000;
    werte.kinder = 2;
    werte.partner = 3000000;
    QVERIFY(!rvest::einstellungen::SchreibeEinstellungen(werte, pfad));
    QVERIFY(!rvest::einstellungen::SchreibeKurvenfensterlage({10, 20, 640, 400}, pfad));
    QVERIFY(!rvest::einstellungen::SchreibeFensterlage(
        {30, 40, 700, 380}, rvest::einstellungen::Bescheidabschnitt, pfad));
    rvest::einstellungen::Lohneinstellungen lohn;
    lohn.jahr = 2023;
    lohn.vorfassung = 1;
    lohn.zeitraum = 3;
    lohn.lohn = 123456;
    lohn.steuerklasse = 4;
    lohn.faktor = 950;
    lohn.kinderfreibetraege = 15;
    lohn.kirchensteuer = 8;
    lohn.zusatzbeitrag = 250;
    lohn.kinderlos = lohn.sachsen = lohn.keineRente = lohn.ost = lohn.keineArbeitslosen = 1;
    lohn.kinderabschlaege = 2;
    lohn.privat = 2;
    lohn.privatBeitrag = 45000;
    lohn.zuschuss = 20000;
    lohn.altersentlastung = 1;
    lohn.altersjahr = 2012;
    lohn.freibetrag = 10000;
    lohn.hinzurechnung = 5000;
    QVERIFY(!rvest::einstellungen::SchreibeLohneinstellungen(lohn, pfad));
    QVERIFY(!rvest::einstellungen::SchreibeFensterlage({50, 60, 600, 400},
                                                       rvest::einstellungen::Lohnabschnitt, pfad));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly | QIODevice::Text));

    Thauptform f;
    const QTextDocument& dokument = *ZeigeHandbuch(&f)->document();
    const std::map<QString, QString> tabelle = Tabelle(dokument, QStringLiteral("Abschnitt"));
    QString abschnitt;
    int abschnitte = 0;
    for (const QString& zeile : QString::fromUtf8(datei.readAll()).split(u'\n')) {
        if (zeile.startsWith(u'[')) {
            abschnitt = zeile.trimmed();
            QVERIFY2(tabelle.count(abschnitt), qPrintable(abschnitt + QStringLiteral(" fehlt")));
            ++abschnitte;
        } else if (const qsizetype gleich = zeile.indexOf(u'='); gleich > 0) {
            QVERIFY2(tabelle.at(abschnitt).contains(zeile.left(gleich)), qPrintable(zeile));
        }
    }
    QCOMPARE(tabelle.size(), std::size_t(abschnitte));

    const QString ordner = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(pfad.startsWith(ordner + u'/'));
    QVERIFY(dokument.toPlainText().contains(QStringLiteral("~/.config") + pfad.mid(ordner.size())));
    QFile::remove(pfad);
}

// The years the manual says it covers are those of the year table.
void TestHandbuch::jahre() {
    Thauptform f;
    const auto jahre = rvest::selection::Steuerjahre();
    const QString spanne = QStringLiteral("Steuerjahre %1 bis %2")
                               .arg(jahre.front().vonJahr)
                               .arg(jahre.back().bisJahr);
    QVERIFY2(ZeigeHandbuch(&f)->document()->toPlainText().simplified().contains(spanne),
             qPrintable(spanne));
}

FENSTERTEST_MAIN(TestHandbuch)
#include "tst_handbuch.moc"
