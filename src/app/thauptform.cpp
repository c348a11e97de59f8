// SPDX-License-Identifier: MIT
// The window as a whole: its frame, the entry and result area, the limit
// notice, and the mouse and activation events.
#include "app/thauptform.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

#include "app/gestaltung.h"
#include "app/informationsbox.h"
#include "app/zahleingabe.h"
#include "calc/ergebnisliste.h"

namespace rvest::app {

namespace calc = rvest::calc;
using namespace gestaltung;

namespace {

// The tooltips; a line feed separates their lines.
const QString EinkommenHinweis = QStringLiteral("... wird immer auf\nganze DM abgerundet");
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

}  // namespace

Thauptform::Thauptform(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      sitzung_(RegionaleTrennzeichen()) {
    setObjectName("hauptform");
    setWindowTitle(QString::fromUtf8(rvest::selection::EntwurfTitel));
    setWindowIcon(Programmsymbol());
    setPalette(Fensterpalette());  // before the controls, which inherit it
    setFont(Arial(13, false));
    resize(492, 331);

    // Created in the designed order: overlapping labels stack as designed,
    // and the tab order runs page control, then entry.
    baueErgebnisbereich();
    baueSeiten();
    baueEingabe();
    baueMenues();
    verbindeZwischenablageUndHilfe();
    baueZugang();

    // Keys, tooltips and the labels' mouse moves pass the window's filter.
    qApp->installEventFilter(this);
    FormCreate();
}

void Thauptform::baueErgebnisbereich() {
    SpeedButton2 = Schnellknopf(this, "SpeedButton2", {470, 100, 13, 13}, Aufgeklappt);
    SpeedButton2->hide();  // its right edge is the unfolded width, nothing more
    SpeedButton1 = Schnellknopf(this, "SpeedButton1", {194, 118, 13, 13}, Zugeklappt);
    SpeedButton1->setToolTip(FaltHinweis);
    connect(SpeedButton1, &QToolButton::clicked, this, &Thauptform::SpeedButton1Click);

    struct Entwurf {
        QLabel* Thauptform::*label;
        const char* name;
        QRect lage;
        const char* text;
        int pixel;
        bool fett;
        const QColor& farbe;
        Qt::Alignment ausrichtung;
        bool betrag;  // amount background
        const QString* hinweis;
        const char* ergebnis;  // key of the result it shows, or nullptr
    };
    const Entwurf entwuerfe[] = {
        {&Thauptform::SplittGrenz,
         "SplittGrenz",
         {164, 108, 29, 18},
         "0%",
         13,
         false,
         Marineblau,
         Qt::AlignRight,
         false,
         &GrenzHinweis,
         "splitting_marginal_rate"},
        {&Thauptform::Label2,
         "Label2",
         {2, 1, 201, 13},
         "Das zu versteuernde Einkommen:",
         12,
         true,
         Rot,
         Qt::AlignHCenter,
         false,
         &EinkommenHinweis,
         nullptr},
        {&Thauptform::Label1,
         "Label1",
         {2, 51, 201, 17},
         "Einkommensteuer Grundtabelle:",
         12,
         true,
         Blau,
         Qt::AlignHCenter,
         false,
         nullptr,
         nullptr},
        {&Thauptform::Label3,
         "Label3",
         {2, 90, 201, 17},
         "Einkommensteuer Splittingtabelle:",
         12,
         true,
         Marineblau,
         Qt::AlignHCenter,
         false,
         nullptr,
         nullptr},
        {&Thauptform::Label9,
         "Label9",
         {116, 67, 46, 19},
         "DM",
         16,
         true,
         Blau,
         Qt::AlignRight,
         true,
         nullptr,
         nullptr},
        {&Thauptform::Label4,
         "Label4",
         {32, 67, 93, 19},
         "0",
         16,
         true,
         Blau,
         Qt::AlignRight,
         true,
         &GrundHinweis,
         "basic_tax"},
        {&Thauptform::Label10,
         "Label10",
         {120, 106, 42, 19},
         "DM",
         16,
         true,
         Marineblau,
         Qt::AlignRight,
         true,
         &SplittKurzHinweis,
         nullptr},
        {&Thauptform::Label5,
         "Label5",
         {32, 106, 93, 19},
         "0",
         16,
         true,
         Marineblau,
         Qt::AlignRight,
         true,
         &SplittLangHinweis,
         "splitting_tax"},
        {&Thauptform::GrundGrenz,
         "GrundGrenz",
         {164, 68, 29, 18},
         "0%",
         13,
         false,
         Blau,
         Qt::AlignRight,
         false,
         &GrenzHinweis,
         "basic_marginal_rate"},
        {&Thauptform::GrundMitt,
         "GrundMitt",
         {2, 68, 27, 18},
         "0%",
         13,
         false,
         Blau,
         Qt::AlignRight,
         false,
         &MittHinweis,
         "basic_average_rate"},
        {&Thauptform::SplittMitt,
         "SplittMitt",
         {2, 108, 27, 18},
         "0%",
         13,
         false,
         Marineblau,
         Qt::AlignRight,
         false,
         &MittHinweis,
         "splitting_average_rate"},
    };
    for (const Entwurf& e : entwuerfe) {
        auto* label = new QLabel(QString::fromUtf8(e.text), this);
        label->setObjectName(e.name);
        label->setGeometry(e.lage);
        label->setFont(Arial(e.pixel, e.fett));
        label->setAlignment(e.ausrichtung | Qt::AlignTop);
        label->setAutoFillBackground(true);
        Faerbe(label, QPalette::WindowText, e.farbe);
        if (e.betrag) Faerbe(label, QPalette::Window, Betragsgrund);
        if (e.hinweis) label->setToolTip(*e.hinweis);
        if (e.ergebnis) {
            const std::size_t position = calc::ErgebnisPosition(e.ergebnis);
            Q_ASSERT(position < calc::Ergebnisliste.size());
            ergebnisLabels_.emplace_back(position, label);
        }
        this->*e.label = label;
    }
    for (QLabel* betrag : {Label4, Label5, Label9, Label10}) betrag->setMouseTracking(true);

    EuBtn = new QToolButton(this);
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
    connect(EuBtn, &QToolButton::clicked, this, &Thauptform::EuBtnClick);
}

void Thauptform::baueEingabe() {
    Edit1 = new QLineEdit(QStringLiteral("Edit1"), this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(144, 144, 115, 24);  // below the client area at every size
    Edit1->setFocusPolicy(Qt::ClickFocus);  // no tab stop

    Eingabe = new Zahleingabe(this);
    Eingabe->setObjectName("Eingabe");
    // 13 pixels wider than the 161 it was drawn with, up to a pixel short of
    // the collapsed window's edge: the calculator's button takes its room
    // inside the field, and the widest value below the limit,
    // "1.000.000.000      € ", would otherwise lose its first digits.
    Eingabe->setGeometry(32, 21, 174, 25);
    Eingabe->setFont(Arial(16, true));
    Eingabe->setProperty("tag", 0);
    connect(Eingabe, &Zahleingabe::geaendert, this, &Thauptform::EingabeChange);
}

bool Thauptform::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // The window manager frames the window only after it was shown; from
        // the first activation on, the placement knows its outer size.
        if (ersteAktivierung_) FormShow();
        FormActivate();
    }
    return QWidget::event(event);
}

void Thauptform::zeigeGrenzhinweis() {
    Informationsbox(QString::fromUtf8(calc::Grenzhinweis), this).exec();
    // Back from the box, the window is the active one again (the window
    // manager would do it; offscreen and bare X servers do not), and the
    // focus is parked in Edit1.
    activateWindow();
    Edit1->setFocus();
}

void Thauptform::SpeedButton1Click() {
    int breite = SpeedButton2->x() + SpeedButton2->width();
    if (SpeedButton1->text() == Zugeklappt) {
        SpeedButton1->setText(Aufgeklappt);
    } else {
        SpeedButton1->setText(Zugeklappt);
        breite = SpeedButton1->x() + SpeedButton1->width();
    }
    setFixedSize(breite, height());
    Edit1->setFocus();
}

bool Thauptform::istBetragsLabel(const QWidget* widget) const {
    return widget == Label4 || widget == Label5 || widget == Label9 || widget == Label10;
}

void Thauptform::contextMenuEvent(QContextMenuEvent* event) {
    // The entry and Edit1 keep their own edit menu; everything else that
    // lets the event through lands here.
    QMenu* menue = istBetragsLabel(childAt(event->pos())) ? PopupMenu1 : PopupMenu2;
    menue->popup(event->globalPos());
}

void Thauptform::mouseDoubleClickEvent(QMouseEvent* event) {
    const QWidget* unter = childAt(event->position().toPoint());
    if (unter == Label4 || unter == Label9) {
        oeffneMenue(PopupMenu1, {200, 40});
    } else if (unter == Label5 || unter == Label10) {
        oeffneMenue(PopupMenu1, {200, 90});
    } else if (!unter || unter == Label1 || unter == Label2 || unter == Label3 ||
               unter == GrundMitt || unter == GrundGrenz || unter == SplittMitt ||
               unter == SplittGrenz) {
        oeffneMenue(PopupMenu2, {10, 40});
    } else {
        QWidget::mouseDoubleClickEvent(event);
    }
}

// Menus opened by double click or F5 stand at a fixed offset from the
// window's outer top-left corner.
void Thauptform::oeffneMenue(QMenu* menue, QPoint abstand) {
    menue->popup(frameGeometry().topLeft() + abstand);
}

}  // namespace rvest::app
