// SPDX-License-Identifier: MIT
// Sitzung: the state of one calculation as the window holds it, and its
// outcome, without a widget.
//
// State: the year selection, the entry currency (DM or euro entry), the euro
// mark (the euro sign or "EUR"), the entry value, the church-tax choice and
// the household's inputs (the progression income, the children).
// Every setter brings the outcome up to date at once through the one door
// to a calculation (Rechne, selection/rechnung.h): the Ergebnis and the
// surcharges on it, the texts of every entry of the result list, the taxes
// with cents and the hints. Beside it the Sitzung gives what only the window
// has: the window caption, the currency labels' text, the entry's display
// format, whether the currency button may be used and whether the limit
// notice is due. The window sets its controls from these and reads nothing
// back from them.
//
// The year is kept as the window has always kept it, in three parts:
//   - jahrIndex(): the index last selected, or until the first selection the
//     one remembered from the settings (merkeJahr), which may lie above the
//     last row or below 0;
//   - auswahl(): the row in force (radio item, check mark, caption, currency
//     button), or -1 when none is: before the first selection, and after a
//     selection of an index below 0;
//   - rechenIndex(): the row the recalculation uses. It starts at row 0 and
//     follows every selection of a row; a selection of none leaves it.
//
// Each change returns how many recalculations the user sees it run: a
// selection of a euro year two (the forced euro entry recalculates by itself,
// then the selection), of a DM year one, of the year in force none; every
// other change one. Each of them shows the limit notice when it is due.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "calc/ergebnis.h"
#include "calc/ergebnisliste.h"
#include "calc/zahlformat.h"
#include "calc/zuschlag.h"
#include "selection/jahre.h"
#include "selection/rechnung.h"

namespace rvest::selection {

// The window's caption while no year is in force, as the window is laid out.
inline constexpr std::string_view EntwurfTitel = "RV ESt 2000";

class Sitzung {
public:
    // Starts with euro entry, the euro sign, an entry of 0 and no year in
    // force; the outcome is computed for row 0. trenn: the separators of the
    // result texts.
    explicit Sitzung(const calc::Trennzeichen& trenn);

    // The year read from the settings: kept as jahrIndex(), put in force by
    // setzeJahr(jahrIndex()) at the window's first activation.
    void merkeJahr(int jahrIndex);

    // A year selection as the radio group takes it: an index above the last
    // row selects the last, one below 0 selects none and changes nothing else.
    int setzeJahr(int jahrIndex);

    // Euro entry or DM entry. In a euro year euro entry is the only one.
    int setzeEuroEingabe(bool euro);

    // The euro mark: "EUR" when true, else the euro sign.
    int setzeEurStattSymbol(bool eur);

    int setzeEingabe(double wert);

    // None, 8 % or 9 % of the taxes.
    int setzeKirchensteuer(calc::Kirchensteuer kirchensteuer);

    // An input that the window hands to the calculation as it is, as the
    // church tax and the household's inputs are: set, then recalculated
    // once. A value the rules between the inputs refuse (PruefeEingaben,
    // rechnung.h), where they took the inputs before, is not taken: nothing
    // changes and no recalculation runs. The year and the entry currency have
    // setters of their own, which keep the window's rules; they are not set
    // this way.
    template <class T>
    int setze(T Eingaben::*feld, std::type_identity_t<T> wert) {
        Eingaben neu = eingaben_;
        neu.*feld = wert;
        const Eingabefehler fehler = PruefeEingaben(neu);
        if (fehler != Eingabefehler::Keiner && fehler != PruefeEingaben(eingaben_)) return 0;
        eingaben_ = neu;
        return berechne();
    }

    // Every household input back to none (selection/bescheid.h), with one
    // recalculation.
    int ohneHaushalt();

    // An input read from the settings, kept as it is for the next
    // recalculation: the rules between the inputs cannot judge it before the
    // remembered year is in force (the first activation), and where it gives
    // no result there, the window shows none and says so.
    template <class T>
    void merke(T Eingaben::*feld, std::type_identity_t<T> wert) {
        eingaben_.*feld = wert;
    }

    // The double-size command: under euro entry it writes the display format
    // of the new size (with the euro sign, five blanks when doubled). Every
    // other writer of the display format writes the normal one, also at
    // double size. No recalculation.
    void setzeDoppelteGroesse(bool doppelt);

    // state
    int jahrIndex() const { return jahrIndex_; }
    int auswahl() const { return auswahl_; }
    int rechenIndex() const { return eingaben_.jahrIndex; }
    bool euroEingabe() const { return eingaben_.euroEingabe; }
    bool eurStattSymbol() const { return eurStattSymbol_; }
    std::string_view waehrung() const;  // the euro mark: "€ " or "EUR"
    double eingabe() const { return eingaben_.eingabe; }
    calc::Kirchensteuer kirchensteuer() const { return eingaben_.kirchensteuer; }
    // What the calculation is given: the row rechenIndex(), the entry
    // currency, the entry value, the church tax and the household's inputs.
    const Eingaben& eingaben() const { return eingaben_; }

    // outcome
    // The door's Rechnung for the state as it is now: without werte where
    // the entry lies beyond the supported range.
    const Rechnung& rechnung() const { return rechnung_; }
    std::optional<calc::Ergebnis> ergebnis() const;
    // The texts of the result list's entries, in its order. Where a change
    // of the entry alone gives no result (an entry beyond the supported
    // range, always with the limit notice) they stay as they were, as the
    // window's labels do. Every other state without a result has empty
    // texts: a change of the year, the currency or another input never
    // leaves the numbers of the inputs before under the new ones.
    const std::vector<std::string>& texte() const { return texte_; }
    // The surcharges on the Ergebnis, with the Ergebnis.
    std::optional<calc::Zuschlaege> zuschlaege() const;
    // The basic and the splitting table's tax as the page of the whole burden
    // shows it: with two decimals always, so that its column adds up. They
    // stay as they were, or are empty, where texte() are.
    const std::array<std::string, 2>& steuerMitCent() const { return steuerMitCent_; }
    // The rules of the surcharge of a table and of the church tax, for the
    // hints: the row in use, in the tariff's currency.
    const std::string& soliHinweis(calc::Tabelle tabelle) const;
    const std::string& kirchensteuerHinweis() const { return rechnung_.kirchensteuerHinweis; }
    const calc::Trennzeichen& trenn() const { return trenn_; }  // as the texts are written
    std::string_view fensterTitel() const;
    std::string_view waehrungsText() const;  // beside both amounts: "DM" or the euro mark
    const calc::Trennzeichen& trennzeichen() const { return trenn_; }  // as given
    std::string anzeigeFormat() const;                                 // the entry's display format
    bool euBtnAktiv() const;  // the entry currency may be chosen
    bool grenzhinweisFaellig() const { return calc::BrauchtGrenzhinweis(eingaben_.eingabe); }

private:
    const Steuerjahr* jahrInKraft() const { return JahrNachIndex(auswahl_); }
    int berechne();

    calc::Trennzeichen trenn_;
    int jahrIndex_ = 0;
    int auswahl_ = -1;
    // The row the recalculation uses is eingaben_.jahrIndex (rechenIndex()).
    Eingaben eingaben_{.jahrIndex = 0, .euroEingabe = true};
    bool eurStattSymbol_ = false;
    bool verdoppeltesFormat_ = false;  // the display format was written by doubling
    Rechnung rechnung_;
    // the texts as the labels show them: kept where a change of the entry
    // alone gives no result
    std::vector<std::string> texte_;
    std::array<std::string, 2> steuerMitCent_;
    Eingaben texteZu_;  // the inputs the texts were computed for
};

}  // namespace rvest::selection
