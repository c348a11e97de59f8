// SPDX-License-Identifier: MIT
// The handlers of the calculation's inputs, and the one place where the
// window shows the state of its Sitzung and its own state.
//
// A choice of the year by radio item, by menu item or key, of the currency
// by EuBtn or mnuEUZ, and every change of the entry changes the Sitzung here;
// the inputs of the pages (church tax, progression income, children) come
// through the Eingabeweg. The Sitzung recalculates; aktualisiere() then has
// every part draw itself from it, and only then shows a notice.
#include <QApplication>

#include "app/eingabebereich.h"
#include "app/ergebnisbereich.h"
#include "app/informationsbox.h"
#include "app/menues.h"
#include "app/seiten.h"
#include "app/thauptform.h"
#include "app/zahleingabe.h"
#include "app/zugaenglichkeit.h"

namespace rvest::app {

namespace calc = rvest::calc;

namespace {

// Said when a change takes the results away and the limit notice has
// nothing to say: an income below a thousand million always has a result,
// so it is the progression income that leaves the range.
constexpr const char* Bereichshinweis =
    "Für diese Angaben gibt es kein Ergebnis:\ndie Progressionseinkünfte liegen "
    "außerhalb\ndes Bereichs, für den RV ESt rechnet.";

}  // namespace

void Thauptform::EingabeChange() {
    aktualisiere(sitzung_.setzeEingabe(eingabe_->Eingabe->value()));
}

void Thauptform::RadioGroup1Click(int jahrIndex) {
    aktualisiere(sitzung_.setzeJahr(jahrIndex));
}

// A year item sets the radio group to its year, which is the year selection.
// For the year in force it only puts its check mark back.
void Thauptform::JahrClick(int jahrIndex) {
    RadioGroup1Click(jahrIndex);
}

// The first activation puts the remembered year in force in full and puts
// the focus into the entry, so that typing works at once, and ends the start
// for screen readers; later activations find all as they were left and
// change nothing.
void Thauptform::FormActivate() {
    if (!zustand_.ersteAktivierung) return;
    zustand_.ersteAktivierung = false;
    aktualisiere(sitzung_.setzeJahr(sitzung_.jahrIndex()));
    eingabe_->Eingabe->setFocus(Qt::ActiveWindowFocusReason);
    zugaenglichkeit_->beginneAnsagen();
}

// A click on EuBtn switches the entry currency; in a euro year the button
// takes no click.
void Thauptform::EuBtnClick() {
    aktualisiere(sitzung_.setzeEuroEingabe(!sitzung_.euroEingabe()));
}

void Thauptform::mnuEUZClick() {
    aktualisiere(sitzung_.setzeEurStattSymbol(!sitzung_.eurStattSymbol()));
}

void Thauptform::aktualisiere(int neuberechnungen) {
    setWindowTitle(QString::fromUtf8(sitzung_.fensterTitel()));
    ergebnisse_->zeige(sitzung_);
    eingabe_->zeige(sitzung_);
    seiten_->zeige(sitzung_);
    menues_->zeige(sitzung_, zustand_);
    zugaenglichkeit_->zeige(sitzung_);
    // The household line below the taxes takes its room, or gives it back;
    // Edit1 moves with the client's lower edge, so that it stays unseen.
    if (const int hoehe = ergebnisse_->hoehe(); height() != hoehe) {
        eingabe_->Edit1->move(eingabe_->Edit1->x(), eingabe_->Edit1->y() + hoehe - height());
        setFixedSize(width(), hoehe);
    }
    aktualisiereKurven();
    aktualisiereBescheid();

    // The user sees one notice for each recalculation the change ran, over
    // the results it gave.
    if (sitzung_.grenzhinweisFaellig())
        for (int i = 0; i < neuberechnungen; ++i) zeigeGrenzhinweis();

    // The change that empties the results says why, once, where the limit
    // notice did not; before the first activation nothing shows yet.
    if (zustand_.ersteAktivierung) return;
    const bool ohneErgebnis = !sitzung_.ergebnis();
    const bool verloren = ohneErgebnis && !zustand_.ohneErgebnis;
    zustand_.ohneErgebnis = ohneErgebnis;
    if (verloren && !sitzung_.grenzhinweisFaellig()) zeigeHinweisbox(Bereichshinweis);
}

// Back from the box, the window is the active one again (the window manager
// would do it; offscreen and bare X servers do not); the focus is where the
// box found it.
void Thauptform::zeigeHinweisbox(const char* text) {
    Informationsbox(QString::fromUtf8(text), this).exec();
    activateWindow();
}

// The focus is parked in Edit1 after the limit notice.
void Thauptform::zeigeGrenzhinweis() {
    zeigeHinweisbox(calc::Grenzhinweis);
    eingabe_->parke();
}

}  // namespace rvest::app
