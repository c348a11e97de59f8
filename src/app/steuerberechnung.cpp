// SPDX-License-Identifier: MIT
#include "app/steuerberechnung.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "app/nebenfenster.h"
#include "app/zahleingabe.h"
#include "calc/betragstext.h"
#include "calc/zahlformat.h"
#include "selection/bescheid.h"
#include "selection/jahre.h"
#include "selection/sitzung.h"

namespace rvest::app {

namespace calc = rvest::calc;
namespace selection = rvest::selection;
using selection::Sitzung;

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Einheit(const Sitzung& sitzung) {
    return Text(selection::Betragseinheit(sitzung.eingaben(), sitzung.eurStattSymbol()));
}

}  // namespace

// One input of the window's left side: its control, set from the Sitzung,
// and its value in words for the copy.
class Eingabefeld {
public:
    virtual ~Eingabefeld() = default;
    virtual QWidget* steuerelement() const = 0;
    virtual QLabel* einheit() const { return nullptr; }
    virtual void zeige(const Sitzung& sitzung) = 0;
    virtual QString text(const Sitzung& sitzung) const = 0;
};

namespace {

// A choice from a list: the year, the entry currency, the church tax.
class Auswahlfeld final : public Eingabefeld {
public:
    struct Regeln {
        std::function<int(const Sitzung&)> gewaehlt;
        std::function<void(int eintrag)> aendere;  // through the Eingabeweg
        std::function<bool(const Sitzung&)> waehlbar = [](const Sitzung&) { return true; };
    };

    Auswahlfeld(QWidget* eltern, const QStringList& eintraege, Regeln regeln)
        : regeln_(std::move(regeln)) {
        liste_ = new QComboBox(eltern);
        liste_->addItems(eintraege);
        QObject::connect(liste_, &QComboBox::activated, liste_,
                         [this](int eintrag) { regeln_.aendere(eintrag); });
    }
    QWidget* steuerelement() const override { return liste_; }
    void zeige(const Sitzung& sitzung) override {
        const QSignalBlocker still(liste_);
        liste_->setCurrentIndex(regeln_.gewaehlt(sitzung));
        liste_->setEnabled(regeln_.waehlbar(sitzung));
    }
    QString text(const Sitzung& sitzung) const override {
        return liste_->itemText(regeln_.gewaehlt(sitzung));
    }

private:
    Regeln regeln_;
    QComboBox* liste_;
};

// An amount typed as the main window's entry takes it, its unit beside it:
// the income, the progression income. The text is written from the Sitzung
// only while the field has no focus and is not being typed in, so that
// typing is never overwritten.
class Betragsfeld final : public Eingabefeld {
public:
    struct Regeln {
        std::function<QString(const Sitzung&)> schlicht;   // as the field shows it
        std::function<void(const QString&)> lies;          // a text typed, through the Eingabeweg
        std::function<QString(const Sitzung&)> gruppiert;  // for the copy
    };

    Betragsfeld(QWidget* eltern, Regeln regeln) : regeln_(std::move(regeln)) {
        feld_ = new QLineEdit(eltern);
        feld_->setAlignment(Qt::AlignRight);
        einheit_ = new QLabel(eltern);
        QObject::connect(feld_, &QLineEdit::textEdited, feld_, [this](const QString& text) {
            tippt_ = true;
            regeln_.lies(text);
            tippt_ = false;
        });
    }
    QWidget* steuerelement() const override { return feld_; }
    QLabel* einheit() const override { return einheit_; }
    void zeige(const Sitzung& sitzung) override {
        einheit_->setText(Einheit(sitzung));
        if (tippt_ || feld_->hasFocus()) return;
        const QString neu = regeln_.schlicht(sitzung);
        if (feld_->text() != neu) feld_->setText(neu);
    }
    // An amount with its unit; "keines" where the input is not given.
    QString text(const Sitzung& sitzung) const override {
        const QString gruppiert = regeln_.gruppiert(sitzung);
        return gruppiert.isEmpty() ? QStringLiteral("keines") : gruppiert + u' ' + Einheit(sitzung);
    }

private:
    Regeln regeln_;
    QLineEdit* feld_;
    QLabel* einheit_;
    bool tippt_ = false;  // the Sitzung changes under a text typed here
};

// The number of children.
class Kinderfeld final : public Eingabefeld {
public:
    Kinderfeld(QWidget* eltern, const Eingabeweg& eingaben) {
        zahl_ = new QSpinBox(eltern);
        zahl_->setRange(0, calc::KinderHoechstens);
        QObject::connect(zahl_, &QSpinBox::valueChanged, zahl_, [eingaben](int kinder) {
            eingaben.setze(&selection::Eingaben::kinder, kinder);
        });
    }
    QWidget* steuerelement() const override { return zahl_; }
    void zeige(const Sitzung& sitzung) override {
        const QSignalBlocker still(zahl_);
        zahl_->setValue(sitzung.eingaben().kinder);
    }
    QString text(const Sitzung& sitzung) const override {
        return QString::number(sitzung.eingaben().kinder);
    }

private:
    QSpinBox* zahl_;
};

// An amount in hundredths, plain with a decimal comma as the field reads it
// back, or grouped for the copy; empty where it is 0 and leerOhne.
QString Hundertstel(std::int64_t p, const calc::Trennzeichen& trenn, bool leerOhne) {
    if (p == 0 && leerOhne) return {};
    std::string text;
    calc::HundertstelAnhaengen(text, p, trenn);
    return QString::fromStdString(text);
}

const calc::Trennzeichen Schlicht{"", ","};

// An amount in hundredths of the entry currency typed into a field: read
// to the cent, an empty field the input at none. A plain amount's none is 0
// and shows as an empty field; an optional one's is no value, and 0 is then
// an amount given.
template <class T>
std::unique_ptr<Eingabefeld> Centfeld(QWidget* eltern, const Eingabeweg& eingaben,
                                      T selection::Eingaben::*feld) {
    constexpr bool nullIstKeiner = std::is_same_v<T, std::int64_t>;
    const auto wert = [feld](const Sitzung& s) {
        return std::optional<std::int64_t>(s.eingaben().*feld);
    };
    return std::make_unique<Betragsfeld>(
        eltern, Betragsfeld::Regeln{
                    [wert](const Sitzung& s) {
                        const std::optional<std::int64_t> w = wert(s);
                        return w ? Hundertstel(*w, Schlicht, nullIstKeiner) : QString();
                    },
                    [eingaben, feld](const QString& text) {
                        const auto gelesen = calc::LeseCentbetrag(text.toStdString(), Punkt);
                        if (const std::int64_t* hundertstel = std::get_if<std::int64_t>(&gelesen))
                            eingaben.setze(feld, T(*hundertstel));
                        else if (std::get<calc::Lesefehler>(gelesen) == calc::Lesefehler::Leer)
                            eingaben.setze(feld, T{});
                    },
                    [wert](const Sitzung& s) {
                        const std::optional<std::int64_t> w = wert(s);
                        return w ? Hundertstel(*w, s.trennzeichen(), false) : QString();
                    }});
}

QStringList Jahreseintraege() {
    QStringList eintraege;
    for (const selection::Steuerjahr& jahr : selection::Steuerjahre())
        eintraege << Text(jahr.menuText).remove(u'&');
    return eintraege;
}

// The inputs, one row each, in their order down the window and in the copy.
// A new input of the calculation is one row here (an amount a Betragsfeld).
struct Eingabezeile {
    const char* name;  // the control's object name
    const char* beschriftung;
    std::unique_ptr<Eingabefeld> (*baue)(QWidget* eltern, const Eingabeweg& eingaben);
};

const Eingabezeile Eingabezeilen[] = {
    {"BescheidJahr", "Steuer&jahr",
     [](QWidget* eltern, const Eingabeweg& eingaben) -> std::unique_ptr<Eingabefeld> {
         return std::make_unique<Auswahlfeld>(
             eltern, Jahreseintraege(),
             Auswahlfeld::Regeln{[](const Sitzung& s) { return s.rechenIndex(); },
                                 [eingaben](int jahr) {
                                     eingaben.aendere(
                                         [jahr](Sitzung& s) { return s.setzeJahr(jahr); });
                                 }});
     }},
    {"BescheidWaehrung", "Eingabe&währung",
     [](QWidget* eltern, const Eingabeweg& eingaben) -> std::unique_ptr<Eingabefeld> {
         return std::make_unique<Auswahlfeld>(
             eltern, QStringList{QStringLiteral("Euro"), QStringLiteral("DM")},
             Auswahlfeld::Regeln{[](const Sitzung& s) { return s.euroEingabe() ? 0 : 1; },
                                 [eingaben](int eintrag) {
                                     eingaben.aendere([eintrag](Sitzung& s) {
                                         return s.setzeEuroEingabe(eintrag == 0);
                                     });
                                 },
                                 [](const Sitzung& s) { return s.euBtnAktiv(); }});
     }},
    {"BescheidEinkommen", "zu versteuerndes &Einkommen",
     [](QWidget* eltern, const Eingabeweg& eingaben) -> std::unique_ptr<Eingabefeld> {
         return std::make_unique<Betragsfeld>(
             eltern,
             Betragsfeld::Regeln{
                 [](const Sitzung& s) {
                     return QString::fromStdString(calc::Zahlformat("0.##", s.eingabe(), Schlicht));
                 },
                 [eingaben](const QString& text) {
                     if (const std::optional<double> wert = LeseZahl(text))
                         eingaben.aendere([w = *wert](Sitzung& s) { return s.setzeEingabe(w); });
                 },
                 [](const Sitzung& s) {
                     return QString::fromStdString(
                         calc::Zahlformat("#,##0.##", s.eingabe(), s.trennzeichen()));
                 }});
     }},
    {"BescheidKirchensteuer", "&Kirchensteuer",
     [](QWidget* eltern, const Eingabeweg& eingaben) -> std::unique_ptr<Eingabefeld> {
         static constexpr calc::Kirchensteuer Saetze[] = {
             calc::Kirchensteuer::Keine, calc::Kirchensteuer::Acht, calc::Kirchensteuer::Neun};
         return std::make_unique<Auswahlfeld>(
             eltern,
             QStringList{QStringLiteral("keine"), QStringLiteral("8 %"), QStringLiteral("9 %")},
             Auswahlfeld::Regeln{[](const Sitzung& s) {
                                     const calc::Kirchensteuer k = s.kirchensteuer();
                                     return k == calc::Kirchensteuer::Acht   ? 1
                                            : k == calc::Kirchensteuer::Neun ? 2
                                                                             : 0;
                                 },
                                 [eingaben](int eintrag) {
                                     eingaben.setze(&selection::Eingaben::kirchensteuer,
                                                    Saetze[static_cast<std::size_t>(eintrag)]);
                                 }});
     }},
    {"BescheidProgression", "&Progressionseinkünfte (§ 32b)",
     [](QWidget* eltern, const Eingabeweg& eingaben) {
         return Centfeld(eltern, eingaben, &selection::Eingaben::progression);
     }},
    {"BescheidAusserordentlich", "&Außerordentliche Einkünfte (§ 34)",
     [](QWidget* eltern, const Eingabeweg& eingaben) {
         return Centfeld(eltern, eingaben, &selection::Eingaben::ausserordentlich);
     }},
    {"BescheidKinder", "Ki&nder",
     [](QWidget* eltern, const Eingabeweg& eingaben) -> std::unique_ptr<Eingabefeld> {
         return std::make_unique<Kinderfeld>(eltern, eingaben);
     }},
    // Empty: no spouse 2; 0 a spouse 2 without income, which still makes the
    // splitting table the couple's.
    {"BescheidPartner", "Einkommen Ehegatte &2",
     [](QWidget* eltern, const Eingabeweg& eingaben) {
         return Centfeld(eltern, eingaben, &selection::Eingaben::partnerEinkommen);
     }},
};

// The grid column of a table's value: the basic table, then spouse 2 alone,
// then the couple (the splitting table); each value's unit in the next.
constexpr int Rasterspalte(std::size_t spalte) {
    return spalte == 0 ? 1 : spalte == 1 ? 5 : 3;
}

}  // namespace

Steuerberechnung::Steuerberechnung(Eingabeweg eingaben, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName("Steuerberechnung");
    setWindowTitle(QStringLiteral("Steuerberechnung"));
    grundschrift_ = QApplication::font();

    auto* eingabenRahmen = new QGroupBox(QStringLiteral("Eingaben"), this);
    eingabenRahmen->setObjectName("BescheidEingaben");
    auto* eingabenRaster = new QGridLayout(eingabenRahmen);
    baueEingaben(eingabenRaster, eingaben);

    auto* bescheidRahmen = new QGroupBox(QStringLiteral("Berechnung"), this);
    bescheidRahmen->setObjectName("BescheidBerechnung");
    auto* bescheidRaster = new QGridLayout(bescheidRahmen);
    baueBescheid(bescheidRaster);

    auto* kopieren = new QPushButton(QStringLiteral("Kopieren (Strg+Umschalt+C)"), this);
    kopieren->setObjectName("BescheidKopieren");
    kopieren->setAutoDefault(false);
    connect(kopieren, &QPushButton::clicked, this, [this] { KopierenClick(); });
    auto* schliessen = new QPushButton(QStringLiteral("Schließen (Esc)"), this);
    schliessen->setObjectName("BescheidSchliessen");
    schliessen->setAutoDefault(false);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto* kopie = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    connect(kopie, &QShortcut::activated, this, [this] { KopierenClick(); });

    // Both sides in a scroll area: at double size on a small screen the
    // window stays on it and its rows scroll.
    auto* inhalt = new QWidget;
    inhalt->setObjectName("BescheidInhalt");
    seiten_ = new QBoxLayout(QBoxLayout::LeftToRight, inhalt);
    seiten_->setContentsMargins(0, 0, 0, 0);
    seiten_->addWidget(eingabenRahmen, 0, Qt::AlignTop | Qt::AlignLeft);
    seiten_->addWidget(bescheidRahmen, 1);
    rollbereich_ = new QScrollArea(this);
    rollbereich_->setObjectName("BescheidRollbereich");
    rollbereich_->setFrameShape(QFrame::NoFrame);
    rollbereich_->setWidgetResizable(true);
    rollbereich_->setWidget(inhalt);
    knoepfe_ = new QHBoxLayout;
    knoepfe_->addStretch();
    knoepfe_->addWidget(kopieren);
    knoepfe_->addWidget(schliessen);
    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(rollbereich_, 1);
    ganz->addLayout(knoepfe_);

    // Tab runs down the inputs, then to the buttons.
    QWidget* vorher = nullptr;
    for (const auto& feld : eingabefelder_) {
        if (vorher) setTabOrder(vorher, feld->steuerelement());
        vorher = feld->steuerelement();
    }
    setTabOrder(vorher, kopieren);
    setTabOrder(kopieren, schliessen);
    setzeSchrift(false);
}

Steuerberechnung::~Steuerberechnung() = default;

void Steuerberechnung::baueEingaben(QGridLayout* raster, const Eingabeweg& eingaben) {
    int zeile = 0;
    for (const Eingabezeile& e : Eingabezeilen) {
        std::unique_ptr<Eingabefeld> feld = e.baue(this, eingaben);
        QWidget* steuer = feld->steuerelement();
        steuer->setObjectName(e.name);
        auto* beschriftung = new QLabel(QString::fromUtf8(e.beschriftung), this);
        beschriftung->setObjectName(QByteArray(e.name) + "Text");
        beschriftung->setBuddy(steuer);
        steuer->setAccessibleName(beschriftung->text().remove(u'&'));
        raster->addWidget(beschriftung, zeile, 0);
        raster->addWidget(steuer, zeile, 1);
        if (QLabel* einheit = feld->einheit()) {
            einheit->setObjectName(QByteArray(e.name) + "Einheit");
            raster->addWidget(einheit, zeile, 2);
        }
        eingabeBeschriftungen_.push_back(beschriftung);
        eingabefelder_.push_back(std::move(feld));
        ++zeile;
    }
    raster->setRowStretch(zeile, 1);
}

// The head names the tables; each row its caption, then per table the value
// and its unit, right-aligned, so that the amounts stand in columns.
void Steuerberechnung::baueBescheid(QGridLayout* raster) {
    raster->setHorizontalSpacing(6);
    for (std::size_t spalte = 0; spalte < 3; ++spalte) {
        auto* kopf = new QLabel(spalte < 2 ? Text(selection::Bescheidspalten[spalte])
                                           : Text(selection::BescheidspalteEhegatte2),
                                this);
        kopf->setObjectName(spalte == 0   ? "BescheidGrundKopf"
                            : spalte == 1 ? "BescheidSplittKopf"
                                          : "BescheidPartnerKopf");
        kopf->setAlignment(Qt::AlignRight);
        raster->addWidget(kopf, 0, Rasterspalte(spalte), 1, 2);
        spaltenkoepfe_.push_back(kopf);
    }
    int r = 1;
    for (const selection::Bescheidzeile& z : selection::Bescheidzeilen) {
        Bescheidzeile zeile{};
        zeile.beschriftung = new QLabel(Text(z.beschriftung), this);
        zeile.beschriftung->setObjectName(QStringLiteral("BescheidText_") + Text(z.schluessel[0]));
        raster->addWidget(zeile.beschriftung, r, 0);
        for (std::size_t spalte = 0; spalte < 3; ++spalte) {
            // spouse 2's cell of a row without an entry for it stays empty
            const QString schluessel = spalte < 2 ? Text(z.schluessel[spalte])
                                       : z.ehegatte2.empty()
                                           ? QStringLiteral("partner_") + Text(z.schluessel[0])
                                           : Text(z.ehegatte2);
            auto* wert = new QLabel(this);
            wert->setObjectName(QStringLiteral("Bescheid_") + schluessel);
            wert->setProperty("bescheid", schluessel);
            wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
            auto* einheit = new QLabel(this);
            einheit->setObjectName(QStringLiteral("BescheidEinheit_") + schluessel);
            const int s = Rasterspalte(spalte);
            raster->addWidget(wert, r, s);
            raster->addWidget(einheit, r, s + 1);
            zeile.werte[spalte] = wert;
            zeile.einheiten[spalte] = einheit;
        }
        zeilen_.push_back(zeile);
        ++r;
    }
    Splittingvorteil = new QLabel(this);
    Splittingvorteil->setObjectName("BescheidSplittingvorteil");
    Splittingvorteil->setWordWrap(true);
    Splittingvorteil->setTextInteractionFlags(Qt::TextSelectableByMouse);
    raster->addWidget(Splittingvorteil, r++, 0, 1, 7);
    Bescheidhinweis = new QLabel(this);
    Bescheidhinweis->setObjectName("Bescheidhinweis");
    Bescheidhinweis->setWordWrap(true);
    raster->addWidget(Bescheidhinweis, r, 0, 1, 7);
    raster->setRowStretch(r + 1, 1);
    raster->setColumnStretch(0, 1);
}

void Steuerberechnung::zeige(const Sitzung& sitzung, bool doppelt) {
    for (const auto& feld : eingabefelder_) feld->zeige(sitzung);
    const selection::Rechnung& rechnung = sitzung.rechnung();
    const QString einheit = Einheit(sitzung);
    const bool ehepaar = selection::Gilt(calc::Bedingung::Partner, sitzung.eingaben());
    for (std::size_t spalte = 0; spalte < 2; ++spalte)
        spaltenkoepfe_[spalte]->setText(Text(ehepaar ? selection::BescheidspaltenEhepaar[spalte]
                                                     : selection::Bescheidspalten[spalte]));
    spaltenkoepfe_[2]->setVisible(ehepaar);
    const bool spalteNeu = ehepaar != ehepaar_;
    ehepaar_ = ehepaar;
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const selection::Bescheidzeile& z = selection::Bescheidzeilen[i];
        const bool gezeigt = rechnung.werte && selection::ZeileGilt(z, sitzung.eingaben());
        const Bescheidzeile& zeile = zeilen_[i];
        zeile.beschriftung->setVisible(gezeigt);
        for (std::size_t spalte = 0; spalte < 3; ++spalte) {
            const bool inSpalte = gezeigt && (spalte < 2 || ehepaar);
            zeile.werte[spalte]->setVisible(inSpalte);
            zeile.einheiten[spalte]->setVisible(inSpalte);
            if (!inSpalte) continue;
            const std::size_t position = spalte < 2 ? selection::BescheidPosition(z, spalte)
                                                    : calc::ErgebnisPosition(z.ehegatte2);
            const bool leer = position >= rechnung.texte.size();
            zeile.werte[spalte]->setText(leer ? QString()
                                              : QString::fromStdString(rechnung.texte[position]));
            zeile.einheiten[spalte]->setText(!leer && selection::IstBetragszeile(z) ? einheit
                                                                                    : QString());
        }
    }
    // The advantage of the joint assessment, in the income tax and in the
    // whole burden.
    Splittingvorteil->setVisible(ehepaar && rechnung.werte);
    if (ehepaar && rechnung.werte)
        Splittingvorteil->setText(
            QStringLiteral("Splittingvorteil: %1 %3 Einkommensteuer, %2 %3 Gesamtbelastung")
                .arg(QString::fromStdString(
                         rechnung.texte[calc::ErgebnisPosition(selection::Splittingvorteil[0])]),
                     QString::fromStdString(
                         rechnung.texte[calc::ErgebnisPosition(selection::Splittingvorteil[1])]),
                     einheit));
    Bescheidhinweis->setText(rechnung.werte ? QString()
                                            : QStringLiteral("Für diese Angaben gibt es kein "
                                                             "Ergebnis."));
    Bescheidhinweis->setVisible(!rechnung.werte);
    eingabeTexte_.clear();
    for (const auto& feld : eingabefelder_) eingabeTexte_.push_back(feld->text(sitzung));
    if (doppelt != doppelt_)
        setzeSchrift(doppelt);
    else if (spalteNeu && isVisible())
        // spouse 2's column came or went: the window grows to hold it
        passeGroesseAn();
}

// At double size the font doubles; the totals stand in bold. The layout
// then grows the window where it no longer holds its rows.
void Steuerberechnung::setzeSchrift(bool doppelt) {
    doppelt_ = doppelt;
    QFont schrift = grundschrift_;
    if (schrift.pixelSize() > 0)
        schrift.setPixelSize(schrift.pixelSize() * (doppelt ? 2 : 1));
    else
        schrift.setPointSizeF(schrift.pointSizeF() * (doppelt ? 2 : 1));
    setFont(schrift);
    QFont fett = schrift;
    fett.setBold(true);
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        if (!selection::Bescheidzeilen[i].summe) continue;
        zeilen_[i].beschriftung->setFont(fett);
        for (QLabel* wert : zeilen_[i].werte) wert->setFont(fett);
    }
    for (QLabel* kopf : spaltenkoepfe_) kopf->setFont(fett);
    // At double size the inputs stand above the computation, so that the
    // window keeps to a screen's width; no control gives up its room, the
    // rows scroll rather.
    seiten_->setDirection(doppelt ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    for (const auto& feld : eingabefelder_) {
        QWidget* steuer = feld->steuerelement();
        steuer->setMinimumWidth(0);
        steuer->setMinimumWidth(steuer->sizeHint().width());
    }
    passeGroesseAn();
}

// Large enough for all of it without scrolling where the screen has room:
// the rows, the buttons below them and the margins. Never smaller than the
// window is.
void Steuerberechnung::passeGroesseAn() {
    const QSize inhalt = rollbereich_->widget()->sizeHint();
    const QMargins rand = layout()->contentsMargins();
    QSize ziel(inhalt.width() + rand.left() + rand.right(), inhalt.height() + layout()->spacing() +
                                                                knoepfe_->sizeHint().height() +
                                                                rand.top() + rand.bottom());
    ziel = ziel.expandedTo(size());
    if (const QScreen* bildschirm = screen())
        ziel = ziel.boundedTo(bildschirm->availableGeometry().size());
    resize(ziel);
}

QString Steuerberechnung::alsText() const {
    QString text;
    // the inputs: their captions as shown, their values as the Sitzung holds them
    for (std::size_t i = 0; i < eingabeTexte_.size(); ++i)
        text += eingabeBeschriftungen_[i]->text().remove(u'&') + u'\t' + eingabeTexte_[i] + u'\n';
    text += u'\n';
    // the columns in the order shown: the basic table, spouse 2 alone where
    // given, the splitting table
    std::vector<std::size_t> spalten{0};
    if (spaltenkoepfe_[2]->isVisibleTo(this)) spalten.push_back(2);
    spalten.push_back(1);
    for (const std::size_t spalte : spalten) text += u'\t' + spaltenkoepfe_[spalte]->text();
    text += u'\n';
    for (const Bescheidzeile& zeile : zeilen_) {
        if (!zeile.beschriftung->isVisibleTo(this)) continue;
        text += zeile.beschriftung->text();
        for (const std::size_t spalte : spalten) {
            text += u'\t' + zeile.werte[spalte]->text();
            if (!zeile.einheiten[spalte]->text().isEmpty())
                text += u' ' + zeile.einheiten[spalte]->text();
        }
        text += u'\n';
    }
    if (Splittingvorteil->isVisibleTo(this)) text += Splittingvorteil->text() + u'\n';
    return text;
}

void Steuerberechnung::KopierenClick() const {
    QApplication::clipboard()->setText(alsText());
}

einstellungen::Kurvenfensterlage Steuerberechnung::lage() const {
    return NebenfensterLage(*this);
}

void Steuerberechnung::setzeLage(const einstellungen::Kurvenfensterlage& lage) {
    SetzeNebenfensterLage(*this, lage);
    groesseGemerkt_ = true;
}

// Without a remembered size the first show fits the rows as they are then
// filled; a remembered size is the user's.
void Steuerberechnung::showEvent(QShowEvent* event) {
    if (!groesseGemerkt_) {
        passeGroesseAn();
        groesseGemerkt_ = true;
    }
    QWidget::showEvent(event);
    HalteNebenfensterAufDemBildschirm(*this);
}

void Steuerberechnung::closeEvent(QCloseEvent* event) {
    emit geschlossen();
    QWidget::closeEvent(event);
}

// Escape closes; Ctrl+Shift+C copies also where a control let the key
// through without its shortcut reaching the window.
void Steuerberechnung::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (event->key() == Qt::Key_C &&
        event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        KopierenClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace rvest::app
