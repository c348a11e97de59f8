// SPDX-License-Identifier: MIT
#include "selection/sitzung.h"

#include <algorithm>

#include "selection/bescheid.h"
#include "selection/waehrung.h"

namespace rvest::selection {

Sitzung::Sitzung(const calc::Trennzeichen& trenn) : trenn_(trenn) {
    texte_.resize(calc::Ergebnisliste.size());
    berechne();
}

int Sitzung::ohneHaushalt() {
    eingaben_ = OhneHaushalt(eingaben_);
    return berechne();
}

void Sitzung::merkeJahr(int jahrIndex) {
    jahrIndex_ = jahrIndex;
}

int Sitzung::setzeJahr(int jahrIndex) {
    if (jahrIndex < 0) {
        jahrIndex_ = jahrIndex;
        auswahl_ = -1;
        return 0;
    }
    const int letzter = static_cast<int>(Steuerjahre().size()) - 1;
    const int zeile = std::min(jahrIndex, letzter);
    jahrIndex_ = zeile;
    if (zeile == auswahl_) return 0;
    auswahl_ = zeile;
    eingaben_.jahrIndex = zeile;
    if (jahrInKraft()->istDmJahr()) return berechne();
    // A euro tariff takes euro entry only; setting it recalculates once by
    // itself before the selection does.
    return setzeEuroEingabe(true) + berechne();
}

int Sitzung::setzeEuroEingabe(bool euro) {
    const Steuerjahr* jahr = jahrInKraft();
    eingaben_.euroEingabe = euro || (jahr && !jahr->istDmJahr());
    verdoppeltesFormat_ = false;
    return berechne();
}

int Sitzung::setzeEurStattSymbol(bool eur) {
    eurStattSymbol_ = eur;
    // Under DM entry the display format keeps its DM pattern; the new mark
    // shows when euro entry is next chosen.
    if (eingaben_.euroEingabe) verdoppeltesFormat_ = false;
    return berechne();
}

int Sitzung::setzeEingabe(double wert) {
    return setze(&Eingaben::eingabe, wert);
}

int Sitzung::setzeKirchensteuer(calc::Kirchensteuer kirchensteuer) {
    return setze(&Eingaben::kirchensteuer, kirchensteuer);
}

void Sitzung::setzeDoppelteGroesse(bool doppelt) {
    if (eingaben_.euroEingabe) verdoppeltesFormat_ = doppelt;
}

std::string_view Sitzung::waehrung() const {
    return Waehrungszeichen(eurStattSymbol_);
}

std::string_view Sitzung::fensterTitel() const {
    const Steuerjahr* jahr = jahrInKraft();
    return jahr ? jahr->fensterTitel : EntwurfTitel;
}

std::string_view Sitzung::waehrungsText() const {
    return eingaben_.euroEingabe ? waehrung() : DmText;
}

std::string Sitzung::anzeigeFormat() const {
    if (!eingaben_.euroEingabe) return std::string(DmAnzeigeFormat);
    return EuroAnzeigeFormat(waehrung(), verdoppeltesFormat_);
}

bool Sitzung::euBtnAktiv() const {
    const Steuerjahr* jahr = jahrInKraft();
    return !jahr || jahr->istDmJahr();
}

std::optional<calc::Ergebnis> Sitzung::ergebnis() const {
    if (!rechnung_.werte) return std::nullopt;
    return rechnung_.werte->ergebnis;
}

std::optional<calc::Zuschlaege> Sitzung::zuschlaege() const {
    if (!rechnung_.werte) return std::nullopt;
    return rechnung_.werte->zuschlaege;
}

const std::string& Sitzung::soliHinweis(calc::Tabelle tabelle) const {
    return rechnung_.soliHinweis[static_cast<std::size_t>(tabelle)];
}

int Sitzung::berechne() {
    rechnung_ = Rechne(eingaben_, {.trenn = trenn_, .eurStattSymbol = eurStattSymbol_});
    if (rechnung_.werte) {
        texte_ = rechnung_.texte;
        steuerMitCent_ = rechnung_.steuerMitCent;
        texteZu_ = eingaben_;
        return 1;
    }
    // Kept only for an entry beyond the range, which the limit notice
    // reports, after the same year, currency and other inputs.
    Eingaben vorher = texteZu_;
    Eingaben jetzt = eingaben_;
    vorher.eingabe = jetzt.eingabe = 0;
    if (vorher != jetzt || !grenzhinweisFaellig()) {
        texte_.assign(texte_.size(), std::string());
        steuerMitCent_ = {};
    }
    return 1;
}

}  // namespace rvest::selection
