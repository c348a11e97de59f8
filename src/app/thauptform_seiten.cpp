// SPDX-License-Identifier: MIT
// The page control of the unfolded window: the year selector, the clock,
// the information page and the whole burden.
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
#include "calc/ergebnisliste.h"
#include "selection/jahre.h"

namespace rvest::app {

namespace calc = rvest::calc;

namespace {

constexpr int JahrSpalten = 5;

QString JahrHinweis() {
    const QString bitte =
        QStringLiteral("Bitte wählen Sie das \nSie interessierende\nSteuerjahr aus! ");
    return bitte + QStringLiteral("\nGesetzesstand ") + RechtsstandKurz();
}

const QString GesamtHinweis =
    QStringLiteral("Einkommensteuer\n+ Solidaritätszuschlag\n+ Kirchensteuer,\nwie angezeigt");

QLabel* NeuesLabel(const char* name, const QString& text, const QString& zugaenglich,
                   Qt::Alignment ausrichtung = Qt::AlignLeft) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAccessibleName(zugaenglich);
    label->setAlignment(ausrichtung | Qt::AlignVCenter);
    return label;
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
    baueGesamtSeite(NeueSeite(PageControl1, "TabSheet4", QStringLiteral("Gesamt")));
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

// The whole burden of both tables: a grid of the tax, the solidarity
// surcharge, the church tax and their total, every amount with two decimals
// so that each column adds up, below the church-tax choice. The page lays
// itself out, and so follows double size.
void Thauptform::baueGesamtSeite(QWidget* seite) {
    seite->setAccessibleName(QStringLiteral("Gesamtbelastung"));
    auto* raster = new QGridLayout(seite);
    raster->setContentsMargins(4, 0, 4, 0);
    raster->setHorizontalSpacing(4);
    raster->setVerticalSpacing(0);

    auto* wahl = new QHBoxLayout;
    wahl->setSpacing(8);
    raster->addWidget(
        NeuesLabel("KircheText", QStringLiteral("Kirchensteuer:"), QStringLiteral("Kirchensteuer")),
        0, 0);
    raster->addLayout(wahl, 0, 1, 1, 2);
    KirchensteuerKnoepfe = new QButtonGroup(seite);
    KirchensteuerKnoepfe->setObjectName("KirchensteuerKnoepfe");
    const struct {
        const char* name;
        int prozent;
        const char* text;
        const char* zugaenglich;
    } knoepfe[] = {{"Kirche0", 0, "keine", "keine Kirchensteuer"},
                   {"Kirche8", 8, "8 %", "Kirchensteuer 8 %"},
                   {"Kirche9", 9, "9 %", "Kirchensteuer 9 %"}};
    for (const auto& k : knoepfe) {
        auto* knopf = new QRadioButton(QString::fromUtf8(k.text));
        knopf->setObjectName(k.name);
        knopf->setAccessibleName(QString::fromUtf8(k.zugaenglich));
        KirchensteuerKnoepfe->addButton(knopf, k.prozent);
        wahl->addWidget(knopf);
    }
    wahl->addStretch();
    // The choice comes from the Sitzung (aktualisiere), set with the group's
    // signals blocked: what arrives here is the user's.
    connect(KirchensteuerKnoepfe, &QButtonGroup::idToggled, this, [this](int prozent, bool an) {
        if (an) KirchensteuerClick(prozent);
    });

    GesamtWaehrung = NeuesLabel("GesamtWaehrung", {}, QStringLiteral("Währung der Beträge"));
    raster->addWidget(GesamtWaehrung, 1, 0);
    const struct {
        const char* name;
        const char* text;
        const QColor& farbe;
    } koepfe[] = {{"GesamtGrundKopf", "Grundtabelle", gestaltung::Blau},
                  {"GesamtSplittKopf", "Splittingtabelle", gestaltung::Marineblau}};
    for (int spalte = 0; spalte < 2; ++spalte) {
        const QString text = QString::fromUtf8(koepfe[spalte].text);
        QLabel* kopf = NeuesLabel(koepfe[spalte].name, text, text, Qt::AlignRight);
        gestaltung::Faerbe(kopf, QPalette::WindowText, koepfe[spalte].farbe);
        raster->addWidget(kopf, 1, spalte + 1);
    }

    // Each row: its caption, then the basic and the splitting table's amount,
    // with the key of the result it shows where it is one of the list.
    struct Betrag {
        const char* name;
        QLabel* Thauptform::*label;
        const char* ergebnis;
    };
    const struct {
        const char* name;
        const char* text;
        Betrag grund, splitt;
        bool summe;
    } zeilen[] = {
        {"SteuerText",
         "Einkommensteuer",
         {"GrundSteuer", &Thauptform::GrundSteuer, nullptr},
         {"SplittSteuer", &Thauptform::SplittSteuer, nullptr},
         false},
        {"SoliText",
         "Solidaritätszuschlag",
         {"GrundSoli", &Thauptform::GrundSoli, "basic_soli"},
         {"SplittSoli", &Thauptform::SplittSoli, "splitting_soli"},
         false},
        {"KirchensteuerText",
         "Kirchensteuer",
         {"GrundKirche", &Thauptform::GrundKirche, "basic_church_tax"},
         {"SplittKirche", &Thauptform::SplittKirche, "splitting_church_tax"},
         false},
        {"GesamtText",
         "Gesamtbelastung",
         {"GrundGesamt", nullptr, "basic_total"},
         {"SplittGesamt", nullptr, "splitting_total"},
         true},
    };
    int zeile = 2;
    for (const auto& z : zeilen) {
        const QString text = QString::fromUtf8(z.text);
        raster->addWidget(NeuesLabel(z.name, text, text), zeile, 0);
        for (int spalte = 0; spalte < 2; ++spalte) {
            const Betrag& b = spalte == 0 ? z.grund : z.splitt;
            QLabel* betrag = NeuesLabel(b.name, {}, text + QLatin1Char(' ') + koepfe[spalte].text,
                                        Qt::AlignRight);
            gestaltung::Faerbe(betrag, QPalette::WindowText, koepfe[spalte].farbe);
            // The totals on the amounts' background, as the taxes of the
            // result area. Not in bold: a font of its own would cost the
            // start-up a font engine.
            if (z.summe) {
                betrag->setAutoFillBackground(true);
                gestaltung::Faerbe(betrag, QPalette::Window, gestaltung::Betragsgrund);
                betrag->setToolTip(GesamtHinweis);
            }
            if (b.label) this->*b.label = betrag;
            if (b.ergebnis) {
                const std::size_t position = calc::ErgebnisPosition(b.ergebnis);
                Q_ASSERT(position < calc::Ergebnisliste.size());
                ergebnisLabels_.emplace_back(position, betrag);
            }
            raster->addWidget(betrag, zeile, spalte + 1);
        }
        ++zeile;
    }
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(2, 1);
}

}  // namespace rvest::app
