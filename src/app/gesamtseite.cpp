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

#include "app/gestaltung.h"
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

// Which applied to the children of a table: the allowances of all of them,
// of some, or the Kindergeld alone; 1995 both side by side.
QString Ansatz(const calc::KinderSpalte& spalte, int kinder) {
    int mitFreibetraegen = 0;
    for (int i = 0; i < kinder; ++i) {
        const calc::KinderAnsatz a = spalte.ansatz[static_cast<std::size_t>(i)];
        if (a == calc::KinderAnsatz::Nebeneinander) return QStringLiteral("beides");
        if (a == calc::KinderAnsatz::Freibetraege) ++mitFreibetraegen;
    }
    if (mitFreibetraegen == 0) return QStringLiteral("Kindergeld");
    if (mitFreibetraegen == kinder) return QStringLiteral("Freibeträge");
    return QStringLiteral("Freibeträge für %1 von %2").arg(mitFreibetraegen).arg(kinder);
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

GesamtSeite::GesamtSeite(QWidget* seite, std::function<void(int)> kirchensteuer,
                         std::function<void(std::int64_t)> progression,
                         std::function<void(int)> kinder) {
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

    // The progression income, typed as the income is, to the cent; a
    // grouped German amount too. What reaches the Sitzung is every readable
    // text; the entry is written from the Sitzung only while it has no focus.
    auto* progressionText = NeuesLabel("ProgressionText", QStringLiteral("Progressionseinkünfte:"),
                                       QStringLiteral("Progressionseinkünfte"));
    raster->addWidget(progressionText, 1, 0, 1, 2);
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
    raster->addWidget(Progressionseinkuenfte, 1, 2);
    QObject::connect(Progressionseinkuenfte, &QLineEdit::textEdited, seite,
                     [progression = std::move(progression)](const QString& text) {
                         if (const auto hundertstel = calc::BetragInHundertstel(text.toStdString()))
                             progression(*hundertstel);
                     });
    // The children: a spin box, typed or stepped with the arrow keys.
    auto* kinderText =
        NeuesLabel("KinderText", QStringLiteral("Kinder:"), QStringLiteral("Kinder"));
    raster->addWidget(kinderText, 2, 0, 1, 2);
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
    auto* kinderZeile = new QHBoxLayout;
    kinderZeile->addWidget(Kinder);
    kinderZeile->addStretch();
    raster->addLayout(kinderZeile, 2, 2);
    QObject::connect(Kinder, &QSpinBox::valueChanged, seite,
                     [kinder = std::move(kinder)](int n) { kinder(n); });

    GesamtWaehrung = NeuesLabel("GesamtWaehrung", {}, QStringLiteral("Währung der Beträge"));
    raster->addWidget(GesamtWaehrung, 3, 0);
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
        raster->addWidget(kopf, 3, spalte + 1);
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
        bool mitKindern = false;  // shown only with children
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
        {"AnsatzText",
         "Für die Kinder",
         {"GrundAnsatz", &GesamtSeite::GrundAnsatz, nullptr},
         {"SplittAnsatz", &GesamtSeite::SplittAnsatz, nullptr},
         false,
         true},
        {"KindergeldText",
         "Kindergeld",
         {"GrundKindergeld", nullptr, "basic_child_benefit"},
         {"SplittKindergeld", nullptr, "splitting_child_benefit"},
         false,
         true},
        {"FreibetraegeText",
         "abgezogene Freibeträge",
         {"GrundFreibetraege", nullptr, "basic_allowances"},
         {"SplittFreibetraege", nullptr, "splitting_allowances"},
         false,
         true},
        {"NachKindergeldText",
         "Belastung nach Kindergeld",
         {"GrundNachKindergeld", &GesamtSeite::GrundNachKindergeld, nullptr},
         {"SplittNachKindergeld", &GesamtSeite::SplittNachKindergeld, nullptr},
         true,
         true},
    };
    int zeile = 4;
    for (const auto& z : zeilen) {
        const QString text = QString::fromUtf8(z.text);
        QLabel* beschriftung = NeuesLabel(z.name, text, text);
        if (z.grund.label == &GesamtSeite::GrundSondersatz) SondersatzText = beschriftung;
        raster->addWidget(beschriftung, zeile, 0);
        if (z.mitKindern) kinderZeilen_.push_back(beschriftung);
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
    const std::int64_t p = sitzung.eingaben().progression;
    if (!Progressionseinkuenfte->hasFocus()) {
        // Plain, with a decimal comma, as the entry reads it back.
        std::string text;
        if (p != 0) calc::HundertstelAnhaengen(text, p, {"", ","});
        const QString neu = QString::fromStdString(text);
        if (Progressionseinkuenfte->text() != neu) Progressionseinkuenfte->setText(neu);
    }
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
    GrundAnsatz->setText(Ansatz(werte->kinder->grund, kinder));
    SplittAnsatz->setText(Ansatz(werte->kinder->splitting, kinder));
    // The burden as shown less the Kindergeld received, both exact hundredths.
    const auto nachKindergeld = [&](QLabel* label, calc::Int128 gesamt, calc::Int128 kindergeld) {
        std::string text;
        calc::HundertstelAnhaengen(text, gesamt - kindergeld, sitzung.trenn());
        label->setText(QString::fromStdString(text));
    };
    nachKindergeld(GrundNachKindergeld, werte->zuschlaege.GrundGesamt,
                   werte->kinderBetraege.GrundKindergeld);
    nachKindergeld(SplittNachKindergeld, werte->zuschlaege.SplittGesamt,
                   werte->kinderBetraege.SplittKindergeld);
}

}  // namespace rvest::app
