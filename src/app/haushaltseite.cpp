// SPDX-License-Identifier: MIT
#include "app/haushaltseite.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <string>
#include <string_view>
#include <variant>

#include "app/gestaltung.h"
#include "app/zahleingabe.h"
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

constexpr const char* NachKindergeldHinweis = "Gesamtbelastung\n− Kindergeld,\nwie angezeigt";

const QString ProgressionBeschreibung = QStringLiteral(
    "Lohnersatzleistungen wie Elterngeld, Krankengeld, Kurzarbeitergeld oder "
    "Arbeitslosengeld und steuerfreie ausländische Einkünfte, die den Steuersatz "
    "erhöhen (Progressionsvorbehalt, § 32b EStG); negativ für zurückgezahlte "
    "Leistungen. Leer oder 0: keine.");
const QString ProgressionHinweis = QStringLiteral(
    "Progressionsvorbehalt (§ 32b EStG):\nLohnersatzleistungen und steuerfreie\n"
    "Einkünfte erhöhen den Steuersatz;\nnegativ für zurückgezahlte Leistungen");
constexpr std::string_view ProgressionGenannt = "diese Progressionseinkünfte";

// Marks the progression income's entry while its text is not the amount the
// window computes with: the text in red, the reason first in its hint and
// its description; an empty reason takes the mark off.
void Markiere(QLineEdit* feld, const std::string& grund) {
    const QString neu = QString::fromStdString(grund);
    if (feld->property("grund").toString() == neu) return;
    feld->setProperty("grund", neu);
    if (neu.isEmpty()) {
        feld->setPalette(QPalette());
        feld->setToolTip(ProgressionHinweis);
        feld->setAccessibleDescription(ProgressionBeschreibung);
        return;
    }
    gestaltung::Faerbe(feld, QPalette::Text, gestaltung::Rot);
    feld->setToolTip(neu + QStringLiteral("\n\n") + ProgressionHinweis);
    feld->setAccessibleDescription(neu + QLatin1Char(' ') + ProgressionBeschreibung);
}

// Why the entry's text is not the progression income computed with (p, in
// hundredths), or nothing where it is: its reading refused, or an amount
// the rules between the inputs did not take.
std::string Abweichung(const QString& text, std::int64_t p) {
    const std::string roh = text.toStdString();
    const auto gelesen = calc::LeseCentbetrag(roh, Punkt);
    if (const std::int64_t* hundertstel = std::get_if<std::int64_t>(&gelesen))
        return *hundertstel == p
                   ? std::string()
                   : calc::Ablehnung(roh, calc::Lesefehler::Ausserhalb, ProgressionGenannt);
    const calc::Lesefehler fehler = std::get<calc::Lesefehler>(gelesen);
    if (fehler == calc::Lesefehler::Leer && p == 0) return {};
    return calc::Ablehnung(roh, fehler, ProgressionGenannt);
}

// A tool button as wide as its caption and a few pixels: the style's own
// margins would take the room of the captions' column.
class SchmalerKnopf final : public QToolButton {
public:
    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(text()) + 8, QToolButton::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// The count of the children whose allowances apply, "2 von 3".
constexpr const char* AnsatzHinweis =
    "Für so viele Kinder sind die Freibeträge abgezogen\n"
    "und ihr Kindergeld der Steuer hinzugerechnet;\n"
    "für die übrigen bleibt es beim Kindergeld.\n"
    "1995: Freibetrag und Kindergeld nebeneinander, für jedes Kind.";

}  // namespace

// Narrower margins than the page "Gesamt" and the tables named short, so that
// "Belastung nach Kindergeld" stands whole beside the two tables' amounts,
// in DM too, with a gap between the columns.
HaushaltSeite::HaushaltSeite(QWidget* seite, Eingabeweg eingaben, std::function<void()> bescheid)
    : raster_(seite, 0, 4) {
    seite->setAccessibleName(QStringLiteral("Haushalt: Progressionseinkünfte und Kinder"));
    QGridLayout* raster = raster_.raster();

    // The progression income, typed or pasted as the income is, to the cent;
    // a grouped German amount too, and an empty entry is none. What reaches
    // the Sitzung is every text the reader takes whole; any other is marked
    // (Markiere) and changes nothing. The entry is written from the Sitzung
    // only while it has no focus.
    auto* progressionText = Rasterlabel("ProgressionText", QStringLiteral("Progressionseinkünfte"),
                                        QStringLiteral("Progressionseinkünfte"));
    raster->addWidget(progressionText, 0, 0);
    Progressionseinkuenfte = new QLineEdit(seite);
    Progressionseinkuenfte->setObjectName("Progressionseinkuenfte");
    Progressionseinkuenfte->setAlignment(Qt::AlignRight);
    Progressionseinkuenfte->setAccessibleName(QStringLiteral("Progressionseinkünfte"));
    Progressionseinkuenfte->setAccessibleDescription(ProgressionBeschreibung);
    Progressionseinkuenfte->setToolTip(ProgressionHinweis);
    progressionText->setBuddy(Progressionseinkuenfte);
    raster->addWidget(Progressionseinkuenfte, 0, 1);
    QObject::connect(Progressionseinkuenfte, &QLineEdit::textEdited, seite,
                     [feld = Progressionseinkuenfte, eingaben](const QString& text) {
                         const std::string roh = text.toStdString();
                         const auto gelesen = calc::LeseCentbetrag(roh, Punkt);
                         if (const std::int64_t* hundertstel = std::get_if<std::int64_t>(&gelesen))
                             eingaben.setze(&selection::Eingaben::progression, *hundertstel);
                         else if (std::get<calc::Lesefehler>(gelesen) == calc::Lesefehler::Leer)
                             eingaben.setze(&selection::Eingaben::progression, 0);
                         else
                             Markiere(feld,
                                      calc::Ablehnung(roh, std::get<calc::Lesefehler>(gelesen),
                                                      ProgressionGenannt));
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
    kinderZeile->setSpacing(2);
    kinderZeile->addWidget(kinderText);
    kinderZeile->addWidget(Kinder);
    kinderZeile->addStretch();
    // The whole computation with every input, in a window of its own: a tool
    // button, narrow enough for the captions' column beside wide amounts.
    BescheidKnopf = new SchmalerKnopf;
    BescheidKnopf->setObjectName("BescheidKnopf");
    BescheidKnopf->setText(QStringLiteral("Bescheid"));
    BescheidKnopf->setToolTip(QStringLiteral("Steuerberechnung wie im Steuerbescheid (F3)"));
    BescheidKnopf->setAccessibleName(QStringLiteral("Steuerberechnung"));
    QObject::connect(BescheidKnopf, &QToolButton::clicked, seite,
                     [bescheid = std::move(bescheid)] { bescheid(); });
    kinderZeile->addWidget(BescheidKnopf);
    raster->addLayout(kinderZeile, 1, 0);
    QObject::connect(Kinder, &QSpinBox::valueChanged, seite, [eingaben](int kinder) {
        eingaben.setze(&selection::Eingaben::kinder, kinder);
    });

    // The currency beside the progression income, whose currency it is too,
    // so that the number of children takes its place.
    HaushaltWaehrung = raster_.kopf("Haushalt", 1, 0, 2, true);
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
             .grund = {.name = "GrundAnsatz", .ergebnis = "basic_children_with_allowances"},
             .splitt = {.name = "SplittAnsatz", .ergebnis = "splitting_children_with_allowances"},
             .bedingung = MitKindern,
             .hinweis = AnsatzHinweis},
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
             .grund = {.name = "GrundNachKindergeld",
                       .ergebnis = "basic_burden_after_child_benefit"},
             .splitt = {.name = "SplittNachKindergeld",
                        .ergebnis = "splitting_burden_after_child_benefit"},
             .bedingung = MitKindern,
             .summe = true,
             .hinweis = NachKindergeldHinweis,
             .eng = true},
        },
        true);
}

void HaushaltSeite::zeige(const rvest::selection::Sitzung& sitzung) const {
    raster_.zeige(sitzung.texte(), sitzung.eingaben());
    // Short, beside the entry: the progression income's unit, which is that
    // of the amounts below too, and room for the amounts' column.
    HaushaltWaehrung->setText(QStringLiteral("in ") +
                              QString::fromUtf8(selection::OhneBlank(sitzung.waehrungsText())));
    const std::int64_t p = sitzung.eingaben().progression;
    if (!Progressionseinkuenfte->hasFocus()) {
        // Plain, with a decimal comma, as the entry reads it back.
        std::string text;
        if (p != 0) calc::HundertstelAnhaengen(text, p, {"", ","});
        const QString neu = QString::fromStdString(text);
        if (Progressionseinkuenfte->text() != neu) Progressionseinkuenfte->setText(neu);
    }
    Markiere(Progressionseinkuenfte, Abweichung(Progressionseinkuenfte->text(), p));

    const QSignalBlocker still(Kinder);
    Kinder->setValue(sitzung.eingaben().kinder);
}

}  // namespace rvest::app
