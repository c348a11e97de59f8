// SPDX-License-Identifier: MIT
#include "app/gesamtseite.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "app/gestaltung.h"
#include "selection/sitzung.h"
#include "selection/waehrung.h"

namespace rvest::app {

namespace calc = rvest::calc;

namespace {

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

}  // namespace

GesamtSeite::GesamtSeite(QWidget* seite, std::function<void(int)> kirchensteuer) {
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
    // The choice comes from the Sitzung (zeige), set with the group's
    // signals blocked: what arrives here is the user's.
    QObject::connect(KirchensteuerKnoepfe, &QButtonGroup::idToggled, seite,
                     [kirchensteuer = std::move(kirchensteuer)](int prozent, bool an) {
                         if (an) kirchensteuer(prozent);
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
        QLabel* GesamtSeite::*label;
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
         {"GrundSteuer", &GesamtSeite::GrundSteuer, nullptr},
         {"SplittSteuer", &GesamtSeite::SplittSteuer, nullptr},
         false},
        {"SoliText",
         "Solidaritätszuschlag",
         {"GrundSoli", &GesamtSeite::GrundSoli, "basic_soli"},
         {"SplittSoli", &GesamtSeite::SplittSoli, "splitting_soli"},
         false},
        {"KirchensteuerText",
         "Kirchensteuer",
         {"GrundKirche", &GesamtSeite::GrundKirche, "basic_church_tax"},
         {"SplittKirche", &GesamtSeite::SplittKirche, "splitting_church_tax"},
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
            if (b.ergebnis) bindung_.binde(betrag, b.ergebnis);
            raster->addWidget(betrag, zeile, spalte + 1);
        }
        ++zeile;
    }
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(2, 1);
}

std::optional<QString> GesamtSeite::betrag(const QWidget* widget) const {
    if (widget != GrundSteuer && widget != SplittSteuer && !bindung_.gebunden(widget)) return {};
    return static_cast<const QLabel*>(widget)->text();
}

void GesamtSeite::zeige(const rvest::selection::Sitzung& sitzung) const {
    bindung_.zeige(sitzung.texte(), {});
    {
        const QSignalBlocker still(KirchensteuerKnoepfe);
        KirchensteuerKnoepfe->button(static_cast<int>(sitzung.kirchensteuer()))->setChecked(true);
    }
    const QString zeichen = QString::fromUtf8(selection::OhneBlank(sitzung.waehrungsText()));
    GesamtWaehrung->setText(QStringLiteral("Beträge in ") + zeichen);
    GrundSteuer->setText(QString::fromStdString(sitzung.steuerMitCent()[0]));
    SplittSteuer->setText(QString::fromStdString(sitzung.steuerMitCent()[1]));
    const auto hinweis = [](QLabel* label, const std::string& text) {
        const QString neu = QString::fromStdString(text);
        if (label->toolTip() != neu) label->setToolTip(neu);
    };
    hinweis(GrundSoli, sitzung.soliHinweis(calc::Tabelle::Grund));
    hinweis(SplittSoli, sitzung.soliHinweis(calc::Tabelle::Splitting));
    hinweis(GrundKirche, sitzung.kirchensteuerHinweis());
    hinweis(SplittKirche, sitzung.kirchensteuerHinweis());
}

}  // namespace rvest::app
