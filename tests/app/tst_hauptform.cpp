// SPDX-License-Identifier: MIT
// The window as the user sees it: results on typing, regional separators,
// the limit notice, the entry currency and euro mark, folding, the layout.
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <algorithm>

#include "app/registerseiten.h"
#include "fensterhilfe.h"
#include "selection/waehrung.h"

using namespace rvest::app;

namespace selection = rvest::selection;

namespace {

const selection::Steuerjahr& Kalenderjahr(int jahr) {
    return *selection::JahrNachKalenderjahr(jahr);
}

const selection::Steuerjahr& ErstesDmJahr() {
    for (const selection::Steuerjahr& j : selection::Steuerjahre())
        if (j.istDmJahr()) return j;
    qFatal("no DM year");
}

QColor Beschriftungsfarbe(const QWidget* knopf) {
    return knopf->palette().color(QPalette::Active, QPalette::ButtonText);
}

}  // namespace

class TestHauptform : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void startzustand();
    void tippenZeigtAlleErgebnisse_data();
    void tippenZeigtAlleErgebnisse();
    void regionaleTrennzeichen_data();
    void regionaleTrennzeichen();
    void grenzhinweis_data();
    void grenzhinweis();
    void eingabewaehrungUndEurozeichen();
    void euroJahrHaeltEuroEingabe();
    void aufUndZuklappen();
    void lage_data();
    void lage();
    void reiterUntenMitFesterHoehe();
    void jahreInFuenfSpalten_data();
    void jahreInFuenfSpalten();
    void fuenfSeiten();
    void einkommenHinweis_data();
    void einkommenHinweis();
    void seitenInZeilen_data();
    void seitenInZeilen();
};

// Without a settings file the window starts collapsed, with euro entry and
// the newest year in force from its first activation on, and the focus in the
// entry: what is typed at once is the income.
void TestHauptform::startzustand() {
    Thauptform f;
    QVERIFY(Starte(f));
    const selection::Steuerjahr& start = selection::NeuestesJahr();
    QCOMPARE(f.size(), QSize(207, 131));
    QCOMPARE(f.minimumSize(), f.maximumSize());  // not resizable
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The icon in every size of a title bar up to twice the scale, none of
    // them scaled from another.
    QList<QSize> symbolgroessen;
    for (const int g : {16, 24, 32, 48, 64}) symbolgroessen << QSize(g, g);
    QCOMPARE(f.windowIcon().availableSizes(), symbolgroessen);
    for (const QSize& g : symbolgroessen) {
        const QImage bild = f.windowIcon().pixmap(g).toImage();
        QCOMPARE(bild.size(), g);
        // the navy body at the middle of its lower left key row's left edge
        QCOMPARE(bild.pixelColor(g.width() * 5 / 32, g.height() * 16 / 32), QColor(0, 0, 128));
    }
    QCOMPARE(f.windowTitle(), QString::fromUtf8(start.fensterTitel));
    QCOMPARE(f.jahrIndex(), start.index);
    QCOMPARE(EingabeVon(f)->property("tag").toInt(), start.index);
    auto* euBtn = Teil<QToolButton>(f, "EuBtn");
    QVERIFY(euBtn->isChecked());
    QVERIFY(!euBtn->isEnabled());
    QCOMPARE(Teil<QLabel>(f, "Label9")->text(), QStringLiteral("€ "));
    QCOMPARE(EingabeVon(f)->displayFormat(), QStringLiteral(",0.      € "));
    // in the order of the result list: the taxes, the average and the
    // marginal rates, the surcharges, the church taxes and the totals
    QCOMPARE(Ergebnisse(f), QStringList({"0", "0", "0%", "0%", "0%", "0%", "0,0000 %", "0,0000 %",
                                         "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));

    QCOMPARE(QApplication::focusWidget(), EingabeVon(f));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50000"));
    QCOMPARE(EingabeVon(f)->value(), 50000.0);
    QCOMPARE(Ergebnisse(f),
             QStringList({"10.548", "5.700", "21%", "11%", "36%", "27%", "0,0000 %", "0,0000 %",
                          "0,00", "0,00", "0,00", "0,00", "10.548,00", "5.700,00"}));
}

void TestHauptform::tippenZeigtAlleErgebnisse_data() {
    QTest::addColumn<int>("kalenderjahr");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<double>("wert");

    QTest::newRow("2024") << 2024 << "20000" << 20000.0;
    QTest::newRow("2002 in Stufen von 36") << 2002 << "10000" << 10000.0;
    QTest::newRow("2013 mit Cent-Eingabe") << 2013 << "12345,99" << 12345.99;
    QTest::newRow("1995 mit Euro-Eingabe") << 1995 << "10000" << 10000.0;
    QTest::newRow("1998 negativ") << 1998 << "-100" << -100.0;
}

void TestHauptform::tippenZeigtAlleErgebnisse() {
    QFETCH(int, kalenderjahr);
    QFETCH(QString, getippt);
    QFETCH(double, wert);

    Thauptform f;
    QVERIFY(Starte(f));
    const int jahr = Kalenderjahr(kalenderjahr).index;
    KlickeRadio(f, jahr);
    Tippe(f, getippt);
    QCOMPARE(Ergebnisse(f), Erwartet(wert, jahr, true));
}

// The separators come from the user's regional settings: the tests run with
// LANG=de_DE.UTF-8, and an English locale is set as the default.
void TestHauptform::regionaleTrennzeichen_data() {
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("grundtabelle");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<QString>("tausender");
    QTest::addColumn<QString>("dezimal");

    QTest::newRow("deutsch aus LANG") << ""
                                      << "10.548"
                                      << "50.000      € "
                                      << "."
                                      << ",";
    QTest::newRow("englisch") << "en_US"
                              << "10,548"
                              << "50,000      € "
                              << ","
                              << ".";
}

void TestHauptform::regionaleTrennzeichen() {
    QFETCH(QString, sprache);
    QFETCH(QString, grundtabelle);
    QFETCH(QString, anzeige);
    QFETCH(QString, tausender);
    QFETCH(QString, dezimal);
    if (!sprache.isEmpty()) QLocale::setDefault(QLocale(sprache));
    const rvest::calc::Trennzeichen trenn{tausender.toStdString(), dezimal.toStdString()};

    Thauptform f;
    QVERIFY(Starte(f));
    KlickeRadio(f, selection::NeuestesJahr().index);  // 2026
    Tippe(f, QStringLiteral("50000"));
    QCOMPARE(Teil<QLabel>(f, "Label4")->text(), grundtabelle);
    Teil<QWidget>(f, "Edit1")->setFocus();
    QCOMPARE(EingabeVon(f)->text(), anzeige);

    // Euro amounts of a DM year carry cents behind the decimal separator.
    KlickeRadio(f, ErstesDmJahr().index);
    QCOMPARE(Ergebnisse(f), Erwartet(50000, ErstesDmJahr().index, true, trenn));
    QVERIFY(Teil<QLabel>(f, "Label4")->text().contains(dezimal));
}

void TestHauptform::grenzhinweis_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("hinweise");

    QTest::newRow("eine Milliarde") << "1000000000" << 1e9 << 1;
    QTest::newRow("knapp darunter") << "999999999,99" << 999999999.99 << 0;
    QTest::newRow("negativ") << "-1000000000" << -1e9 << 0;
}

// The notice comes up, and the results are shown all the same; the focus
// is then parked in Edit1, and the next key typed goes to the entry.
void TestHauptform::grenzhinweis() {
    QFETCH(QString, getippt);
    QFETCH(double, wert);
    QFETCH(int, hinweise);

    Thauptform f;
    QVERIFY(Starte(f));
    Meldungen meldungen;
    Tippe(f, getippt);
    QCOMPARE(meldungen.gesehen.size(), hinweise);
    QCOMPARE(Ergebnisse(f), Erwartet(wert, f.jahrIndex(), true));
    if (hinweise == 0) return;

    const Meldungen::Meldung& m = meldungen.gesehen.front();
    QCOMPARE(m.titel, QStringLiteral("Informationen"));
    QCOMPARE(m.text, QStringLiteral("Bei 1 Milliarde ist Schluß!"));
    QCOMPARE(m.symbol, QMessageBox::Information);
    QCOMPARE(m.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    QTRY_COMPARE(QApplication::focusWidget(), Teil<QWidget>(f, "Edit1"));
    Druecke(QKeyCombination(Qt::Key_Backspace));
    QCOMPARE(QApplication::focusWidget(), EingabeVon(f));
    QCOMPARE(EingabeVon(f)->eigenerText(), getippt.chopped(1));
    QCOMPARE(meldungen.gesehen.size(), 1);
}

// In a DM year the user switches between DM and euro entry and between the
// euro sign and "EUR"; the typed number stays the same throughout.
void TestHauptform::eingabewaehrungUndEurozeichen() {
    Thauptform f;
    QVERIFY(Starte(f));
    const int jahr = ErstesDmJahr().index;
    KlickeRadio(f, jahr);
    Tippe(f, QStringLiteral("10000"));
    Teil<QWidget>(f, "Edit1")->setFocus();

    auto* euBtn = Teil<QToolButton>(f, "EuBtn");
    auto* label9 = Teil<QLabel>(f, "Label9");
    auto* label10 = Teil<QLabel>(f, "Label10");
    auto* mnuEUZ = Teil<QAction>(f, "mnuEUZ");
    const QColor blau(0, 0, 255);
    const QColor schwarz(0, 0, 0);

    struct Schritt {
        const char* was;
        bool euBtnKlick;  // else Ctrl+E
        bool euro;
        const char* zeichen;
        const char* anzeige;
    };
    const Schritt schritte[] = {
        {"DM-Eingabe", true, false, "DM", "10.000   DM"},
        {"EUR unter DM-Eingabe", false, false, "DM", "10.000   DM"},
        {"Euro-Eingabe mit EUR", true, true, "EUR", "10.000 EUR"},
        {"Eurozeichen", false, true, "€ ", "10.000      € "},
    };
    for (const Schritt& s : schritte) {
        if (s.euBtnKlick)
            QTest::mouseClick(euBtn, Qt::LeftButton);
        else
            Druecke(QKeyCombination(Qt::ControlModifier, Qt::Key_E));
        const QString was = QString::fromUtf8(s.was);
        QVERIFY2(euBtn->isChecked() == s.euro, qPrintable(was));
        QVERIFY2(euBtn->isEnabled(), qPrintable(was));
        QCOMPARE(euBtn->property("tag").toInt(), s.euro ? 1 : 0);
        QCOMPARE(Beschriftungsfarbe(euBtn), s.euro ? blau : schwarz);
        QCOMPARE(label9->text(), QString::fromUtf8(s.zeichen));
        QCOMPARE(label10->text(), QString::fromUtf8(s.zeichen));
        QCOMPARE(EingabeVon(f)->text(), QString::fromUtf8(s.anzeige));
        QCOMPARE(EingabeVon(f)->eigenerText(), QStringLiteral("10000"));
        QCOMPARE(Ergebnisse(f), Erwartet(10000, jahr, s.euro));
    }
    QVERIFY(!mnuEUZ->isChecked());
}

// A euro year holds euro entry: the button is down and takes no clicks, and
// going back to a DM year keeps euro entry until the user releases it.
void TestHauptform::euroJahrHaeltEuroEingabe() {
    Thauptform f;
    QVERIFY(Starte(f));
    auto* euBtn = Teil<QToolButton>(f, "EuBtn");
    QTest::mouseClick(euBtn, Qt::LeftButton);
    QVERIFY(euBtn->isChecked());
    QCOMPARE(euBtn->property("tag").toInt(), 1);

    KlickeRadio(f, ErstesDmJahr().index);
    QVERIFY(euBtn->isEnabled());
    QVERIFY(euBtn->isChecked());
    QCOMPARE(Teil<QLabel>(f, "Label10")->text(), QStringLiteral("€ "));
}

// The fold button unfolds to the right edge of the hidden SpeedButton2 and
// collapses again; the focus is parked in Edit1 each time.
void TestHauptform::aufUndZuklappen() {
    Thauptform f;
    QVERIFY(Starte(f));
    auto* knopf = Teil<QToolButton>(f, "SpeedButton1");
    auto* edit1 = Teil<QWidget>(f, "Edit1");
    const struct {
        QSize groesse;
        const char* beschriftung;
    } folge[] = {{{483, 131}, "<"}, {{207, 131}, ">"}};
    for (const auto& schritt : folge) {
        Tippe(f, QStringLiteral("1"));
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(f.size(), schritt.groesse);
        QCOMPARE(f.minimumSize(), schritt.groesse);
        QCOMPARE(knopf->text(), QString::fromLatin1(schritt.beschriftung));
        QCOMPARE(QApplication::focusWidget(), edit1);
        QVERIFY(!f.rect().intersects(edit1->geometry()));  // never seen
    }
}

void TestHauptform::lage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("lage");

    const struct {
        const char* name;
        QRect lage;
    } entwurf[] = {
        {"SplittGrenz", {164, 108, 29, 18}},  {"SpeedButton2", {470, 100, 13, 13}},
        {"SpeedButton1", {194, 118, 13, 13}}, {"Label2", {2, 1, 201, 13}},
        {"Label1", {2, 51, 201, 17}},         {"Label3", {2, 90, 201, 17}},
        {"Label9", {116, 67, 46, 19}},        {"Label4", {32, 67, 93, 19}},
        {"Label10", {120, 106, 42, 19}},      {"Label5", {32, 106, 93, 19}},
        {"GrundGrenz", {164, 68, 29, 18}},    {"GrundMitt", {2, 68, 27, 18}},
        {"SplittMitt", {2, 108, 27, 18}},     {"EuBtn", {4, 21, 25, 26}},
        {"PageControl1", {208, 1, 273, 128}}, {"Edit1", {144, 144, 115, 24}},
        {"Eingabe", {32, 21, 174, 25}},       {"Label6", {0, 0, 265, 45}},
        {"Label7", {0, 44, 265, 17}},         {"Button1", {112, 64, 25, 25}},
    };
    for (const auto& e : entwurf) QTest::newRow(e.name) << QString::fromLatin1(e.name) << e.lage;
}

void TestHauptform::lage() {
    QFETCH(QString, name);
    QFETCH(QRect, lage);
    Thauptform f;
    QCOMPARE(Teil<QWidget>(f, name.toLatin1().constData())->geometry(), lage);
}

// The tabs stand below the pages, 20 pixels high; at another height the
// pages give way.
void TestHauptform::reiterUntenMitFesterHoehe() {
    Thauptform f;
    QVERIFY(Starte(f));
    Aufklappen(f);
    auto* seiten = Teil<RegisterSeiten>(f, "PageControl1");
    QCOMPARE(seiten->tabPosition(), QTabWidget::South);
    const QRect leiste = seiten->tabBar()->geometry();
    QCOMPARE(leiste.height(), 20);
    QCOMPARE(leiste.bottom() + 1, seiten->height());
    const int seitenhoehe = seiten->currentWidget()->height();

    seiten->setReiterHoehe(30);
    QTRY_COMPARE(seiten->tabBar()->height(), 30);
    QTRY_COMPARE(seiten->currentWidget()->height(), seitenhoehe - 10);
}

void TestHauptform::jahreInFuenfSpalten_data() {
    QTest::addColumn<bool>("doppelt");
    QTest::newRow("normal") << false;
    QTest::newRow("doppelte Größe") << true;
}

// The radio items stand in five columns, filled one after the other from the
// top, none longer than the first; each shows its mark and its whole text
// inside the group, and none covers another.
void TestHauptform::jahreInFuenfSpalten() {
    QFETCH(bool, doppelt);
    Thauptform f;
    QVERIFY(Starte(f));
    Aufklappen(f);
    if (doppelt) Druecke(QKeyCombination(Qt::Key_F12));
    const QRect innen = Teil<QWidget>(f, "RadioGroup1")->contentsRect();
    QCOMPARE(RadioKnoepfe(f)->buttons().size(), qsizetype(selection::Steuerjahre().size()));

    QList<int> jeSpalte;  // how many items each column holds
    const QAbstractButton* voriger = nullptr;
    for (const selection::Steuerjahr& j : selection::Steuerjahre()) {
        const QAbstractButton* knopf = RadioKnoepfe(f)->button(j.index);
        const QRect lage = knopf->geometry();
        const char* name = j.radioText.data();
        if (!voriger || lage.x() != voriger->x()) {  // a new column, right of the last one
            QVERIFY2(!voriger || lage.x() > voriger->geometry().right(), name);
            QCOMPARE(lage.y(), RadioKnoepfe(f)->button(0)->y());
            jeSpalte << 0;
        } else {
            QVERIFY2(lage.y() > voriger->geometry().bottom(), name);
        }
        ++jeSpalte.back();
        voriger = knopf;

        QVERIFY2(innen.contains(lage), name);
        const QStyle* stil = knopf->style();
        const QString text = QString(knopf->text()).remove(u'&');
        QVERIFY2(lage.width() >= stil->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                     stil->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) +
                                     knopf->fontMetrics().horizontalAdvance(text),
                 name);
        QVERIFY2(lage.height() >= std::max(stil->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                                           knopf->fontMetrics().height()),
                 name);
    }
    QCOMPARE(jeSpalte.size(), 5);
    for (int anzahl : jeSpalte) QVERIFY(anzahl <= jeSpalte.front());
}

// The pages in their order, under their tabs; the first shows at start.
void TestHauptform::fuenfSeiten() {
    Thauptform f;
    auto* seiten = Teil<RegisterSeiten>(f, "PageControl1");
    const char* const reiter[][2] = {{"TabSheet1", "Jahr"},
                                     {"TabSheet2", "Uhr"},
                                     {"TabSheet3", "Info"},
                                     {"TabSheet4", "Gesamt"},
                                     {"TabSheet5", "Haushalt"}};
    QCOMPARE(seiten->count(), 5);
    for (int i = 0; i < seiten->count(); ++i) {
        QCOMPARE(seiten->widget(i)->objectName(), QString::fromLatin1(reiter[i][0]));
        QCOMPARE(seiten->tabText(i), QString::fromLatin1(reiter[i][1]));
    }
    QCOMPARE(seiten->currentIndex(), 0);
}

void TestHauptform::seitenInZeilen_data() {
    QTest::addColumn<QString>("seite");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<QString>("einkommen");
    QTest::addColumn<bool>("dm");
    for (const char* seite : {"TabSheet4", "TabSheet5"}) {
        QTest::addRow("%s normal", seite) << seite << false << "100000" << false;
        QTest::addRow("%s normal, zehn Millionen", seite) << seite << false << "10000000" << false;
        QTest::addRow("%s doppelte Größe", seite) << seite << true << "100000" << false;
        QTest::addRow("%s doppelte Größe, zehn Millionen", seite)
            << seite << true << "10000000" << false;
        // DM amounts are wider by their digits, "Beträge in DM" by its letters
        QTest::addRow("%s normal, DM", seite) << seite << false << "10000000" << true;
        QTest::addRow("%s doppelte Größe, DM", seite) << seite << true << "10000000" << true;
    }
}

namespace {

// Where a label's text stands inside it, by its alignment, on every line
// (broken at its width where it wraps its words).
QRect Textlage(const QLabel* label) {
    const QRect text = label->fontMetrics().boundingRect(
        QRect(0, 0, label->wordWrap() ? label->width() : 10000, 10000),
        Qt::AlignLeft | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
    const int links = label->alignment() & Qt::AlignRight ? label->width() - text.width() : 0;
    return QRect(label->x() + links, label->y(), text.width(), text.height());
}

}  // namespace

// The pages "Gesamt" and "Haushalt" in rows: on "Gesamt" the choice, the
// heads, then the tax, surcharge, church tax and total; on "Haushalt" (with
// a progression income and children, so that every row shows) the inputs,
// the heads, the special rates and the children's rows. Captions left, the
// basic and the splitting table's amounts right-aligned in two columns.
// Every control shows its whole text inside the page, none covers another,
// and the texts of neighbouring columns keep a gap, in euro and in DM.
void TestHauptform::seitenInZeilen() {
    QFETCH(QString, seite);
    QFETCH(bool, doppelt);
    QFETCH(QString, einkommen);
    QFETCH(bool, dm);
    Thauptform f;
    QVERIFY(Starte(f));
    if (dm) {
        KlickeRadio(f, rvest::selection::JahrNachKalenderjahr(1998)->index);
        QTest::mouseClick(Teil<QToolButton>(f, "EuBtn"), Qt::LeftButton);
        QVERIFY(!f.sitzung().euroEingabe());
    }
    Tippe(f, einkommen);
    Aufklappen(f);
    auto* blatt = Teil<QWidget>(f, seite.toLatin1().constData());
    Teil<QTabWidget>(f, "PageControl1")->setCurrentWidget(blatt);
    const bool haushalt = seite == QLatin1String("TabSheet5");
    if (haushalt) {
        QTest::keyClicks(Teil<QLineEdit>(f, "Progressionseinkuenfte"), "123456,78");
        Teil<QSpinBox>(f, "Kinder")->setValue(15);
        QVERIFY(f.sitzung().eingaben().progression != 0);
    }
    if (doppelt) Druecke(QKeyCombination(Qt::Key_F12));
    QTRY_VERIFY(blatt->isVisible());
    // the layout takes the new fonts when its posted request arrives
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    const char* const gesamtZeilen[][3] = {
        {"KircheText", "Kirche0", "Kirche9"},
        {"GesamtWaehrung", "GesamtGrundKopf", "GesamtSplittKopf"},
        {"SteuerText", "GrundSteuer", "SplittSteuer"},
        {"SoliText", "GrundSoli", "SplittSoli"},
        {"KirchensteuerText", "GrundKirche", "SplittKirche"},
        {"GesamtText", "GrundGesamt", "SplittGesamt"},
    };
    const char* const haushaltZeilen[][3] = {
        {"ProgressionText", "Progressionseinkuenfte", "HaushaltWaehrung"},
        {"KinderText", "HaushaltGrundKopf", "HaushaltSplittKopf"},
        {"SondersatzText", "GrundSondersatz", "SplittSondersatz"},
        {"AnsatzText", "GrundAnsatz", "SplittAnsatz"},
        {"KindergeldText", "GrundKindergeld", "SplittKindergeld"},
        {"FreibetraegeText", "GrundFreibetraege", "SplittFreibetraege"},
        {"NachKindergeldText", "GrundNachKindergeld", "SplittNachKindergeld"},
    };
    QList<QStringList> zeilen;
    if (haushalt)
        for (const auto& z : haushaltZeilen) zeilen << QStringList{z[0], z[1], z[2]};
    else
        for (const auto& z : gesamtZeilen) zeilen << QStringList{z[0], z[1], z[2]};
    QList<QRect> belegt;
    const QWidget* oben = nullptr;
    for (const QStringList& zeile : zeilen) {
        const QWidget* links = Teil<QWidget>(f, zeile[0].toLatin1().constData());
        if (oben) QVERIFY2(links->y() > oben->y(), qPrintable(zeile[0]));
        oben = links;
        for (int spalte = 0; spalte < 3; ++spalte) {
            const QByteArray name = zeile[spalte].toLatin1();
            const auto* teil = Teil<QWidget>(f, name.constData());
            QVERIFY2(teil->isVisible(), name.constData());
            // in page coordinates: a control may stand in a layout of its own
            const QRect lage(teil->mapTo(blatt, QPoint(0, 0)), teil->size());
            QVERIFY2(blatt->rect().contains(lage), name.constData());
            for (const QRect& anderes : belegt)
                QVERIFY2(!lage.intersects(anderes), name.constData());
            belegt << lage;
            if (spalte > 0)
                QVERIFY2(lage.left() > links->mapTo(blatt, QPoint(links->width(), 0)).x() - 1,
                         name.constData());
            if (const auto* label = qobject_cast<const QLabel*>(teil)) {
                const QRect text = Textlage(label);
                QVERIFY2(lage.height() >= text.height(), name.constData());
                QVERIFY2(
                    lage.width() >= text.width(),
                    qPrintable(QString::fromLatin1(name) +
                               QStringLiteral(" %1 < %2").arg(lage.width()).arg(text.width())));
                if (spalte > 0) QVERIFY2(label->alignment() & Qt::AlignRight, name.constData());
                // the column before ends a gap before this text begins
                const auto* vorher = qobject_cast<const QLabel*>(
                    spalte > 0 ? Teil<QWidget>(f, zeile[spalte - 1].toLatin1().constData())
                               : nullptr);
                if (vorher && vorher->parentWidget() == label->parentWidget())
                    QVERIFY2(text.left() - Textlage(vorher).right() > (doppelt ? 4 : 2),
                             name.constData());
            }
        }
    }
    if (haushalt) {
        // the number of children beside its caption, left of the heads
        const auto* kinder = Teil<QWidget>(f, "Kinder");
        const QRect lage(kinder->mapTo(blatt, QPoint(0, 0)), kinder->size());
        QVERIFY(kinder->isVisible() && blatt->rect().contains(lage));
        for (const QRect& anderes : belegt) QVERIFY(!lage.intersects(anderes));
    }
    if (haushalt) {
        // the button to the whole computation beside the children, its
        // caption whole, inside the captions' column
        auto* knopf = Teil<QToolButton>(f, "BescheidKnopf");
        const QRect lage(knopf->mapTo(blatt, QPoint(0, 0)), knopf->size());
        QVERIFY(knopf->isVisible() && blatt->rect().contains(lage));
        for (const QRect& anderes : belegt) QVERIFY(!lage.intersects(anderes));
        QVERIFY2(knopf->width() >= knopf->fontMetrics().horizontalAdvance(knopf->text()) + 4,
                 qPrintable(QStringLiteral("%1").arg(knopf->width())));
        const QWidget* kopf = Teil<QWidget>(f, "HaushaltGrundKopf");
        QVERIFY(lage.right() < kopf->mapTo(blatt, QPoint(0, 0)).x());
    }
    // the amounts of a table stand in one column, right edges aligned
    const QStringList arten = haushalt ? QStringList{"Kindergeld", "Freibetraege", "NachKindergeld"}
                                       : QStringList{"Soli", "Kirche", "Gesamt"};
    const QString erste = haushalt ? QStringLiteral("Sondersatz") : QStringLiteral("Steuer");
    for (const QString& spalte : {QStringLiteral("Grund"), QStringLiteral("Splitt")})
        for (const QString& art : arten)
            QCOMPARE(Teil<QWidget>(f, (spalte + art).toLatin1().constData())->geometry().right(),
                     Teil<QWidget>(f, (spalte + erste).toLatin1().constData())->geometry().right());
}

void TestHauptform::einkommenHinweis_data() {
    QTest::addColumn<int>("jahrIndex");
    QTest::addColumn<bool>("dmEingabe");
    QTest::addColumn<QString>("einheit");

    const auto jahre = selection::Steuerjahre();
    const auto erstesEuroJahr =
        std::find_if(jahre.begin(), jahre.end(), [](const auto& j) { return !j.istDmJahr(); });
    QTest::newRow("DM-Jahr, Euro-Eingabe") << ErstesDmJahr().index << false << "DM";
    QTest::newRow("DM-Jahr, DM-Eingabe") << ErstesDmJahr().index << true << "DM";
    QTest::newRow("erstes Euro-Jahr") << erstesEuroJahr->index << false << "Euro";
    QTest::newRow("neuestes Jahr") << selection::NeuestesJahr().index << false << "Euro";
}

// The income's hint names the currency the year's tariff rounds it in, and a
// screen reader hears the same.
void TestHauptform::einkommenHinweis() {
    QFETCH(int, jahrIndex);
    QFETCH(bool, dmEingabe);
    QFETCH(QString, einheit);

    Thauptform f;
    QVERIFY(Starte(f));
    KlickeRadio(f, jahrIndex);
    if (dmEingabe) QTest::mouseClick(Teil<QToolButton>(f, "EuBtn"), Qt::LeftButton);
    auto* label = Teil<QLabel>(f, "Label2");
    QCOMPARE(label->toolTip(),
             QStringLiteral("... wird immer auf\nganze %1 abgerundet").arg(einheit));
    QVERIFY(label->accessibleDescription().contains(QStringLiteral("ganze ") + einheit));
}

FENSTERTEST_MAIN(TestHauptform)
#include "tst_hauptform.moc"
