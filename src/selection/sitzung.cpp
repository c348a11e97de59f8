// SPDX-License-Identifier: MIT
#include "selection/sitzung.h"

#include <algorithm>

#include "selection/waehrung.h"

namespace rvest::selection {

Sitzung::Sitzung(const calc::Trennzeichen& trenn) : trenn_(trenn) {
    texte_.resize(calc::Ergebnisliste.size());
    berechne();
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
    rechenIndex_ = zeile;
    if (jahrInKraft()->istDmJahr()) return berechne();
    // A euro tariff takes euro entry only; setting it recalculates once by
    // itself before the selection does.
    return setzeEuroEingabe(true) + berechne();
}

int Sitzung::setzeEuroEingabe(bool euro) {
    const Steuerjahr* jahr = jahrInKraft();
    euroEingabe_ = euro || (jahr && !jahr->istDmJahr());
    verdoppeltesFormat_ = false;
    return berechne();
}

int Sitzung::setzeEurStattSymbol(bool eur) {
    eurStattSymbol_ = eur;
    // Under DM entry the display format keeps its DM pattern; the new mark
    // shows when euro entry is next chosen.
    if (euroEingabe_) verdoppeltesFormat_ = false;
    return berechne();
}

int Sitzung::setzeEingabe(double wert) {
    eingabe_ = wert;
    return berechne();
}

int Sitzung::setzeKirchensteuer(calc::Kirchensteuer kirchensteuer) {
    kirchensteuer_ = kirchensteuer;
    return berechne();
}

void Sitzung::setzeDoppelteGroesse(bool doppelt) {
    if (euroEingabe_) verdoppeltesFormat_ = doppelt;
}

std::string_view Sitzung::waehrung() const {
    return Waehrungszeichen(eurStattSymbol_);
}

std::string_view Sitzung::fensterTitel() const {
    const Steuerjahr* jahr = jahrInKraft();
    return jahr ? jahr->fensterTitel : EntwurfTitel;
}

std::string_view Sitzung::waehrungsText() const {
    return euroEingabe_ ? waehrung() : DmText;
}

std::string Sitzung::anzeigeFormat() const {
    if (!euroEingabe_) return std::string(DmAnzeigeFormat);
    return EuroAnzeigeFormat(waehrung(), verdoppeltesFormat_);
}

bool Sitzung::euBtnAktiv() const {
    const Steuerjahr* jahr = jahrInKraft();
    return !jahr || jahr->istDmJahr();
}

std::string Sitzung::soliHinweis(calc::Tabelle tabelle) const {
    const Steuerjahr& jahr = *JahrNachIndex(rechenIndex_);
    // The euro sign stands without the blank that follows it before an amount.
    const std::string_view zeichen = jahr.istDmJahr() ? DmText : waehrung();
    return calc::SoliRegelText(jahr.soli, tabelle == calc::Tabelle::Splitting,
                               zeichen.substr(0, zeichen.find(' ')), trenn_);
}

std::string Sitzung::kirchensteuerHinweis() const {
    return calc::KirchensteuerRegelText(kirchensteuer_);
}

int Sitzung::berechne() {
    ergebnis_ = BerechneErgebnis(eingabe_, rechenIndex_, euroEingabe_);
    if (!ergebnis_) {
        zuschlaege_.reset();
        return 1;
    }
    zuschlaege_ =
        calc::BerechneZuschlaege(*ergebnis_, JahrNachIndex(rechenIndex_)->soli, kirchensteuer_);
    const calc::ErgebnisQuelle quelle{*ergebnis_, *zuschlaege_};
    for (std::size_t i = 0; i < calc::Ergebnisliste.size(); ++i)
        texte_[i] = calc::ErgebnisText(calc::Ergebnisliste[i], quelle, trenn_);
    steuerMitCent_[0].clear();
    steuerMitCent_[1].clear();
    calc::HundertstelAnhaengen(steuerMitCent_[0], zuschlaege_->GrundSteuer, trenn_);
    calc::HundertstelAnhaengen(steuerMitCent_[1], zuschlaege_->SplittSteuer, trenn_);
    return 1;
}

}  // namespace rvest::selection
