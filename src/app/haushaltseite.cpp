// SPDX-License-Identifier: MIT
#include "app/haushaltseite.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "calc/betragstext.h"
#include "selection/sitzung.h"
#include "selection/waehrung.h"

namespace rvest::app {

namespace calc = rvest::calc;
namespace selection = rvest::selection;

namespace {

const QString KinderHinweis = QStringLiteral(
    "Zahl der Kinder, 0 bis 15; jedes Kind zählt für das ganze Jahr.\n"
    "Splittingtabelle: ein Ehepaar mit den doppelten Freibeträgen und dem ganzen Kindergeld;\n"
    "Grundtabelle: ein Elternteil mit den Freibeträgen eines Elternteils und dem halben "
    "Kindergeld.\n"
    "Je Kind gilt das Kindergeld oder, wo sie mehr Steuer sparen, die Freibeträge;\n"
    "Solidaritätszuschlag und Kirchensteuer immer nach Abzug aller Freibeträge.\n"
    "1995: Freibetrag und Kindergeld nebeneinander, die Kinder ändern nur das Kindergeld.\n"
    "Die Zeile 1996+97 nimmt die Beträge von 1996.");

constexpr const char* NachKindergeldHinweis =
    "Einkommensteuer\n+ Solidaritätszuschlag\n+ Kirchensteuer,\nwie angezeigt";

// For how many children of a table the allowances came off: "alle",
// "kein Kind" (the Kindergeld sufficed for each) or "2 von 3"; in 1995
// "beides", allowance and Kindergeld side by side. Short, to keep to its
// column; the hint says it whole.
struct AnsatzText {
    QString text;
    QString hinweis;
};

AnsatzText Ansatz(const calc::KinderSpalte& spalte, int kinder) {
    int mitFreibetraegen = 0;
    for (int i = 0; i < kinder; ++i) {
        const calc::KinderAnsatz a = spalte.ansatz[static_cast<std::size_t>(i)];
        if (a == calc::KinderAnsatz::Nebeneinander)
            return {QStringLiteral("beides"),
                    QStringLiteral("1995: Freibetrag und Kindergeld nebeneinander")};
        if (a == calc::KinderAnsatz::Freibetraege) ++mitFreibetraegen;
    }
    if (mitFreibetraegen == 0)
        return {QStringLiteral("kein Kind"), QStringLiteral("Kindergeld für jedes Kind")};
    if (mitFreibetraegen == kinder)
        return {QStringLiteral("alle"),
                QStringLiteral("Freibeträge für jedes Kind, sein Kindergeld der Steuer "
                               "hinzugerechnet")};
    return {QStringLiteral("%1 von %2").arg(mitFreibetraegen).arg(kinder),
            QStringLiteral("Freibeträge für %1 von %2 Kindern, Kindergeld für die übrigen")
                .arg(mitFreibetraegen)
                .arg(kinder)};
}

}  // namespace

// Narrower margins and gaps than the page "Gesamt", so that "Belastung nach
// Kindergeld" stands whole beside the two tables' amounts.
HaushaltSeite::HaushaltSeite(QWidget* seite, Eingabeweg eingaben) : raster_(seite, 0, 1) {
    seite->setAccessibleName(QStringLiteral("Haushalt: Progressionseinkünfte und Kinder"));
    QGridLayout* raster = raster_.raster();

    // The progression income, typed as the income is, to the cent; a
    // grouped German amount too. What reaches the Sitzung is every readable
    // text; the entry is written from the Sitzung only while it has no focus.
    auto* progressionText =
        Rasterlabel("ProgressionText", QStringLiteral("Progressionseinkünfte"),
                    QStringLiteral("Progressionseinkünfte"));
    raster->addWidget(progressionText, 0, 0);
    Progressionseinkuenfte = new QLineEdit(seite);
    Progressionseinkuenfte->setObjectName("Progressionseinkuenfte");
    Progressionseinkuenfte->setAlignment(Qt::AlignRight);
    Progressionseinkuenfte->setMaxLength(30);
    Progressionseinkuenfte->setAccessibleName(QStringLiteral("Progressionseinkünfte"));
    Progressionseinkuenfte->setAccessibleDescription(QStringLiteral(
        "Lohnersatzleistungen wie Elterngeld, Krankengeld, Kurzarbeitergeld oder "
        "Arbeitslosengeld und steuerfreie ausländische Einkünfte, die den Steuersatz "
        "erhöhen (Progressionsvorbehalt, § 32b EStG); negativ für zurückgezahlte "
        "Leistungen. Leer oder 0: keine."));
    Progressionseinkuenfte->setToolTip(
        QStringLiteral("Progressionsvorbehalt (§ 32b EStG):\nLohnersatzleistungen und steuerfreie\n"
                       "Einkünfte erhöhen den Steuersatz;\nnegativ für zurückgezahlte Leistungen"));
    progressionText->setBuddy(Progressionseinkuenfte);
    raster->addWidget(Progressionseinkuenfte, 0, 1);
    QObject::connect(Progressionseinkuenfte, &QLineEdit::textEdited, seite,
                     [eingaben](const QString& text) {
                         if (const auto hundertstel = calc::BetragInHundertstel(text.toStdString()))
                             eingaben.setze(&selection::Eingaben::progression, *hundertstel);
                     });
    // The children: a spin box, typed or stepped with the arrow keys.
    auto* kinderText =
        Rasterlabel("KinderText", QStringLiteral("Kinder"), QStringLiteral("Kinder"));
    Kinder = new QSpinBox;
    Kinder->setObjectName("Kinder");
    Kinder->setRange(0, calc::KinderHoechstens);
    Kinder->setAccessibleName(QStringLiteral("Zahl der Kinder"));
    Kinder->setAccessibleDescription(KinderHinweis);
    Kinder->setToolTip(KinderHinweis);
    // the spin box's own line edit is what screen readers reach
    if (auto* zeile = Kinder->findChild<QLineEdit*>()) {
        zeile->setAccessibleName(Kinder->accessibleName());
        zeile->setAccessibleDescription(KinderHinweis);
    }
    kinderText->setBuddy(Kinder);
    // in the row of the heads, so that the page keeps its rows for the
    // amounts
    auto* kinderZeile = new QHBoxLayout;
    kinderZeile->setSpacing(4);
    kinderZeile->addWidget(kinderText);
    kinderZeile->addWidget(Kinder);
    kinderZeile->addStretch();
    raster->addLayout(kinderZeile, 1, 0);
    QObject::connect(Kinder, &QSpinBox::valueChanged, seite, [eingaben](int kinder) {
        eingaben.setze(&selection::Eingaben::kinder, kinder);
    });

    // The currency beside the progression income, whose currency it is too,
    // so that the number of children takes its place.
    HaushaltWaehrung = raster_.kopf("Haushalt", 1, 0, 2);
    constexpr calc::Bedingung MitProgression = calc::Bedingung::Progression;
    constexpr calc::Bedingung MitKindern = calc::Bedingung::Kinder;
    raster_.zeilen(
        {
            {.name = "SondersatzText",
             .text = "Steuersatz § 32b",
             .grund = {.name = "GrundSondersatz", .ergebnis = "basic_special_rate"},
             .splitt = {.name = "SplittSondersatz", .ergebnis = "splitting_special_rate"},
             .bedingung = MitProgression},
            {.name = "AnsatzText",
             .text = "Freibeträge für",
             .grund = {.name = "GrundAnsatz", .ablage = &GrundAnsatz},
             .splitt = {.name = "SplittAnsatz", .ablage = &SplittAnsatz},
             .bedingung = MitKindern},
            {.name = "KindergeldText",
             .text = "Kindergeld",
             .grund = {.name = "GrundKindergeld", .ergebnis = "basic_child_benefit"},
             .splitt = {.name = "SplittKindergeld", .ergebnis = "splitting_child_benefit"},
             .bedingung = MitKindern},
            {.name = "FreibetraegeText",
             .text = "Freibeträge",
             .grund = {.name = "GrundFreibetraege", .ergebnis = "basic_allowances"},
             .splitt = {.name = "SplittFreibetraege", .ergebnis = "splitting_allowances"},
             .bedingung = MitKindern},
            {.name = "NachKindergeldText",
             .text = "Belastung nach Kindergeld",
             .grund = {.name = "GrundNachKindergeld", .ablage = &GrundNachKindergeld},
             .splitt = {.name = "SplittNachKindergeld", .ablage = &SplittNachKindergeld},
             .bedingung = MitKindern,
             .summe = true,
             .hinweis = NachKindergeldHinweis,
             .eng = true},
        },
        true);
}

void HaushaltSeite::zeige(const rvest::selection::Sitzung& sitzung) const {
    raster_.zeige(sitzung.texte(), sitzung.eingaben());
    HaushaltWaehrung->setText(QStringLiteral("Beträge in ") +
                              QString::fromUtf8(selection::OhneBlank(sitzung.waehrungsText())));
    const std::int64_t p = sitzung.eingaben().progression;
    if (!Progressionseinkuenfte->hasFocus()) {
        // Plain, with a decimal comma, as the entry reads it back.
        std::string text;
        if (p != 0) calc::HundertstelAnhaengen(text, p, {"", ","});
        const QString neu = QString::fromStdString(text);
        if (Progressionseinkuenfte->text() != neu) Progressionseinkuenfte->setText(neu);
    }

    const int kinder = sitzung.eingaben().kinder;
    {
        const QSignalBlocker still(Kinder);
        Kinder->setValue(kinder);
    }
    const std::optional<selection::Werte>& werte = sitzung.rechnung().werte;
    if (kinder == 0 || !werte || !werte->kinder) return;
    for (const auto& [label, spalte] : {std::pair{GrundAnsatz, &werte->kinder->grund},
                                        std::pair{SplittAnsatz, &werte->kinder->splitting}}) {
        const AnsatzText ansatz = Ansatz(*spalte, kinder);
        label->setText(ansatz.text);
        label->setToolTip(ansatz.hinweis);
    }
    // The burden as shown less the Kindergeld received, both exact hundredths.
    const auto nachKindergeld = [&](QLabel* label, calc::Int128 gesamt, calc::Int128 kindergeld) {
        std::string text;
        calc::HundertstelAnhaengen(text, gesamt - kindergeld, sitzung.trenn());
        label->setText(QString::fromStdString(text));
    };
    nachKindergeld(GrundNachKindergeld, werte->zuschlaege.GrundGesamt,
                   werte->haushalt.GrundKindergeld);
    nachKindergeld(SplittNachKindergeld, werte->zuschlaege.SplittGesamt,
                   werte->haushalt.SplittKindergeld);
}

}  // namespace rvest::app
