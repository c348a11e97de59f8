#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/qttexte.h"
#include "fensterhilfe.h"

// Qt's own texts, loaded as the program loads them at its start: the entry's
// edit menu and the standard buttons read German.
class TestQtTexte : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bearbeitungsmenueDerEingabe();
    void standardknoepfe_data();
    void standardknoepfe();
};

void TestQtTexte::initTestCase() {
    QVERIFY(LadeQtTexte(*qApp));
}

// The menu a right click in the entry opens, item by item, the shortcut
// after the tab as the menu shows it.
void TestQtTexte::bearbeitungsmenueDerEingabe() {
    Thauptform f;
    QVERIFY(Starte(f));
    Tippe(f, QStringLiteral("123"));
    const std::unique_ptr<QMenu> menue(EingabeVon(f)->createStandardContextMenu());
    QStringList texte;
    for (const QAction* eintrag : menue->actions())
        if (!eintrag->isSeparator()) texte << eintrag->text();
    const QStringList erwartet{
        QStringLiteral("&Rückgängig\tStrg+Z"),     QStringLiteral("Wieder&herstellen\tStrg+Y"),
        QStringLiteral("&Ausschneiden\tStrg+X"),   QStringLiteral("&Kopieren\tStrg+C"),
        QStringLiteral("Einf&ügen\tStrg+V"),       QStringLiteral("Löschen"),
        QStringLiteral("Alles auswählen\tStrg+A"),
    };
    QCOMPARE(texte, erwartet);
}

void TestQtTexte::standardknoepfe_data() {
    QTest::addColumn<QDialogButtonBox::StandardButton>("knopf");
    QTest::addColumn<QString>("text");
    QTest::newRow("Abbrechen") << QDialogButtonBox::Cancel << QStringLiteral("Abbrechen");
    QTest::newRow("Schließen") << QDialogButtonBox::Close << QStringLiteral("Schließen");
    QTest::newRow("Ja") << QDialogButtonBox::Yes << QStringLiteral("&Ja");
}

void TestQtTexte::standardknoepfe() {
    QFETCH(QDialogButtonBox::StandardButton, knopf);
    QFETCH(QString, text);
    QDialogButtonBox knoepfe(knopf);
    QCOMPARE(knoepfe.button(knopf)->text(), text);
}

QTEST_MAIN(TestQtTexte)
#include "tst_qttexte.moc"
