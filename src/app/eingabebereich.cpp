// SPDX-License-Identifier: MIT
#include "app/eingabebereich.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <cmath>

#include "app/gestaltung.h"
#include "app/zahleingabe.h"
#include "selection/sitzung.h"

namespace rvest::app {

namespace {

// The entry's font at normal and at double size: 12 and 26 points at
// 96 dots per inch. Doubling alone would give it 24 points.
constexpr int EingabeSchrift = 16;
constexpr int EingabeSchriftDoppelt = 35;

// The entry's place. 13 pixels wider than the 161 it was drawn with, up to a
// pixel short of the collapsed window's edge: the calculator's button takes
// its room inside the field, and the widest value below the limit,
// "1.000.000.000      € ", would otherwise lose its first digits. At double
// size the button's picture doubles too, and the larger font leaves the
// doubled place short by 14 pixels: the entry then reaches from 2 pixels
// beside the euro button to the window's edge.
constexpr QRect EingabeLage(32, 21, 174, 25);
constexpr QRect EingabeLageDoppelt(60, 42, 354, 50);

}  // namespace

Eingabebereich::Eingabebereich(QWidget* fenster, std::function<void()> geaendert) {
    Edit1 = new QLineEdit(QStringLiteral("Edit1"), fenster);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(144, 144, 115, 24);  // below the client area at every size
    Edit1->setFocusPolicy(Qt::ClickFocus);  // no tab stop

    Eingabe = new Zahleingabe(fenster);
    Eingabe->setObjectName("Eingabe");
    Eingabe->setGeometry(EingabeLage);
    Eingabe->setFont(gestaltung::Arial(16, true));
    Eingabe->setProperty("tag", 0);
    QObject::connect(Eingabe, &Zahleingabe::geaendert, Eingabe,
                     [geaendert = std::move(geaendert)] { geaendert(); });
}

void Eingabebereich::zeige(const rvest::selection::Sitzung& sitzung) const {
    Eingabe->setProperty("tag", sitzung.rechenIndex());
    const QString format = QString::fromStdString(sitzung.anzeigeFormat());
    if (Eingabe->displayFormat() != format) Eingabe->setDisplayFormat(format);
}

void Eingabebereich::zeigeGroesse(bool doppelt) const {
    Eingabe->setGeometry(doppelt ? EingabeLageDoppelt : EingabeLage);
    QFont schrift = Eingabe->font();
    schrift.setPixelSize(doppelt ? EingabeSchriftDoppelt : EingabeSchrift);
    Eingabe->setFont(schrift);
}

void Eingabebereich::kopiere(const QString& text) const {
    Edit1->setText(text);
    Edit1->selectAll();
    Edit1->copy();
}

// The entry's own typing rule (digits, one "." or "," as decimal separator,
// a leading "-"), the whole text within the entry's length (an entry cut
// short would hold another number) and an amount of the one reader that
// fits a double. A lone "-" or "," is none: it would read as zero and so
// replace an income with nothing.
std::optional<double> Eingabebereich::wertFuer(QString text) const {
    int stelle = 0;
    if (text.size() > Eingabe->maxLength()) return std::nullopt;
    if (Eingabe->validator()->validate(text, stelle) != QValidator::Acceptable) return std::nullopt;
    const std::optional<double> wert = LeseZahl(text);
    if (!wert || !std::isfinite(*wert)) return std::nullopt;
    return wert;
}

bool Eingabebereich::ersetzeText(const QString& text) const {
    Eingabe->setFocus();
    return Eingabe->ersetzeStill(text);
}

void Eingabebereich::parke() const {
    Edit1->setFocus();
}

// Edit1 holds the focus only so that the entry shows its display format; it
// lies outside the window, and what is typed there would go nowhere. A
// character (the entry refuses what is no part of a number, with its beep)
// and the keys that delete move to the entry; Tab, the function keys and the
// keys with Ctrl or Alt keep their ways. A button that holds the focus (a
// year's radio item just clicked) has no use for the characters of a number,
// and passes those on too. The entry takes the focus as a click would put
// it there, at the end of its text.
bool Eingabebereich::holeTaste(QKeyEvent* event) const {
    const QWidget* fokus = QApplication::focusWidget();
    const bool geparkt = fokus == Edit1;
    if (!geparkt && !qobject_cast<const QAbstractButton*>(fokus)) return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    const bool loescht = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    const bool zeichen = !text.isEmpty() && text.at(0).isPrint();
    const bool zahlzeichen = zeichen && QStringLiteral("0123456789.,-").contains(text.at(0));
    if (geparkt ? !(loescht || zeichen) : !zahlzeichen) return false;
    Eingabe->setFocus(Qt::MouseFocusReason);
    Eingabe->end(false);
    QApplication::sendEvent(Eingabe, event);
    return true;
}

}  // namespace rvest::app
