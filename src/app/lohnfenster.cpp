// SPDX-License-Identifier: MIT
#include "app/lohnfenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>
#include <string>
#include <variant>

#include "app/nebenfenster.h"
#include "app/zahleingabe.h"
#include "calc/betragstext.h"
#include "calc/zahlformat.h"

namespace rvest::app {

namespace calc = rvest::calc;
namespace selection = rvest::selection;
using calc::LohnEingaben;

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const calc::Trennzeichen Schlicht{"", ","};

// Cents as the window shows them: grouped with the region's separators, or
// plain as a field reads them back; a field of 0 stays empty.
QString Cent(std::int64_t cent, const calc::Trennzeichen& trenn) {
    std::string text;
    calc::HundertstelAnhaengen(text, cent, trenn);
    return QString::fromStdString(text);
}

// The periods in the procedure's order (LZZ 1 to 4), the classes I to VI.
const char* const Zeitraeume[] = {"Jahr", "Monat", "Woche", "Tag"};
const char* const Zeitraumkoepfe[] = {"im Jahr", "im Monat", "in der Woche", "am Tag"};
const char* const Klassen[] = {"I", "II", "III", "IV", "V", "VI"};
constexpr int Kirchensaetze[] = {0, 8, 9};

QString Meldung(selection::Lohnfehler fehler) {
    switch (fehler) {
        case selection::Lohnfehler::Steuerklasse:
            return QStringLiteral("Die Steuerklasse muss I bis VI sein.");
        case selection::Lohnfehler::Lohn:
            return QStringLiteral("Ein Betrag liegt unter 0 oder über 1.000.000.000 €.");
        case selection::Lohnfehler::Faktor:
            return QStringLiteral(
                "Der Faktor gilt nur in Steuerklasse IV und liegt zwischen "
                "0,001 und 0,999.");
        case selection::Lohnfehler::Kinderfreibetraege:
            return QStringLiteral(
                "Die Kinderfreibeträge reichen von 0 bis 20 in halben Schritten.");
        case selection::Lohnfehler::Zusatzbeitrag:
            return QStringLiteral("Der Zusatzbeitrag reicht von 0 bis 10 %.");
        case selection::Lohnfehler::Kinderabschlaege:
            return QStringLiteral("Die Beitragsabschläge für Kinder reichen von 0 bis 4.");
        case selection::Lohnfehler::Kirchensteuer:
            return QStringLiteral("Die Kirchensteuer beträgt 8 oder 9 %.");
        case selection::Lohnfehler::Altersjahr:
            return QStringLiteral(
                "Der Altersentlastungsbetrag braucht das Jahr nach dem "
                "64. Geburtstag, ab 2005.");
        case selection::Lohnfehler::Keiner:
            break;
    }
    return {};
}

// The results, one row each: the caption and the object names of the
// period's and the year's amount.
struct Ergebniszeile {
    const char* beschriftung;
    const char* namen[2];
};
const Ergebniszeile Ergebniszeilen[] = {
    {"Lohnsteuer", {"LohnsteuerZeitraum", "LohnsteuerJahr"}},
    {"Solidaritätszuschlag", {"LohnSoliZeitraum", "LohnSoliJahr"}},
    {"Bemessungsgrundlage der Kirchensteuer", {"LohnBasisZeitraum", "LohnBasisJahr"}},
    {"Kirchensteuer", {"LohnKircheZeitraum", "LohnKircheJahr"}},
};

// The version's position in Lohnfassungen().
int Fassungsindex(const calc::LohnParameter* fassung) {
    const auto fassungen = selection::Lohnfassungen();
    for (std::size_t i = 0; i < fassungen.size(); ++i)
        if (&fassungen[i] == fassung) return static_cast<int>(i);
    return -1;
}

// The earlier version of a year bears a name of its own ("2023 bis Juni").
bool IstVorfassung(const calc::LohnParameter& p) {
    return p.name != std::to_string(p.jahr);
}

}  // namespace

Lohnfenster::Lohnfenster(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Lohnsteuerfenster");
    setWindowTitle(QStringLiteral("Lohnsteuer"));
    auftrag_.fassung = &selection::NeuesteLohnfassung();
    auto* seiten = new QHBoxLayout(this);
    auto* eingaben = new QGridLayout;
    auto* ergebnisse = new QGridLayout;
    seiten->addLayout(eingaben);
    seiten->addSpacing(16);
    seiten->addLayout(ergebnisse, 1);
    baueEingaben(eingaben);
    baueErgebnisse(ergebnisse);
    // Escape closes, whichever control has the focus.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    zeigeEingaben();
    zeige();
}

// Each row a caption with its key letter and its control, created in the
// order the Tab key walks them.
void Lohnfenster::baueEingaben(QGridLayout* raster) {
    int zeile = 0;
    const auto reihe = [&](QWidget* steuer, const char* name, const char* beschriftung) {
        steuer->setObjectName(name);
        auto* text = new QLabel(QString::fromUtf8(beschriftung), this);
        text->setBuddy(steuer);
        raster->addWidget(text, zeile, 0);
        raster->addWidget(steuer, zeile, 1);
        ++zeile;
    };
    const auto haken = [&](QCheckBox*& kasten, const char* name, const char* beschriftung,
                           auto wirkung) {
        kasten = new QCheckBox(QString::fromUtf8(beschriftung), this);
        kasten->setObjectName(name);
        raster->addWidget(kasten, zeile++, 0, 1, 2);
        connect(kasten, &QCheckBox::toggled, this, [this, wirkung](bool an) {
            wirkung(auftrag_.eingaben, an);
            zeige();
        });
    };

    LohnJahr = new QComboBox(this);
    for (const calc::LohnParameter& p : selection::Lohnfassungen()) LohnJahr->addItem(Text(p.name));
    reihe(LohnJahr, "LohnJahr", "Steuer&jahr");
    connect(LohnJahr, &QComboBox::activated, this, [this](int i) {
        auftrag_.fassung = &selection::Lohnfassungen()[static_cast<std::size_t>(i)];
        zeige();
    });

    LohnZeitraum = new QComboBox(this);
    for (const char* z : Zeitraeume) LohnZeitraum->addItem(QString::fromUtf8(z));
    reihe(LohnZeitraum, "LohnZeitraum", "Lohn&zahlungszeitraum");
    connect(LohnZeitraum, &QComboBox::activated, this, [this](int i) {
        auftrag_.eingaben.lzz = static_cast<calc::Lohnzeitraum>(i + 1);
        zeige();
    });

    betragsfeld(raster, zeile++, "LohnBrutto", "&Bruttolohn", &LohnEingaben::re4, "Bruttolohn");

    LohnKlasse = new QComboBox(this);
    for (const char* k : Klassen) LohnKlasse->addItem(QString::fromUtf8(k));
    reihe(LohnKlasse, "LohnKlasse", "Steuer&klasse");
    connect(LohnKlasse, &QComboBox::activated, this, [this](int i) {
        auftrag_.eingaben.stkl = i + 1;
        zeige();
    });

    // 1,000 is no factor; the door takes one in class IV alone.
    LohnFaktor = new QDoubleSpinBox(this);
    LohnFaktor->setDecimals(3);
    LohnFaktor->setRange(0.001, 1.0);
    LohnFaktor->setSingleStep(0.001);
    reihe(LohnFaktor, "LohnFaktor", "&Faktor (Klasse IV)");
    connect(LohnFaktor, &QDoubleSpinBox::valueChanged, this, [this](double f) {
        auftrag_.eingaben.faktor = static_cast<int>(std::lround(f * 1000));
        zeige();
    });

    LohnKinderfreibetraege = new QDoubleSpinBox(this);
    LohnKinderfreibetraege->setDecimals(1);
    LohnKinderfreibetraege->setRange(0, 20);
    LohnKinderfreibetraege->setSingleStep(0.5);
    reihe(LohnKinderfreibetraege, "LohnKinderfreibetraege", "K&inderfreibeträge");
    connect(LohnKinderfreibetraege, &QDoubleSpinBox::valueChanged, this, [this](double z) {
        auftrag_.eingaben.zkf = static_cast<int>(std::lround(z * 10));
        zeige();
    });

    LohnKirchensteuer = new QComboBox(this);
    LohnKirchensteuer->addItems(
        {QStringLiteral("keine"), QStringLiteral("8 %"), QStringLiteral("9 %")});
    reihe(LohnKirchensteuer, "LohnKirchensteuer", "Kirchen&steuer");
    connect(LohnKirchensteuer, &QComboBox::activated, this, [this](int i) {
        auftrag_.kirchensteuersatz = Kirchensaetze[i];
        zeige();
    });

    // Its lowest step is the year's average rate, the door's default.
    LohnZusatzbeitrag = new QDoubleSpinBox(this);
    LohnZusatzbeitrag->setDecimals(2);
    LohnZusatzbeitrag->setRange(-0.01, 10);
    LohnZusatzbeitrag->setSingleStep(0.05);
    LohnZusatzbeitrag->setSuffix(QStringLiteral(" %"));
    LohnZusatzbeitrag->setSpecialValueText(QStringLiteral("Durchschnitt"));
    reihe(LohnZusatzbeitrag, "LohnZusatzbeitrag", "Zusatzbei&trag der Krankenkasse");
    connect(LohnZusatzbeitrag, &QDoubleSpinBox::valueChanged, this, [this](double kvz) {
        auftrag_.kvz =
            kvz < 0 ? std::nullopt : std::optional<int>(static_cast<int>(std::lround(kvz * 100)));
        zeige();
    });

    haken(LohnKinderlos, "LohnKinderlos", "kinder&los über 23",
          [](LohnEingaben& e, bool an) { e.pvz = an; });

    LohnKinderabschlaege = new QSpinBox(this);
    LohnKinderabschlaege->setRange(0, 4);
    reihe(LohnKinderabschlaege, "LohnKinderabschlaege", "Beitragsabschläge für Kinder (&ab 2024)");
    connect(LohnKinderabschlaege, &QSpinBox::valueChanged, this, [this](int n) {
        auftrag_.eingaben.pva = n;
        zeige();
    });

    haken(LohnSachsen, "LohnSachsen", "Beschäftigung in Sa&chsen",
          [](LohnEingaben& e, bool an) { e.pvs = an; });

    LohnVersicherung = new QComboBox(this);
    LohnVersicherung->addItems({QStringLiteral("gesetzlich"), QStringLiteral("privat"),
                                QStringLiteral("privat mit Arbeitgeberzuschuss")});
    reihe(LohnVersicherung, "LohnVersicherung", "Kranken&versicherung");
    connect(LohnVersicherung, &QComboBox::activated, this, [this](int i) {
        auftrag_.eingaben.pkv = i;
        zeige();
    });
    betragsfeld(raster, zeile++, "LohnPrivatBeitrag", "privater Beitrag &monatlich",
                &LohnEingaben::pkpv, "private Beitrag");
    betragsfeld(raster, zeile++, "LohnZuschuss", "Arbeitgeberzusch&uss monatlich",
                &LohnEingaben::pkpvagz, "Arbeitgeberzuschuss");

    haken(LohnKeineRente, "LohnKeineRente", "nicht &rentenversichert",
          [](LohnEingaben& e, bool an) { e.rvFrei = an; });
    haken(LohnOst, "LohnOst", "Beitragsbemessungsgrenze &Ost (bis 2024)",
          [](LohnEingaben& e, bool an) { e.rvOst = an; });
    haken(LohnKeineArbeitslosen, "LohnKeineArbeitslosen", "&nicht arbeitslosenversichert (ab 2026)",
          [](LohnEingaben& e, bool an) { e.avFrei = an; });
    haken(LohnAltersentlastung, "LohnAltersentlastung", "Alters&entlastungsbetrag",
          [](LohnEingaben& e, bool an) { e.alter1 = an; });

    // The year after the 64th birthday; its lowest step is none.
    LohnAltersjahr = new QSpinBox(this);
    LohnAltersjahr->setRange(2004, 2100);
    LohnAltersjahr->setSpecialValueText(QStringLiteral("–"));
    reihe(LohnAltersjahr, "LohnAltersjahr", "Jahr nach dem &64. Geburtstag");
    connect(LohnAltersjahr, &QSpinBox::valueChanged, this, [this](int jahr) {
        auftrag_.eingaben.ajahr = jahr == LohnAltersjahr->minimum() ? 0 : jahr;
        zeige();
    });

    betragsfeld(raster, zeile++, "LohnFreibetrag", "Freibetra&g je Zeitraum",
                &LohnEingaben::lzzfreib, "Freibetrag");
    betragsfeld(raster, zeile++, "LohnHinzurechnung", "&Hinzurechnungsbetrag je Zeitraum",
                &LohnEingaben::lzzhinzu, "Hinzurechnungsbetrag");
    raster->setRowStretch(zeile, 1);
}

// An amount of the wage tax's inputs, read as the main window reads its
// entry: empty is 0; a text that is no amount leaves the order as it was and
// shows its message in place of the results until it is mended.
QLineEdit* Lohnfenster::betragsfeld(QGridLayout* raster, int zeile, const char* name,
                                    const char* beschriftung, std::int64_t LohnEingaben::*ziel,
                                    const char* inMeldung) {
    auto* feld = new QLineEdit(this);
    feld->setObjectName(name);
    feld->setAlignment(Qt::AlignRight);
    auto* text = new QLabel(QString::fromUtf8(beschriftung), this);
    text->setBuddy(feld);
    raster->addWidget(text, zeile, 0);
    raster->addWidget(feld, zeile, 1);
    raster->addWidget(new QLabel(QStringLiteral("€"), this), zeile, 2);
    const std::size_t nummer = betraege_.size();
    betraege_.push_back({feld, ziel, inMeldung});
    connect(feld, &QLineEdit::textEdited, this, [this, nummer](const QString& eingabe) {
        Betragseingabe& b = betraege_[nummer];
        const auto gelesen = calc::LeseCentbetrag(eingabe.toStdString(), Punkt);
        b.lesbar = true;
        if (const std::int64_t* cent = std::get_if<std::int64_t>(&gelesen))
            auftrag_.eingaben.*b.ziel = *cent;
        else if (std::get<calc::Lesefehler>(gelesen) == calc::Lesefehler::Leer)
            auftrag_.eingaben.*b.ziel = 0;
        else
            b.lesbar = false;
        zeige();
    });
    return feld;
}

// Captions at the left, the period's and the year's amounts in columns.
void Lohnfenster::baueErgebnisse(QGridLayout* raster) {
    LohnZeitraumKopf = new QLabel(this);
    LohnZeitraumKopf->setObjectName("LohnZeitraumKopf");
    LohnZeitraumKopf->setAlignment(Qt::AlignRight);
    raster->addWidget(LohnZeitraumKopf, 0, 1);
    auto* jahrKopf = new QLabel(QStringLiteral("im Jahr"), this);
    jahrKopf->setAlignment(Qt::AlignRight);
    raster->addWidget(jahrKopf, 0, 2);
    int r = 1;
    for (const Ergebniszeile& z : Ergebniszeilen) {
        auto* text = new QLabel(QString::fromUtf8(z.beschriftung), this);
        raster->addWidget(text, r, 0);
        zeilen_.push_back(text);
        for (int spalte = 0; spalte < 2; ++spalte) {
            auto* wert = new QLabel(this);
            wert->setObjectName(z.namen[spalte]);
            wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
            raster->addWidget(wert, r, spalte + 1);
            werte_[spalte].push_back(wert);
        }
        ++r;
    }
    Lohnhinweis = new QLabel(this);
    Lohnhinweis->setObjectName("Lohnhinweis");
    Lohnhinweis->setWordWrap(true);
    raster->addWidget(Lohnhinweis, r, 0, 1, 3);
    raster->setRowStretch(r + 1, 1);
    raster->setColumnStretch(0, 1);
}

// The controls from the order, where it was set from outside.
void Lohnfenster::zeigeEingaben() {
    const LohnEingaben& e = auftrag_.eingaben;
    const QSignalBlocker s1(LohnFaktor), s2(LohnKinderfreibetraege), s3(LohnZusatzbeitrag),
        s4(LohnKinderabschlaege), s5(LohnAltersjahr), s6(LohnKinderlos), s7(LohnSachsen),
        s8(LohnKeineRente), s9(LohnOst), s10(LohnKeineArbeitslosen), s11(LohnAltersentlastung);
    LohnJahr->setCurrentIndex(Fassungsindex(auftrag_.fassung));
    LohnZeitraum->setCurrentIndex(static_cast<int>(e.lzz) - 1);
    LohnKlasse->setCurrentIndex(e.stkl - 1);
    LohnFaktor->setValue(e.faktor / 1000.0);
    LohnKinderfreibetraege->setValue(e.zkf / 10.0);
    LohnKirchensteuer->setCurrentIndex(auftrag_.kirchensteuersatz == 8   ? 1
                                       : auftrag_.kirchensteuersatz == 9 ? 2
                                                                         : 0);
    LohnZusatzbeitrag->setValue(auftrag_.kvz ? *auftrag_.kvz / 100.0 : -0.01);
    LohnKinderlos->setChecked(e.pvz);
    LohnKinderabschlaege->setValue(e.pva);
    LohnSachsen->setChecked(e.pvs);
    LohnVersicherung->setCurrentIndex(e.pkv);
    LohnKeineRente->setChecked(e.rvFrei);
    LohnOst->setChecked(e.rvOst);
    LohnKeineArbeitslosen->setChecked(e.avFrei);
    LohnAltersentlastung->setChecked(e.alter1);
    LohnAltersjahr->setValue(e.ajahr == 0 ? LohnAltersjahr->minimum() : e.ajahr);
    for (Betragseingabe& b : betraege_) {
        const std::int64_t cent = e.*b.ziel;
        b.feld->setText(cent == 0 ? QString() : Cent(cent, Schlicht));
        b.lesbar = true;
    }
}

// Which inputs the version and the other inputs take, and the results.
void Lohnfenster::zeige() {
    const calc::LohnParameter& p = *auftrag_.fassung;
    const LohnEingaben& e = auftrag_.eingaben;
    LohnFaktor->setEnabled(e.stkl == 4);
    LohnZusatzbeitrag->setEnabled(p.mitZusatzbeitrag);
    LohnKinderabschlaege->setEnabled(p.pvAbschlag.Zaehler() != 0);
    LohnOst->setEnabled(p.bbgRvOst != 0);
    LohnKeineArbeitslosen->setEnabled(p.vorsorge ==
                                      calc::Vorsorgeform::MitArbeitslosenversicherung);
    LohnAltersjahr->setEnabled(e.alter1);
    betraege_[1].feld->setEnabled(e.pkv != 0);
    betraege_[2].feld->setEnabled(e.pkv == 2);
    LohnZeitraumKopf->setText(QString::fromUtf8(Zeitraumkoepfe[static_cast<int>(e.lzz) - 1]));

    // The factor counts in class IV alone: kept while another class is
    // chosen, so that going back finds it, but not handed on.
    selection::LohnAuftrag tuer = auftrag_;
    if (e.stkl != 4) tuer.eingaben.faktor = 1000;
    QString meldung;
    for (const Betragseingabe& b : betraege_)
        if (!b.lesbar && meldung.isEmpty())
            meldung =
                QStringLiteral("Der %1 ist kein gültiger Betrag.").arg(QString::fromUtf8(b.name));
    const auto ergebnis = selection::Lohnsteuer(tuer);
    if (const auto* fehler = std::get_if<selection::Lohnfehler>(&ergebnis);
        fehler && meldung.isEmpty())
        meldung = Meldung(*fehler);
    const auto* w = std::get_if<selection::LohnWerte>(&ergebnis);
    const bool zeigen = meldung.isEmpty() && w;
    const bool kirche = auftrag_.kirchensteuersatz != 0;
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        // the church tax's rows only with a church tax
        const bool sichtbar = zeigen && (i < 2 || kirche);
        zeilen_[i]->setVisible(sichtbar);
        werte_[0][i]->setVisible(sichtbar);
        werte_[1][i]->setVisible(sichtbar);
    }
    Lohnhinweis->setText(meldung);
    Lohnhinweis->setVisible(!zeigen);
    if (!zeigen) return;
    const calc::Trennzeichen trenn = RegionaleTrennzeichen();
    const calc::LohnErgebnis& r = w->ergebnis;
    const std::int64_t betraege[][2] = {{r.lstlzz, r.lstJahr},
                                        {r.solzlzz, r.solzJahr},
                                        {r.bk, r.bkJahr},
                                        {w->kirchensteuer, w->kirchensteuerJahr}};
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        for (std::size_t spalte = 0; spalte < 2; ++spalte)
            werte_[spalte][i]->setText(Cent(betraege[i][spalte], trenn) + QStringLiteral(" €"));
}

einstellungen::Lohneinstellungen Lohnfenster::einstellungen() const {
    const LohnEingaben& e = auftrag_.eingaben;
    einstellungen::Lohneinstellungen w;
    w.jahr = auftrag_.fassung->jahr;
    w.vorfassung = IstVorfassung(*auftrag_.fassung) ? 1 : 0;
    w.zeitraum = static_cast<int>(e.lzz);
    w.lohn = e.re4;
    w.steuerklasse = e.stkl;
    w.faktor = e.faktor;
    w.kinderfreibetraege = e.zkf;
    w.kirchensteuer = auftrag_.kirchensteuersatz;
    w.zusatzbeitrag = auftrag_.kvz;
    w.kinderlos = e.pvz;
    w.kinderabschlaege = e.pva;
    w.sachsen = e.pvs;
    w.privat = e.pkv;
    w.privatBeitrag = e.pkpv;
    w.zuschuss = e.pkpvagz;
    w.keineRente = e.rvFrei;
    w.ost = e.rvOst;
    w.keineArbeitslosen = e.avFrei;
    w.altersentlastung = e.alter1;
    w.altersjahr = e.ajahr;
    w.freibetrag = e.lzzfreib;
    w.hinzurechnung = e.lzzhinzu;
    return w;
}

void Lohnfenster::setzeEinstellungen(const einstellungen::Lohneinstellungen& w) {
    // the year's version as remembered; the newest where the file names none
    // that is built
    auftrag_.fassung = &selection::NeuesteLohnfassung();
    for (const calc::LohnParameter& p : selection::Lohnfassungen())
        if (p.jahr == w.jahr && IstVorfassung(p) == (w.vorfassung != 0)) auftrag_.fassung = &p;
    LohnEingaben& e = auftrag_.eingaben;
    e.lzz = static_cast<calc::Lohnzeitraum>(w.zeitraum);
    e.re4 = w.lohn;
    e.stkl = static_cast<int>(w.steuerklasse);
    e.faktor = static_cast<int>(w.faktor);
    e.zkf = static_cast<int>(w.kinderfreibetraege);
    auftrag_.kirchensteuersatz = static_cast<int>(w.kirchensteuer);
    auftrag_.kvz =
        w.zusatzbeitrag ? std::optional<int>(static_cast<int>(*w.zusatzbeitrag)) : std::nullopt;
    e.pvz = w.kinderlos != 0;
    e.pva = static_cast<int>(w.kinderabschlaege);
    e.pvs = w.sachsen != 0;
    e.pkv = static_cast<int>(w.privat);
    e.pkpv = w.privatBeitrag;
    e.pkpvagz = w.zuschuss;
    e.rvFrei = w.keineRente != 0;
    e.rvOst = w.ost != 0;
    e.avFrei = w.keineArbeitslosen != 0;
    e.alter1 = w.altersentlastung != 0;
    e.ajahr = static_cast<int>(w.altersjahr);
    e.lzzfreib = w.freibetrag;
    e.lzzhinzu = w.hinzurechnung;
    zeigeEingaben();
    zeige();
}

einstellungen::Kurvenfensterlage Lohnfenster::lage() const {
    return NebenfensterLage(*this);
}

void Lohnfenster::setzeLage(const einstellungen::Kurvenfensterlage& lage) {
    SetzeNebenfensterLage(*this, lage);
    groesseGemerkt_ = true;
}

void Lohnfenster::showEvent(QShowEvent* event) {
    if (!groesseGemerkt_) {
        adjustSize();
        groesseGemerkt_ = true;
    }
    QWidget::showEvent(event);
    HalteNebenfensterAufDemBildschirm(*this);
}

void Lohnfenster::closeEvent(QCloseEvent* event) {
    emit geschlossen();
    QWidget::closeEvent(event);
}

}  // namespace rvest::app
