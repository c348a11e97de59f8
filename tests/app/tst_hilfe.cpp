// SPDX-License-Identifier: MIT
// The help and about messages, the legal status and the web address on the
// page "Info".
#include <QDesktopServices>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <iterator>

#include "app/hersteller.h"
#include "fensterhilfe.h"

using namespace rvest::app;

namespace {

const QStringList Hilfezeilen{
    "Bedienung:",
    "Menüs mit F5 oder rechter Maus",
    "oder Doppelklick aufs Formular,",
    "Auswahl über markierte Tasten,",
    "ShortCuts, Tabulator.",
    "",
    "Seite Gesamt: Solidaritätszuschlag,",
    "Kirchensteuer und Gesamtbelastung;",
    "Kirchensteuer ohne Kappung.",
    "Seite Haushalt: Progressions-",
    "einkünfte und Kinder; Zuschläge",
    "nach Abzug aller Kinderfreibeträge.",
    "F3: Steuerberechnung wie im",
    "Bescheid; Strg+H: Haushalt zurück.",
    "F4: Lohnsteuer vom Arbeitslohn.",
    "",
    "Angaben ohne Gewähr und unter",
    "Ausschluß jeglicher Haftung!",
    "",
    "Stand 1.1.2026!",
};

// The project's own data; a distributor's address is a build setting, shown
// below it where the build was given one.
QStringList UeberZeilen() {
    QStringList zeilen{"RV ESt  -  Einkommensteuerrechner", "Version 13.0  -  01.01.2026", "",
                       "Copyright (c) 2026 The RV ESt developers", "Lizenz: MIT"};
    if (!std::empty(HerstellerAngaben)) {
        zeilen << ""
               << "Hersteller:";
        for (const char* zeile : HerstellerAngaben) zeilen << QString::fromUtf8(zeile);
    }
    zeilen << QStringLiteral("https://") + QString::fromUtf8(HerstellerWebseite);
    return zeilen;
}

// Waits for the window's message box, notes what it and the window are like
// while it is open, and closes it with its OK button.
class Box : public QObject {
public:
    int gesehen = 0;
    QString titel;
    QStringList zeilen;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;
    bool modal = false;
    QPoint mitte;
    QPoint bildschirmMitte;
    bool fensterObenauf = true;

    explicit Box(const Thauptform& fenster) {
        connect(&takt_, &QTimer::timeout, this, [this, &fenster] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            ++gesehen;
            titel = box->windowTitle();
            zeilen = box->text().split(u'\n');
            symbol = box->icon();
            for (QAbstractButton* knopf : box->buttons()) knoepfe << knopf->text();
            modal = box->isModal();
            mitte = box->frameGeometry().center();
            bildschirmMitte = box->screen()->geometry().center();
            fensterObenauf = fenster.istImmerSichtbar();
            box->button(QMessageBox::Ok)->click();
        });
        takt_.start(5);
    }

private:
    QTimer takt_;
};

void ZeigeInfoSeite(Thauptform& f) {
    Aufklappen(f);
    Teil<QTabWidget>(f, "PageControl1")->setCurrentIndex(2);
}

// The help by its key, the about message by the "?" on the page "Info".
void Oeffne(Thauptform& f, const QString& weg) {
    if (weg == QLatin1String("F1")) {
        Druecke(QKeyCombination(Qt::Key_F1));
    } else {
        ZeigeInfoSeite(f);
        QTest::mouseClick(Teil<QPushButton>(f, "Button1"), Qt::LeftButton);
    }
}

// Stands in for the desktop's browser.
class Browser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> geoeffnet;
public slots:
    void oeffne(const QUrl& adresse) { geoeffnet << adresse; }
};

}  // namespace

class TestHilfe : public QObject {
    Q_OBJECT

private slots:
    void meldungen_data();
    void meldungen();
    void obenaufAusgesetzt_data();
    void obenaufAusgesetzt();
    void webadresse_data();
    void webadresse();
    void rechtsstand();
};

void TestHilfe::meldungen_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QStringList>("knoepfe");
    QTest::newRow("Hilfe, F1") << "F1" << Hilfezeilen << QStringList{"OK", "&Handbuch"};
    QTest::newRow("über, Knopf ?") << "Button1" << UeberZeilen() << QStringList{"OK"};
}

// Each message is one modal information box with the caption "Informationen"
// and an OK button (the help's also "Handbuch"), in the middle of the screen;
// its text line by line, empty lines included and no line break after the last.
void TestHilfe::meldungen() {
    QFETCH(QString, weg);
    QFETCH(QStringList, zeilen);
    QFETCH(QStringList, knoepfe);

    Thauptform f;
    QVERIFY(Starte(f));
    Box box(f);
    Oeffne(f, weg);

    QCOMPARE(box.gesehen, 1);
    QCOMPARE(box.zeilen, zeilen);
    QCOMPARE(box.titel, QStringLiteral("Informationen"));
    QCOMPARE(box.symbol, QMessageBox::Information);
    QCOMPARE(box.knoepfe, knoepfe);
    QVERIFY(box.modal);
    QCOMPARE(box.mitte, box.bildschirmMitte);
}

void TestHilfe::obenaufAusgesetzt_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<bool>("obenauf");
    for (const char* weg : {"F1", "Button1"})
        for (const bool obenauf : {true, false})
            QTest::addRow("%s, %s", weg, obenauf ? "immer sichtbar" : "normal") << weg << obenauf;
}

// A window that stays on top leaves that while the message is open and takes
// it up again afterwards, at the place it was moved to, with Ontop1 checked
// throughout; a normal window stays normal.
void TestHilfe::obenaufAusgesetzt() {
    QFETCH(QString, weg);
    QFETCH(bool, obenauf);

    Thauptform f;
    QVERIFY(Starte(f));
    auto* ontop1 = Teil<QAction>(f, "Ontop1");
    if (obenauf) {
        Druecke(QKeyCombination(Qt::Key_F7));
        QVERIFY(f.istImmerSichtbar());
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
    }
    const QPoint ort(123, 87);  // elsewhere than at the start
    f.move(ort);
    QCOMPARE(f.frameGeometry().topLeft(), ort);

    Box box(f);
    Oeffne(f, weg);

    QCOMPARE(box.gesehen, 1);
    QVERIFY(!box.fensterObenauf);
    QCOMPARE(f.istImmerSichtbar(), obenauf);
    QCOMPARE(ontop1->isChecked(), obenauf);
    QVERIFY(f.isVisible());
    QCOMPARE(f.frameGeometry().topLeft(), ort);
    QVERIFY(QTest::qWaitForWindowActive(&f));
}

void TestHilfe::webadresse_data() {
    QTest::addColumn<Qt::MouseButton>("taste");
    QTest::addColumn<bool>("daneben");  // released beside the address
    QTest::addColumn<bool>("oeffnet");
    QTest::newRow("Klick") << Qt::LeftButton << false << true;
    QTest::newRow("losgelassen daneben") << Qt::LeftButton << true << false;
    QTest::newRow("rechte Taste") << Qt::RightButton << false << false;
}

// Label7 shows the host alone; a click on it asks the desktop to open the
// site over http, and the window stays as it was.
void TestHilfe::webadresse() {
    QFETCH(Qt::MouseButton, taste);
    QFETCH(bool, daneben);
    QFETCH(bool, oeffnet);

    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "oeffne");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "oeffne");
    Thauptform f;
    QVERIFY(Starte(f));
    ZeigeInfoSeite(f);
    auto* label7 = Teil<QLabel>(f, "Label7");
    QCOMPARE(label7->text(), QString::fromUtf8(HerstellerWebseite));
    const QRect vorher = f.frameGeometry();

    QTest::mousePress(label7, taste);
    QTest::mouseRelease(label7, taste, {},
                        daneben ? QPoint(label7->width() + 5, label7->height() / 2) : QPoint());

    const QList<QUrl> erwartet{
        QUrl(QStringLiteral("http://") + QString::fromUtf8(HerstellerWebseite))};
    QCOMPARE(browser.geoeffnet, oeffnet ? erwartet : QList<QUrl>());
    if (oeffnet)
        QCOMPARE(browser.geoeffnet.front().toString(),
                 QStringLiteral("http://") + QString::fromUtf8(HerstellerWebseite));
    QCOMPARE(f.frameGeometry(), vorher);
    QVERIFY(f.isActiveWindow());
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// The date of the newest tariff, as the page "Info" and the year selector's
// hint state it (the help and the about message above state it too).
void TestHilfe::rechtsstand() {
    Thauptform f;
    QCOMPARE(Teil<QLabel>(f, "Label6")->text(),
             QStringLiteral("Rechtsstand\nist der \n01.01.2026"));
    QCOMPARE(Teil<QWidget>(f, "RadioGroup1")->toolTip(),
             QStringLiteral("Bitte wählen Sie das \nSie interessierende\nSteuerjahr aus! \n"
                            "Gesetzesstand 1.1.2026"));
}

FENSTERTEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"
