// SPDX-License-Identifier: MIT
#include "cli/lohnausgabe.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/ausgabe.h"
#include "cli/eingabe.h"
#include "cli/meldung.h"
#include "cli/sprache.h"

namespace rvest::cli {
namespace {

constexpr std::size_t Blockgroesse = std::size_t{1} << 16;

constexpr std::array<std::string_view, 4> ZeitraumSpalte{"year", "month", "week", "day"};
constexpr std::array<std::string_view, 4> ZeitraumText{"Jahr", "Monat", "Woche", "Tag"};
constexpr std::array<std::string_view, 6> Klassen{"I", "II", "III", "IV", "V", "VI"};

std::size_t Index(calc::Lohnzeitraum lzz) {
    return static_cast<std::size_t>(lzz) - 1;
}

// Characters on screen, counting each UTF-8 sequence once.
std::size_t Breite(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

LohnAusgabe::LohnAusgabe(std::FILE* ziel, const LohnAufruf& aufruf, Form form, bool deutsch,
                         const calc::Trennzeichen& trenn)
    : ziel_(ziel),
      aufruf_(aufruf),
      form_(form),
      trenn_(trenn),
      maschine_{"", deutsch ? "," : "."},
      feld_(deutsch ? ';' : ',') {
    const selection::LohnAuftrag& a = aufruf.auftrag;
    const calc::LohnParameter& fassung = a.fassung ? *a.fassung : selection::NeuesteLohnfassung();
    const std::string werte[3] = {std::to_string(fassung.jahr), std::to_string(a.eingaben.stkl),
                                  std::string(ZeitraumSpalte[Index(a.eingaben.lzz)])};
    puffer_.reserve(2 * Blockgroesse);
    if (form_ == Form::Csv) {
        for (std::string_view spalte : LohnSpalten) {
            puffer_ += spalte;
            puffer_ += feld_;
        }
        puffer_.back() = '\n';
        kopf_ = werte[0] + feld_ + werte[1] + feld_ + werte[2] + feld_;
    } else if (form_ == Form::Json) {
        puffer_ += "[\n";
        kopf_ = "{\"year\":" + werte[0] + ",\"tax_class\":" + werte[1] + ",\"period\":\"" +
                werte[2] + "\"";
    }
}

void LohnAusgabe::betrag(std::int64_t cent, const calc::Trennzeichen& trenn) {
    calc::HundertstelAnhaengen(puffer_, cent, trenn);
}

void LohnAusgabe::zeile(std::int64_t lohn, const selection::LohnWerte& w) {
    const std::int64_t spalten[5] = {lohn, w.ergebnis.lstlzz, w.ergebnis.solzlzz, w.ergebnis.bk,
                                     w.kirchensteuer};
    if (form_ == Form::Lesbar) {
        lesbar(lohn, w);
    } else if (form_ == Form::Csv) {
        puffer_ += kopf_;
        for (std::size_t i = 0; i < 5; ++i) {
            if (i > 0) puffer_ += feld_;
            betrag(spalten[i], maschine_);
        }
        puffer_ += '\n';
    } else {
        puffer_ += ersteZeile_ ? "  " : ",\n  ";
        puffer_ += kopf_;
        for (std::size_t i = 0; i < 5; ++i) {
            puffer_ += ",\"";
            puffer_ += LohnSpalten[3 + i];
            puffer_ += "\":";
            betrag(spalten[i], maschine_);
        }
        puffer_ += '}';
    }
    ersteZeile_ = false;
    if (puffer_.size() >= Blockgroesse) schreiben();
}

// The caption names version, class and period; the period's amounts one to
// a line, their numbers aligned, and for a period shorter than the year the
// year's amounts below them.
void LohnAusgabe::lesbar(std::int64_t lohn, const selection::LohnWerte& w) {
    const selection::LohnAuftrag& a = aufruf_.auftrag;
    const calc::LohnParameter& fassung = a.fassung ? *a.fassung : selection::NeuesteLohnfassung();
    const bool kirche = a.kirchensteuersatz != 0;
    const std::string kirchensteuer =
        "Kirchensteuer (" + std::to_string(a.kirchensteuersatz) + " %)";
    struct Zeile {
        std::string beschriftung;
        std::int64_t cent;
        bool zeigen;
    };
    const bool jahr = a.eingaben.lzz == calc::Lohnzeitraum::Jahr;
    const Zeile zeilen[] = {
        {"Arbeitslohn", lohn, true},
        {"Lohnsteuer", w.ergebnis.lstlzz, true},
        {"Solidaritätszuschlag", w.ergebnis.solzlzz, true},
        {"Bemessungsgrundlage Kirchensteuer", w.ergebnis.bk, kirche},
        {kirchensteuer, w.kirchensteuer, kirche},
        {"Lohnsteuer im Jahr", w.ergebnis.lstJahr, !jahr},
        {"Solidaritätszuschlag im Jahr", w.ergebnis.solzJahr, !jahr},
        {kirchensteuer + " im Jahr", w.kirchensteuerJahr, kirche && !jahr},
    };
    std::string zahlen[std::size(zeilen)];
    std::size_t breite = 0, zahlbreite = 0;
    for (std::size_t i = 0; i < std::size(zeilen); ++i) {
        calc::HundertstelAnhaengen(zahlen[i], zeilen[i].cent, trenn_);
        if (!zeilen[i].zeigen) continue;
        breite = std::max(breite, Breite(zeilen[i].beschriftung));
        zahlbreite = std::max(zahlbreite, Breite(zahlen[i]));
    }
    if (!ersteZeile_) puffer_ += '\n';
    puffer_ += "Lohnsteuer " + std::string(fassung.name) + ", Steuerklasse " +
               std::string(Klassen[static_cast<std::size_t>(a.eingaben.stkl - 1)]) + ", " +
               std::string(ZeitraumText[Index(a.eingaben.lzz)]) +
               (fassung.nachholungVon && !jahr ? ", Dezember mit Nachholung" : "") + "\n";
    for (std::size_t i = 0; i < std::size(zeilen); ++i) {
        if (!zeilen[i].zeigen) continue;
        puffer_ += zeilen[i].beschriftung + ":";
        puffer_.append(breite - Breite(zeilen[i].beschriftung) + 1 + zahlbreite - Breite(zahlen[i]),
                       ' ');
        puffer_ += zahlen[i] + " €\n";
    }
}

void LohnAusgabe::schreiben() {
    SchreibeBlock(ziel_, puffer_, fehler_);
}

bool LohnAusgabe::ende() {
    if (form_ == Form::Json) puffer_ += ersteZeile_ ? "]\n" : "\n]\n";
    return SchreibeRest(ziel_, puffer_, fehler_);
}

int LohnLauf(const LohnAufruf& aufruf, Form form, bool deutsch, std::FILE* ein, std::FILE* aus,
             const calc::Trennzeichen& trenn) {
    auto abgelehnt = [](const std::string& meldung, int status) {
        std::fprintf(stderr, "rvest-cli: %s\n", meldung.c_str());
        return status;
    };
    // Standard input's wages one by one, with the reason where it stops
    // early: a bad or too long line (status 2), a failed read (1).
    Zeilenleser leser(ein);
    std::optional<std::pair<std::string, int>> abbruch;
    auto naechster = [&]() -> std::optional<std::int64_t> {
        const std::optional<std::string_view> text = leser.naechste();
        if (!text) {
            if (leser.zuLang())
                abbruch.emplace(Meldung("line {1} is too long", {std::to_string(leser.nummer())}),
                                2);
            else if (leser.leseFehler())
                abbruch.emplace(
                    Meldung("reading standard input: {1}", {std::strerror(leser.leseFehler())}), 1);
            return std::nullopt;
        }
        std::variant<std::int64_t, std::string> lohn =
            LeseLohn(*text, Meldung("line {1}: wage", {std::to_string(leser.nummer())}));
        if (std::string* fehler = std::get_if<std::string>(&lohn)) {
            abbruch.emplace(std::move(*fehler), 2);
            return std::nullopt;
        }
        return std::get<std::int64_t>(lohn);
    };
    // As with incomes, a short input is read and checked whole before the
    // first row is written; a longer one is read on as its rows are.
    std::vector<std::int64_t> voraus;
    bool eingabeZuEnde = !aufruf.eingabeStelle;
    while (!eingabeZuEnde && leser.gelesen() < Eingabe::Vorlauf) {
        const std::optional<std::int64_t> lohn = naechster();
        if (lohn)
            voraus.push_back(*lohn);
        else
            eingabeZuEnde = true;
    }
    if (abbruch) return abgelehnt(abbruch->first, abbruch->second);

    LohnAusgabe ausgabe(aus, aufruf, form, deutsch, trenn);
    selection::LohnAuftrag auftrag = aufruf.auftrag;
    // Every input was checked with the call, each wage for its range.
    auto zeile = [&](std::int64_t lohn) {
        auftrag.eingaben.re4 = lohn;
        ausgabe.zeile(lohn, std::get<selection::LohnWerte>(selection::Lohnsteuer(auftrag)));
        return ausgabe.fehler() == 0;
    };
    const std::size_t stelle = aufruf.eingabeStelle.value_or(aufruf.loehne.size());
    bool weiter = true;
    for (std::size_t i = 0; weiter && i < stelle; ++i) weiter = zeile(aufruf.loehne[i]);
    for (std::size_t i = 0; weiter && i < voraus.size(); ++i) weiter = zeile(voraus[i]);
    while (weiter && !eingabeZuEnde) {
        const std::optional<std::int64_t> lohn = naechster();
        if (!lohn) break;
        weiter = zeile(*lohn);
    }
    if (abbruch) {
        ausgabe.ende();
        return abgelehnt(abbruch->first, abbruch->second);
    }
    for (std::size_t i = stelle; weiter && i < aufruf.loehne.size(); ++i)
        weiter = zeile(aufruf.loehne[i]);
    if (weiter && aufruf.tabelle)
        FuerJedeZeile(*aufruf.tabelle, [&](std::string_view text, double) {
            // the first and last row were checked with the call: no name is shown
            return zeile(std::get<std::int64_t>(LeseLohn(text, "wage")));
        });
    if (!ausgabe.ende())
        return abgelehnt(Meldung("writing the results: {1}", {std::strerror(ausgabe.fehler())}), 1);
    return 0;
}

}  // namespace rvest::cli
