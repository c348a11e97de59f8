// SPDX-License-Identifier: MIT
#include "app/gesamtseite.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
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

namespace {

const QString GesamtHinweis =
    QStringLiteral("Einkommensteuer\n+ Solidaritätszuschlag\n+ Kirchensteuer,\nwie angezeigt");

const QString KinderHinweis = QStringLiteral(
    "Zahl der Kinder, 0 bis 15; jedes Kind zählt für das ganze Jahr.\n"
    "Splittingtabelle: ein Ehepaar mit den doppelten Freibeträgen und dem ganzen Kindergeld;\n"
    "Grundtabelle: ein Elternteil mit den Freibeträgen eines Elternteils und dem halben "
    "Kindergeld.\n"
    "Je Kind gilt das Kindergeld oder, wo sie mehr Steuer sparen, die Freibeträge;\n"
    "Solidaritätszuschlag und Kirchensteuer immer nach Abzug aller Freibeträge.\n"
    "1995: Freibetrag und Kindergeld nebeneinander, die Kinder ändern nur das Kindergeld.\n"
    "Die Zeile 1996+97 nimmt die Beträge von 1996.");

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

const QString ProgressionBeschreibung = QStringLiteral(
    "Lohnersatzleistungen wie Elterngeld, Krankengeld, Kurzarbeitergeld oder "
    "Arbeitslosengeld und steuerfreie ausländische Einkünfte, die den Steuersatz "
    "erhöhen (Progressionsvorbehalt, § 32b EStG); negativ für zurückgezahlte "
    "Leistungen. Leer oder 0: keine.");
const QString ProgressionHinweis =
    QStringLiteral("Progressionsvorbehalt (§ 32b EStG):\nLohnersatzleistungen und steuerfreie\n"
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
        return *hundertstel == p ? std::string()
                                 : calc::Ablehnung(roh, calc::Lesefehler::Ausserhalb,
                                                   ProgressionGenannt);
    const calc::Lesefehler fehler = std::get<calc::Lesefehler>(gelesen);
    if (fehler == calc::Lesefehler::Leer && p == 0) return {};
    return calc::Ablehnung(roh, fehler, ProgressionGenannt);
}

QLabel* NeuesLabel(const char* name, const QString& text, const QString& zugaenglich,
                   Qt::Alignment ausrichtung = Qt::AlignLeft) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAccessibleName(zugaenglich);
    label->setAlignment(ausrichtung | Qt::AlignVCenter);
    return label;
}

}  // namespace

GesamtSeite::GesamtSeite(QWidget* seite, QWidget* haushalt, std::function<void(int)> kirchensteuer,
                         std::function<void(std::int64_t)> progression,
                         std::function<void(int)> kinder) {
    seite->setAccessibleName(QStringLiteral("Gesamtbelastung"));
    haushalt->setAccessibleName(QStringLiteral("Haushalt: Progressionseinkünfte und Kinder"));
    const auto neuesRaster = [](QWidget* auf) {
        auto* r = new QGridLayout(auf);
        r->setContentsMargins(4, 0, 4, 0);
        r->setHorizontalSpacing(4);
        r->setVerticalSpacing(0);
        return r;
    };
    QGridLayout* raster = neuesRaster(seite);
    QGridLayout* haushaltsraster = neuesRaster(haushalt);
    // narrower margins and gaps, so that "Belastung nach Kindergeld" stands
    // whole beside the two tables' amounts
    haushaltsraster->setContentsMargins(0, 0, 0, 0);
    haushaltsraster->setHorizontalSpacing(1);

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

    // The progression income, typed or pasted as the income is, to the cent;
    // a grouped German amount too, and an empty entry is none. What reaches
    // the Sitzung is every text the reader takes whole; any other is marked
    // (Markiere) and changes nothing. The entry is written from the Sitzung
    // only while it has no focus.
    auto* progressionText = NeuesLabel("ProgressionText", QStringLiteral("Progressionseinkünfte"),
                                       QStringLiteral("Progressionseinkünfte"));
    haushaltsraster->addWidget(progressionText, 0, 0);
    Progressionseinkuenfte = new QLineEdit(haushalt);
    Progressionseinkuenfte->setObjectName("Progressionseinkuenfte");
    Progressionseinkuenfte->setAlignment(Qt::AlignRight);
    Progressionseinkuenfte->setAccessibleName(QStringLiteral("Progressionseinkünfte"));
    Progressionseinkuenfte->setAccessibleDescription(ProgressionBeschreibung);
    Progressionseinkuenfte->setToolTip(ProgressionHinweis);
    progressionText->setBuddy(Progressionseinkuenfte);
    haushaltsraster->addWidget(Progressionseinkuenfte, 0, 1);
    QObject::connect(
        Progressionseinkuenfte, &QLineEdit::textEdited, haushalt,
        [feld = Progressionseinkuenfte, progression = std::move(progression)](const QString& text) {
            const std::string roh = text.toStdString();
            const auto gelesen = calc::LeseCentbetrag(roh, Punkt);
            if (const std::int64_t* hundertstel = std::get_if<std::int64_t>(&gelesen))
                progression(*hundertstel);
            else if (std::get<calc::Lesefehler>(gelesen) == calc::Lesefehler::Leer)
                progression(0);
            else
                Markiere(feld, calc::Ablehnung(roh, std::get<calc::Lesefehler>(gelesen),
                                               ProgressionGenannt));
        });
    // The children: a spin box, typed or stepped with the arrow keys.
    auto* kinderText = NeuesLabel("KinderText", QStringLiteral("Kinder"), QStringLiteral("Kinder"));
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
    haushaltsraster->addLayout(kinderZeile, 1, 0);
    QObject::connect(Kinder, &QSpinBox::valueChanged, haushalt,
                     [kinder = std::move(kinder)](int n) { kinder(n); });

    // Each page's head: the currency of its amounts and the two tables.
    const struct {
        const char* name;
        const char* text;
        const QColor& farbe;
    } koepfe[] = {{"GrundKopf", "Grundtabelle", gestaltung::Blau},
                  {"SplittKopf", "Splittingtabelle", gestaltung::Marineblau}};
    // The currency stands left of the heads, or where ort says.
    const auto kopfzeile = [&](QGridLayout* r, int zeile, const char* vorsilbe,
                               std::pair<int, int> ort) {
        QLabel* waehrung = NeuesLabel((std::string(vorsilbe) + "Waehrung").c_str(), {},
                                      QStringLiteral("Währung der Beträge"),
                                      ort.second > 0 ? Qt::AlignRight : Qt::AlignLeft);
        r->addWidget(waehrung, ort.first, ort.second);
        for (int spalte = 0; spalte < 2; ++spalte) {
            const QString text = QString::fromUtf8(koepfe[spalte].text);
            QLabel* kopf = NeuesLabel((std::string(vorsilbe) + koepfe[spalte].name).c_str(), text,
                                      text, Qt::AlignRight);
            gestaltung::Faerbe(kopf, QPalette::WindowText, koepfe[spalte].farbe);
            r->addWidget(kopf, zeile, spalte + 1);
        }
        return waehrung;
    };
    GesamtWaehrung = kopfzeile(raster, 1, "Gesamt", {1, 0});
    // on the page "Haushalt" beside the progression income, whose currency
    // it is too, so that the number of children takes its place
    HaushaltWaehrung = kopfzeile(haushaltsraster, 1, "Haushalt", {0, 2});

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
        bool mitKindern = false;  // shown only with children
        bool imHaushalt = false;  // on the page "Haushalt"
    } zeilen[] = {
        {"SteuerText",
         "Einkommensteuer",
         {"GrundSteuer", &GesamtSeite::GrundSteuer, nullptr},
         {"SplittSteuer", &GesamtSeite::SplittSteuer, nullptr},
         false},
        {"SondersatzText",
         "Steuersatz § 32b",
         {"GrundSondersatz", &GesamtSeite::GrundSondersatz, "basic_special_rate"},
         {"SplittSondersatz", &GesamtSeite::SplittSondersatz, "splitting_special_rate"},
         false,
         false,
         true},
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
        {"AnsatzText",
         "Freibeträge für",
         {"GrundAnsatz", &GesamtSeite::GrundAnsatz, nullptr},
         {"SplittAnsatz", &GesamtSeite::SplittAnsatz, nullptr},
         false,
         true,
         true},
        {"KindergeldText",
         "Kindergeld",
         {"GrundKindergeld", nullptr, "basic_child_benefit"},
         {"SplittKindergeld", nullptr, "splitting_child_benefit"},
         false,
         true,
         true},
        {"FreibetraegeText",
         "Freibeträge",
         {"GrundFreibetraege", nullptr, "basic_allowances"},
         {"SplittFreibetraege", nullptr, "splitting_allowances"},
         false,
         true,
         true},
        {"NachKindergeldText",
         "Belastung nach Kindergeld",
         {"GrundNachKindergeld", &GesamtSeite::GrundNachKindergeld, nullptr},
         {"SplittNachKindergeld", &GesamtSeite::SplittNachKindergeld, nullptr},
         true,
         true,
         true},
    };
    int naechste[2] = {2, 2};  // the next row of each page
    for (const auto& z : zeilen) {
        QGridLayout* r = z.imHaushalt ? haushaltsraster : raster;
        const int zeile = naechste[z.imHaushalt ? 1 : 0]++;
        const QString text = QString::fromUtf8(z.text);
        QLabel* beschriftung = NeuesLabel(z.name, text, text);
        if (z.grund.label == &GesamtSeite::GrundSondersatz) SondersatzText = beschriftung;
        r->addWidget(beschriftung, zeile, 0);
        if (z.mitKindern) kinderZeilen_.push_back(beschriftung);
        // the page's longest caption, two percent narrower, keeps to its
        // column beside amounts of millions
        if (z.grund.label == &GesamtSeite::GrundNachKindergeld) {
            QFont enger = beschriftung->font();
            enger.setLetterSpacing(QFont::PercentageSpacing, 98);
            beschriftung->setFont(enger);
        }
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
            if (z.mitKindern) kinderZeilen_.push_back(betrag);
            r->addWidget(betrag, zeile, spalte + 1);
        }
    }
    for (QGridLayout* r : {raster, haushaltsraster}) {
        r->setColumnStretch(1, 1);
        r->setColumnStretch(2, 1);
    }
    haushaltsraster->setRowStretch(naechste[1], 1);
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
    for (QLabel* waehrung : {GesamtWaehrung, HaushaltWaehrung})
        waehrung->setText(QStringLiteral("Beträge in ") + zeichen);
    const std::int64_t p = sitzung.eingaben().progression;
    if (!Progressionseinkuenfte->hasFocus()) {
        // Plain, with a decimal comma, as the entry reads it back.
        std::string text;
        if (p != 0) calc::HundertstelAnhaengen(text, p, {"", ","});
        const QString neu = QString::fromStdString(text);
        if (Progressionseinkuenfte->text() != neu) Progressionseinkuenfte->setText(neu);
    }
    Markiere(Progressionseinkuenfte, Abweichung(Progressionseinkuenfte->text(), p));
    for (QLabel* label : {SondersatzText, GrundSondersatz, SplittSondersatz})
        label->setVisible(p != 0);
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

    const int kinder = sitzung.eingaben().kinder;
    {
        const QSignalBlocker still(Kinder);
        Kinder->setValue(kinder);
    }
    for (QLabel* label : kinderZeilen_) label->setVisible(kinder > 0);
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
