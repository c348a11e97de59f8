// SPDX-License-Identifier: MIT
// The window as a whole: its frame, the parts in their designed order, the
// wiring of the menus, and the mouse, key and activation events.
#include "app/thauptform.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>

#include "app/eingabebereich.h"
#include "app/ergebnisbereich.h"
#include "app/gestaltung.h"
#include "app/menues.h"
#include "app/seiten.h"
#include "app/steuerkurven.h"
#include "app/zahleingabe.h"
#include "app/zugaenglichkeit.h"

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

// Menus opened by double click or F5 stand at a fixed offset from the
// window's outer top-left corner: the window's menu at one place, the
// labels' menu beside the table whose amount was clicked.
constexpr QPoint FensterMenueAbstand{10, 40};
QPoint BetragsMenueAbstand(calc::Tabelle tabelle) {
    return tabelle == calc::Tabelle::Grund ? QPoint{200, 40} : QPoint{200, 90};
}

}  // namespace

Thauptform::Thauptform(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      sitzung_(RegionaleTrennzeichen()) {
    setObjectName("hauptform");
    setWindowTitle(QString::fromUtf8(rvest::selection::EntwurfTitel));
    setWindowIcon(Programmsymbol());
    setPalette(gestaltung::Fensterpalette());  // before the controls, which inherit it
    setFont(gestaltung::Arial(13, false));
    resize(492, 331);

    // Created in the designed order: overlapping labels stack as designed,
    // and the tab order runs page control, then entry.
    ergebnisse_ = std::make_unique<Ergebnisbereich>(
        this, [this] { SpeedButton1Click(); }, [this](bool) { EuBtnClick(); });
    seiten_ = std::make_unique<Seiten>(
        this, Seiten::Handler{[this](int jahr) { RadioGroup1Click(jahr); },
                              [this] { Label7Click(); }, [this] { ber1Click(); },
                              Eingabeweg([this](const Eingabeweg::Aenderung& aenderung) {
                                  aktualisiere(aenderung(sitzung_));
                              })});

    eingabe_ = std::make_unique<Eingabebereich>(this, [this] { EingabeChange(); });
    menues_ = std::make_unique<Menues>(this);
    verbindeMenues();
    zugaenglichkeit_ = std::make_unique<Zugaenglichkeit>(
        this, *ergebnisse_, *eingabe_, *seiten_, [this](QWidget* teil) { emit angesagt(teil); });

    bereit_ = true;
    FormCreate();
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
    verbinde("ErgebnisKopieren2", &Thauptform::ErgebnisKopieren2Click);
    verbinde("mnuEUZ", &Thauptform::mnuEUZClick);
    verbinde("raus", &Thauptform::rausClick);
    for (std::size_t i = 0; i < menues_->jahreintraege.size(); ++i) {
        // The click handlers J1995Click .. J2026Click: one pattern, bound to the row.
        connect(menues_->jahreintraege[i], &QAction::triggered, this,
                [this, k = static_cast<int>(i)] { JahrClick(k); });
    }
    verbinde("kopiereEinkommen1", &Thauptform::kopiereEinkommen2Click);
    verbinde("kopiereGrundtabelle1", &Thauptform::kopiereGrundtabelle2Click);
    verbinde("kopiereSplittingtabelle1", &Thauptform::kopiereSplittingtabelle2Click);
    verbinde("Einfgen1", &Thauptform::Einfgen2Click);
    // The hidden items of the window's menu: their keys, Ctrl+G, Ctrl+S and
    // Ctrl+V, reach them from anywhere in the window. Ctrl+G copies the basic
    // table's tax, as the labels' menu shows beside that command.
    verbinde("kopiereGrundtabelle2", &Thauptform::kopiereGrundtabelle2Click);
    verbinde("kopiereSplittingtabelle2", &Thauptform::kopiereSplittingtabelle2Click);
    verbinde("Einfgen2", &Thauptform::Einfgen2Click);
    verbinde("Hilfe1", &Thauptform::Hilfe1Click);
    verbinde("ber1", &Thauptform::ber1Click);  // hidden and disabled: never runs from there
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
    if (!bereit_ || !widget || widget->window() != this) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claimed before Qt's own shortcuts (the radio items' access
            // keys) see it; the key press follows and reaches tastendruck.
            if (menues_->kenntTaste(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            // A key the focused control ignores travels on to its parents; it
            // is the window's once, where it starts.
            if (widget != (QApplication::focusWidget() ? QApplication::focusWidget() : this))
                return false;
            return tastendruck(static_cast<QKeyEvent*>(event));
        case QEvent::ToolTip:
            return zeigeHinweis(widget, static_cast<QHelpEvent*>(event));
        case QEvent::ContextMenu:
            // A disabled button (EuBtn in a euro year) would swallow the right
            // click; it opens the window's menu as over the free surface.
            if (widget != this && !widget->isEnabled()) {
                auto* klick = static_cast<QContextMenuEvent*>(event);
                QContextMenuEvent hier(klick->reason(), widget->mapTo(this, klick->pos()),
                                       klick->globalPos(), klick->modifiers());
                contextMenuEvent(&hier);
                return true;
            }
            return false;
        case QEvent::MouseMove:
            // Over the amounts the labels' menu loses its paste item for good.
            if (ergebnisse_->betragsTabelle(widget)) menues_->ohneEinfuegen();
            return false;
        default:
            return false;
    }
}

bool Thauptform::tastendruck(QKeyEvent* event) {
    if (menues_->tastendruck(event)) return true;
    if (event->key() == Qt::Key_F5) {
        oeffneMenue(menues_->PopupMenu2, FensterMenueAbstand);
        return false;  // F5 goes on to the focused control
    }
    return eingabe_->holeTaste(event);
}

void Thauptform::contextMenuEvent(QContextMenuEvent* event) {
    // The entry and Edit1 keep their own edit menu; everything else that
    // lets the event through lands here.
    QMenu* menue = ergebnisse_->betragsTabelle(childAt(event->pos())) ? menues_->PopupMenu1
                                                                      : menues_->PopupMenu2;
    menue->popup(event->globalPos());
}

// A double click on an amount or its currency opens the labels' menu beside
// its table; on a caption, a rate or the free surface the window's menu. An
// amount of the page "Gesamt" is copied at once, as the labels' menu copies
// a tax.
void Thauptform::mouseDoubleClickEvent(QMouseEvent* event) {
    const QWidget* unter = childAt(event->position().toPoint());
    if (const std::optional<QString> betrag = seiten_->betrag(unter)) {
        eingabe_->kopiere(*betrag);
    } else if (const auto tabelle = ergebnisse_->betragsTabelle(unter)) {
        oeffneMenue(menues_->PopupMenu1, BetragsMenueAbstand(*tabelle));
    } else if (!unter || ergebnisse_->istBeschriftung(unter)) {
        oeffneMenue(menues_->PopupMenu2, FensterMenueAbstand);
    } else {
        QWidget::mouseDoubleClickEvent(event);
    }
}

void Thauptform::oeffneMenue(QMenu* menue, QPoint abstand) {
    menue->popup(frameGeometry().topLeft() + abstand);
}

}  // namespace rvest::app
