#include "cli/ausgabe.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "calc/anzeige.h"
#include "selection/waehrung.h"

namespace rvest::cli {
namespace {

// The columns of --csv and the keys of --json, in their order.
constexpr std::array<std::string_view, 9> Spalten{"year",
                                                  "entry_currency",
                                                  "income",
                                                  "basic_tax",
                                                  "splitting_tax",
                                                  "basic_average_rate",
                                                  "splitting_average_rate",
                                                  "basic_marginal_rate",
                                                  "splitting_marginal_rate"};
constexpr std::size_t ErsteZahl = 3;  // the six results follow year, currency and income

// The window's captions for the income and the two tables, and its hints
// for the rates, each hint on one line.
constexpr std::string_view EinkommenText = "Das zu versteuernde Einkommen:";
constexpr std::string_view GrundText = "Einkommensteuer Grundtabelle:";
constexpr std::string_view SplittText = "Einkommensteuer Splittingtabelle:";
constexpr std::string_view MittText = "relativer Steuersatz";
constexpr std::string_view GrenzText = "Grenzsteuersatz für + 10%";
constexpr std::size_t Spaltenbreite = SplittText.size() + 1;

// The window's patterns, measured once rather than on every number.
constexpr std::string_view BetragMuster = calc::BetragMuster;
constexpr std::string_view BetragMusterCent = calc::BetragMusterCent;
constexpr std::string_view SatzMuster = calc::SatzMuster;

constexpr std::size_t Blockgroesse = std::size_t{1} << 16;

// Characters on screen, counting each UTF-8 sequence once.
std::size_t Breite(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void Betragszeile(std::string& ziel, std::string_view beschriftung, std::string_view zahl,
                  std::size_t zahlbreite, std::string_view zeichen) {
    ziel += beschriftung;
    ziel.append(Spaltenbreite - beschriftung.size() + zahlbreite - Breite(zahl), ' ');
    ziel += zahl;
    ziel += ' ';
    ziel += zeichen;
    ziel += '\n';
}

void Satzzeile(std::string& ziel, std::string_view mitt, std::string_view grenz) {
    ziel.append(2, ' ');
    ziel += MittText;
    ziel += ' ';
    ziel += mitt;
    ziel += ", ";
    ziel += GrenzText;
    ziel += ' ';
    ziel += grenz;
    ziel += '\n';
}

}  // namespace

Ausgabe::Ausgabe(std::FILE* ziel, const Aufruf& aufruf, const calc::Trennzeichen& trenn)
    : ziel_(ziel), form_(aufruf.form), trenn_(trenn), titel_(aufruf.jahr->fensterTitel) {
    // The euro sign stands without the blank that follows it in the window.
    const std::string_view euro = selection::EuroSymbol.substr(0, selection::EuroSymbol.find(' '));
    zeichen_ = aufruf.euroEingabe ? euro : selection::DmText;

    const std::string jahr = std::to_string(aufruf.kalenderjahr);
    const std::string_view waehrung =
        aufruf.euroEingabe ? selection::EuroBuchstaben : selection::DmText;
    puffer_.reserve(2 * Blockgroesse);
    if (form_ == Form::Csv) {
        for (std::string_view spalte : Spalten) {
            puffer_ += spalte;
            puffer_ += spalte == Spalten.back() ? '\n' : ',';
        }
        kopf_ = jahr + "," + std::string(waehrung) + ",";
    } else if (form_ == Form::Json) {
        puffer_ += "[\n";
        kopf_ = "{\"" + std::string(Spalten[0]) + "\":" + jahr + ",\"" + std::string(Spalten[1]) +
                "\":\"" + std::string(waehrung) + "\",\"" + std::string(Spalten[2]) + "\":";
    }
}

void Ausgabe::Zeile(std::string_view einkommen, const calc::Ergebnis& ergebnis) {
    if (form_ == Form::Lesbar) {
        Lesbar(einkommen, ergebnis);
    } else {
        if (form_ == Form::Json) puffer_ += ersteZeile_ ? "  " : ",\n  ";
        puffer_ += kopf_;
        puffer_ += einkommen;
        Zahlen(ergebnis, form_ == Form::Json);
        puffer_ += form_ == Form::Json ? '}' : '\n';
    }
    ersteZeile_ = false;
    if (puffer_.size() >= Blockgroesse) Schreiben();
}

// The six results as the window shows them, without grouping and with a
// decimal point; a rate the window shows as "0%" is 0.
void Ausgabe::Zahlen(const calc::Ergebnis& e, bool json) {
    const std::array<long double, 6> zahl{e.GrundBetrag,    e.SplittBetrag,   e.GrundMittSatz,
                                          e.SplittMittSatz, e.GrundGrenzSatz, e.SplittGrenzSatz};
    for (std::size_t i = 0; i < zahl.size(); ++i) {
        puffer_ += ',';
        if (json) {
            puffer_ += '"';
            puffer_ += Spalten[ErsteZahl + i];
            puffer_ += "\":";
        }
        const bool betrag = i < 2;
        if (!betrag && !e.SaetzeGueltig) {
            puffer_ += '0';
            continue;
        }
        const std::string_view muster = !betrag     ? SatzMuster
                                        : e.MitCent ? BetragMusterCent
                                                    : BetragMuster;
        calc::ZahlformatAnhaengen(puffer_, muster, zahl[i], maschine_);
    }
}

void Ausgabe::Lesbar(std::string_view einkommen, const calc::Ergebnis& ergebnis) {
    std::string eingabe(einkommen);
    if (const std::size_t punkt = eingabe.find('.'); punkt != eingabe.npos)
        eingabe.replace(punkt, 1, trenn_.dezimal);
    const calc::ErgebnisTexte texte = calc::ErgebnisBeschriftung(ergebnis, trenn_);
    const std::size_t breite =
        std::max({Breite(eingabe), Breite(texte.Label4), Breite(texte.Label5)});

    if (!ersteZeile_) puffer_ += '\n';
    puffer_ += titel_;
    puffer_ += '\n';
    Betragszeile(puffer_, EinkommenText, eingabe, breite, zeichen_);
    Betragszeile(puffer_, GrundText, texte.Label4, breite, zeichen_);
    Satzzeile(puffer_, texte.GrundMitt, texte.GrundGrenz);
    Betragszeile(puffer_, SplittText, texte.Label5, breite, zeichen_);
    Satzzeile(puffer_, texte.SplittMitt, texte.SplittGrenz);
}

// After an error nothing more is written: the output would have a gap.
void Ausgabe::Schreiben() {
    if (!fehler_ && !puffer_.empty() &&
        std::fwrite(puffer_.data(), 1, puffer_.size(), ziel_) != puffer_.size())
        fehler_ = errno != 0 ? errno : EIO;
    puffer_.clear();
}

bool Ausgabe::Ende() {
    if (form_ == Form::Json) puffer_ += "\n]\n";
    Schreiben();
    if (!fehler_ && std::fflush(ziel_) != 0) fehler_ = errno != 0 ? errno : EIO;
    return !fehler_;
}

}  // namespace rvest::cli
