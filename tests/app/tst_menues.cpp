// SPDX-License-Identifier: MIT
// The two context menus as the user sees them, how they are opened, and the
// keys of hidden items; the tooltips, which F9 switches on.
#include <QActionGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>

#include "fensterhilfe.h"

using namespace rvest::app;

namespace selection = rvest::selection;

namespace {

// What an open menu draws, top to bottom: the captions, "-" for a separator.
QStringList Gezeichnet(const QMenu* menue) {
    QStringList zeilen;
    for (QAction* a : menue->actions())
        if (!menue->actionGeometry(a).isEmpty()) zeilen << (a->isSeparator() ? "-" : a->text());
    return zeilen;
}

QString TastenText(const QAction* eintrag) {
    return eintrag->shortcut().toString(QKeySequence::NativeText);
}

}  // namespace

class TestMenues : public QObject {
    Q_OBJECT

private slots:
    void init() { QToolTip::hideText(); }

    void fenstermenueWieGezeigt();
    void eintraege_data();
    void eintraege();
    void jahrMenue();
    void gezeigteTastenWirken();
    void deutscheTastennamen();
    void labelmenueVerliertEinfuegen();
    void oeffnen_data();
    void oeffnen();
    void verborgeneEintraegeNehmenTaste();
    void tooltipsNurEingeschaltet();
};

// After "EUR statt Symbol" one separator, the year submenu, one separator
// and the close item: the hidden items and the separator left beside them
// are not drawn.
void TestMenues::fenstermenueWieGezeigt() {
    Thauptform f;
    QVERIFY(Starte(f));
    auto* menue = Teil<QMenu>(f, "PopupMenu2");
    menue->popup(f.frameGeometry().topLeft());
    QVERIFY(QTest::qWaitForWindowExposed(menue));
    const QStringList erwartet{"&Hilfe",
                               "&immer sichtbar",
                               "&Tooltips",
                               "&doppelte Größe",
                               "Steuer&kurven…",
                               "&Gesamtbelastung",
                               "EUR statt Symbol",
                               "E&rgebnis kopieren",
                               "Steuer&berechnung…",
                               "Haushalt &zurücksetzen",
                               "L&ohnsteuer…",
                               "-",
                               "Steuer&jahr",
                               "-",
                               "Sch&ließen\tAlt+F4"};
    QCOMPARE(Gezeichnet(menue), erwartet);
    menue->hide();
}

void TestMenues::eintraege_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("taste");
    QTest::addColumn<bool>("sichtbar");
    QTest::addColumn<bool>("aktiv");

    QTest::newRow("Hilfe1") << "Hilfe1"
                            << "&Hilfe"
                            << "F1" << true << true;
    QTest::newRow("Ontop1") << "Ontop1"
                            << "&immer sichtbar"
                            << "F7" << true << true;
    QTest::newRow("Tooltips1") << "Tooltips1"
                               << "&Tooltips"
                               << "F9" << true << true;
    QTest::newRow("gross") << "gross"
                           << "&doppelte Größe"
                           << "F12" << true << true;
    QTest::newRow("Steuerkurven1") << "Steuerkurven1"
                                   << "Steuer&kurven…"
                                   << "F6" << true << true;
    QTest::newRow("Gesamtbelastung1") << "Gesamtbelastung1"
                                      << "&Gesamtbelastung"
                                      << "F8" << true << true;
    QTest::newRow("mnuEUZ") << "mnuEUZ"
                            << "EUR statt Symbol"
                            << "Strg+E" << true << true;
    QTest::newRow("ErgebnisKopieren2") << "ErgebnisKopieren2"
                                       << "E&rgebnis kopieren"
                                       << "Strg+Umsch+C" << true << true;
    QTest::newRow("Steuerberechnung1") << "Steuerberechnung1"
                                       << "Steuer&berechnung…"
                                       << "F3" << true << true;
    QTest::newRow("HaushaltZuruecksetzen1") << "HaushaltZuruecksetzen1"
                                            << "Haushalt &zurücksetzen"
                                            << "Strg+H" << true << true;
    QTest::newRow("Lohnsteuer1") << "Lohnsteuer1"
                                 << "L&ohnsteuer…"
                                 << "F4" << true << true;
    QTest::newRow("ber1") << "ber1"
                          << "&über"
                          << "" << false << false;
    QTest::newRow("kopiereGrundtabelle2") << "kopiereGrundtabelle2"
                                          << "kopiere &Grundtabelle"
                                          << "Strg+G" << false << true;
    QTest::newRow("kopiereSplittingtabelle2") << "kopiereSplittingtabelle2"
                                              << "kopiere &Splittingtabelle"
                                              << "Strg+S" << false << true;
    QTest::newRow("kopiereEinkommen2") << "kopiereEinkommen2"
                                       << "kopiere &Einkommen"
                                       << "" << false << true;
    QTest::newRow("Einfgen2") << "Einfgen2"
                              << "Einfügen"
                              << "Strg+V" << false << true;
    QTest::newRow("raus") << "raus"
                          << "Sch&ließen\tAlt+F4"
                          << "" << true << true;
    // Ctrl+E switches the euro mark: the income's copy shows no key.
    QTest::newRow("kopiereEinkommen1") << "kopiereEinkommen1"
                                       << "kopiere &Einkommen"
                                       << "" << true << true;
    QTest::newRow("kopiereGrundtabelle1") << "kopiereGrundtabelle1"
                                          << "kopiere &Grundtabelle"
                                          << "Strg+G" << true << true;
    QTest::newRow("kopiereSplittingtabelle1") << "kopiereSplittingtabelle1"
                                              << "kopiere &Splittingtabelle"
                                              << "Strg+S" << true << true;
    QTest::newRow("Einfgen1") << "Einfgen1"
                              << "Einfügen"
                              << "Strg+V" << true << true;
}

void TestMenues::eintraege() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, taste);
    QFETCH(bool, sichtbar);
    QFETCH(bool, aktiv);

    Thauptform f;
    auto* eintrag = Teil<QAction>(f, name.toLatin1().constData());
    QCOMPARE(eintrag->text(), text);
    QCOMPARE(TastenText(eintrag), taste);
    QCOMPARE(eintrag->isVisible(), sichtbar);
    if (sichtbar) {
        QCOMPARE(eintrag->isEnabled(), aktiv);
    } else {
        // Qt reports every hidden action as disabled; whether it may run
        // shows when it is triggered, as its key does.
        QSignalSpy laeufe(eintrag, &QAction::triggered);
        eintrag->trigger();
        QCOMPARE(laeufe.count(), aktiv ? 1 : 0);
    }
}

// One item per row of the year table, shown with its German key text where
// the key reaches it: 2015, 2017 and 2019 would show the keys of 2005+06,
// 2007+08 and 2009, which come first. The item of 2015 alone carries a
// radio mark.
void TestMenues::jahrMenue() {
    Thauptform f;
    auto* menue = Teil<QMenu>(f, "Steuerjahr1");
    const QList<QAction*> eintraege = menue->actions();
    QCOMPARE(eintraege.size(), qsizetype(selection::Steuerjahre().size()));
    QStringList radioMarken;
    QStringList ohneTaste;
    for (const selection::Steuerjahr& j : selection::Steuerjahre()) {
        const QAction* eintrag = eintraege[j.index];
        QCOMPARE(eintrag->objectName(), QString::fromUtf8(j.menuName));
        QCOMPARE(eintrag->text(), QString::fromUtf8(j.menuText));
        if (!j.kuerzel.empty() && TastenText(eintrag).isEmpty()) ohneTaste << eintrag->objectName();
        if (!TastenText(eintrag).isEmpty())
            QCOMPARE(TastenText(eintrag), QString::fromUtf8(j.kuerzel).replace("Ctrl+", "Strg+"));
        QVERIFY(eintrag->isVisible() && eintrag->isEnabled() && eintrag->isCheckable());
        if (eintrag->actionGroup() && eintrag->actionGroup()->isExclusive())
            radioMarken << eintrag->objectName();
    }
    QCOMPARE(radioMarken, QStringList{"J2015"});
    QCOMPARE(ohneTaste, (QStringList{"J2015", "J2017", "J2019"}));
}

// Every key an item shows reaches it, typed anywhere in the window: the item
// of the window's menu itself, an item of the labels' menu through its twin
// there, which runs the same command.
void TestMenues::gezeigteTastenWirken() {
    Thauptform f;
    QVERIFY(Starte(f));
    Meldungen boxen;  // F1's help message
    int geprueft = 0;
    for (QMenu* menue : {Teil<QMenu>(f, "PopupMenu2"), Teil<QMenu>(f, "Steuerjahr1"),
                         Teil<QMenu>(f, "PopupMenu1")}) {
        for (const QAction* eintrag : menue->actions()) {
            if (eintrag->shortcut().isEmpty()) continue;
            QString name = eintrag->objectName();
            if (menue->objectName() == QLatin1String("PopupMenu1")) name.back() = u'2';
            QSignalSpy laeufe(Teil<QAction>(f, name.toLatin1().constData()), &QAction::triggered);
            // back from the curves window or the help message
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            EingabeVon(f)->setFocus();
            Druecke(eintrag->shortcut()[0]);
            QVERIFY2(laeufe.count() == 1, qPrintable(eintrag->objectName()));
            ++geprueft;
        }
    }
    QVERIFY(geprueft > 20);
}

void TestMenues::deutscheTastennamen() {
    Thauptform f;
    QCOMPARE(
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_X).toString(QKeySequence::NativeText),
        QStringLiteral("Strg+Alt+Umsch+X"));
}

// The labels' menu shows its paste item until the pointer first moves over
// one of the four labels that open it.
void TestMenues::labelmenueVerliertEinfuegen() {
    Thauptform f;
    QVERIFY(Starte(f));
    auto* menue = Teil<QMenu>(f, "PopupMenu1");
    const QStringList alle{"kopiere &Einkommen", "kopiere &Grundtabelle",
                           "kopiere &Splittingtabelle", "-", "Einfügen"};
    const QStringList ohneEinfuegen = alle.mid(0, 3);

    menue->popup(f.frameGeometry().topLeft());
    QCOMPARE(Gezeichnet(menue), alle);
    menue->hide();

    QTest::mouseMove(Teil<QLabel>(f, "Label1"));
    QCOMPARE(Gezeichnet(menue), alle);
    QTest::mouseMove(Teil<QLabel>(f, "Label10"));
    menue->popup(f.frameGeometry().topLeft());
    QCOMPARE(Gezeichnet(menue), ohneEinfuegen);
    menue->hide();
}

void TestMenues::oeffnen_data() {
    QTest::addColumn<QString>("wie");
    QTest::addColumn<QString>("wo");  // a control, or "" for the window's free surface
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QPoint>("abstand");  // from the window's corner; none: at the pointer

    const QPoint zeiger(-1, -1);
    for (const char* label : {"Label4", "Label5", "Label9", "Label10"})
        QTest::addRow("Rechtsklick %s", label) << "rechts" << label << "PopupMenu1" << zeiger;
    for (const char* anderes : {"Label1", "GrundMitt", "EuBtn", "Label2"})
        QTest::addRow("Rechtsklick %s", anderes) << "rechts" << anderes << "PopupMenu2" << zeiger;
    QTest::newRow("Rechtsklick Fläche") << "rechts"
                                        << ""
                                        << "PopupMenu2" << zeiger;

    for (const char* label : {"Label4", "Label9"})
        QTest::addRow("Doppelklick %s", label)
            << "doppelt" << label << "PopupMenu1" << QPoint(200, 40);
    for (const char* label : {"Label5", "Label10"})
        QTest::addRow("Doppelklick %s", label)
            << "doppelt" << label << "PopupMenu1" << QPoint(200, 90);
    for (const char* label :
         {"Label1", "Label2", "Label3", "GrundMitt", "GrundGrenz", "SplittMitt", "SplittGrenz"})
        QTest::addRow("Doppelklick %s", label)
            << "doppelt" << label << "PopupMenu2" << QPoint(10, 40);
    QTest::newRow("Doppelklick Fläche") << "doppelt"
                                        << ""
                                        << "PopupMenu2" << QPoint(10, 40);
    QTest::newRow("Doppelklick Eingabe") << "doppelt"
                                         << "Eingabe"
                                         << "" << QPoint();

    QTest::newRow("F5") << "F5"
                        << ""
                        << "PopupMenu2" << QPoint(10, 40);
    QTest::newRow("Umsch+F5") << "Umsch+F5"
                              << ""
                              << "PopupMenu2" << QPoint(10, 40);
    QTest::newRow("Strg+F5") << "Strg+F5"
                             << ""
                             << "PopupMenu2" << QPoint(10, 40);
    QTest::newRow("Alt+F5") << "Alt+F5"
                            << ""
                            << "PopupMenu2" << QPoint(10, 40);
}

// Right click opens the menu at the pointer; double click and F5 open it at
// a fixed offset from the window's outer top-left corner.
void TestMenues::oeffnen() {
    QFETCH(QString, wie);
    QFETCH(QString, wo);
    QFETCH(QString, menue);
    QFETCH(QPoint, abstand);

    Thauptform f;
    QVERIFY(Starte(f));
    Tippe(f, QString());  // the focus in the entry
    QWidget* ziel = wo.isEmpty() ? static_cast<QWidget*>(&f) : Teil(f, wo.toLatin1().constData());
    // A point of the free surface, between the entry and the first table's caption.
    const QPoint punkt = wo.isEmpty() ? QPoint(100, 49) : ziel->rect().center();
    QVERIFY(!wo.isEmpty() || !f.childAt(punkt));

    if (wie == QLatin1String("rechts")) {
        // What the platform turns a right click into; Qt Test does not.
        QContextMenuEvent klick(QContextMenuEvent::Mouse, punkt, ziel->mapToGlobal(punkt));
        QApplication::sendEvent(ziel, &klick);
    } else if (wie == QLatin1String("doppelt")) {
        QTest::mouseDClick(ziel, Qt::LeftButton, {}, punkt);
    } else {
        Druecke(QKeySequence::fromString(wie, QKeySequence::NativeText)[0]);
    }

    QMenu* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menue.isEmpty()) {
        QVERIFY(!offen);
        return;
    }
    QVERIFY(offen);
    QCOMPARE(offen->objectName(), menue);
    const QPoint erwartet = abstand == QPoint(-1, -1) ? ziel->mapToGlobal(punkt)
                                                      : f.frameGeometry().topLeft() + abstand;
    QCOMPARE(offen->pos(), erwartet);
    offen->hide();
}

// The keys of the hidden items belong to them: Ctrl+V in the entry is the
// menu's paste, which replaces the whole entry, not the entry's own paste at
// the cursor; and Ctrl+E reaches mnuEUZ before the hidden item that shows
// the same key.
void TestMenues::verborgeneEintraegeNehmenTaste() {
    Thauptform f;
    QVERIFY(Starte(f));
    QApplication::clipboard()->setText(QStringLiteral("9"));
    Tippe(f, QStringLiteral("123"));
    Druecke(QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    QCOMPARE(EingabeVon(f)->eigenerText(), QStringLiteral("9"));

    Druecke(QKeyCombination(Qt::ControlModifier, Qt::Key_E));
    QVERIFY(Teil<QAction>(f, "mnuEUZ")->isChecked());
    QCOMPARE(Teil<QLabel>(f, "Label9")->text(), QStringLiteral("EUR"));
}

// Hints show only while Tooltips1 carries its check mark; F9 flips it.
void TestMenues::tooltipsNurEingeschaltet() {
    Thauptform f;
    QVERIFY(Starte(f));
    auto* label5 = Teil<QLabel>(f, "Label5");
    const auto zeigeHinweis = [label5] {
        QHelpEvent frage(QEvent::ToolTip, label5->rect().center(),
                         label5->mapToGlobal(label5->rect().center()));
        QApplication::sendEvent(label5, &frage);
    };
    const QString hinweis = QStringLiteral(
        "Anzuwenden bei zusammen\nveranlagten Eheleuten.\n(Einkommen beider Eheleute\n"
        "und Steuer beider Eheleute)");
    QCOMPARE(label5->toolTip(), hinweis);

    zeigeHinweis();
    QVERIFY(!QToolTip::isVisible());

    Druecke(QKeyCombination(Qt::Key_F9));
    QVERIFY(Teil<QAction>(f, "Tooltips1")->isChecked());
    zeigeHinweis();
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hinweis);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    Druecke(QKeyCombination(Qt::Key_F9));
    zeigeHinweis();
    QVERIFY(!QToolTip::isVisible());
}

FENSTERTEST_MAIN(TestMenues)
#include "tst_menues.moc"
