// SPDX-License-Identifier: MIT
// The window as a whole: its frame, the parts in their designed order, the
// wiring of the menus, and the activation; the mouse and the keys go on to
// Bedienung.
#include "app/thauptform.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "app/bedienung.h"
#include "app/eingabebereich.h"
#include "app/ergebnisbereich.h"
#include "app/gestaltung.h"
#include "app/hilfe.h"
#include "app/menues.h"
#include "app/seiten.h"
#include "app/steuerkurven.h"
#include "app/zahleingabe.h"
#include "app/zugaenglichkeit.h"
#include "app/zwischenablage.h"

namespace rvest::app {

namespace {

// The program's icon for the title bar and the task bar, in every size up to
// a 32-pixel title bar at twice the scale, each size rendered from the
// drawing and so sharp. Larger sizes cost 2 ms at every start (the X server
// is sent all of them); task switchers that show the icon larger take the
// launcher's scalable one, which the desktop file name ties to the window.
// Each size is read by the PNG reader alone: a plain QIcon of the files
// first asks every image format plugin about them, which loads them all and
// adds some 3 ms.
QIcon Programmsymbol() {
    QIcon symbol;
    for (const int groesse : Thauptform::SymbolGroessen) {
        QImageReader leser(QStringLiteral(":/symbol/rvest-%1.png").arg(groesse), "png");
        leser.setAutoDetectImageFormat(false);
        symbol.addPixmap(QPixmap::fromImage(leser.read()));
    }
    return symbol;
}

}  // namespace

Thauptform::Thauptform(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      sitzung_(RegionaleTrennzeichen()) {
    setObjectName(Hauptformname);
    setWindowTitle(QString::fromUtf8(rvest::selection::EntwurfTitel));
    setWindowIcon(Programmsymbol());
    setPalette(gestaltung::Fensterpalette());  // before the controls, which inherit it
    setFont(gestaltung::Arial(13, false));
    resize(492, 331);

    // Created in the designed order: overlapping labels stack as designed,
    // and the tab order runs page control, then entry.
    ergebnisse_ = std::make_unique<Ergebnisbereich>(
        this, [this] { SpeedButton1Click(); }, [this](bool) { EuBtnClick(); },
        [this] { Steuerberechnung1Click(); });
    seiten_ = std::make_unique<Seiten>(
        this, Seiten::Handler{[this](int jahr) { RadioGroup1Click(jahr); },
                              [this] { hilfe_->Label7Click(); }, [this] { hilfe_->ber1Click(); },
                              eingabeweg(), [this] { Steuerberechnung1Click(); }});

    eingabe_ = std::make_unique<Eingabebereich>(this, [this] { EingabeChange(); });
    menues_ = std::make_unique<Menues>(this);
    verbindeMenues();
    std::vector<const Ergebnisbindung*> bindungen = seiten_->bindungen();
    bindungen.insert(bindungen.begin(), &ergebnisse_->bindung());
    zwischenablage_ = std::make_unique<Zwischenablage>(*menues_, sitzung_, *eingabe_,
                                                       std::move(bindungen), eingabeweg());
    hilfe_ =
        std::make_unique<Hilfe>(this, *menues_, [this](const QString& text, const QString& knopf) {
            return zeigeInformation(text, knopf);
        });
    bedienung_ =
        std::make_unique<Bedienung>(this, *menues_, *eingabe_, *ergebnisse_, *seiten_, zustand_);
    zugaenglichkeit_ = std::make_unique<Zugaenglichkeit>(
        this, *ergebnisse_, *eingabe_, *seiten_, [this](QWidget* teil) { emit angesagt(teil); });

    bereit_ = true;
    FormCreate();
}

Eingabeweg Thauptform::eingabeweg() {
    return Eingabeweg(
        [this](const Eingabeweg::Aenderung& aenderung) { aktualisiere(aenderung(sitzung_)); });
}

// The parts go before the controls they hold: from here on the window's
// filter lets every event pass.
Thauptform::~Thauptform() {
    bereit_ = false;
}

void Thauptform::verbindeMenues() {
    const auto verbinde = [this](const char* name, void (Thauptform::*handler)()) {
        connect(menues_->eintrag(name), &QAction::triggered, this, handler);
    };
    verbinde("Ontop1", &Thauptform::Ontop1Click);
    verbinde("Tooltips1", &Thauptform::Tooltips1Click);
    verbinde("gross", &Thauptform::grossClick);
    verbinde("Steuerkurven1", &Thauptform::Steuerkurven1Click);
    verbinde("Gesamtbelastung1", &Thauptform::Gesamtbelastung1Click);
    verbinde("mnuEUZ", &Thauptform::mnuEUZClick);
    verbinde("Steuerberechnung1", &Thauptform::Steuerberechnung1Click);
    verbinde("HaushaltZuruecksetzen1", &Thauptform::HaushaltZuruecksetzen1Click);
    verbinde("raus", &Thauptform::rausClick);
    verbinde("Lohnsteuer1", &Thauptform::Lohnsteuer1Click);
    for (std::size_t i = 0; i < menues_->jahreintraege.size(); ++i) {
        // The click handlers J1995Click .. J2026Click: one pattern, bound to the row.
        connect(menues_->jahreintraege[i], &QAction::triggered, this,
                [this, k = static_cast<int>(i)] { JahrClick(k); });
    }
}

bool Thauptform::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // The window manager frames the window only after it was shown; from
        // the first activation on, the placement knows its outer size.
        if (zustand_.ersteAktivierung) FormShow();
        FormActivate();
    }
    return QWidget::event(event);
}

bool Thauptform::eventFilter(QObject* objekt, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(objekt);
    return bereit_ && widget && widget->window() == this && bedienung_->filtere(widget, event);
}

void Thauptform::contextMenuEvent(QContextMenuEvent* event) {
    bedienung_->kontextmenue(event);
}

void Thauptform::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!bedienung_->doppelklick(event->position().toPoint()))
        QWidget::mouseDoubleClickEvent(event);
}

}  // namespace rvest::app
