// SPDX-License-Identifier: MIT
#include "app/ergebnisbereich.h"

#include <QLabel>
#include <QStringList>
#include <QToolButton>

#include "app/gestaltung.h"
#include "calc/zahlformat.h"
#include "selection/bescheid.h"
#include "selection/sitzung.h"
#include "selection/waehrung.h"

namespace rvest::app {

using namespace gestaltung;

namespace {

// The tooltips; a line feed separates their lines.
// The income is rounded down in the year's own currency.
const QString EinkommenHinweis = QStringLiteral("... wird immer auf\nganze DM abgerundet");
const QString EinkommenHinweisEuro = QStringLiteral("... wird immer auf\nganze Euro abgerundet");
const QString GrundHinweis =
    QStringLiteral("Anzuwenden bei einzeln\nveranlagten Steuerpflichtigen.");
const QString SplittKurzHinweis = QStringLiteral("Anzuwenden bei zusammen\nveranlagten Eheleuten.");
const QString SplittLangHinweis =
    SplittKurzHinweis + QStringLiteral("\n(Einkommen beider Eheleute\nund Steuer beider Eheleute)");
const QString MittHinweis = QStringLiteral("relativer\nSteuersatz");
const QString GrenzHinweis = QStringLiteral("Grenzsteuersatz\nfür + 10%");
const QString EuBtnHinweis = QStringLiteral(
    "Eingabewährung für die Jahre\n1995 bis 2001 ändern.\nDer eingegebene Wert wird\n"
    "nicht(!) umgerechnet!");
const QString FaltHinweis = QStringLiteral("Fenster auf- oder\nzuklappen.");

const QString Aufgeklappt = QStringLiteral("<");
const QString Zugeklappt = QStringLiteral(">");

QToolButton* Schnellknopf(QWidget* eltern, const char* name, const QRect& lage,
                          const QString& text) {
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(name);
    knopf->setGeometry(lage);
    knopf->setText(text);
    knopf->setFont(Arial(13, true));
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setCursor(Qt::PointingHandCursor);
    Faerbe(knopf, QPalette::ButtonText, Schwarz);
    return knopf;
}

enum class Zeigt { Text, Ergebnis, Waehrung };

struct Entwurf {
    QLabel* Ergebnisbereich::*label;
    const char* name;
    QRect lage;
    const char* text;
    int pixel;
    bool fett;
    const QColor& farbe;
    Qt::Alignment ausrichtung;
    bool betrag;  // amount background
    const QString* hinweis;
    Zeigt zeigt;
    const char* ergebnis;  // key of the result it shows, or whose currency it shows
};

}  // namespace

Ergebnisbereich::Ergebnisbereich(QWidget* fenster, std::function<void()> falten,
                                 std::function<void(bool)> euBtn, std::function<void()> bescheid) {
    SpeedButton2 = Schnellknopf(fenster, "SpeedButton2", {470, 100, 13, 13}, Aufgeklappt);
    SpeedButton2->hide();  // its right edge is the unfolded width, nothing more
    SpeedButton1 = Schnellknopf(fenster, "SpeedButton1", {194, 118, 13, 13}, Zugeklappt);
    SpeedButton1->setToolTip(FaltHinweis);
    QObject::connect(SpeedButton1, &QToolButton::clicked, SpeedButton1,
                     [falten = std::move(falten)] { falten(); });

    // In the designed order: overlapping labels stack as designed.
    const Entwurf entwuerfe[] = {
        {&Ergebnisbereich::SplittGrenz,
         "SplittGrenz",
         {164, 108, 29, 18},
         "0%",
         13,
         false,
         Marineblau,
         Qt::AlignRight,
         false,
         &GrenzHinweis,
         Zeigt::Ergebnis,
         "splitting_marginal_rate"},
        {&Ergebnisbereich::Label2,
         "Label2",
         {2, 1, 201, 13},
         "Das zu versteuernde Einkommen:",
         12,
         true,
         Rot,
         Qt::AlignHCenter,
         false,
         &EinkommenHinweis,
         Zeigt::Text,
         nullptr},
        {&Ergebnisbereich::Label1,
         "Label1",
         {2, 51, 201, 17},
         "Einkommensteuer Grundtabelle:",
         12,
         true,
         Blau,
         Qt::AlignHCenter,
         false,
         nullptr,
         Zeigt::Text,
         nullptr},
        {&Ergebnisbereich::Label3,
         "Label3",
         {2, 90, 201, 17},
         "Einkommensteuer Splittingtabelle:",
         12,
         true,
         Marineblau,
         Qt::AlignHCenter,
         false,
         nullptr,
         Zeigt::Text,
         nullptr},
        {&Ergebnisbereich::Label9,
         "Label9",
         {116, 67, 46, 19},
         "DM",
         16,
         true,
         Blau,
         Qt::AlignRight,
         true,
         nullptr,
         Zeigt::Waehrung,
         "basic_tax"},
        {&Ergebnisbereich::Label4,
         "Label4",
         {32, 67, 93, 19},
         "0",
         16,
         true,
         Blau,
         Qt::AlignRight,
         true,
         &GrundHinweis,
         Zeigt::Ergebnis,
         "basic_tax"},
        {&Ergebnisbereich::Label10,
         "Label10",
         {120, 106, 42, 19},
         "DM",
         16,
         true,
         Marineblau,
         Qt::AlignRight,
         true,
         &SplittKurzHinweis,
         Zeigt::Waehrung,
         "splitting_tax"},
        {&Ergebnisbereich::Label5,
         "Label5",
         {32, 106, 93, 19},
         "0",
         16,
         true,
         Marineblau,
         Qt::AlignRight,
         true,
         &SplittLangHinweis,
         Zeigt::Ergebnis,
         "splitting_tax"},
        {&Ergebnisbereich::GrundGrenz,
         "GrundGrenz",
         {164, 68, 29, 18},
         "0%",
         13,
         false,
         Blau,
         Qt::AlignRight,
         false,
         &GrenzHinweis,
         Zeigt::Ergebnis,
         "basic_marginal_rate"},
        {&Ergebnisbereich::GrundMitt,
         "GrundMitt",
         {2, 68, 27, 18},
         "0%",
         13,
         false,
         Blau,
         Qt::AlignRight,
         false,
         &MittHinweis,
         Zeigt::Ergebnis,
         "basic_average_rate"},
        {&Ergebnisbereich::SplittMitt,
         "SplittMitt",
         {2, 108, 27, 18},
         "0%",
         13,
         false,
         Marineblau,
         Qt::AlignRight,
         false,
         &MittHinweis,
         Zeigt::Ergebnis,
         "splitting_average_rate"},
    };
    for (const Entwurf& e : entwuerfe) {
        auto* label = new QLabel(QString::fromUtf8(e.text), fenster);
        label->setObjectName(e.name);
        label->setGeometry(e.lage);
        label->setFont(Arial(e.pixel, e.fett));
        label->setAlignment(e.ausrichtung | Qt::AlignTop);
        label->setAutoFillBackground(true);
        Faerbe(label, QPalette::WindowText, e.farbe);
        if (e.betrag) Faerbe(label, QPalette::Window, Betragsgrund);
        if (e.hinweis) label->setToolTip(*e.hinweis);
        if (e.zeigt == Zeigt::Ergebnis) bindung_.binde(label, e.ergebnis);
        if (e.zeigt == Zeigt::Waehrung) bindung_.bindeWaehrung(label, e.ergebnis);
        this->*e.label = label;
    }
    // The marks of the taxes: right of each table's marginal rate, where the
    // caption, as wide as the area, leaves them room.
    const struct {
        QLabel* Ergebnisbereich::*label;
        const char* name;
        QRect lage;
        const QColor& farbe;
    } marken[] = {{&Ergebnisbereich::GrundMarke, "GrundMarke", {195, 66, 11, 17}, Blau},
                  {&Ergebnisbereich::SplittMarke, "SplittMarke", {195, 102, 11, 16}, Marineblau}};
    for (const auto& m : marken) {
        auto* marke = new QLabel(QStringLiteral("*"), fenster);
        marke->setObjectName(m.name);
        marke->setGeometry(m.lage);
        marke->setFont(Arial(13, true));
        marke->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Faerbe(marke, QPalette::WindowText, m.farbe);
        marke->setAccessibleName(QStringLiteral("Hinweis zur Steuer"));
        marke->hide();
        this->*m.label = marke;
    }

    // Below the fold button, as wide as the folded area, two lines of room.
    Haushaltszeile = new QLabel(fenster);
    Haushaltszeile->setObjectName("Haushaltszeile");
    Haushaltszeile->setGeometry(2, 132, 203, 30);
    Haushaltszeile->setFont(Arial(11, false));
    Haushaltszeile->setWordWrap(true);
    Haushaltszeile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Haushaltszeile->setTextFormat(Qt::RichText);
    Haushaltszeile->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    Haushaltszeile->setCursor(Qt::PointingHandCursor);
    Haushaltszeile->hide();
    QObject::connect(Haushaltszeile, &QLabel::linkActivated, Haushaltszeile,
                     [bescheid = std::move(bescheid)] { bescheid(); });

    // The labels' menu learns of the mouse over the amounts.
    for (const Ergebnisbindung::Bindung& b : bindung_.bindungen())
        if (bindung_.betragsTabelle(b.label)) b.label->setMouseTracking(true);

    EuBtn = new QToolButton(fenster);
    EuBtn->setObjectName("EuBtn");
    EuBtn->setGeometry(4, 21, 25, 26);
    EuBtn->setText(QStringLiteral("€"));
    EuBtn->setFont(Arial(16, true));
    EuBtn->setCheckable(true);
    EuBtn->setFocusPolicy(Qt::NoFocus);
    EuBtn->setToolTip(EuBtnHinweis);
    EuBtn->setProperty("tag", 1);
    Faerbe(EuBtn, QPalette::ButtonText, Schwarz);
    // clicked, not toggled: putting the button down from code runs no handler.
    QObject::connect(EuBtn, &QToolButton::clicked, EuBtn,
                     [euBtn = std::move(euBtn)](bool unten) { euBtn(unten); });
}

void Ergebnisbereich::zeige(const rvest::selection::Sitzung& sitzung) const {
    // EuBtn: down and tag 1 for euro entry, its caption blue while down.
    const bool euro = sitzung.euroEingabe();
    EuBtn->setChecked(euro);
    EuBtn->setProperty("tag", euro ? 1 : 0);
    const QColor& farbe = euro ? Blau : Schwarz;
    if (EuBtn->palette().color(QPalette::Active, QPalette::ButtonText) != farbe)
        Faerbe(EuBtn, QPalette::ButtonText, farbe);
    EuBtn->setEnabled(sitzung.euBtnAktiv());
    const rvest::selection::Steuerjahr* jahr =
        rvest::selection::JahrNachIndex(sitzung.rechenIndex());
    const QString& einkommen = jahr && !jahr->istDmJahr() ? EinkommenHinweisEuro : EinkommenHinweis;
    if (Label2->toolTip() != einkommen) Label2->setToolTip(einkommen);

    bindung_.zeige(sitzung.texte(), QString::fromUtf8(sitzung.waehrungsText()));

    // What changes the taxes besides the income, one reason to a paragraph.
    QStringList gruende;
    if (const std::int64_t p = sitzung.eingaben().progression; p != 0) {
        std::string betrag;
        calc::HundertstelAnhaengen(betrag, p, sitzung.trennzeichen());
        gruende << QStringLiteral(
                       "Mit Progressionsvorbehalt (§ 32b EStG):\nSteuer zum besonderen "
                       "Steuersatz\nbei Progressionseinkünften von\n%1 %2")
                       .arg(QString::fromStdString(betrag),
                            QString::fromUtf8(selection::OhneBlank(sitzung.waehrungsText())));
    }
    if (const int kinder = sitzung.eingaben().kinder; kinder > 0)
        gruende << QStringLiteral(
                       "Mit %1 %2: festgesetzte Einkommensteuer\nnach der Günstigerprüfung, "
                       "Zuschlag\nund Kirchensteuer nach Abzug\naller Kinderfreibeträge")
                       .arg(kinder)
                       .arg(kinder == 1 ? QStringLiteral("Kind") : QStringLiteral("Kindern"));
    const std::string haushalt = selection::Haushaltsbeschreibung(
        sitzung.eingaben(), sitzung.trennzeichen(), sitzung.eurStattSymbol());
    Haushaltszeile->setVisible(!haushalt.empty());
    // Broken between the inputs, never within one ("15.000 € § 32b").
    QStringList teile;
    for (const QString& teil : QString::fromStdString(haushalt).split(QStringLiteral(", ")))
        teile << QStringLiteral("<nobr>") + teil.toHtmlEscaped() + QStringLiteral("</nobr>");
    const QString zeile = haushalt.empty()
                              ? QString()
                              : QStringLiteral("<a href=\"bescheid\">mit Haushalt: %1</a> (F3)")
                                    .arg(teile.join(QStringLiteral(", ")));
    if (Haushaltszeile->text() != zeile) {
        Haushaltszeile->setText(zeile);
        Haushaltszeile->setAccessibleName(QStringLiteral("mit Haushalt: ") +
                                          QString::fromStdString(haushalt));
    }
    // With spouse 2's income the splitting line is the couple's, on both
    // incomes; the basic line stays spouse 1's alone.
    QStringList splittGruende = gruende;
    if (const std::optional<std::int64_t> e2 = sitzung.eingaben().partnerEinkommen) {
        std::string betrag;
        calc::HundertstelAnhaengen(betrag, *e2, sitzung.trennzeichen());
        splittGruende << QStringLiteral(
                             "Zusammenveranlagung (§ 26b EStG):\ndie Steuer beider Ehegatten "
                             "auf\ndieses Einkommen und das des\nEhegatten 2 von %1 %2")
                             .arg(QString::fromStdString(betrag),
                                  QString::fromUtf8(selection::OhneBlank(sitzung.waehrungsText())));
    }
    const auto markiere = [](QLabel* marke, const QStringList& liste) {
        const QString hinweis = liste.join(QStringLiteral("\n\n"));
        marke->setVisible(!liste.isEmpty());
        if (marke->toolTip() != hinweis) {
            marke->setToolTip(hinweis);
            marke->setAccessibleDescription(hinweis);
        }
    };
    markiere(GrundMarke, gruende);
    markiere(SplittMarke, splittGruende);
}

void Ergebnisbereich::zeigeFalte(bool aufgeklappt) const {
    SpeedButton1->setText(aufgeklappt ? Aufgeklappt : Zugeklappt);
}

// Folded, the client ends at the fold button; unfolded, at the hidden
// SpeedButton2's right edge.
int Ergebnisbereich::breite(bool aufgeklappt) const {
    const QToolButton* rand = aufgeklappt ? SpeedButton2 : SpeedButton1;
    return rand->x() + rand->width();
}

int Ergebnisbereich::hoehe() const {
    if (!Haushaltszeile->isHidden()) return Haushaltszeile->y() + Haushaltszeile->height();
    return SpeedButton1->y() + SpeedButton1->height();
}

bool Ergebnisbereich::istBeschriftung(const QWidget* widget) const {
    return widget == Label1 || widget == Label2 || widget == Label3 ||
           (bindung_.gebunden(widget) && !bindung_.betragsTabelle(widget));
}

}  // namespace rvest::app
