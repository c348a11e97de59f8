// The selected tax year and the entry currency, kept in step across the
// radio group, the year submenu, the caption, EuBtn and the entry's tag.
//
// A choice by radio item runs RadioGroup1Click; a choice by menu item or key
// runs JahrClick, which sets the radio group and so runs RadioGroup1Click
// first, and that runs JahrClick once more inside itself (finding the radio
// group already set). Every choice ends in a recalculation.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "app/thauptform.h"
#include "app/zahleingabe.h"
#include "selection/jahre.h"
#include "selection/waehrung.h"

namespace rvest::app {

namespace selection = rvest::selection;

void Thauptform::RadioGroup1Click(int jahrIndex) {
    const selection::Steuerjahr* jahr = selection::JahrNachIndex(jahrIndex);
    JahrIndex = jahrIndex;
    Eingabe->setProperty("tag", jahrIndex);
    if (jahr->istDmJahr()) {
        EuBtn->setEnabled(true);  // DM or euro entry, as the user left it
    } else {
        EuBtn->setChecked(true);  // euro entry is the only one for a euro tariff
        EuBtnClick();
        EuBtn->setEnabled(false);
    }
    JahrClick(jahrIndex);
    setWindowTitle(QString::fromUtf8(jahr->fensterTitel));
    EingabeChange();
}

void Thauptform::JahrClick(int jahrIndex) {
    setzeRadioAuswahl(jahrIndex);
    Eingabe->setProperty("tag", jahrIndex);
    for (QAction* eintrag : Jahreintraege) eintrag->setChecked(false);
    Jahreintraege[static_cast<std::size_t>(jahrIndex)]->setChecked(true);
}

// Sets the radio group's selection as the group itself limits it: an index
// above the last one selects the last, a negative one clears the selection.
// Selecting another index runs RadioGroup1Click at once.
void Thauptform::setzeRadioAuswahl(int jahrIndex) {
    const int letzter = static_cast<int>(selection::Steuerjahre().size()) - 1;
    if (jahrIndex < 0) {
        if (QAbstractButton* gewaehlt = RadioGroup1Knoepfe->checkedButton()) {
            RadioGroup1Knoepfe->setExclusive(false);
            gewaehlt->setChecked(false);
            RadioGroup1Knoepfe->setExclusive(true);
        }
        return;
    }
    RadioGroup1Knoepfe->button(std::min(jahrIndex, letzter))->setChecked(true);
}

// The year part of the window's activation: the remembered year is put in
// force in full at the first activation; later ones find it in force.
void Thauptform::FormActivate() {
    const int vorher = RadioGroup1Knoepfe->checkedId();
    setzeRadioAuswahl(JahrIndex);
    if (ersteAktivierung) {
        ersteAktivierung = false;
        if (RadioGroup1Knoepfe->checkedId() == vorher && vorher >= 0) RadioGroup1Click(vorher);
    }
    if (const selection::Steuerjahr* jahr = selection::JahrNachIndex(JahrIndex)) {
        Jahreintraege[static_cast<std::size_t>(jahr->index)]->setChecked(true);
        setWindowTitle(QString::fromUtf8(jahr->fensterTitel));
    }
}

void Thauptform::EuBtnClick() {
    faerbeEuBtn();
    if (EuBtn->isChecked()) {
        EuBtn->setProperty("tag", 1);
        zeigeEuro();
    } else {
        EuBtn->setProperty("tag", 0);
        Label9->setText(QString::fromUtf8(selection::DmText));
        Label10->setText(QString::fromUtf8(selection::DmText));
        Eingabe->setDisplayFormat(QString::fromUtf8(selection::DmAnzeigeFormat));
    }
    EingabeChange();
}

// The menu item has flipped its check mark before it calls this.
void Thauptform::mnuEUZClick() {
    Waehrung = selection::Waehrungszeichen(mnuEUZ->isChecked());
    if (EuBtn->property("tag").toInt() == 1) zeigeEuro();
    EingabeChange();
}

// Euro entry as the window shows it: the euro mark beside both amounts and
// in the entry's display format.
void Thauptform::zeigeEuro() {
    const QString zeichen = QString::fromStdString(Waehrung);
    Label9->setText(zeichen);
    Label10->setText(zeichen);
    Eingabe->setDisplayFormat(QString::fromStdString(selection::EuroAnzeigeFormat(Waehrung)));
}

}  // namespace rvest::app
