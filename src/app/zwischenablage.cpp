// SPDX-License-Identifier: MIT
#include "app/zwischenablage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <optional>
#include <variant>

#include "app/eingabebereich.h"
#include "app/ergebnisbindung.h"
#include "app/menues.h"
#include "app/zahleingabe.h"
#include "calc/betragstext.h"
#include "calc/ergebnisliste.h"
#include "selection/jahre.h"
#include "selection/rechnung.h"
#include "selection/sitzung.h"

namespace rvest::app {

namespace calc = rvest::calc;
namespace selection = rvest::selection;

namespace {

QString AlsText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A result's row caption: the table's tax is the income tax, the others
// keep their caption without its colon.
QString Zeilentitel(std::size_t position) {
    if (calc::IstTabellenkopf(position)) return QStringLiteral("Einkommensteuer");
    QString text = AlsText(calc::Ergebnisliste[position].beschriftung);
    if (text.endsWith(u':')) text.chop(1);
    return text;
}

// The inputs and the results as a table for a spreadsheet: a row per
// line, the cells apart by tabs, the numbers as a German spreadsheet reads
// them ("50.000", "1.234,56", "25%") whatever the user's regional settings.
// First every input, so that the result can be redone from the copy alone:
// the year, the income with the entry currency, the church tax, the
// progression income in the entry currency and the number of children.
// Then after an empty line a row per result with the basic table's value
// and the splitting table's beside it; gezeigt holds the positions of the
// results the window shows.
QString ErgebnisTabelle(const selection::Sitzung& sitzung, const std::vector<bool>& gezeigt) {
    const calc::Trennzeichen deutsch{".", ","};
    const selection::Eingaben& eingaben = sitzung.eingaben();
    const selection::Rechnung rechnung = selection::Rechne(eingaben, {.trenn = deutsch});
    const selection::Steuerjahr* jahr = selection::JahrNachIndex(eingaben.jahrIndex);
    const auto waehrung = [](bool euro) {
        return euro ? QStringLiteral("Euro") : QStringLiteral("DM");
    };
    const auto zeile = [](const QStringList& zellen) { return zellen.join(u'\t') + u'\n'; };

    QString tabelle;
    if (jahr)
        tabelle += zeile({QStringLiteral("Steuerjahr"),
                          jahr->vonJahr == jahr->bisJahr
                              ? QString::number(jahr->vonJahr)
                              : QStringLiteral("%1 bis %2").arg(jahr->vonJahr).arg(jahr->bisJahr)});
    const QString eingabewaehrung = waehrung(eingaben.euroEingabe || (jahr && !jahr->istDmJahr()));
    tabelle +=
        zeile({QStringLiteral("Zu versteuerndes Einkommen"),
               QString::fromStdString(calc::Zahlformat("#,##0.##", eingaben.eingabe, deutsch)),
               eingabewaehrung});
    const int kirche = static_cast<int>(eingaben.kirchensteuer);
    tabelle += zeile({QStringLiteral("Kirchensteuer"),
                      kirche ? QStringLiteral("%1 %").arg(kirche) : QStringLiteral("keine")});
    std::string progression;
    calc::HundertstelAnhaengen(progression, eingaben.progression, deutsch);
    tabelle += zeile({QStringLiteral("Progressionseinkünfte"), QString::fromStdString(progression),
                      eingabewaehrung});
    tabelle += zeile({QStringLiteral("Kinder"), QString::number(eingaben.kinder)});
    if (rechnung.texte.empty()) return tabelle;

    tabelle += u'\n';
    tabelle += zeile({QStringLiteral("Beträge in ") + waehrung(sitzung.waehrungsText() != "DM"),
                      QStringLiteral("Grundtabelle"), QStringLiteral("Splittingtabelle")});
    // Each result of the basic table with its twin of the splitting table,
    // whose key says "splitting" where its own says "basic".
    for (std::size_t i = 0; i < calc::Ergebnisliste.size(); ++i) {
        const std::string_view schluessel = calc::Ergebnisliste[i].schluessel;
        if (!schluessel.starts_with("basic_")) continue;
        const std::size_t zwilling = calc::ErgebnisPosition(
            "splitting_" + std::string(schluessel.substr(std::string_view("basic_").size())));
        if (zwilling == calc::Ergebnisliste.size() || !(gezeigt[i] || gezeigt[zwilling])) continue;
        tabelle += zeile({Zeilentitel(i), QString::fromStdString(rechnung.texte[i]),
                          QString::fromStdString(rechnung.texte[zwilling])});
    }
    return tabelle;
}

}  // namespace

Zwischenablage::Zwischenablage(const Menues& menues, const selection::Sitzung& sitzung,
                               const Eingabebereich& eingabe,
                               std::vector<const Ergebnisbindung*> bindungen, Eingabeweg eingaben)
    : sitzung_(sitzung),
      eingabe_(eingabe),
      bindungen_(std::move(bindungen)),
      eingaben_(std::move(eingaben)) {
    const auto verbinde = [&](const char* name, void (Zwischenablage::*befehl)() const) {
        QObject::connect(menues.eintrag(name), &QAction::triggered, menues.eintrag(name),
                         [this, befehl] { (this->*befehl)(); });
    };
    verbinde("ErgebnisKopieren2", &Zwischenablage::ErgebnisKopieren2Click);
    verbinde("kopiereEinkommen1", &Zwischenablage::kopiereEinkommen2Click);
    verbinde("kopiereGrundtabelle1", &Zwischenablage::kopiereGrundtabelle2Click);
    verbinde("kopiereSplittingtabelle1", &Zwischenablage::kopiereSplittingtabelle2Click);
    verbinde("Einfgen1", &Zwischenablage::Einfgen2Click);
    // The hidden items of the window's menu: their keys, Ctrl+G, Ctrl+S and
    // Ctrl+V, reach them from anywhere in the window. Ctrl+G copies the basic
    // table's tax, as the labels' menu shows beside that command.
    verbinde("kopiereGrundtabelle2", &Zwischenablage::kopiereGrundtabelle2Click);
    verbinde("kopiereSplittingtabelle2", &Zwischenablage::kopiereSplittingtabelle2Click);
    verbinde("Einfgen2", &Zwischenablage::Einfgen2Click);
}

// The income as the entry holds it, not as its display format shows it:
// without grouping and currency mark. An income of zero is an empty text.
void Zwischenablage::kopiereEinkommen2Click() const {
    eingabe_.kopiere(sitzung_.eingabe() == 0 ? QString() : eingabe_.Eingabe->eigenerText());
}

void Zwischenablage::kopiereGrundtabelle2Click() const {
    eingabe_.kopiere(QString::fromStdString(sitzung_.texte()[calc::ErgebnisPosition("basic_tax")]));
}

void Zwischenablage::kopiereSplittingtabelle2Click() const {
    eingabe_.kopiere(
        QString::fromStdString(sitzung_.texte()[calc::ErgebnisPosition("splitting_tax")]));
}

// The whole result at once, for a spreadsheet: every result a label of the
// window shows for the inputs given, the surcharges and totals of the page "Gesamt" included.
// A table of several lines goes to the clipboard directly: Edit1 holds one.
void Zwischenablage::ErgebnisKopieren2Click() const {
    std::vector<bool> gezeigt(calc::Ergebnisliste.size(), false);
    for (const Ergebnisbindung* bindung : bindungen_)
        for (const Ergebnisbindung::Bindung& b : bindung->bindungen())
            if (!b.waehrung &&
                selection::Gilt(calc::Ergebnisliste[b.position].bedingung, sitzung_.eingaben()))
                gezeigt[b.position] = true;
    QApplication::clipboard()->setText(ErgebnisTabelle(sitzung_, gezeigt));
}

// The clipboard's text replaces the whole entry; a text that is no amount
// leaves the entry as it was. It is read as the window reads every amount
// (LeseZahl): blanks, a currency mark and the tabs and line breaks around it
// are dropped (a cell copied from a spreadsheet ends in a line break), and
// an amount written with thousands points, as German letters, spreadsheets
// and this window's own labels write it ("12.950", "50.000,00 €"), is that
// amount; "12.950" is twelve thousand nine hundred and fifty here, since
// Ctrl+G copies the basic table's tax in just that form. "." and "," are
// otherwise decimal separators ("12.5", "0.125", "12345,67").
//
// A number as one types it, with at most one "." or "," and read alike by
// every edition, goes into the entry as it is; any other amount written
// plainly, with the user's decimal separator ("12.950" as "12950",
// "50.000,00 €" as "50000,00"), so that a copy of the entry reads back in
// rvest-cli too.
//
// A number for which the calculation has no result with the other inputs
// as they are (beyond the range the tax tables can be computed for, or
// where the progression income takes it there) is refused too.
//
// The value goes to the Sitzung, and the window shows it; the entry takes
// the text as a paste, so that its undo takes it back. A text that the entry
// holds already changes nothing, as a paste of it would not.
void Zwischenablage::Einfgen2Click() const {
    const QString ablage = QApplication::clipboard()->text().trimmed();
    const std::string roh = ablage.toStdString();
    const std::variant<calc::Betrag, calc::Lesefehler> gelesen = calc::LeseBetrag(roh, Punkt);
    QString text;
    if (const calc::Betrag* betrag = std::get_if<calc::Betrag>(&gelesen)) {
        const bool wieGetippt = ablage.count(u'.') + ablage.count(u',') <= 1 &&
                                eingabe_.wertFuer(ablage) &&
                                std::holds_alternative<calc::Betrag>(
                                    calc::LeseBetrag(roh, calc::EinzelnerPunkt::Mehrdeutig));
        text =
            wieGetippt
                ? ablage
                : QString::fromStdString(betrag->schlicht).replace(u'.', QLocale().decimalPoint());
    }
    const std::optional<double> wert = eingabe_.wertFuer(text);
    selection::Eingaben neu = sitzung_.eingaben();
    if (wert) neu.eingabe = *wert;
    if (wert && selection::RechneWerte(neu)) {
        if (eingabe_.ersetzeText(text)) eingaben_.setze(&selection::Eingaben::eingabe, *wert);
    } else {
        QApplication::beep();
    }
    // Parked in Edit1, the entry shows the new value through its display format.
    eingabe_.parke();
}

}  // namespace rvest::app
