// SPDX-License-Identifier: MIT
// The result list: every result the program shows, in the order of the
// command line's columns, each with what the window, the CSV and JSON
// output and the readable block need to know of it.
//
// A result is one entry of the list. Its key is stable: it names the CSV
// column and the JSON key, and the window finds its label by it. Its caption
// is the German text beside it in the readable block. Its kind chooses the
// number pattern; its field says where its value stands in what the
// recalculation produced (ErgebnisQuelle): in the Ergebnis, for the
// surcharges on the taxes in the Zuschlaege as an exact number of
// hundredths, and for what the household's inputs give in the
// Haushaltswerte. Everything that shows results iterates this list, so a new
// result appears in all of them once it has an entry here.
//
// All texts of a result come from one entry point, ErgebnisText: the
// window's texts with the user's separators, and the bare numbers of CSV and
// JSON with no grouping and a decimal point.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/ergebnis.h"
#include "calc/zahlformat.h"
#include "calc/zuschlag.h"

namespace rvest::calc {

inline constexpr std::string_view BetragMuster = "###,##0.";        // whole DM or euro
inline constexpr std::string_view BetragMusterCent = "###,##0.00";  // with cents
inline constexpr std::string_view SatzMuster = "##0";               // rates, then "%"
inline constexpr std::string_view SatzUndefiniert = "0%";           // no rates for x <= 0

enum class ErgebnisArt {
    Betrag,      // an amount: with cents where the Ergebnis says MitCent, else whole
    CentBetrag,  // an amount that always carries cents; the surcharges are such
    Satz,        // a rate in whole percent; "0%" where the rates are undefined
    GanzBetrag,  // an amount in whole units always; the allowances for children are such
    Sondersatz,  // the progression clause's special rate: percent with exactly four
                 // decimals, as the rate is cut ("24,0250 %"); 0 without the clause
    Anzahl,      // a count of the children: "2 von 3" in the window, the bare 2 in CSV and JSON
};

// The table a result belongs to; the readable block groups by it.
enum class Tabelle { Grund, Splitting };

// What the household's inputs give beside the Ergebnis and the surcharges,
// as exact integers whose unit the entry's kind states: the special rates in
// millionths, amounts in hundredths of the display currency (converted to
// euro and rounded to whole euro where a DM year is shown in euro, the
// allowances whole), counts as they are. All 0 where their input is not
// given. A new input with results adds its fields here and its entries to
// the list; nothing else of the list changes.
struct Haushaltswerte {
    // the progression clause: each table's special rate, in millionths
    Int128 GrundSondersatz = 0;
    Int128 SplittSondersatz = 0;
    // the children: the Kindergeld of the year counted for the table, the
    // allowances deducted from its income (0 where the Kindergeld sufficed)
    // and for how many children they apply, and the whole burden less the
    // Kindergeld received
    Int128 GrundKindergeld = 0;
    Int128 SplittKindergeld = 0;
    Int128 GrundFreibetraege = 0;  // a whole amount: a multiple of 100
    Int128 SplittFreibetraege = 0;
    Int128 GrundKinderMitFreibetraegen = 0;
    Int128 SplittKinderMitFreibetraegen = 0;
    Int128 GrundNachKindergeld = 0;
    Int128 SplittNachKindergeld = 0;
    int kinder = 0;  // the children given: the "von 3" of a count
    // the partner's income: spouse 2 assessed alone (the basic table; a
    // whole amount), its surcharge, church tax and whole burden, and the
    // splitting advantage, what the two separate assessments cost more than
    // the joint one, in the income tax (a whole amount) and in the burden
    Int128 PartnerSteuer = 0;
    Int128 Splittingvorteil = 0;
    Int128 PartnerSoli = 0;
    Int128 PartnerKirchensteuer = 0;
    Int128 PartnerGesamt = 0;
    Int128 SplittingvorteilGesamt = 0;
    // What the assessment shows on its way to the tax, in hundredths of the
    // display currency (converted to the nearest cent where a DM year is
    // shown in euro): each table's taxable income, the income less the
    // allowances deducted; the tax of the tariff on it; where the progression
    // clause applies, the tax at the special rate on it (0 without); and
    // the Kindergeld added to the tax for the children whose allowances came
    // off (0 without).
    Int128 GrundZuVersteuern = 0;
    Int128 SplittZuVersteuern = 0;
    Int128 GrundTariflich = 0;
    Int128 SplittTariflich = 0;
    Int128 GrundSondersatzSteuer = 0;
    Int128 SplittSondersatzSteuer = 0;
    Int128 GrundHinzugerechnet = 0;
    Int128 SplittHinzugerechnet = 0;
    // the extraordinary income under the fifth rule: what the rule saves
    // against the tax without it (a whole amount), and the rows of the tax
    // notice: the remaining income V (less the allowances for children
    // deducted), the tax on it, the tax with a fifth of the extraordinary
    // income (where V < 0 on a fifth of the income) and the five-fold
    // difference
    Int128 GrundFuenftelEntlastung = 0;  // a whole amount: a multiple of 100
    Int128 SplittFuenftelEntlastung = 0;
    Int128 GrundVerbleibend = 0;
    Int128 SplittVerbleibend = 0;
    Int128 GrundSteuerVerbleibend = 0;
    Int128 SplittSteuerVerbleibend = 0;
    Int128 GrundSteuerMitFuenftel = 0;
    Int128 SplittSteuerMitFuenftel = 0;
    Int128 GrundFuenffacherUnterschied = 0;
    Int128 SplittFuenffacherUnterschied = 0;
};

// What an entry reads its value from: the Ergebnis of a recalculation, the
// surcharges computed from it (BerechneZuschlaege, with the year's rule and
// the church-tax choice) and what the household's inputs give, all filled by
// the calculation's one door (Rechne, selection/rechnung.h).
struct ErgebnisQuelle {
    const Ergebnis& ergebnis;
    const Zuschlaege& zuschlaege;
    const Haushaltswerte& haushalt;
};

// When an entry is shown: always, or only where the household input it
// belongs to is given (a front end decides what "given" means for it: the
// command line when its option is there, the window when the input is not
// zero). Without those inputs every front end shows what it always showed.
enum class Bedingung : std::uint8_t { Immer, Progression, Kinder, Partner, Ausserordentlich };

struct ErgebnisEintrag {
    std::string_view schluessel;    // stable key: CSV column and JSON key, e.g. "basic_tax"
    std::string_view beschriftung;  // German caption of the readable block
    ErgebnisArt art;
    Tabelle tabelle;
    // Where the value stands: one of the three is set.
    Erweitert Ergebnis::*feld = nullptr;
    Int128 Zuschlaege::*hundertstel = nullptr;   // exact, in hundredths; never an Erweitert
    Int128 Haushaltswerte::*haushalt = nullptr;  // exact, in the unit of the kind
    Bedingung bedingung = Bedingung::Immer;
    // Shown only in the assessment (selection/bescheid.h): the command line's
    // columns, the readable block, the window's result area and the page's
    // rows leave it out, so that what they write stays as it was.
    bool nurBescheid = false;

    constexpr bool istBetrag() const {
        return art != ErgebnisArt::Satz && art != ErgebnisArt::Sondersatz &&
               art != ErgebnisArt::Anzahl;
    }
};

// The results in their order: the CSV columns, the JSON keys and the
// window's results; after them the assessment's own.
// clang-format off
inline constexpr std::array<ErgebnisEintrag, 46> Ergebnisliste{{
    {"basic_tax", "Einkommensteuer Grundtabelle:", ErgebnisArt::Betrag, Tabelle::Grund, &Ergebnis::GrundBetrag},
    {"splitting_tax", "Einkommensteuer Splittingtabelle:", ErgebnisArt::Betrag, Tabelle::Splitting, &Ergebnis::SplittBetrag},
    {"basic_average_rate", "relativer Steuersatz", ErgebnisArt::Satz, Tabelle::Grund, &Ergebnis::GrundMittSatz},
    {"splitting_average_rate", "relativer Steuersatz", ErgebnisArt::Satz, Tabelle::Splitting, &Ergebnis::SplittMittSatz},
    {"basic_marginal_rate", "Grenzsteuersatz für + 10%", ErgebnisArt::Satz, Tabelle::Grund, &Ergebnis::GrundGrenzSatz},
    {"splitting_marginal_rate", "Grenzsteuersatz für + 10%", ErgebnisArt::Satz, Tabelle::Splitting, &Ergebnis::SplittGrenzSatz},
    {"basic_special_rate", "besonderer Steuersatz", ErgebnisArt::Sondersatz, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundSondersatz, Bedingung::Progression},
    {"splitting_special_rate", "besonderer Steuersatz", ErgebnisArt::Sondersatz, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittSondersatz, Bedingung::Progression},
    {"basic_child_benefit", "Kindergeld:", ErgebnisArt::CentBetrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundKindergeld, Bedingung::Kinder},
    {"splitting_child_benefit", "Kindergeld:", ErgebnisArt::CentBetrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittKindergeld, Bedingung::Kinder},
    {"basic_allowances", "abgezogene Kinderfreibeträge:", ErgebnisArt::GanzBetrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundFreibetraege, Bedingung::Kinder},
    {"splitting_allowances", "abgezogene Kinderfreibeträge:", ErgebnisArt::GanzBetrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittFreibetraege, Bedingung::Kinder},
    {"basic_children_with_allowances", "Freibeträge für", ErgebnisArt::Anzahl, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundKinderMitFreibetraegen, Bedingung::Kinder},
    {"splitting_children_with_allowances", "Freibeträge für", ErgebnisArt::Anzahl, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittKinderMitFreibetraegen, Bedingung::Kinder},
    {"basic_soli", "Solidaritätszuschlag:", ErgebnisArt::CentBetrag, Tabelle::Grund, nullptr, &Zuschlaege::GrundSoli},
    {"splitting_soli", "Solidaritätszuschlag:", ErgebnisArt::CentBetrag, Tabelle::Splitting, nullptr, &Zuschlaege::SplittSoli},
    {"basic_church_tax", "Kirchensteuer:", ErgebnisArt::CentBetrag, Tabelle::Grund, nullptr, &Zuschlaege::GrundKirchensteuer},
    {"splitting_church_tax", "Kirchensteuer:", ErgebnisArt::CentBetrag, Tabelle::Splitting, nullptr, &Zuschlaege::SplittKirchensteuer},
    {"basic_total", "Gesamtbelastung:", ErgebnisArt::CentBetrag, Tabelle::Grund, nullptr, &Zuschlaege::GrundGesamt},
    {"splitting_total", "Gesamtbelastung:", ErgebnisArt::CentBetrag, Tabelle::Splitting, nullptr, &Zuschlaege::SplittGesamt},
    {"basic_burden_after_child_benefit", "Belastung nach Kindergeld:", ErgebnisArt::CentBetrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundNachKindergeld, Bedingung::Kinder},
    {"splitting_burden_after_child_benefit", "Belastung nach Kindergeld:", ErgebnisArt::CentBetrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittNachKindergeld, Bedingung::Kinder},
    {"partner_basic_tax", "Ehegatte 2 allein:", ErgebnisArt::GanzBetrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::PartnerSteuer, Bedingung::Partner},
    {"splitting_advantage", "Splittingvorteil:", ErgebnisArt::GanzBetrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::Splittingvorteil, Bedingung::Partner},
    {"basic_fifth_rule_relief", "Entlastung Fünftelregelung:", ErgebnisArt::GanzBetrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundFuenftelEntlastung, Bedingung::Ausserordentlich},
    {"splitting_fifth_rule_relief", "Entlastung Fünftelregelung:", ErgebnisArt::GanzBetrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittFuenftelEntlastung, Bedingung::Ausserordentlich},
    {"basic_taxable_income", "zu versteuerndes Einkommen:", ErgebnisArt::Betrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundZuVersteuern, Bedingung::Immer, true},
    {"splitting_taxable_income", "zu versteuerndes Einkommen:", ErgebnisArt::Betrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittZuVersteuern, Bedingung::Immer, true},
    {"basic_tariff_tax", "tarifliche Einkommensteuer:", ErgebnisArt::Betrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundTariflich, Bedingung::Immer, true},
    {"splitting_tariff_tax", "tarifliche Einkommensteuer:", ErgebnisArt::Betrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittTariflich, Bedingung::Immer, true},
    {"basic_special_rate_tax", "Einkommensteuer nach dem besonderen Steuersatz:", ErgebnisArt::Betrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundSondersatzSteuer, Bedingung::Progression, true},
    {"splitting_special_rate_tax", "Einkommensteuer nach dem besonderen Steuersatz:", ErgebnisArt::Betrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittSondersatzSteuer, Bedingung::Progression, true},
    {"basic_child_benefit_added", "hinzugerechnetes Kindergeld:", ErgebnisArt::Betrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundHinzugerechnet, Bedingung::Kinder, true},
    {"splitting_child_benefit_added", "hinzugerechnetes Kindergeld:", ErgebnisArt::Betrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittHinzugerechnet, Bedingung::Kinder, true},
    {"partner_soli", "Solidaritätszuschlag:", ErgebnisArt::CentBetrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::PartnerSoli, Bedingung::Partner, true},
    {"partner_church_tax", "Kirchensteuer:", ErgebnisArt::CentBetrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::PartnerKirchensteuer, Bedingung::Partner, true},
    {"partner_total", "Gesamtbelastung:", ErgebnisArt::CentBetrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::PartnerGesamt, Bedingung::Partner, true},
    {"splitting_advantage_total", "Splittingvorteil insgesamt:", ErgebnisArt::CentBetrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittingvorteilGesamt, Bedingung::Partner, true},
    {"basic_remaining_income", "verbleibendes z. v. E.:", ErgebnisArt::CentBetrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundVerbleibend, Bedingung::Ausserordentlich, true},
    {"splitting_remaining_income", "verbleibendes z. v. E.:", ErgebnisArt::CentBetrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittVerbleibend, Bedingung::Ausserordentlich, true},
    {"basic_tax_on_remaining", "Steuer darauf:", ErgebnisArt::CentBetrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundSteuerVerbleibend, Bedingung::Ausserordentlich, true},
    {"splitting_tax_on_remaining", "Steuer darauf:", ErgebnisArt::CentBetrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittSteuerVerbleibend, Bedingung::Ausserordentlich, true},
    {"basic_tax_with_fifth", "Steuer mit einem Fünftel:", ErgebnisArt::CentBetrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundSteuerMitFuenftel, Bedingung::Ausserordentlich, true},
    {"splitting_tax_with_fifth", "Steuer mit einem Fünftel:", ErgebnisArt::CentBetrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittSteuerMitFuenftel, Bedingung::Ausserordentlich, true},
    {"basic_five_fold_difference", "fünffacher Unterschied:", ErgebnisArt::CentBetrag, Tabelle::Grund, nullptr, nullptr, &Haushaltswerte::GrundFuenffacherUnterschied, Bedingung::Ausserordentlich, true},
    {"splitting_five_fold_difference", "fünffacher Unterschied:", ErgebnisArt::CentBetrag, Tabelle::Splitting, nullptr, nullptr, &Haushaltswerte::SplittFuenffacherUnterschied, Bedingung::Ausserordentlich, true},
}};
// clang-format on

// Each entry reads one field; an exact amount of the surcharges is written
// with its two decimals; a special rate, a count or a whole amount is what
// the household's inputs give, and shows only with them. The assessment's
// own entries stand after all the others, so that the command line's
// columns keep their places; they may read the Haushaltswerte always.
constexpr bool EintraegeStimmig() {
    bool nurBescheidGesehen = false;
    for (const ErgebnisEintrag& e : Ergebnisliste) {
        if (nurBescheidGesehen && !e.nurBescheid) return false;
        nurBescheidGesehen = e.nurBescheid;
        if ((e.feld != nullptr) + (e.hundertstel != nullptr) + (e.haushalt != nullptr) != 1)
            return false;
        if (e.hundertstel && e.art != ErgebnisArt::CentBetrag) return false;
        const bool nurHaushalt = e.art == ErgebnisArt::Sondersatz || e.art == ErgebnisArt::Anzahl ||
                                 e.art == ErgebnisArt::GanzBetrag;
        if (nurHaushalt && !e.haushalt) return false;
        if (e.nurBescheid) continue;
        if ((e.haushalt != nullptr) != (e.bedingung != Bedingung::Immer)) return false;
        if ((e.art == ErgebnisArt::Sondersatz) != (e.bedingung == Bedingung::Progression))
            return false;
        if (e.nurBescheid && e.bedingung == Bedingung::Immer) return false;
    }
    return true;
}
static_assert(EintraegeStimmig());

// Whether an entry is a church tax, which the readable block leaves out
// where none was chosen.
constexpr bool IstKirchensteuer(const ErgebnisEintrag& eintrag) {
    return eintrag.hundertstel == &Zuschlaege::GrundKirchensteuer ||
           eintrag.hundertstel == &Zuschlaege::SplittKirchensteuer ||
           eintrag.haushalt == &Haushaltswerte::PartnerKirchensteuer;
}

// Whether the entry at a position heads its table: the table's first amount
// in the list, its tax. The readable block writes the table's rates on the
// line below it and its further amounts indented under them; the window's
// label of it speaks for the table with its rates.
constexpr bool IstTabellenkopf(std::size_t position) {
    const ErgebnisEintrag& eintrag = Ergebnisliste[position];
    for (std::size_t i = 0; i < position; ++i)
        if (Ergebnisliste[i].tabelle == eintrag.tabelle && Ergebnisliste[i].istBetrag())
            return false;
    return eintrag.istBetrag();
}

// The value of an entry that reads the Ergebnis.
inline Erweitert ErgebnisWert(const ErgebnisEintrag& eintrag, const ErgebnisQuelle& quelle) {
    return quelle.ergebnis.*eintrag.feld;
}

// The position of the entry with this key, or Ergebnisliste.size().
constexpr std::size_t ErgebnisPosition(std::string_view schluessel) {
    std::size_t i = 0;
    while (i < Ergebnisliste.size() && Ergebnisliste[i].schluessel != schluessel) ++i;
    return i;
}

enum class Textform {
    Anzeige,  // as the window shows it: "12.345", "25%", "0%" for an undefined rate
    Zahl,     // the bare number of CSV and JSON: "12345", "25", "0" for an undefined rate
};

// A special rate in millionths written exactly, with its four decimals behind
// trenn.dezimal: 240250 gives "24,0250 %" for the window, "24.0250" as a bare
// number. The rate lies in [0, 100 %): no grouping, no sign.
void SondersatzAnhaengen(std::string& ziel, std::int64_t millionstel, const Trennzeichen& trenn,
                         Textform form);

// A count of von children: "2 von 3" for the window, "2" as a bare number.
void AnzahlAnhaengen(std::string& ziel, Int128 anzahl, int von, Textform form);

// The text of one result, appended to ziel. With Textform::Zahl the caller
// passes separators without grouping and with a decimal point. Inline: the
// command line's tables call it for every cell, and a loop over the list
// then reads the fields directly.
inline void ErgebnisTextAnhaengen(std::string& ziel, const ErgebnisEintrag& eintrag,
                                  const ErgebnisQuelle& quelle, const Trennzeichen& trenn,
                                  Textform form = Textform::Anzeige) {
    if (eintrag.hundertstel) {
        HundertstelAnhaengen(ziel, quelle.zuschlaege.*eintrag.hundertstel, trenn);
        return;
    }
    if (eintrag.haushalt) {
        const Int128 wert = quelle.haushalt.*eintrag.haushalt;
        switch (eintrag.art) {
            case ErgebnisArt::Sondersatz:
                SondersatzAnhaengen(ziel, static_cast<std::int64_t>(wert), trenn, form);
                return;
            case ErgebnisArt::GanzBetrag:
                GanzeAnhaengen(ziel, wert, trenn);
                return;
            case ErgebnisArt::Anzahl:
                AnzahlAnhaengen(ziel, wert, quelle.haushalt.kinder, form);
                return;
            case ErgebnisArt::Betrag:
                // as the Ergebnis's amounts: whole, with cents where a DM
                // year is shown in euro
                if (!quelle.ergebnis.MitCent) {
                    ZahlformatAnhaengen(ziel, BetragMuster, Erweitert(wert / 100), trenn);
                    return;
                }
                HundertstelAnhaengen(ziel, wert, trenn);
                return;
            default:
                HundertstelAnhaengen(ziel, wert, trenn);
                return;
        }
    }
    const Ergebnis& e = quelle.ergebnis;
    std::string_view muster;
    switch (eintrag.art) {
        case ErgebnisArt::Betrag:
            muster = e.MitCent ? BetragMusterCent : BetragMuster;
            break;
        case ErgebnisArt::CentBetrag:
        case ErgebnisArt::Sondersatz:  // read above; never here
        case ErgebnisArt::Anzahl:
            muster = BetragMusterCent;
            break;
        case ErgebnisArt::GanzBetrag:
            muster = BetragMuster;
            break;
        case ErgebnisArt::Satz:
            // Where x is not above zero the rates have no value; the window
            // shows them as a rate of zero.
            if (!e.SaetzeGueltig) {
                ziel += form == Textform::Anzeige ? SatzUndefiniert : "0";
                return;
            }
            muster = SatzMuster;
            break;
    }
    ZahlformatAnhaengen(ziel, muster, ErgebnisWert(eintrag, quelle), trenn);
    if (eintrag.art == ErgebnisArt::Satz && form == Textform::Anzeige) ziel += '%';
}

std::string ErgebnisText(const ErgebnisEintrag& eintrag, const ErgebnisQuelle& quelle,
                         const Trennzeichen& trenn, Textform form = Textform::Anzeige);

}  // namespace rvest::calc
