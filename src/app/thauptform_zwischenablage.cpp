// SPDX-License-Identifier: MIT
// Copy and paste of amounts, and the wiring of the clipboard and help
// commands to their menu items and controls.
//
// Every copy goes out through the hidden edit Edit1: the text is written
// there, selected and copied as an edit copies its selection. So the
// clipboard receives exactly what the label shows, grouping and cents
// included; the currency mark stands in a label of its own and stays
// behind. An empty text selects nothing and copies nothing, and the
// clipboard keeps what it had.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "app/thauptform.h"
#include "app/zahleingabe.h"
#include "calc/betragstext.h"
#include "selection/jahre.h"

namespace rvest::app {

namespace calc = rvest::calc;
namespace selection = rvest::selection;

namespace {

// The value the entry would take from a text, or nothing when it does not
// take the text as its number: it follows the entry's own typing rule
// (digits, one "." or "," as decimal separator, a leading "-"), holds at
// least one digit, fits the entry whole (an entry cut short would hold
// another number) and its value fits a double. A lone "-" or "," would read
// as zero and so replace an income with nothing.
std::optional<double> WertFuerEingabe(const Zahleingabe& eingabe, QString text) {
    int stelle = 0;
    if (text.size() > eingabe.maxLength()) return std::nullopt;
    if (eingabe.validator()->validate(text, stelle) != QValidator::Acceptable) return std::nullopt;
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool gelesen = false;
    const double wert = text.replace(u',', u'.').toDouble(&gelesen);  // false beyond a double
    if (!gelesen) return std::nullopt;
    return wert;
}

// A label has no click; this gives it one: the left button pressed on the
// label and released over it.
class Klick : public QObject {
public:
    Klick(QWidget* ziel, std::function<void()> handler)
        : QObject(ziel), handler_(std::move(handler)) {
        ziel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* maus = static_cast<QMouseEvent*>(event);
            const auto* ziel = static_cast<QWidget*>(objekt);
            if (maus->button() == Qt::LeftButton &&
                ziel->rect().contains(maus->position().toPoint()))
                handler_();
        }
        return false;
    }

private:
    std::function<void()> handler_;
};

}  // namespace

void Thauptform::verbindeZwischenablageUndHilfe() {
    const auto verbinde = [this](const char* name, void (Thauptform::*handler)()) {
        auto* eintrag = findChild<QAction*>(QString::fromLatin1(name));
        Q_ASSERT(eintrag);
        connect(eintrag, &QAction::triggered, this, handler);
    };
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
    connect(Button1, &QPushButton::clicked, this, &Thauptform::ber1Click);
    new Klick(Label7, [this] { Label7Click(); });
}

// The income as the entry holds it, not as its display format shows it:
// without grouping and currency mark. An income of zero is an empty text.
void Thauptform::kopiereEinkommen2Click() {
    kopiere(Eingabe->value() == 0 ? QString() : Eingabe->eigenerText());
}

void Thauptform::kopiereGrundtabelle2Click() {
    kopiere(Label4->text());
}

void Thauptform::kopiereSplittingtabelle2Click() {
    kopiere(Label5->text());
}

void Thauptform::kopiere(const QString& text) {
    Edit1->setText(text);
    Edit1->selectAll();
    Edit1->copy();
}

// The clipboard's text replaces the whole entry; a text that is no number
// leaves the entry as it was. Blanks, tabs and line breaks around the number
// are dropped: a cell copied from a spreadsheet ends in a line break.
//
// An amount written with thousands points, as German letters, spreadsheets
// and this window's own labels write it ("12.950", "50.000,00 €"), is taken
// as that amount, its blanks and one currency mark dropped; "12.950" is
// twelve thousand nine hundred and fifty here, since Ctrl+G copies the basic
// table's tax in just that form. Every other text is read as typed, "." and
// "," both decimal separators ("12.5", "0.125", "12345,67").
//
// A number beyond the range the tax tables can be computed for is refused
// too: the labels could show no results for it and would go on showing
// those of the income before, beside the new one.
void Thauptform::Einfgen2Click() {
    QString text = QApplication::clipboard()->text().trimmed();
    if (const std::optional<calc::GruppierterBetrag> betrag =
            calc::LeseGruppiertenBetrag(calc::OhneBlankUndWaehrung(text.toStdString()))) {
        text = QString::fromStdString(betrag->schlicht).replace(u'.', QLocale().decimalPoint());
    }
    const std::optional<double> wert = WertFuerEingabe(*Eingabe, text);
    if (wert &&
        selection::BerechneErgebnis(*wert, sitzung_.rechenIndex(), sitzung_.euroEingabe())) {
        // As the user would paste: into the entry's own text, all of it
        // selected. Its change event recalculates at once.
        Eingabe->setFocus();
        Eingabe->selectAll();
        Eingabe->insert(text);
    } else {
        QApplication::beep();
    }
    // Parked in Edit1, the entry shows the new value through its display format.
    Edit1->setFocus();
}

}  // namespace rvest::app
