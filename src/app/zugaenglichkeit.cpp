// SPDX-License-Identifier: MIT
#include "app/zugaenglichkeit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app/analoguhr.h"
#include "app/eingabebereich.h"
#include "app/ergebnisbereich.h"
#include "app/infoseite.h"
#include "app/jahrseite.h"
#include "app/registerseiten.h"
#include "app/seiten.h"
#include "app/zahleingabe.h"
#include "calc/ergebnisliste.h"
#include "selection/jahre.h"
#include "selection/sitzung.h"

namespace rvest::app {

namespace calc = rvest::calc;

namespace {

constexpr const char* Verborgen = "Edit1";
constexpr const char* Benachrichtigung = "Ansage";

// How long the taxes stay the same before they are announced: longer than
// the pause between two keys of someone typing a number.
constexpr int Ruhezeit = 500;  // milliseconds

bool IstHauptform(const QObject* objekt) {
    const auto* widget = qobject_cast<const QWidget*>(objekt);
    return widget && widget->isWindow() && widget->objectName() == QLatin1String(Hauptformname);
}

bool IstFensterteil(const QObject* objekt, const char* name) {
    return objekt->objectName() == QLatin1String(name) && IstHauptform(objekt->parent());
}

bool IstVerborgen(const QObject* objekt) {
    return IstFensterteil(objekt, Verborgen);
}

// The window without Edit1 among its children.
class HauptformZugang : public QAccessibleWidget {
public:
    explicit HauptformZugang(QWidget* fenster) : QAccessibleWidget(fenster, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(kinder().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> alle = kinder();
        if (index < 0 || index >= alle.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(alle.at(index));
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return kind ? static_cast<int>(kinder().indexOf(kind->object())) : -1;
    }

private:
    // The children a widget's interface lists, as Qt lists them: no windows
    // of their own, no menus.
    QList<QWidget*> kinder() const {
        QList<QWidget*> liste;
        for (QObject* objekt : widget()->children()) {
            auto* kind = qobject_cast<QWidget*>(objekt);
            if (kind && !kind->isWindow() && !qobject_cast<QMenu*>(kind) && !IstVerborgen(kind))
                liste << kind;
        }
        return liste;
    }
};

// Edit1 itself, when the focus is parked there: an object nobody sees.
class VerborgenerZugang : public QAccessibleWidget {
public:
    explicit VerborgenerZugang(QWidget* feld) : QAccessibleWidget(feld, QAccessible::NoRole) {}
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.invisible = true;
        zustand.offscreen = true;
        zustand.focusable = false;
        return zustand;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

// Ansage: a notification, which a reader speaks, name first, when it shows.
// Its widget stays hidden: only its announcement says that it shows.
class AnsageZugang : public QAccessibleWidget {
public:
    explicit AnsageZugang(QWidget* ansage) : QAccessibleWidget(ansage, QAccessible::Notification) {}
};

QAccessibleInterface* Zugangsfabrik(const QString&, QObject* objekt) {
    if (IstHauptform(objekt)) return new HauptformZugang(static_cast<QWidget*>(objekt));
    if (IstVerborgen(objekt)) return new VerborgenerZugang(static_cast<QWidget*>(objekt));
    if (IstFensterteil(objekt, Benachrichtigung))
        return new AnsageZugang(static_cast<QWidget*>(objekt));
    return nullptr;
}

// A caption or text as it is spoken: "+ 10%" reads "plus 10 Prozent".
QString Gesprochen(QString text) {
    text.replace(QStringLiteral("+ "), QStringLiteral("plus "));
    text.replace(QStringLiteral(" %"), QStringLiteral("%"));
    text.replace(QStringLiteral("%"), QStringLiteral(" Prozent"));
    if (text.endsWith(u':')) text.chop(1);
    return text.trimmed();
}

QString Tabellenname(calc::Tabelle tabelle) {
    return tabelle == calc::Tabelle::Grund ? QStringLiteral("Grundtabelle")
                                           : QStringLiteral("Splittingtabelle");
}

// A hint's lines as one sentence.
QString AlsSatz(const QString& hinweis) {
    return hinweis.simplified();
}

// Qt announces every description it is given, a reader would hear the same
// description again after every key: only a new one is given.
void Beschreibe(QWidget* teil, const QString& beschreibung) {
    if (teil->accessibleDescription() != beschreibung) teil->setAccessibleDescription(beschreibung);
}

}  // namespace

QString KurzeBeschreibung(const QString& beschreibung, const QString& name) {
    QString text = AlsSatz(beschreibung);
    // The first sentence: up to a ".", "!" or "?" before a capital, where the
    // word before it is no abbreviation ("z. B.", "Nr.") and no number.
    for (qsizetype i = 1; i + 2 < text.size(); ++i) {
        if (!QStringView(u".!?").contains(text[i]) || text[i + 1] != u' ' || !text[i + 2].isUpper())
            continue;
        qsizetype wort = i;
        while (wort > 0 && text[wort - 1].isLetter()) --wort;
        if (i - wort >= 3) {
            text.truncate(i + 1);
            break;
        }
    }
    // The reader has just said the name: the description goes on from it.
    if (!name.isEmpty() && text.startsWith(name)) {
        qsizetype rest = name.size();
        while (rest < text.size() && QStringView(u" ,;:").contains(text[rest])) ++rest;
        if (rest > name.size() && rest < text.size() && text.size() - rest > 1)
            text.remove(0, rest);
    }
    return text;
}

namespace {

// One control described short: its description or, without one, its hint.
void KuerzeBeschreibung(QWidget* teil) {
    const QString lang =
        teil->accessibleDescription().isEmpty() ? teil->toolTip() : teil->accessibleDescription();
    if (!lang.isEmpty()) Beschreibe(teil, KurzeBeschreibung(lang, teil->accessibleName()));
}

}  // namespace

void KuerzeBeschreibungen(QWidget* fenster) {
    QList<QWidget*> teile = fenster->findChildren<QWidget*>();
    teile.prepend(fenster);
    for (QWidget* teil : teile) {
        KuerzeBeschreibung(teil);
        // A reader says a control's label before its name: where the control
        // has a name of its own, the label says the same, and a reader that
        // hears the two alike says it once ("Zahl der Kinder", not "Kinder
        // Zahl der Kinder").
        if (auto* label = qobject_cast<QLabel*>(teil); label && label->buddy()) {
            const QString name = label->buddy()->accessibleName();
            if (!name.isEmpty() && label->accessibleName() != name) label->setAccessibleName(name);
        }
    }
}

namespace {

// A control that gets the focus tells Qt of its caret and selection before
// Qt announces its focus; a reader (Orca) then follows the caret there and
// takes the focus that comes after for no news: an empty entry reached with
// Tab says nothing. From the control's focus-in until its focus is
// announced, its caret and selection are not passed on; the reader reads
// them with the control.
QPointer<QObject> FokusKommt;

void Zugangsereignis(QAccessibleEvent* ereignis);

// The event to the platform's reader, as Qt hands it on without a handler.
void Weiter(QAccessibleEvent* ereignis) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(ereignis);
    QAccessible::installUpdateHandler(Zugangsereignis);
}

void Zugangsereignis(QAccessibleEvent* ereignis) {
    const QAccessible::Event art = ereignis->type();
    if (art == QAccessible::Focus) FokusKommt = nullptr;
    const bool vorDemFokus =
        FokusKommt && ereignis->object() == FokusKommt &&
        (art == QAccessible::TextCaretMoved || art == QAccessible::TextSelectionChanged);
    if (!vorDemFokus) Weiter(ereignis);
}

// Every window of the program, once it shows, with short descriptions; the
// entries' focus-in for Zugangsereignis.
class Fensterbeschreibung : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* fenster = qobject_cast<QWidget*>(objekt); fenster && fenster->isWindow())
                KuerzeBeschreibungen(fenster);
        if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(objekt)) {
            // The focus is announced within the same turn of the event
            // loop, if at all (a reader off, an inactive window): after it,
            // nothing more is held back.
            FokusKommt = objekt;
            QTimer::singleShot(0, objekt, [] { FokusKommt = nullptr; });
        }
        return false;
    }
};

}  // namespace

void InstalliereZugangsfabrik() {
    static const bool fabrikDa = (QAccessible::installFactory(Zugangsfabrik), true);
    Q_UNUSED(fabrikDa);
    static QObject* filter = nullptr;
    if (!filter && qApp) {
        filter = new Fensterbeschreibung(qApp);
        qApp->installEventFilter(filter);
        QAccessible::installUpdateHandler(Zugangsereignis);
    }
}

Zugaenglichkeit::Zugaenglichkeit(QWidget* fenster, const Ergebnisbereich& ergebnisse,
                                 const Eingabebereich& eingabe, const Seiten& seiten,
                                 std::function<void(QWidget*)> angesagt)
    : ergebnisse_(ergebnisse),
      eingabe_(eingabe),
      seiten_(seiten),
      angesagt_(std::move(angesagt)),
      fenster_(fenster),
      Ansage(new QWidget(fenster)),
      Ansagepause(new QTimer(fenster)) {
    Ansage->setObjectName(Benachrichtigung);
    Ansage->hide();
    Ansagepause->setObjectName("Ansagepause");
    Ansagepause->setSingleShot(true);
    Ansagepause->setInterval(Ruhezeit);
    QObject::connect(Ansagepause, &QTimer::timeout, Ansagepause, [this] {
        zuletztAngesagt_ = ansagetext_;
        sageAn(ansagetext_);
    });
    // An entry may describe itself anew as it is typed in (a refused text's
    // reason first), with no recalculation to follow: short again after
    // its own handler, which was connected before.
    for (QLineEdit* feld : fenster->findChildren<QLineEdit*>())
        QObject::connect(feld, &QLineEdit::textEdited, Ansage,
                         [feld] { KuerzeBeschreibung(feld); });
    // Every page control of the window, the pages to come too.
    for (const QTabWidget* register_ : fenster->findChildren<QTabWidget*>()) {
        QObject::connect(register_, &QTabWidget::currentChanged, Ansage,
                         [this, register_](int index) { seiteGezeigt(register_, index); });
        seiteGezeigt(register_, register_->currentIndex());
    }

    // Controls with a hint describe themselves by it; the others say here
    // what they are for.
    for (QWidget* teil : fenster->findChildren<QWidget*>())
        if (!teil->toolTip().isEmpty()) teil->setAccessibleDescription(AlsSatz(teil->toolTip()));

    fenster->setAccessibleDescription(
        QStringLiteral("Rechnet die Einkommensteuer nach Grund- und Splittingtabelle für das "
                       "gewählte Steuerjahr"));
    Zahleingabe* Eingabe = eingabe.Eingabe;
    Eingabe->setAccessibleName(QStringLiteral("Zu versteuerndes Einkommen"));
    // The calculator's button is named here, not through its action, whose
    // text would become a hint the design does not have.
    for (auto* knopf : Eingabe->findChildren<QToolButton*>()) {
        knopf->setAccessibleName(QStringLiteral("Rechner"));
        knopf->setAccessibleDescription(
            QStringLiteral("Öffnet einen kleinen Rechner, dessen Ergebnis als Einkommen "
                           "übernommen werden kann"));
    }
    ergebnisse.EuBtn->setAccessibleName(QStringLiteral("Eingabe in Euro"));
    ergebnisse.SpeedButton1->setAccessibleName(QStringLiteral("Fenster auf- oder zuklappen"));
    seiten.PageControl1->setAccessibleName(QStringLiteral("Seiten"));
    seiten.PageControl1->setAccessibleDescription(
        QStringLiteral("Steuerjahr, Uhr und Angaben zum Programm"));
    const QButtonGroup* radio = seiten.jahr->RadioGroup1Knoepfe;
    for (QAbstractButton* knopf : radio->buttons()) {
        const auto* jahr = rvest::selection::JahrNachIndex(radio->id(knopf));
        knopf->setAccessibleName(
            jahr->vonJahr == jahr->bisJahr
                ? QString::number(jahr->vonJahr)
                : QStringLiteral("%1 bis %2").arg(jahr->vonJahr).arg(jahr->bisJahr));
        knopf->setAccessibleDescription(QStringLiteral("Steuerjahr"));
    }
    seiten.JvAnalogClock1->setAccessibleName(QStringLiteral("Uhr"));
    seiten.JvAnalogClock1->setAccessibleDescription(QStringLiteral("Zeigt die Uhrzeit"));
    const InfoSeite& info = *seiten.info;
    info.Label6->setAccessibleName(info.Label6->text().simplified());
    info.Label7->setAccessibleDescription(
        QStringLiteral("Webseite des Herstellers; ein Klick öffnet sie im Browser"));
    info.Button1->setAccessibleName(QStringLiteral("Über RV ESt"));
    info.Button1->setAccessibleDescription(QStringLiteral("Zeigt Version und Hersteller"));
    for (QLabel* beschriftung : {ergebnisse.Label1, ergebnisse.Label2, ergebnisse.Label3})
        beschriftung->setAccessibleName(Gesprochen(beschriftung->text()));
    ergebnisse.Label1->setAccessibleDescription(
        QStringLiteral("Überschrift der Ergebnisse nach der Grundtabelle"));
    ergebnisse.Label3->setAccessibleDescription(
        QStringLiteral("Überschrift der Ergebnisse nach der Splittingtabelle"));
    // Label10 has a hint
    ergebnisse.Label9->setAccessibleDescription(QStringLiteral("Währung der Beträge"));
    info.Label6->setAccessibleDescription(QStringLiteral("Gesetzesstand der Tarife"));
}

// A new name, announced: Qt raises no event of its own when a name is set.
void Zugaenglichkeit::benenne(QWidget* teil, const QString& name) const {
    if (teil->accessibleName() == name) return;
    teil->setAccessibleName(name);
    QAccessibleEvent ereignis(teil, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ereignis);
    angesagt_(teil);
}

void Zugaenglichkeit::beginneAnsagen() {
    ansagen_ = true;
}

void Zugaenglichkeit::seiteGezeigt(const QTabWidget* seiten, int index) {
    if (index < 0) return;
    QString seite = QStringLiteral("Seite ") + seiten->tabText(index);
    seite.remove(u'&');
    // The pages' stack is what a reader names when the focus comes into a
    // page from outside it: unnamed it would say only its role ("layered
    // pane"); named, the page in front.
    if (auto* stapel = seiten->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
        stapel->setAccessibleName(seite);
    if (!ansagen_ || !seiten->isVisible()) return;
    if (const QWidget* fokus = QApplication::focusWidget();
        fokus && fokus == seiten->findChild<QTabBar*>())
        return;
    sageAn(seite);
}

// The notification shows: readers speak its name.
void Zugaenglichkeit::sageAn(const QString& text) {
    Ansage->setAccessibleName(text);
    for (const QAccessible::Event art : {QAccessible::ObjectHide, QAccessible::ObjectShow}) {
        QAccessibleEvent ereignis(Ansage, art);
        QAccessible::updateAccessibility(&ereignis);
    }
    angesagt_(Ansage);
}

void Zugaenglichkeit::zeige(const rvest::selection::Sitzung& sitzung) {
    const std::vector<std::string>& texte = sitzung.texte();
    const QString waehrung =
        sitzung.waehrungsText() == "DM" ? QStringLiteral("DM") : QStringLiteral("Euro");
    const auto wert = [&](std::size_t position) {
        const QString text = QString::fromStdString(texte[position]);
        if (text.isEmpty()) return QStringLiteral("kein Ergebnis");
        return calc::Ergebnisliste[position].istBetrag() ? text + u' ' + waehrung
                                                         : Gesprochen(text);
    };
    const auto beschriftung = [](std::size_t position) {
        const std::string_view text = calc::Ergebnisliste[position].beschriftung;
        return Gesprochen(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };

    Beschreibe(eingabe_.Eingabe, QStringLiteral("Betrag in ") + waehrung);
    Beschreibe(ergebnisse_.Label2, AlsSatz(ergebnisse_.Label2->toolTip()));
    std::vector<const std::vector<Ergebnisbindung::Bindung>*> alle{
        &ergebnisse_.bindung().bindungen()};
    for (const Ergebnisbindung* bindung : seiten_.bindungen())
        alle.push_back(&bindung->bindungen());
    for (const auto* bindungen : alle)
        for (const Ergebnisbindung::Bindung& b : *bindungen)
            if (b.waehrung) benenne(b.label, QStringLiteral("Währung: ") + waehrung);

    for (const auto* bindungen : alle) {
        for (const auto& [position, label, waehrungsLabel] : *bindungen) {
            if (waehrungsLabel) continue;
            const calc::ErgebnisEintrag& eintrag = calc::Ergebnisliste[position];
            // a result of an input not given is not shown, and has nothing to say
            if (!rvest::selection::Gilt(eintrag.bedingung, sitzung.eingaben())) continue;
            const QString tabelle = QStringLiteral(" nach der ") + Tabellenname(eintrag.tabelle);
            QString name;
            if (calc::IstTabellenkopf(position)) {
                name = QStringLiteral("Einkommensteuer") + tabelle + QStringLiteral(": ") +
                       wert(position);
                for (std::size_t i = 0; i < calc::Ergebnisliste.size(); ++i)
                    // the special rates only where the progression clause applies
                    if (calc::Ergebnisliste[i].tabelle == eintrag.tabelle &&
                        !calc::Ergebnisliste[i].istBetrag() &&
                        rvest::selection::Gilt(calc::Ergebnisliste[i].bedingung,
                                               sitzung.eingaben()))
                        name += QStringLiteral(", ") + beschriftung(i) + u' ' + wert(i);
            } else if (eintrag.art == calc::ErgebnisArt::Anzahl) {
                // "Freibeträge für 2 von 3 Kindern nach der Grundtabelle"
                name = beschriftung(position) + u' ' + wert(position) + QStringLiteral(" Kindern") +
                       tabelle;
            } else {
                // the table is named where the caption does not name it already
                const QString text = beschriftung(position);
                name = text + (text.contains(Tabellenname(eintrag.tabelle)) ? QString() : tabelle) +
                       QStringLiteral(": ") + wert(position);
            }
            benenne(label, name);
        }
    }

    // "Einkommensteuer nach der Grundtabelle: 14.233 Euro, nach der
    // Splittingtabelle: 8.434 Euro", and where their inputs are given
    // "; besonderer Steuersatz nach der Grundtabelle: 22,7436 Prozent, ..."
    // and "; Kindergeld nach der Grundtabelle: 1.530 Euro, ...".
    struct Angesagt {
        const char* was;
        std::string_view grund, splitting;  // the keys of the two tables' results
    };
    static constexpr Angesagt Angesagte[] = {
        {"Einkommensteuer", "basic_tax", "splitting_tax"},
        {"besonderer Steuersatz", "basic_special_rate", "splitting_special_rate"},
        {"Kindergeld", "basic_child_benefit", "splitting_child_benefit"},
    };
    static_assert(std::ranges::all_of(Angesagte, [](const Angesagt& a) {
        return calc::ErgebnisPosition(a.grund) < calc::Ergebnisliste.size() &&
               calc::ErgebnisPosition(a.splitting) < calc::Ergebnisliste.size();
    }));
    QString ansage;
    for (const Angesagt& a : Angesagte) {
        const std::size_t grund = calc::ErgebnisPosition(a.grund);
        const std::size_t splitting = calc::ErgebnisPosition(a.splitting);
        if (!rvest::selection::Gilt(calc::Ergebnisliste[grund].bedingung, sitzung.eingaben()))
            continue;
        if (!ansage.isEmpty()) ansage += QStringLiteral("; ");
        ansage += QString::fromUtf8(a.was) + QStringLiteral(" nach der ") +
                  Tabellenname(calc::Tabelle::Grund) + QStringLiteral(": ") + wert(grund) +
                  QStringLiteral(", nach der ") + Tabellenname(calc::Tabelle::Splitting) +
                  QStringLiteral(": ") + wert(splitting);
    }
    ansagetext_ = ansage;
    // The descriptions that changed with the inputs (a refused entry's
    // reason first) as short as the others.
    KuerzeBeschreibungen(fenster_);
    // Until the window's start is over there is nothing to say; nor is there
    // after a change back to the results last announced before the new ones
    // settled.
    if (!ansagen_) zuletztAngesagt_ = ansage;
    if (ansage == zuletztAngesagt_)
        Ansagepause->stop();
    else
        Ansagepause->start();
}

}  // namespace rvest::app
