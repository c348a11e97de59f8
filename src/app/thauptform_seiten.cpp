// The page control of the unfolded window: the year selector, the clock
// and the information page.
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/analoguhr.h"
#include "app/gestaltung.h"
#include "app/hersteller.h"
#include "app/rechtsstand.h"
#include "app/registerseiten.h"
#include "app/thauptform.h"
#include "selection/jahre.h"

namespace rvest::app {

namespace {

constexpr int JahrSpalten = 5;

QString JahrHinweis() {
    const QString bitte =
        QStringLiteral("Bitte wählen Sie das \nSie interessierende\nSteuerjahr aus! ");
    return bitte + QStringLiteral("\nGesetzesstand ") + RechtsstandKurz();
}

QWidget* NeueSeite(QTabWidget* seiten, const char* name, const QString& reiter) {
    auto* seite = new QWidget;
    seite->setObjectName(name);
    seiten->addTab(seite, reiter);
    return seite;
}

// A page filled by one control.
void Fuellen(QWidget* seite, QWidget* inhalt) {
    auto* rahmen = new QVBoxLayout(seite);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(inhalt);
}

}  // namespace

void Thauptform::baueSeiten() {
    PageControl1 = new RegisterSeiten(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(208, 1, 273, 128);
    PageControl1->setFont(gestaltung::Arial(11));
    PageControl1->setTabPosition(QTabWidget::South);
    PageControl1->setReiterHoehe(20);

    baueJahrSeite(NeueSeite(PageControl1, "TabSheet1", QStringLiteral("Jahr")));

    JvAnalogClock1 = new AnalogUhr;
    JvAnalogClock1->setObjectName("JvAnalogClock1");
    Fuellen(NeueSeite(PageControl1, "TabSheet2", QStringLiteral("Uhr")), JvAnalogClock1);

    baueInfoSeite(NeueSeite(PageControl1, "TabSheet3", QStringLiteral("Info")));
    PageControl1->setCurrentIndex(0);
}

void Thauptform::baueJahrSeite(QWidget* seite) {
    RadioGroup1 = new QGroupBox(QStringLiteral("Steuerjahr"));
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->setToolTip(JahrHinweis());
    gestaltung::Faerbe(RadioGroup1, QPalette::WindowText, gestaltung::Schwarz);
    Fuellen(seite, RadioGroup1);

    auto* raster = new QGridLayout(RadioGroup1);
    raster->setContentsMargins(4, 0, 0, 0);
    raster->setHorizontalSpacing(0);
    raster->setVerticalSpacing(0);
    RadioGroup1Knoepfe = new QButtonGroup(RadioGroup1);
    RadioGroup1Knoepfe->setObjectName("RadioGroup1Knoepfe");
    // Column by column, as many to a column as five columns need; the last
    // column takes what is left.
    const auto jahre = rvest::selection::Steuerjahre();
    const int jeSpalte = (static_cast<int>(jahre.size()) + JahrSpalten - 1) / JahrSpalten;
    for (const rvest::selection::Steuerjahr& jahr : jahre) {
        auto* knopf = new QRadioButton(QString::fromUtf8(jahr.radioText));
        RadioGroup1Knoepfe->addButton(knopf, jahr.index);
        raster->addWidget(knopf, jahr.index % jeSpalte, jahr.index / jeSpalte);
    }
    for (int spalte = 0; spalte < JahrSpalten; ++spalte) raster->setColumnStretch(spalte, 1);
    // The selection comes from the Sitzung (aktualisiere), which sets it with
    // the group's signals blocked: what arrives here is the user's choice.
    connect(RadioGroup1Knoepfe, &QButtonGroup::idToggled, this, [this](int index, bool an) {
        if (an) RadioGroup1Click(index);
    });
}

void Thauptform::baueInfoSeite(QWidget* seite) {
    Label6 = new QLabel(QStringLiteral("Rechtsstand\nist der \n") + RechtsstandDatum(), seite);
    Label6->setObjectName("Label6");
    Label6->setGeometry(0, 0, 265, 45);
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label6->setWordWrap(true);
    gestaltung::Faerbe(Label6, QPalette::WindowText, gestaltung::Schwarz);

    Label7 = new QLabel(QString::fromUtf8(HerstellerWebseite), seite);
    Label7->setObjectName("Label7");
    Label7->setGeometry(0, 44, 265, 17);
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label7->setCursor(Qt::PointingHandCursor);
    gestaltung::Faerbe(Label7, QPalette::WindowText, gestaltung::Blau);

    Button1 = new QPushButton(QStringLiteral("?"), seite);
    Button1->setObjectName("Button1");
    Button1->setGeometry(112, 64, 25, 25);
}

}  // namespace rvest::app
