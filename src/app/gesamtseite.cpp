// SPDX-License-Identifier: MIT
#include "app/gesamtseite.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "selection/sitzung.h"
#include "selection/waehrung.h"

namespace rvest::app {

namespace calc = rvest::calc;
namespace selection = rvest::selection;

namespace {

constexpr const char* GesamtHinweis =
    "Einkommensteuer\n+ Solidaritätszuschlag\n+ Kirchensteuer,\nwie angezeigt";

// The church-tax choice, its buttons' ids the percentages.
const struct {
    const char* name;
    int prozent;
    const char* text;
    const char* zugaenglich;
} Knoepfe[] = {{"Kirche0", 0, "keine", "keine Kirchensteuer"},
               {"Kirche8", 8, "8 %", "Kirchensteuer 8 %"},
               {"Kirche9", 9, "9 %", "Kirchensteuer 9 %"}};

}  // namespace

GesamtSeite::GesamtSeite(QWidget* seite, Eingabeweg eingaben) : raster_(seite, 4, 4) {
    seite->setAccessibleName(QStringLiteral("Gesamtbelastung"));
    QGridLayout* raster = raster_.raster();
    auto* wahl = new QHBoxLayout;
    wahl->setSpacing(8);
    raster->addWidget(Rasterlabel("KircheText", QStringLiteral("Kirchensteuer:"),
                                  QStringLiteral("Kirchensteuer")),
                      0, 0);
    raster->addLayout(wahl, 0, 1, 1, 2);
    KirchensteuerKnoepfe = new QButtonGroup(seite);
    KirchensteuerKnoepfe->setObjectName("KirchensteuerKnoepfe");
    for (const auto& k : Knoepfe) {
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
                     [eingaben = std::move(eingaben)](int prozent, bool an) {
                         const auto kirchensteuer = calc::KirchensteuerNachProzent(prozent);
                         if (an && kirchensteuer)
                             eingaben.setze(&selection::Eingaben::kirchensteuer, *kirchensteuer);
                     });

    GesamtWaehrung = raster_.kopf("Gesamt", 1, 1, 0);
    raster_.zeilen({
        {.name = "SteuerText",
         .text = "Einkommensteuer",
         .grund = {.name = "GrundSteuer", .ablage = &GrundSteuer},
         .splitt = {.name = "SplittSteuer", .ablage = &SplittSteuer}},
        {.name = "SoliText",
         .text = "Solidaritätszuschlag",
         .grund = {.name = "GrundSoli", .ergebnis = "basic_soli", .ablage = &GrundSoli},
         .splitt = {.name = "SplittSoli", .ergebnis = "splitting_soli", .ablage = &SplittSoli}},
        {.name = "KirchensteuerText",
         .text = "Kirchensteuer",
         .grund = {.name = "GrundKirche", .ergebnis = "basic_church_tax", .ablage = &GrundKirche},
         .splitt = {.name = "SplittKirche",
                    .ergebnis = "splitting_church_tax",
                    .ablage = &SplittKirche}},
        {.name = "GesamtText",
         .text = "Gesamtbelastung",
         .grund = {.name = "GrundGesamt", .ergebnis = "basic_total"},
         .splitt = {.name = "SplittGesamt", .ergebnis = "splitting_total"},
         .summe = true,
         .hinweis = GesamtHinweis},
    });
}

void GesamtSeite::zeige(const rvest::selection::Sitzung& sitzung) const {
    raster_.zeige(sitzung.texte(), sitzung.eingaben());
    {
        const QSignalBlocker still(KirchensteuerKnoepfe);
        KirchensteuerKnoepfe->button(static_cast<int>(sitzung.kirchensteuer()))->setChecked(true);
    }
    GesamtWaehrung->setText(QStringLiteral("Beträge in ") +
                            QString::fromUtf8(selection::OhneBlank(sitzung.waehrungsText())));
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
