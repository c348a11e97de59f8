// SPDX-License-Identifier: MIT
#include "cli/ausgabe.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "calc/ergebnisliste.h"
#include "selection/waehrung.h"

namespace rvest::cli {
namespace {

using calc::Ergebnisliste;

// The columns of --csv and the keys of --json that come before the results,
// which follow in the order of the result list under their keys.
constexpr std::array<std::string_view, 3> Kopfspalten{"year", "entry_currency", "income"};

// The window's caption for the income; the results bring their own.
constexpr std::string_view EinkommenText = "Das zu versteuernde Einkommen:";
// With the partner's income: its line below the income, and the line below
// the caption that names the three assessments (spouse 2's is its entry).
constexpr std::string_view PartnerText = "Einkommen Ehegatte 2:";
constexpr std::string_view VeranlagungText =
    "Grundtabelle: jeder Ehegatte allein; Splittingtabelle: beide gemeinsam";

constexpr std::size_t Blockgroesse = std::size_t{1} << 16;

// Characters on screen, counting each UTF-8 sequence once.
constexpr std::size_t Breite(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The amount that heads a table (calc::IstTabellenkopf) stands at the left;
// the table's rates and its further amounts stand below it, indented.
constexpr std::string_view Einzug = "  ";

constexpr std::size_t Einrueckung(std::size_t position) {
    return calc::IstTabellenkopf(position) ? 0 : Einzug.size();
}

// The numbers of the readable block stand one blank after the longest caption
// of the amounts it writes (the assessment's own are not among them).
constexpr std::size_t Spaltenbreite = [] {
    std::size_t breite = std::max(Breite(EinkommenText), Breite(PartnerText));
    for (std::size_t i = 0; i < Ergebnisliste.size(); ++i)
        if (Ergebnisliste[i].istBetrag() && !Ergebnisliste[i].nurBescheid)
            breite = std::max(breite, Einrueckung(i) + Breite(Ergebnisliste[i].beschriftung));
    return breite + 1;
}();

// The income in its plain form, with the decimal separator of the output.
void EinkommenAnhaengen(std::string& ziel, std::string_view einkommen, std::string_view dezimal) {
    const std::size_t punkt = std::min(einkommen.find('.'), einkommen.size());
    ziel += einkommen.substr(0, punkt);
    if (punkt == einkommen.size()) return;
    ziel += dezimal;
    ziel += einkommen.substr(punkt + 1);
}

void Betragszeile(std::string& ziel, std::string_view beschriftung, std::size_t einrueckung,
                  std::string_view zahl, std::size_t zahlbreite, std::string_view zeichen) {
    ziel.append(einrueckung, ' ');
    ziel += beschriftung;
    ziel.append(Spaltenbreite - einrueckung - Breite(beschriftung) + zahlbreite - Breite(zahl),
                ' ');
    ziel += zahl;
    ziel += ' ';
    ziel += zeichen;
    ziel += '\n';
}

}  // namespace

Ausgabe::Ausgabe(std::FILE* ziel, const Aufruf& aufruf, const calc::Trennzeichen& trenn)
    : ziel_(ziel),
      form_(aufruf.form),
      trenn_(trenn),
      maschine_{"", aufruf.deutsch ? "," : "."},
      feld_(aufruf.deutsch ? ';' : ','),
      titel_(aufruf.jahr->fensterTitel),
      mitKirchensteuer_(aufruf.eingaben.kirchensteuer != calc::Kirchensteuer::Keine) {
    zeigt_[static_cast<std::size_t>(calc::Bedingung::Immer)] = true;
    zeigt_[static_cast<std::size_t>(calc::Bedingung::Progression)] = aufruf.progressionGegeben;
    zeigt_[static_cast<std::size_t>(calc::Bedingung::Kinder)] = aufruf.kinderGegeben;
    zeigt_[static_cast<std::size_t>(calc::Bedingung::Partner)] =
        selection::Gilt(calc::Bedingung::Partner, aufruf.eingaben);
    if (const std::optional<std::int64_t> e2 = aufruf.eingaben.partnerEinkommen) {
        // As the income is written: plain, its cents where it has any.
        const std::int64_t betrag = *e2 < 0 ? -*e2 : *e2;
        if (*e2 < 0) partner_ += '-';
        partner_ += std::to_string(betrag / 100);
        if (betrag % 100 != 0) {
            partner_ += '.';
            partner_ += static_cast<char>('0' + betrag % 100 / 10);
            partner_ += static_cast<char>('0' + betrag % 10);
        }
    }
    zeigt_[static_cast<std::size_t>(calc::Bedingung::Ausserordentlich)] =
        aufruf.ausserordentlichGegeben;
    zeichen_ = selection::OhneBlank(aufruf.eingaben.euroEingabe ? selection::EuroSymbol
                                                                : selection::DmText);
    // The caption names the row; where the year asked for has amounts for
    // children of its own (1997 in 1996+97), it says whose they are.
    if (aufruf.kinderGegeben &&
        &selection::KinderregelFuer(*aufruf.jahr, aufruf.kalenderjahr) != &aufruf.jahr->kinder)
        titel_ += " (Beträge für Kinder: " + std::to_string(aufruf.kalenderjahr) + ")";

    const std::string jahr = std::to_string(aufruf.kalenderjahr);
    const std::string_view waehrung =
        aufruf.eingaben.euroEingabe ? selection::EuroBuchstaben : selection::DmText;
    puffer_.reserve(2 * Blockgroesse);
    if (form_ == Form::Csv) {
        for (std::string_view spalte : Kopfspalten) {
            puffer_ += spalte;
            puffer_ += feld_;
        }
        for (const calc::ErgebnisEintrag& eintrag : Ergebnisliste) {
            if (!zeigt(eintrag)) continue;
            puffer_ += eintrag.schluessel;
            puffer_ += feld_;
        }
        puffer_.back() = '\n';
        kopf_ = jahr + feld_ + std::string(waehrung) + feld_;
    } else if (form_ == Form::Json) {
        puffer_ += "[\n";
        kopf_ = "{\"" + std::string(Kopfspalten[0]) + "\":" + jahr + ",\"" +
                std::string(Kopfspalten[1]) + "\":\"" + std::string(waehrung) + "\",\"" +
                std::string(Kopfspalten[2]) + "\":";
    }
}

void Ausgabe::zeile(std::string_view einkommen, const calc::ErgebnisQuelle& quelle) {
    if (form_ == Form::Lesbar) {
        lesbar(einkommen, quelle);
    } else {
        if (form_ == Form::Json) puffer_ += ersteZeile_ ? "  " : ",\n  ";
        puffer_ += kopf_;
        EinkommenAnhaengen(puffer_, einkommen, maschine_.dezimal);
        zahlen(quelle, form_ == Form::Json);
        puffer_ += form_ == Form::Json ? '}' : '\n';
    }
    ersteZeile_ = false;
    if (puffer_.size() >= Blockgroesse) schreiben();
}

// The results as the window shows them, without grouping and with a
// decimal point (a comma in the German CSV); a rate the window shows as
// "0%" is 0.
void Ausgabe::zahlen(const calc::ErgebnisQuelle& quelle, bool json) {
    for (const calc::ErgebnisEintrag& eintrag : Ergebnisliste) {
        if (!zeigt(eintrag)) continue;
        puffer_ += feld_;
        if (json) {
            puffer_ += '"';
            puffer_ += eintrag.schluessel;
            puffer_ += "\":";
        }
        calc::ErgebnisTextAnhaengen(puffer_, eintrag, quelle, maschine_, calc::Textform::Zahl);
    }
}

// The caption and the window's texts: the income and each table's amounts
// one to a line, their numbers aligned; below the table's tax its rates on
// one line, then its surcharges and total. The church tax only where one
// was chosen.
void Ausgabe::lesbar(std::string_view einkommen, const calc::ErgebnisQuelle& quelle) {
    std::string eingabe;
    EinkommenAnhaengen(eingabe, einkommen, trenn_.dezimal);
    std::string partner;
    if (!partner_.empty()) EinkommenAnhaengen(partner, partner_, trenn_.dezimal);
    std::array<std::string, Ergebnisliste.size()> texte;
    std::size_t breite = std::max(Breite(eingabe), Breite(partner));
    for (std::size_t i = 0; i < Ergebnisliste.size(); ++i) {
        if (!zeigt(Ergebnisliste[i])) continue;
        texte[i] = calc::ErgebnisText(Ergebnisliste[i], quelle, trenn_);
        if (Ergebnisliste[i].istBetrag()) breite = std::max(breite, Breite(texte[i]));
    }

    if (!ersteZeile_) puffer_ += '\n';
    puffer_ += titel_;
    puffer_ += '\n';
    if (!partner.empty()) {
        puffer_ += VeranlagungText;
        puffer_ += '\n';
    }
    Betragszeile(puffer_, EinkommenText, 0, eingabe, breite, zeichen_);
    if (!partner.empty()) Betragszeile(puffer_, PartnerText, 0, partner, breite, zeichen_);
    for (const calc::Tabelle tabelle : {calc::Tabelle::Grund, calc::Tabelle::Splitting}) {
        const auto betragszeilen = [&](bool kopf) {
            for (std::size_t i = 0; i < Ergebnisliste.size(); ++i) {
                const calc::ErgebnisEintrag& eintrag = Ergebnisliste[i];
                if (eintrag.tabelle != tabelle || !eintrag.istBetrag() || !zeigt(eintrag) ||
                    calc::IstTabellenkopf(i) != kopf ||
                    (calc::IstKirchensteuer(eintrag) && !mitKirchensteuer_))
                    continue;
                Betragszeile(puffer_, eintrag.beschriftung, Einrueckung(i), texte[i], breite,
                             zeichen_);
            }
        };
        betragszeilen(true);
        bool ersterSatz = true;
        for (std::size_t i = 0; i < Ergebnisliste.size(); ++i) {
            if (Ergebnisliste[i].tabelle != tabelle || Ergebnisliste[i].istBetrag() ||
                !zeigt(Ergebnisliste[i]))
                continue;
            puffer_ += ersterSatz ? Einzug : ", ";
            puffer_ += Ergebnisliste[i].beschriftung;
            puffer_ += ' ';
            puffer_ += texte[i];
            ersterSatz = false;
        }
        if (!ersterSatz) puffer_ += '\n';
        betragszeilen(false);
    }
}

void Ausgabe::schreiben() {
    SchreibeBlock(ziel_, puffer_, fehler_);
}

bool Ausgabe::ende() {
    // No row at all, as from an empty standard input: an empty array.
    if (form_ == Form::Json) puffer_ += ersteZeile_ ? "]\n" : "\n]\n";
    return SchreibeRest(ziel_, puffer_, fehler_);
}

// After an error nothing more is written: the output would have a gap.
void SchreibeBlock(std::FILE* ziel, std::string& puffer, int& fehler) {
    if (!fehler && !puffer.empty() &&
        std::fwrite(puffer.data(), 1, puffer.size(), ziel) != puffer.size())
        fehler = errno != 0 ? errno : EIO;
    puffer.clear();
}

bool SchreibeRest(std::FILE* ziel, std::string& puffer, int& fehler) {
    SchreibeBlock(ziel, puffer, fehler);
    if (!fehler && std::fflush(ziel) != 0) fehler = errno != 0 ? errno : EIO;
    return !fehler;
}

}  // namespace rvest::cli
