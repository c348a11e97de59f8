// SPDX-License-Identifier: MIT
#include "app/zahleingabe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <cmath>
#include <optional>

#include "app/rechner.h"

namespace rvest::app {

rvest::calc::Trennzeichen RegionaleTrennzeichen() {
    const QLocale locale;
    return {locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString()};
}

namespace {

// Everything that can still become a number while it is typed: "", "-",
// "12,", "-,5" ...; either decimal separator, at most one of them; or an
// amount grouped with thousands points as a German letter writes it,
// "1.234.567,89" (the validator lets its beginnings, "1.234.5", through).
const QRegularExpression ZahlMuster(
    QStringLiteral("-?[0-9]*([.,][0-9]*)?|-?[1-9][0-9]{0,2}(\\.[0-9]{3})+(,[0-9]*)?"));

// The calculator button's picture: a small pocket calculator, drawn for
// the button's normal size and for twice that, where the entry shows it at
// double size.
QPixmap RechnerBild(int faktor) {
    QPixmap bild(16 * faktor, 16 * faktor);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.scale(faktor, faktor);  // areas only, which scale to whole pixels
    const QColor dunkel(64, 64, 64);
    maler.fillRect(2, 0, 12, 16, dunkel);  // the outline
    maler.fillRect(3, 1, 10, 14, QColor(232, 232, 232));
    maler.fillRect(4, 2, 8, 3, QColor(160, 190, 160));
    for (int zeile = 0; zeile < 3; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte)
            maler.fillRect(4 + 3 * spalte, 7 + 3 * zeile, 2, 2, dunkel);
    return bild;
}

QIcon RechnerSymbol() {
    QIcon symbol(RechnerBild(1));
    symbol.addPixmap(RechnerBild(2));
    return symbol;
}

}  // namespace

std::optional<double> LeseZahl(const QString& text) {
    const auto gelesen = rvest::calc::LeseBetrag(text.toStdString(), Punkt);
    if (const auto* betrag = std::get_if<rvest::calc::Betrag>(&gelesen)) return betrag->wert;
    return std::nullopt;
}

Zahleingabe::Zahleingabe(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(ZahlMuster, this));
    setAcceptDrops(false);  // a drop would land in the display text

    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        eigenerText_ = text;
        if (!still_) emit geaendert();
    });

    rechner_ = new Rechner(this);
    connect(rechner_, &Rechner::uebernommen, this, &Zahleingabe::setValue);
    rechnerAktion_ = addAction(RechnerSymbol(), QLineEdit::TrailingPosition);
    rechnerAktion_->setObjectName("RechnerKnopf");
    connect(rechnerAktion_, &QAction::triggered, this, &Zahleingabe::oeffneRechner);
}

// A text on its way to a number ("1.234.5" before "1.234.567", "80.000,"
// before "80.000,5") reads as its longest beginning that is one; "" and "-"
// read as 0.
double Zahleingabe::value() const {
    for (qsizetype laenge = eigenerText_.size(); laenge > 0; --laenge)
        if (const std::optional<double> wert = LeseZahl(eigenerText_.left(laenge))) return *wert;
    return 0.0;
}

void Zahleingabe::setValue(double wert) {
    QString text;
    if (wert != 0) {
        text = QString::number(wert, 'f', 2);
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
        text.replace(u'.', QLocale().decimalPoint());
    }
    if (text == eigenerText_) return;
    if (eigenerTextSichtbar_) {
        setText(text);  // raises the change through textChanged
    } else {
        eigenerText_ = text;
        aktualisiereAnzeige();
        emit geaendert();
    }
}

bool Zahleingabe::ersetzeStill(const QString& text) {
    const QString vorher = eigenerText_;
    still_ = true;
    selectAll();
    insert(text);
    still_ = false;
    return eigenerText_ != vorher;
}

void Zahleingabe::setDisplayFormat(const QString& format) {
    displayFormat_ = format;
    aktualisiereAnzeige();
}

void Zahleingabe::keyPressEvent(QKeyEvent* event) {
    const QString zeichen = event->text();
    const bool tippt =
        !zeichen.isEmpty() && zeichen.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (tippt) {
        // The text as it would read with the character typed over the selection.
        QString kuenftig = text();
        const int von = hasSelectedText() ? selectionStart() : cursorPosition();
        kuenftig.replace(von, selectedText().size(), zeichen);
        int pos = von + zeichen.size();
        if (validator()->validate(kuenftig, pos) == QValidator::Invalid) {
            QApplication::beep();
            emit zeichenAbgewiesen();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void Zahleingabe::focusInEvent(QFocusEvent* event) {
    eigenerTextSichtbar_ = true;
    zeige(eigenerText_);
    QLineEdit::focusInEvent(event);
}

void Zahleingabe::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A popup (the calculator, the edit menu) only lends the focus out.
    if (event->reason() == Qt::PopupFocusReason) return;
    eigenerTextSichtbar_ = false;
    aktualisiereAnzeige();
}

void Zahleingabe::zeige(const QString& text) {
    if (text == this->text()) return;
    // Swapping the shown text is no change of the own text.
    const QSignalBlocker stille(this);
    setText(text);
}

void Zahleingabe::aktualisiereAnzeige() {
    if (eigenerTextSichtbar_) return;
    const double wert = value();
    if (!std::isfinite(wert)) {  // no display format writes infinity: the digits stay
        zeige(eigenerText_);
        return;
    }
    const std::string text =
        rvest::calc::Zahlformat(displayFormat_.toStdString(), wert, RegionaleTrennzeichen());
    zeige(QString::fromStdString(text));
}

void Zahleingabe::oeffneRechner() {
    rechner_->oeffne(value(), mapToGlobal(QPoint(width(), height())));
}

}  // namespace rvest::app
