// SPDX-License-Identifier: MIT
#include "selection/rechnung.h"

#include <cmath>
#include <limits>

#include "calc/fuenftel.h"
#include "selection/jahre.h"
#include "selection/waehrung.h"

namespace rvest::selection {
namespace {

// The progression income in hundredths of the tariff's currency. A euro
// amount in a DM year is converted at the legal rate exactly (a cent is
// 1.95583 pfennig) and brought down, toward minus infinity, to whole pfennig;
// its cents count in full and it is not cut to whole DM as the income is.
// The clause brings down only the sum: with the income in whole DM,
// floor(E + floor(100 P) / 100) is floor(E + P), so the sum is the exactly
// converted one brought down to whole DM, for repaid benefits too.
std::optional<std::int64_t> ProgressionInTarifwaehrung(std::int64_t hundertstel, bool umrechnen) {
    if (!umrechnen) return hundertstel;
    return calc::CentInPfennigAbgerundet(hundertstel);
}

// The assessed taxes of both tables, in the tariff's currency, in place of
// the tariff's in the Ergebnis: shown in the display currency, and the
// average rates over the stepped income, as the ordinary ones are formed.
void SetzeSteuern(calc::Ergebnis& e, std::int64_t grund, std::int64_t splitting, int schritt) {
    const double teiler = e.MitCent ? calc::AnzeigeTeilerEuro : 1.0;
    e.GrundBetragTarif = grund;
    e.SplittBetragTarif = splitting;
    e.GrundBetrag = calc::Erweitert(grund) / teiler;
    e.SplittBetrag = calc::Erweitert(splitting) / teiler;
    if (!e.SaetzeGueltig) return;
    const calc::Erweitert lx = e.EinkommenTarif / schritt * schritt;
    e.GrundMittSatz = calc::Erweitert(grund) * 100 / lx;
    e.SplittMittSatz = calc::Erweitert(splitting) * 100 / lx;
}

// The marginal rates of taxes formed on the whole income E, not on its
// table step (the clause's, the fifth rule's): each table's tax of the
// income 10 % higher, the other inputs kept, against its tax of E, over that
// tenth. steuerBei(E') gives both tables' taxes of E', or nothing; false
// where an amount leaves the 64-bit range.
template <class SteuerBei>
bool SetzeGrenzsaetze(calc::Ergebnis& e, std::int64_t einkommen, std::int64_t grund,
                      std::int64_t splitting, SteuerBei steuerBei) {
    const std::optional<std::int64_t> e11 = calc::TruncInt64(calc::EinsKommaEins * einkommen);
    if (!e11) return false;
    const std::optional<std::array<std::int64_t, 2>> bei11 = steuerBei(*e11);
    if (!bei11) return false;
    const calc::Erweitert zehntelE = calc::EinZehntel * einkommen;
    e.GrundGrenzSatz = calc::Erweitert((*bei11)[0] - grund) * 100 / zehntelE;
    e.SplittGrenzSatz = calc::Erweitert((*bei11)[1] - splitting) * 100 / zehntelE;
    return true;
}

// Whether the Ergebnis's income is one a rule on the whole income can take:
// +-2^63, which it holds as the nearest 64-bit value, is not.
bool GanzesEinkommen(const calc::Ergebnis& e) {
    return e.EinkommenTarif != std::numeric_limits<std::int64_t>::min() &&
           e.EinkommenTarif != std::numeric_limits<std::int64_t>::max();
}

// The progression clause's step: the special rates for the income and the
// progression income, and their taxes in place of the tariff's in the
// Ergebnis, so that everything shown and the surcharges levied follow them.
// The average rates divide these taxes by the stepped income, as the
// ordinary ones do; the marginal rates compare them with the clause's taxes
// of the whole income 10 % higher, the progression income kept (the clause
// works on the whole income, not its table step). Nothing where an amount
// leaves the 64-bit range.
// p: the progression income in hundredths of the tariff's currency.
std::optional<calc::Progression> WendeProgressionAn(calc::Ergebnis& e, std::int64_t p,
                                                    const calc::TarifZeile& zeile) {
    if (!GanzesEinkommen(e)) return std::nullopt;
    const std::int64_t einkommen = e.EinkommenTarif;
    const std::optional<calc::Progression> prog = calc::BerechneProgression(zeile, einkommen, p);
    if (!prog) return std::nullopt;

    SetzeSteuern(e, prog->grund.steuer, prog->splitting.steuer, zeile.schritt);
    if (e.SaetzeGueltig &&
        !SetzeGrenzsaetze(e, einkommen, prog->grund.steuer, prog->splitting.steuer,
                          [&](std::int64_t e11) -> std::optional<std::array<std::int64_t, 2>> {
                              const auto bei11 = calc::BerechneProgression(zeile, e11, p);
                              if (!bei11) return std::nullopt;
                              return std::array{bei11->grund.steuer, bei11->splitting.steuer};
                          }))
        return std::nullopt;
    return prog;
}

// The fifth rule's step: its taxes of both tables in place of those in the
// Ergebnis (the tariff's, or the clause's), with average and marginal rates
// formed as the clause's are: the extraordinary income stays as it is when
// the income grows by a tenth. rechnung: the rule's rows of both tables at
// the income. False where the income is not a whole one.
bool WendeFuenftelAn(calc::Ergebnis& e, const calc::Fuenftelsteuer& steuer, int schritt,
                     std::array<calc::Fuenftelrechnung, 2>& rechnung) {
    if (!GanzesEinkommen(e)) return false;
    const std::int64_t einkommen = e.EinkommenTarif;
    rechnung = {steuer.grundRechnung(einkommen), steuer.splittingRechnung(einkommen)};
    const std::int64_t grund = rechnung[0].steuer;
    const std::int64_t splitting = rechnung[1].steuer;
    SetzeSteuern(e, grund, splitting, schritt);
    return !e.SaetzeGueltig ||
           SetzeGrenzsaetze(e, einkommen, grund, splitting,
                            [&](std::int64_t e11) -> std::optional<std::array<std::int64_t, 2>> {
                                return std::array{steuer.grund(e11), steuer.splitting(e11)};
                            });
}

// An amount of the tariff's currency in hundredths of the display currency:
// converted to the nearest cent where a DM year is shown in euro, or whole
// there where ganz.
// An amount whose pfennig leave 64 bits (an income near the end of the
// range) is given in whole euro.
calc::Int128 InAnzeige(std::int64_t betrag, bool mitCent, bool ganz = false) {
    if (!mitCent) return calc::Int128{betrag} * 100;
    constexpr std::int64_t Hoechstens = std::numeric_limits<std::int64_t>::max() / 100;
    return ganz || betrag > Hoechstens || betrag < -Hoechstens
               ? calc::Int128{calc::InEuroGerundet(betrag)} * 100
               : calc::Int128{calc::InEuroGerundet(betrag * 100)};
}

// For how many children the allowances apply: those whose allowances came
// off the income, and in 1995, when allowance and Kindergeld stood side by
// side, every child.
int MitFreibetraegen(const calc::KinderSpalte& spalte, int kinder) {
    int anzahl = 0;
    for (int i = 0; i < kinder; ++i)
        anzahl += spalte.ansatz[static_cast<std::size_t>(i)] != calc::KinderAnsatz::Kindergeld;
    return anzahl;
}

// The children: the comparison of both tables on the income of the
// Ergebnis, with the tax steuer: the tariff's, the special rate's where a
// progression income is given, the fifth rule's where it applies. The
// Ergebnis then shows the assessed taxes, its average rates divide them by
// the stepped income, and its marginal rates take an income 10 % higher
// with the same allowances and Kindergeld; the surcharges later take each
// table's base. No result for a number of children outside 0 to 15.
// p: the progression income in hundredths of the tariff's currency, where
// one is given; regel: the amounts of the calendar year asked for.
bool WendeKinderAn(Werte& werte, int kinder, std::optional<std::int64_t> p,
                   const calc::Steuertabellen& steuer, const Steuerjahr& jahr,
                   const calc::KinderRegel& regel, calc::Tabellen tabellen) {
    calc::Ergebnis& e = werte.ergebnis;
    werte.kinder = calc::BerechneKinder(e.EinkommenTarif, kinder, regel, steuer, tabellen);
    if (!werte.kinder) return false;
    const calc::KinderSpalte& grund = werte.kinder->grund;
    const calc::KinderSpalte& splitting = werte.kinder->splitting;
    // The special rate shown is the one the assessed tax applies: where the
    // allowances came off, that of the income less them.
    if (p && werte.progression) {
        const auto ersetze = [&](const calc::KinderSpalte& spalte,
                                 calc::Sondersatz calc::Progression::*tabelle) {
            if (spalte.freibetraege == 0) return true;
            const std::optional<calc::Progression> gemindert =
                calc::BerechneProgression(jahr.zeile, e.EinkommenTarif - spalte.freibetraege, *p);
            if (!gemindert) return false;
            (*werte.progression).*tabelle = (*gemindert).*tabelle;
            return true;
        };
        if (!ersetze(grund, &calc::Progression::grund) ||
            !ersetze(splitting, &calc::Progression::splitting))
            return false;
    }

    SetzeSteuern(e, grund.steuer, splitting.steuer, jahr.zeile.schritt);
    if (e.SaetzeGueltig) {
        const std::int64_t x = e.EinkommenTarif / jahr.zeile.schritt * jahr.zeile.schritt;
        const calc::Erweitert lx = x;
        // The marginal rate for an income 10 % higher with the same choice
        // for each child: the tax of that income less the same allowances,
        // plus the same Kindergeld. Where no allowances came off, that is
        // the rate the Ergebnis already holds, the clause's where it applies.
        const std::int64_t x11 = calc::TruncInt64(calc::EinsKommaEins * lx).value_or(x);
        const calc::Erweitert zehntelX = calc::EinZehntel * lx;
        const auto grenzsatz = [&](const calc::KinderSpalte& spalte, auto tabelle) {
            const std::int64_t bei11 =
                (steuer.*tabelle)(x11 - spalte.freibetraege) + spalte.hinzugerechnet;
            return calc::Erweitert(bei11 - spalte.steuer) * 100 / zehntelX;
        };
        if (grund.freibetraege != 0)
            e.GrundGrenzSatz = grenzsatz(grund, &calc::Steuertabellen::grund);
        if (splitting.freibetraege != 0)
            e.SplittGrenzSatz = grenzsatz(splitting, &calc::Steuertabellen::splitting);
    }
    calc::Haushaltswerte& h = werte.haushalt;
    h.kinder = kinder;
    h.GrundKindergeld = InAnzeige(grund.kindergeld, e.MitCent);
    h.SplittKindergeld = InAnzeige(splitting.kindergeld, e.MitCent);
    h.GrundFreibetraege = InAnzeige(grund.freibetraege, e.MitCent, true);
    h.SplittFreibetraege = InAnzeige(splitting.freibetraege, e.MitCent, true);
    h.GrundKinderMitFreibetraegen = MitFreibetraegen(grund, kinder);
    h.SplittKinderMitFreibetraegen = MitFreibetraegen(splitting, kinder);
    return true;
}

// The fifth rule's rows for the result list, per table: those of the
// income the assessed tax is formed on (less the allowances for children
// deducted; amEinkommen holds them of the income itself), and the relief,
// the assessed tax without the rule (ohne) less that with it, in hundredths
// of the display currency. False where an amount cannot be shown in
// hundredths within 64 bits.
bool FuelleFuenftel(Werte& werte, const calc::Fuenftelsteuer& steuer,
                    const std::array<calc::Fuenftelrechnung, 2>& amEinkommen,
                    const std::array<std::int64_t, 2>& ohne) {
    const calc::Ergebnis& e = werte.ergebnis;
    calc::Haushaltswerte& h = werte.haushalt;
    const std::int64_t grundAb = werte.kinder ? werte.kinder->grund.freibetraege : 0;
    const std::int64_t splittingAb = werte.kinder ? werte.kinder->splitting.freibetraege : 0;
    const calc::Fuenftelrechnung grund =
        grundAb == 0 ? amEinkommen[0] : steuer.grundRechnung(e.EinkommenTarif - grundAb);
    const calc::Fuenftelrechnung splitting =
        splittingAb == 0 ? amEinkommen[1]
                         : steuer.splittingRechnung(e.EinkommenTarif - splittingAb);
    // V alone may lie far below zero: an extraordinary income far beyond
    // the income.
    constexpr std::int64_t Grenze = std::numeric_limits<std::int64_t>::max() / 100;
    if (grund.verbleibend < -Grenze || splitting.verbleibend < -Grenze) return false;
    h.GrundVerbleibend = InAnzeige(grund.verbleibend, e.MitCent);
    h.SplittVerbleibend = InAnzeige(splitting.verbleibend, e.MitCent);
    h.GrundSteuerVerbleibend = InAnzeige(grund.steuerVerbleibend, e.MitCent);
    h.SplittSteuerVerbleibend = InAnzeige(splitting.steuerVerbleibend, e.MitCent);
    h.GrundSteuerMitFuenftel = InAnzeige(grund.steuerMitFuenftel, e.MitCent);
    h.SplittSteuerMitFuenftel = InAnzeige(splitting.steuerMitFuenftel, e.MitCent);
    h.GrundFuenffacherUnterschied = InAnzeige(grund.fuenffacherUnterschied, e.MitCent);
    h.SplittFuenffacherUnterschied = InAnzeige(splitting.fuenffacherUnterschied, e.MitCent);
    h.GrundFuenftelEntlastung = InAnzeige(ohne[0] - e.GrundBetragTarif, e.MitCent, true);
    h.SplittFuenftelEntlastung = InAnzeige(ohne[1] - e.SplittBetragTarif, e.MitCent, true);
    return true;
}

// The assessment's way to each table's tax, once the tax is assessed: the
// taxable income (the income less the allowances deducted), the tariff's tax
// on it, under the clause the tax at the special rate on it; the assessed tax
// in the Ergebnis is that tax plus the Kindergeld added. Only under the clause
// is the tariff asked once more, for the tax without it.
void SetzeBescheidwerte(Werte& werte, const calc::TarifZeile& zeile) {
    const calc::Ergebnis& e = werte.ergebnis;
    const calc::Tarifsteuer tarif(zeile);
    calc::Haushaltswerte& h = werte.haushalt;
    const auto spalte = [&](const calc::KinderSpalte* kinder, std::int64_t festgesetzt,
                            std::int64_t (calc::Tarifsteuer::*tabelle)(std::int64_t) const,
                            calc::Int128& zuVersteuern, calc::Int128& tariflich,
                            calc::Int128& sondersatzSteuer, calc::Int128& hinzugerechnet) {
        const std::int64_t einkommen = e.EinkommenTarif - (kinder ? kinder->freibetraege : 0);
        const std::int64_t hinzu = kinder ? kinder->hinzugerechnet : 0;
        const std::int64_t aufDemEinkommen = festgesetzt - hinzu;
        zuVersteuern = InAnzeige(einkommen, e.MitCent);
        hinzugerechnet = InAnzeige(hinzu, e.MitCent);
        if (werte.progression) {
            sondersatzSteuer = InAnzeige(aufDemEinkommen, e.MitCent);
            tariflich = InAnzeige((tarif.*tabelle)(einkommen), e.MitCent);
        } else {
            tariflich = InAnzeige(aufDemEinkommen, e.MitCent);
        }
    };
    spalte(werte.kinder ? &werte.kinder->grund : nullptr, e.GrundBetragTarif,
           &calc::Tarifsteuer::grund, h.GrundZuVersteuern, h.GrundTariflich,
           h.GrundSondersatzSteuer, h.GrundHinzugerechnet);
    spalte(werte.kinder ? &werte.kinder->splitting : nullptr, e.SplittBetragTarif,
           &calc::Tarifsteuer::splitting, h.SplittZuVersteuern, h.SplittTariflich,
           h.SplittSondersatzSteuer, h.SplittHinzugerechnet);
}

// One assessment: the entry alone, as if no partner were given; of the
// tables given, the other's taxes left 0 without the progression clause or
// the fifth rule.
std::optional<Werte> RechneEinzeln(const Eingaben& eingaben, const Steuerjahr& jahr,
                                   calc::Tabellen tabellen = calc::Tabellen::Beide) {
    const bool fuenftel = eingaben.ausserordentlich != 0;
    // The fifth rule from its first year on, and on an income it contains.
    if (fuenftel && (eingaben.ausserordentlich < 0 || jahr.vonJahr < calc::FuenftelAbJahr))
        return std::nullopt;
    // With the clause or the fifth rule the tariff is called for its sums
    // alone: the ordinary taxes and rates would only be replaced.
    std::optional<calc::Ergebnis> ergebnis =
        calc::Berechne(eingaben.eingabe, jahr.zeile, eingaben.euroEingabe,
                       eingaben.progression != 0 || fuenftel ? calc::Umfang::NurEinkommen
                                                             : calc::Umfang::Vollstaendig,
                       tabellen);
    if (!ergebnis) return std::nullopt;
    Werte werte{*ergebnis, {}, std::nullopt, std::nullopt, {}};
    // The household's inputs take their steps here, between the Ergebnis
    // and the surcharges that are levied on it.
    std::optional<std::int64_t> p;
    if (eingaben.progression != 0) {
        p = ProgressionInTarifwaehrung(eingaben.progression, werte.ergebnis.MitCent);
        if (!p) return std::nullopt;
        werte.progression = WendeProgressionAn(werte.ergebnis, *p, jahr.zeile);
        if (!werte.progression) return std::nullopt;
    }
    // The tax without the fifth rule, and with it where it applies: the
    // children weigh their allowances on the one that is assessed.
    const calc::Tarifsteuer tarif(jahr.zeile);
    std::optional<calc::Progressionssteuer> mitProgression;
    if (p) mitProgression.emplace(jahr.zeile, *p);
    const calc::Steuertabellen& ohneFuenftel =
        mitProgression ? static_cast<const calc::Steuertabellen&>(*mitProgression) : tarif;
    std::optional<calc::Fuenftelsteuer> mitFuenftel;
    std::array<calc::Fuenftelrechnung, 2> fuenftelrechnung;
    if (fuenftel) {
        // A euro amount in a DM year is converted as the progression income is.
        const std::optional<std::int64_t> a =
            ProgressionInTarifwaehrung(eingaben.ausserordentlich, werte.ergebnis.MitCent);
        if (!a) return std::nullopt;
        mitFuenftel.emplace(jahr.zeile, *a, p.value_or(0));
        if (!WendeFuenftelAn(werte.ergebnis, *mitFuenftel, jahr.zeile.schritt, fuenftelrechnung))
            return std::nullopt;
    }
    const calc::Steuertabellen& steuer =
        mitFuenftel ? static_cast<const calc::Steuertabellen&>(*mitFuenftel) : ohneFuenftel;
    const calc::KinderRegel& kinderregel = KinderregelFuer(jahr, eingaben.kalenderjahr);
    if (eingaben.kinder != 0 &&
        !WendeKinderAn(werte, eingaben.kinder, p, steuer, jahr, kinderregel, tabellen))
        return std::nullopt;
    if (mitFuenftel) {
        // The relief: the assessed tax without the rule, the same comparison
        // for children made on the tax without it.
        std::array<std::int64_t, 2> ohne{};
        if (eingaben.kinder != 0) {
            const std::optional<calc::KinderErgebnis> k =
                calc::BerechneKinder(werte.ergebnis.EinkommenTarif, eingaben.kinder, kinderregel,
                                     ohneFuenftel, tabellen);
            if (!k) return std::nullopt;
            ohne = {k->grund.steuer, k->splitting.steuer};
        } else {
            ohne = {fuenftelrechnung[0].ohneRegel, fuenftelrechnung[1].ohneRegel};
        }
        if (!FuelleFuenftel(werte, *mitFuenftel, fuenftelrechnung, ohne)) return std::nullopt;
    }
    werte.zuschlaege =
        werte.kinder ? calc::BerechneZuschlaege(werte.ergebnis, jahr.soli, eingaben.kirchensteuer,
                                                werte.kinder->grund.zuschlagBasis,
                                                werte.kinder->splitting.zuschlagBasis)
                     : calc::BerechneZuschlaege(werte.ergebnis, jahr.soli, eingaben.kirchensteuer);
    calc::Haushaltswerte& h = werte.haushalt;
    if (werte.progression) {
        h.GrundSondersatz = werte.progression->grund.satz;
        h.SplittSondersatz = werte.progression->splitting.satz;
    }
    // The burden as shown less the Kindergeld received, both exact
    // hundredths: the burden itself without children.
    h.GrundNachKindergeld = werte.zuschlaege.GrundGesamt - h.GrundKindergeld;
    h.SplittNachKindergeld = werte.zuschlaege.SplittGesamt - h.SplittKindergeld;
    SetzeBescheidwerte(werte, jahr.zeile);
    return werte;
}

// The couple's income x + E2 in the entry currency. An entry that is a whole
// number of hundredths, as typed amounts are, is added in hundredths exactly,
// so that 0,55 and 0,45 make a whole unit the tariff counts; any other adds
// as a double.
double GemeinsamesEinkommen(double eingabe, std::int64_t partner) {
    const double hundertstel = std::round(eingabe * 100);
    std::int64_t summe = 0;
    if (std::abs(hundertstel) < 0x1p62 && hundertstel / 100 == eingabe &&
        !__builtin_add_overflow(static_cast<std::int64_t>(hundertstel), partner, &summe))
        return static_cast<double>(summe) / 100;
    return eingabe + static_cast<double>(partner) / 100;
}

// Copies the named members from one value into another.
template <class S, class... Glied>
void Uebernimm(S& ziel, const S& quelle, Glied... glieder) {
    ((ziel.*glieder = quelle.*glieder), ...);
}

// Spouse 2 assessed alone: on E2 (hundredths of the entry currency), without
// the progression income, which is spouse 1's.
Eingaben Ehegatte2(Eingaben eingaben) {
    eingaben.eingabe = static_cast<double>(*eingaben.partnerEinkommen) / 100;
    eingaben.progression = 0;
    eingaben.ausserordentlich = 0;
    eingaben.partnerEinkommen.reset();
    return eingaben;
}

// The three assessments with the partner's income E2 (hundredths of the entry
// currency): spouse 1 alone on x fills the basic table, as without a partner;
// the couple jointly on x + E2, with the progression income and both
// parents' allowances, fills the splitting table; spouse 2 alone on E2, with
// one parent's allowances and no progression income, which is spouse 1's,
// gives its basic table to the household's results. The advantage compares
// the assessed income taxes (after the comparison of the children's
// allowances, the Kindergeld added where they came off) in the tariff's
// currency, and the whole burdens as shown.
// ehegatte2: spouse 2 assessed alone (Ehegatte2), the same for every entry.
std::optional<Werte> RechneEhepaar(const Eingaben& eingaben, const Werte& ehegatte2,
                                   const Steuerjahr& jahr) {
    // Each assessment computes the one table it gives.
    std::optional<Werte> werte = RechneEinzeln(eingaben, jahr, calc::Tabellen::NurGrund);
    Eingaben gemeinsam = eingaben;
    gemeinsam.eingabe = GemeinsamesEinkommen(eingaben.eingabe, *eingaben.partnerEinkommen);
    const std::optional<Werte> paar = RechneEinzeln(gemeinsam, jahr, calc::Tabellen::NurSplitting);
    if (!werte || !paar) return std::nullopt;

    calc::Ergebnis& e = werte->ergebnis;
    const std::int64_t getrennt = e.GrundBetragTarif + ehegatte2.ergebnis.GrundBetragTarif;
    Uebernimm(e, paar->ergebnis, &calc::Ergebnis::SplittBetrag, &calc::Ergebnis::SplittMittSatz,
              &calc::Ergebnis::SplittGrenzSatz, &calc::Ergebnis::SplittBetragTarif);
    e.SaetzeGueltig = e.SaetzeGueltig || paar->ergebnis.SaetzeGueltig;
    Uebernimm(werte->zuschlaege, paar->zuschlaege, &calc::Zuschlaege::SplittSoli,
              &calc::Zuschlaege::SplittKirchensteuer, &calc::Zuschlaege::SplittGesamt,
              &calc::Zuschlaege::SplittSteuer);
    if (werte->progression && paar->progression)
        werte->progression->splitting = paar->progression->splitting;
    if (werte->kinder && paar->kinder) werte->kinder->splitting = paar->kinder->splitting;
    calc::Haushaltswerte& h = werte->haushalt;
    Uebernimm(
        h, paar->haushalt, &calc::Haushaltswerte::SplittSondersatz,
        &calc::Haushaltswerte::SplittKindergeld, &calc::Haushaltswerte::SplittFreibetraege,
        &calc::Haushaltswerte::SplittKinderMitFreibetraegen,
        &calc::Haushaltswerte::SplittNachKindergeld, &calc::Haushaltswerte::SplittZuVersteuern,
        &calc::Haushaltswerte::SplittTariflich, &calc::Haushaltswerte::SplittSondersatzSteuer,
        &calc::Haushaltswerte::SplittHinzugerechnet,
        &calc::Haushaltswerte::SplittFuenftelEntlastung, &calc::Haushaltswerte::SplittVerbleibend,
        &calc::Haushaltswerte::SplittSteuerVerbleibend,
        &calc::Haushaltswerte::SplittSteuerMitFuenftel,
        &calc::Haushaltswerte::SplittFuenffacherUnterschied);

    const calc::Zuschlaege& zwei = ehegatte2.zuschlaege;
    h.PartnerSteuer = InAnzeige(ehegatte2.ergebnis.GrundBetragTarif, e.MitCent, true);
    h.Splittingvorteil = InAnzeige(getrennt - e.SplittBetragTarif, e.MitCent, true);
    h.PartnerSoli = zwei.GrundSoli;
    h.PartnerKirchensteuer = zwei.GrundKirchensteuer;
    h.PartnerGesamt = zwei.GrundGesamt;
    h.SplittingvorteilGesamt =
        werte->zuschlaege.GrundGesamt + zwei.GrundGesamt - werte->zuschlaege.SplittGesamt;
    return werte;
}

}  // namespace

Rechner::Rechner(const Eingaben& eingaben) : eingaben_(eingaben) {
    const Steuerjahr* jahr = JahrNachIndex(eingaben.jahrIndex);
    if (jahr && eingaben.partnerEinkommen)
        ehegatte2_ = RechneEinzeln(Ehegatte2(eingaben), *jahr, calc::Tabellen::NurGrund);
}

std::optional<Werte> Rechner::werte(double eingabe) const {
    const Steuerjahr* jahr = JahrNachIndex(eingaben_.jahrIndex);
    if (!jahr) return std::nullopt;
    Eingaben eingaben = eingaben_;
    eingaben.eingabe = eingabe;
    if (!eingaben.partnerEinkommen) return RechneEinzeln(eingaben, *jahr);
    if (!ehegatte2_) return std::nullopt;
    return RechneEhepaar(eingaben, *ehegatte2_, *jahr);
}

std::optional<Werte> RechneWerte(const Eingaben& eingaben) {
    return Rechner(eingaben).werte(eingaben.eingabe);
}

Eingabefehler PruefeEingaben(const Eingaben& eingaben) {
    const Steuerjahr* jahr = JahrNachIndex(eingaben.jahrIndex);
    if (!jahr) return Eingabefehler::Jahr;
    if (eingaben.kinder < 0 || eingaben.kinder > calc::KinderHoechstens)
        return Eingabefehler::Kinder;
    // Each amount must compute with no income at all, the progression
    // income without the extraordinary one, which then takes its turn.
    Eingaben ohneEinkommen = eingaben;
    ohneEinkommen.eingabe = 0;
    ohneEinkommen.ausserordentlich = 0;
    ohneEinkommen.partnerEinkommen.reset();
    if (eingaben.progression != 0 && !RechneWerte(ohneEinkommen)) return Eingabefehler::Progression;
    ohneEinkommen.partnerEinkommen = eingaben.partnerEinkommen;
    if (eingaben.partnerEinkommen && !RechneWerte(ohneEinkommen)) return Eingabefehler::Partner;
    if (eingaben.ausserordentlich == 0) return Eingabefehler::Keiner;
    if (eingaben.ausserordentlich < 0) return Eingabefehler::Ausserordentlich;
    if (jahr->vonJahr < calc::FuenftelAbJahr) return Eingabefehler::FuenftelJahr;
    ohneEinkommen.ausserordentlich = eingaben.ausserordentlich;
    if (!RechneWerte(ohneEinkommen)) return Eingabefehler::Ausserordentlich;
    return Eingabefehler::Keiner;
}

Rechnung Rechne(const Eingaben& eingaben, const Darstellung& darstellung) {
    Rechnung r;
    const Steuerjahr* jahr = JahrNachIndex(eingaben.jahrIndex);
    if (!jahr) return r;

    // The surcharge's limit stands in the tariff's currency, also where a DM
    // year is shown in euro.
    const std::string_view zeichen =
        OhneBlank(jahr->istDmJahr() ? DmText : Waehrungszeichen(darstellung.eurStattSymbol));
    for (const calc::Tabelle tabelle : {calc::Tabelle::Grund, calc::Tabelle::Splitting})
        r.soliHinweis[static_cast<std::size_t>(tabelle)] = calc::SoliRegelText(
            jahr->soli, tabelle == calc::Tabelle::Splitting, zeichen, darstellung.trenn);
    // With children the church tax is levied on the tax less all their
    // allowances, which the hint then says in place of their absence.
    r.kirchensteuerHinweis =
        eingaben.kinder > 0 && eingaben.kirchensteuer != calc::Kirchensteuer::Keine
            ? std::to_string(static_cast<int>(eingaben.kirchensteuer)) +
                  " % der Einkommensteuer\nnach Abzug aller\nKinderfreibeträge,\nohne Kappung"
            : calc::KirchensteuerRegelText(eingaben.kirchensteuer);

    r.werte = RechneWerte(eingaben);
    if (!r.werte) return r;
    const calc::ErgebnisQuelle quelle = r.werte->quelle();
    r.texte.reserve(calc::Ergebnisliste.size());
    for (const calc::ErgebnisEintrag& eintrag : calc::Ergebnisliste)
        r.texte.push_back(calc::ErgebnisText(eintrag, quelle, darstellung.trenn));
    calc::HundertstelAnhaengen(r.steuerMitCent[0], r.werte->zuschlaege.GrundSteuer,
                               darstellung.trenn);
    calc::HundertstelAnhaengen(r.steuerMitCent[1], r.werte->zuschlaege.SplittSteuer,
                               darstellung.trenn);
    return r;
}

}  // namespace rvest::selection
