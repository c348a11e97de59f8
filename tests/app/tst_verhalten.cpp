// SPDX-License-Identifier: MIT
// The window's behaviour: folding, double size and back, stay on top.
#include <QClipboard>
#include <QLayout>
#include <QStyle>

#include "app/registerseiten.h"
#include "fensterhilfe.h"

using namespace rvest::app;

namespace selection = rvest::selection;

namespace {

// What double size changes of one control placed by hand.
struct Masse {
    QRect lage;
    int schrift;  // pixel size

    bool operator==(const Masse&) const = default;
};

// The controls placed by hand, by name: those on the window and on the pages
// that lay out nothing. The controls of layouts and Qt's own parts of the
// page control are left out.
QMap<QString, Masse> VonHandPlaziert(const Thauptform& f) {
    const auto* seiten = Teil<QTabWidget>(f, "PageControl1");
    QMap<QString, Masse> masse;
    for (const QWidget* teil : f.findChildren<QWidget*>()) {
        QWidget* eltern = teil->parentWidget();
        const bool vonHand = eltern == &f || (seiten->indexOf(eltern) >= 0 && !eltern->layout());
        if (teil->isWindow() || !vonHand) continue;
        const QString name = teil->objectName();
        masse.insert(name, {teil->geometry(), teil->font().pixelSize()});
    }
    return masse;
}

// Compares control by control, so that a failure names the control.
bool GleicheMasse(const QMap<QString, Masse>& ist, const QMap<QString, Masse>& soll) {
    if (ist.keys() != soll.keys()) {
        qWarning() << "controls" << ist.keys() << "expected" << soll.keys();
        return false;
    }
    for (auto it = ist.cbegin(); it != ist.cend(); ++it)
        if (!(it.value() == soll[it.key()])) {
            qWarning() << it.key() << it.value().lage << it.value().schrift << "expected"
                       << soll[it.key()].lage << soll[it.key()].schrift;
            return false;
        }
    return true;
}

void Falte(Thauptform& f) {
    QTest::mouseClick(Teil<QToolButton>(f, "SpeedButton1"), Qt::LeftButton);
}

}  // namespace

class TestVerhalten : public QObject {
    Q_OBJECT

private slots:
    void falten_data();
    void falten();
    void doppelteGroesse_data();
    void doppelteGroesse();
    void anzeigeformat_data();
    void anzeigeformat();
    void menuesBeiDoppelterGroesse_data();
    void menuesBeiDoppelterGroesse();
    void immerSichtbar();
    void tastenNachDemParken_data();
    void tastenNachDemParken();
    void zugeklapptOhneVerborgeneTeile_data();
    void zugeklapptOhneVerborgeneTeile();
    void gesamtbelastung_data();
    void gesamtbelastung();
};

void TestVerhalten::falten_data() {
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<QSize>("zu");
    QTest::addColumn<QSize>("auf");

    QTest::newRow("normale Größe") << false << QSize(207, 131) << QSize(483, 131);
    QTest::newRow("doppelte Größe") << true << QSize(414, 262) << QSize(966, 262);
}

// The fold button switches between the two widths; the focus is parked in
// Edit1 each time, and the window's corner stays.
void TestVerhalten::falten() {
    QFETCH(bool, doppelt);
    QFETCH(QSize, zu);
    QFETCH(QSize, auf);
    Thauptform f;
    QVERIFY(Starte(f));
    if (doppelt) Druecke(QKeyCombination(Qt::Key_F12));
    const QPoint ecke = f.frameGeometry().topLeft();
    auto* knopf = Teil<QToolButton>(f, "SpeedButton1");
    QCOMPARE(f.size(), zu);

    Tippe(f, QStringLiteral("1"));
    Falte(f);
    QCOMPARE(f.size(), auf);
    QCOMPARE(knopf->text(), QStringLiteral("<"));
    QCOMPARE(QApplication::focusWidget(), Teil(f, "Edit1"));

    Tippe(f, QStringLiteral("2"));
    Falte(f);
    QCOMPARE(f.size(), zu);
    QCOMPARE(knopf->text(), QStringLiteral(">"));
    QCOMPARE(QApplication::focusWidget(), Teil(f, "Edit1"));
    QCOMPARE(f.frameGeometry().topLeft(), ecke);
}

void TestVerhalten::doppelteGroesse_data() {
    QTest::addColumn<bool>("aufgeklappt");

    QTest::newRow("zugeklappt") << false;
    QTest::newRow("aufgeklappt") << true;
}

// F12 doubles every control placed by hand, edges and fonts, with the
// entry's font and the tabs' height set apart; F12 again gives back the
// window exactly as it was.
void TestVerhalten::doppelteGroesse() {
    QFETCH(bool, aufgeklappt);
    Thauptform f;
    QVERIFY(Starte(f));
    if (aufgeklappt) Aufklappen(f);
    auto* gross = Teil<QAction>(f, "gross");
    auto* seiten = Teil<RegisterSeiten>(f, "PageControl1");
    const QMap<QString, Masse> normal = VonHandPlaziert(f);
    const QSize normalGross = f.size();
    const int punkt = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    const QPoint ecke = f.frameGeometry().topLeft();
    QCOMPARE(EingabeVon(f)->font().pixelSize(), 16);
    QCOMPARE(seiten->reiterHoehe(), 20);
    // Every hand-placed control counts, including those of the page "Info".
    for (const char* name :
         {"Label4", "Edit1", "PageControl1", "SpeedButton2", "Label7", "Button1"})
        QVERIFY2(normal.contains(QLatin1String(name)), name);

    Druecke(QKeyCombination(Qt::Key_F12));
    QVERIFY(gross->isChecked());
    QCOMPARE(f.size(), normalGross * 2);
    QCOMPARE(f.frameGeometry().topLeft(), ecke);
    QMap<QString, Masse> doppelt = normal;
    for (Masse& m : doppelt) {
        m.lage = QRect(m.lage.topLeft() * 2, m.lage.size() * 2);
        m.schrift *= 2;
    }
    doppelt["Eingabe"].schrift = 35;  // 26 points, where doubling gives 24
    QVERIFY(GleicheMasse(VonHandPlaziert(f), doppelt));
    QCOMPARE(seiten->reiterHoehe(), 30);
    QCOMPARE(RadioKnoepfe(f)->button(0)->font().pixelSize(),
             22);  // inherited from the page control
    // the radio dots grow with the rest
    for (QAbstractButton* knopf : {RadioKnoepfe(f)->button(0), Teil<QAbstractButton>(f, "Kirche9")})
        QCOMPARE(knopf->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, knopf),
                 2 * punkt);
    // the page "Gesamt" follows its layout, its fonts those of the page control
    for (const char* name : {"SoliText", "GrundSoli", "Kirche9", "GesamtText", "SplittGesamt"})
        QCOMPARE(Teil<QWidget>(f, name)->font().pixelSize(), 22);

    Druecke(QKeyCombination(Qt::Key_F12));
    QVERIFY(!gross->isChecked());
    QCOMPARE(f.size(), normalGross);
    QCOMPARE(f.frameGeometry().topLeft(), ecke);
    QVERIFY(GleicheMasse(VonHandPlaziert(f), normal));
    QCOMPARE(seiten->reiterHoehe(), 20);
    for (const char* name : {"SoliText", "GrundSoli", "Kirche9", "GesamtText", "SplittGesamt"})
        QCOMPARE(Teil<QWidget>(f, name)->font().pixelSize(), 11);
    QCOMPARE(RadioKnoepfe(f)->button(0)->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth,
                                                              nullptr, RadioKnoepfe(f)->button(0)),
             punkt);
}

void TestVerhalten::anzeigeformat_data() {
    QTest::addColumn<bool>("dmEingabe");
    QTest::addColumn<bool>("eur");
    QTest::addColumn<QString>("doppelt");
    QTest::addColumn<QString>("normal");

    QTest::newRow("Euro, Eurozeichen: fünf Blanks, zurück sechs") << false << false << ",0.     € "
                                                                  << ",0.      € ";
    QTest::newRow("Euro, EUR: ein Blank") << false << true << ",0. EUR"
                                          << ",0. EUR";
    QTest::newRow("DM bleibt") << true << false << ",0.   DM"
                               << ",0.   DM";
    QTest::newRow("DM bleibt, auch mit EUR") << true << true << ",0.   DM"
                                             << ",0.   DM";
}

// Double size writes the entry's euro format, with one blank less before the
// euro sign at double size; under DM entry it leaves the format alone.
void TestVerhalten::anzeigeformat() {
    QFETCH(bool, dmEingabe);
    QFETCH(bool, eur);
    QFETCH(QString, doppelt);
    QFETCH(QString, normal);
    Thauptform f;
    QVERIFY(Starte(f));
    if (dmEingabe) {
        const auto dmJahr =
            std::ranges::find_if(selection::Steuerjahre(), &selection::Steuerjahr::istDmJahr);
        KlickeRadio(f, dmJahr->index);
        QTest::mouseClick(Teil<QToolButton>(f, "EuBtn"), Qt::LeftButton);
    }
    if (eur) Teil<QAction>(f, "mnuEUZ")->trigger();

    Teil<QAction>(f, "gross")->trigger();
    QCOMPARE(EingabeVon(f)->displayFormat(), doppelt);
    Teil<QAction>(f, "gross")->trigger();
    QCOMPARE(EingabeVon(f)->displayFormat(), normal);
}

void TestVerhalten::menuesBeiDoppelterGroesse_data() {
    QTest::addColumn<QString>("wo");  // a control, or "" for F5
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QPoint>("abstand");

    QTest::newRow("Label4") << "Label4"
                            << "PopupMenu1" << QPoint(200, 40);
    QTest::newRow("Label10") << "Label10"
                             << "PopupMenu1" << QPoint(200, 90);
    QTest::newRow("Label1") << "Label1"
                            << "PopupMenu2" << QPoint(10, 40);
    QTest::newRow("F5") << ""
                        << "PopupMenu2" << QPoint(10, 40);
}

// The menus that double click and F5 open keep their offsets from the
// window's corner at double size.
void TestVerhalten::menuesBeiDoppelterGroesse() {
    QFETCH(QString, wo);
    QFETCH(QString, menue);
    QFETCH(QPoint, abstand);
    Thauptform f;
    QVERIFY(Starte(f));
    Druecke(QKeyCombination(Qt::Key_F12));
    QVERIFY(Teil<QAction>(f, "gross")->isChecked());

    if (wo.isEmpty()) {
        Druecke(QKeyCombination(Qt::Key_F5));
    } else {
        QWidget* ziel = Teil(f, wo.toLatin1().constData());
        QTest::mouseDClick(ziel, Qt::LeftButton, {}, ziel->rect().center());
    }

    auto* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(offen);
    QCOMPARE(offen->objectName(), menue);
    QCOMPARE(offen->pos(), f.frameGeometry().topLeft() + abstand);
    offen->hide();
}

// F7 switches stay on top on and off together with the item's check mark;
// the window stays where the user has put it.
void TestVerhalten::immerSichtbar() {
    Thauptform f;
    QVERIFY(Starte(f));
    auto* ontop = Teil<QAction>(f, "Ontop1");
    const QPoint ecke(150, 90);
    f.move(ecke);

    for (const bool an : {true, false}) {
        Druecke(QKeyCombination(Qt::Key_F7));
        QCOMPARE(ontop->isChecked(), an);
        QCOMPARE(f.istImmerSichtbar(), an);
        QCOMPARE(bool(f.windowFlags() & Qt::WindowStaysOnTopHint), an);
        QVERIFY(f.isVisible());
        QCOMPARE(f.frameGeometry().topLeft(), ecke);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
    }
}

void TestVerhalten::tastenNachDemParken_data() {
    QTest::addColumn<QString>("anlass");
    QTest::addColumn<QString>("getippt");      // typed where the focus went
    QTest::addColumn<QString>("eigenerText");  // the entry's text afterwards

    QTest::newRow("aufgeklappt") << "falten"
                                 << "5"
                                 << "10005";
    QTest::newRow("auf- und zugeklappt") << "zweimal falten"
                                         << "0"
                                         << "10000";
    QTest::newRow("eingefügt") << "einfügen"
                               << "7"
                               << "20007";
    QTest::newRow("Jahr geklickt") << "Jahr"
                                   << "5"
                                   << "10005";
    QTest::newRow("Löschtaste nach dem Falten") << "falten"
                                                << "\b"
                                                << "100";
    QTest::newRow("Buchstabe abgewiesen") << "falten"
                                          << "x"
                                          << "1000";
}

// Folding, a paste or a click on a year leave the focus outside the entry;
// what is typed next arrives in the entry, which takes the focus back, and
// the results follow it.
void TestVerhalten::tastenNachDemParken() {
    QFETCH(QString, anlass);
    QFETCH(QString, getippt);
    QFETCH(QString, eigenerText);

    Thauptform f;
    QVERIFY(Starte(f));
    Tippe(f, QStringLiteral("1000"));
    if (anlass.endsWith(QLatin1String("falten"))) Falte(f);
    if (anlass == QLatin1String("zweimal falten")) Falte(f);
    if (anlass == QStringLiteral("einfügen")) {
        QApplication::clipboard()->setText(QStringLiteral("2000"));
        Druecke(QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    }
    if (anlass == QLatin1String("Jahr")) KlickeRadio(f, rvest::selection::NeuestesJahr().index - 1);
    QVERIFY(!EingabeVon(f)->hasFocus());

    const QChar zeichen = getippt.at(0);
    Druecke(zeichen == u'\b' ? QKeyCombination(Qt::Key_Backspace)
                             : QKeyCombination(Qt::Key(zeichen.toUpper().unicode())));
    QCOMPARE(QApplication::focusWidget(), EingabeVon(f));
    QCOMPARE(EingabeVon(f)->eigenerText(), eigenerText);
    QCOMPARE(Ergebnisse(f),
             Erwartet(EingabeVon(f)->value(), f.jahrIndex(), true, RegionaleTrennzeichen()));
}

void TestVerhalten::zugeklapptOhneVerborgeneTeile_data() {
    QTest::addColumn<bool>("aufgeklappt");
    QTest::newRow("zugeklappt") << false;
    QTest::newRow("aufgeklappt") << true;
}

// Tab walks through what the user sees: folded, the page control and its
// pages stay out of the chain, and keys that would choose on them (arrows,
// Space) change nothing. Unfolded, the pages are in it again.
void TestVerhalten::zugeklapptOhneVerborgeneTeile() {
    QFETCH(bool, aufgeklappt);
    Thauptform f;
    QVERIFY(Starte(f));
    if (aufgeklappt) Aufklappen(f);
    Teil<QTabWidget>(f, "PageControl1")->setCurrentIndex(3);  // the church tax's radio items
    EingabeVon(f)->setFocus();
    const QRect sichtbar = f.rect();
    bool seitenErreicht = false;
    for (int i = 0; i < 12; ++i) {
        Druecke(QKeyCombination(Qt::Key_Tab));
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus && fokus->isVisible());
        const QRect lage(fokus->mapTo(&f, QPoint(0, 0)), fokus->size());
        QVERIFY2(sichtbar.intersects(lage), qPrintable(fokus->objectName()));
        seitenErreicht |= Teil(f, "PageControl1")->isAncestorOf(fokus);
        for (const Qt::Key taste : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space})
            if (fokus != EingabeVon(f)) Druecke(QKeyCombination(taste));
    }
    QCOMPARE(seitenErreicht, aufgeklappt);
    if (!aufgeklappt) QCOMPARE(f.sitzung().kirchensteuer(), rvest::calc::Kirchensteuer::Keine);
}

void TestVerhalten::gesamtbelastung_data() {
    QTest::addColumn<bool>("aufgeklappt");
    QTest::addColumn<bool>("taste");  // F8, else the menu's item

    QTest::newRow("zugeklappt, F8") << false << true;
    QTest::newRow("zugeklappt, Menü") << false << false;
    QTest::newRow("aufgeklappt, F8") << true << true;
}

// F8 and "Gesamtbelastung" unfold the window where it is folded, leave it
// unfolded where it is, and show the page "Gesamt".
void TestVerhalten::gesamtbelastung() {
    QFETCH(bool, aufgeklappt);
    QFETCH(bool, taste);
    Thauptform f;
    QVERIFY(Starte(f));
    if (aufgeklappt) Aufklappen(f);
    auto* seiten = Teil<QTabWidget>(f, "PageControl1");
    QCOMPARE(seiten->currentIndex(), 0);
    if (taste)
        Druecke(QKeyCombination(Qt::Key_F8));
    else
        Teil<QAction>(f, "Gesamtbelastung1")->trigger();
    QCOMPARE(Teil<QToolButton>(f, "SpeedButton1")->text(), QStringLiteral("<"));
    QCOMPARE(f.width(), 483);
    QVERIFY(seiten->isVisible());
    QCOMPARE(seiten->currentWidget(), Teil(f, "TabSheet4"));
}

FENSTERTEST_MAIN(TestVerhalten)
#include "tst_verhalten.moc"
