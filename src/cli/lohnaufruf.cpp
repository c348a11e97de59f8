// SPDX-License-Identifier: MIT
#include "cli/lohnaufruf.h"

#include <algorithm>
#include <charconv>

#include "cli/aufruf.h"
#include "cli/meldung.h"
#include "cli/sprache.h"

namespace rvest::cli {

// The values' names and the helps are messages; a help is one line here,
// filled into lines of --help by Umbrechen, so that a translation is too.
// clang-format off
const std::array<LohnOptionstext, LohnOptionen> LohnOptionstexte{{
    {"wage", "",
     ZuUebersetzen("the wage tax withheld from each WAGE (Lohnsteuer)")},
    {"class", "N",
     ZuUebersetzen("tax class (Steuerklasse) N, 1 to 6 (STKL; default 1)")},
    {"period", ZuUebersetzen("PERIOD"),
     ZuUebersetzen("the pay period of each WAGE (LZZ): year, month (the default), week or day")},
    {"child-allowances", "N",
     ZuUebersetzen("N child allowances (Kinderfreibeträge, ZKF) in halves, 0.5, 1, 1.5 ... "
                   "up to 20; classes I to IV")},
    {"health-addon", ZuUebersetzen("PERCENT"),
     ZuUebersetzen("the health fund's add-on rate (Zusatzbeitrag, KVZ); default: the year's "
                   "average")},
    {"childless", "",
     ZuUebersetzen("the care surcharge of the childless (PVZ)")},
    {"care-discounts", "N",
     ZuUebersetzen("N care discounts for children from the second (PVA), 0 to 4")},
    {"saxony", "",
     ZuUebersetzen("the care rates of Saxony (PVS)")},
    {"private-insurance", ZuUebersetzen("AMOUNT"),
     ZuUebersetzen("privately insured (PKV), health and care AMOUNT a month (PKPV)")},
    {"employer-subsidy", ZuUebersetzen("AMOUNT"),
     ZuUebersetzen("the employer's subsidy to them a month (PKPVAGZ); up to 2025 the procedure "
                   "computes the subsidy itself (PKV 2) and the amount only marks it")},
    {"no-pension-insurance", "",
     ZuUebersetzen("not in the statutory pension insurance (KRV)")},
    {"pension-east", "",
     ZuUebersetzen("the eastern states' pension ceiling, up to 2024 (KRV 1)")},
    {"no-unemployment-insurance", "",
     ZuUebersetzen("not in the unemployment insurance, from 2026 (ALV)")},
    {"factor", "F",
     ZuUebersetzen("the factor of class IV, 0.001 to 0.999 (f)")},
    {"age-relief", ZuUebersetzen("YEAR"),
     ZuUebersetzen("the age relief (ALTER1) by the YEAR after the 64th birthday, 2005 or later "
                   "(AJAHR)")},
    {"allowance", ZuUebersetzen("AMOUNT"),
     ZuUebersetzen("the allowance of the pay period (LZZFREIB)")},
    {"addition", ZuUebersetzen("AMOUNT"),
     ZuUebersetzen("the addition of the pay period (LZZHINZU)")},
}};
// clang-format on

namespace {

std::string Optionsname(LohnOption o) {
    return "--" + std::string(LohnOptionstexte[static_cast<std::size_t>(o)].name);
}

std::optional<std::string_view> Text(const LohnTexte& t, LohnOption o) {
    return t.werte[static_cast<std::size_t>(o)];
}

// A whole number in digits within [von, bis], nothing before or after it.
std::optional<int> Ganzzahl(std::string_view text, int von, int bis) {
    int n = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (fehler != std::errc{} || ende != text.data() + text.size() || n < von || n > bis)
        return std::nullopt;
    return n;
}

// A number with at most so many decimals, read as an amount is, in units of
// its last decimal: "1.5" with one place is 15.
std::optional<std::int64_t> Festkomma(std::string_view text, int stellen) {
    const std::variant<std::int64_t, calc::Lesefehler> cent = calc::LeseCentbetrag(text, Punkt);
    if (!std::holds_alternative<std::int64_t>(cent)) return std::nullopt;
    std::int64_t wert = std::get<std::int64_t>(cent);
    for (int s = stellen; s < 2; ++s) {
        if (wert % 10 != 0) return std::nullopt;
        wert /= 10;
    }
    for (int s = 2; s < stellen; ++s) wert *= 10;
    return wert;
}

std::string Jahresliste() {
    std::string liste;
    for (const calc::LohnParameter& p : selection::Lohnfassungen())
        liste += (liste.empty() ? "" : ", ") + std::string(p.name);
    return liste;
}

}  // namespace

std::optional<std::string> SetzeLohnoption(LohnTexte& texte, LohnOption option,
                                           std::string_view wert) {
    std::optional<std::string_view>& text = texte.werte[static_cast<std::size_t>(option)];
    if (text && option != LohnOption::Lohn)
        return Meldung("{1} given twice", {Optionsname(option)});
    text = wert;
    return std::nullopt;
}

std::variant<std::int64_t, std::string> LeseLohn(std::string_view text, std::string_view was) {
    const std::variant<std::int64_t, calc::Lesefehler> cent = calc::LeseCentbetrag(text, Punkt);
    if (const calc::Lesefehler* fehler = std::get_if<calc::Lesefehler>(&cent))
        return EinkommenAbgelehnt(text, *fehler, was);
    const std::int64_t wert = std::get<std::int64_t>(cent);
    if (wert < 0 || wert > selection::HoechsterLohn)
        return Meldung("{1} {2}: a wage is 0 to {3} euro",
                       {was, Zitat(text), std::to_string(selection::HoechsterLohn / 100)});
    return wert;
}

std::variant<LohnAufruf, std::string> LeseLohnaufruf(const LohnTexte& texte,
                                                     std::optional<std::string_view> jahr,
                                                     int kirchensteuersatz,
                                                     const std::vector<std::string_view>& loehne,
                                                     std::optional<std::size_t> eingabeStelle,
                                                     std::optional<std::string_view> tabelle) {
    LohnAufruf aufruf;
    selection::LohnAuftrag& a = aufruf.auftrag;
    calc::LohnEingaben& e = a.eingaben;
    a.kirchensteuersatz = kirchensteuersatz;

    if (jahr) {
        a.fassung = selection::LohnfassungNachName(*jahr);
        if (!a.fassung) {
            const std::optional<int> j = Ganzzahl(*jahr, 0, 9999);
            if (j && *j < selection::ErstesLohnsteuerjahr)
                return Meldung("--year {1}: the wage tax starts with {2}",
                               {Zitat(*jahr), std::to_string(selection::ErstesLohnsteuerjahr)});
            if (j && *j <= selection::NeuesteLohnfassung().jahr)
                return Meldung("--year {1}: the wage tax of {2} is not built yet (built: {3})",
                               {Zitat(*jahr), std::to_string(*j), Jahresliste()});
            return Meldung("--year {1}: unknown (the wage tax takes {2})",
                           {Zitat(*jahr), Jahresliste()});
        }
    }
    const calc::LohnParameter& fassung = a.fassung ? *a.fassung : selection::NeuesteLohnfassung();

    using O = LohnOption;
    if (auto t = Text(texte, O::Klasse)) {
        const std::optional<int> k = Ganzzahl(*t, 1, 6);
        if (!k) return Meldung("--class {1}: the tax class is 1 to 6", {Zitat(*t)});
        e.stkl = *k;
    }
    if (auto t = Text(texte, O::Zeitraum)) {
        constexpr std::array<std::string_view, 4> namen{"year", "month", "week", "day"};
        const auto* gefunden = std::find(namen.begin(), namen.end(), *t);
        if (gefunden == namen.end())
            return Meldung("--period {1}: the period is year, month, week or day", {Zitat(*t)});
        e.lzz = static_cast<calc::Lohnzeitraum>(gefunden - namen.begin() + 1);
    }
    if (auto t = Text(texte, O::Kinderfreibetraege)) {
        const std::optional<std::int64_t> z = Festkomma(*t, 1);
        if (!z || *z < 0 || *z > 200 || *z % 5 != 0)
            return Meldung("--child-allowances {1}: 0 to 20 in halves (0.5, 1, 1.5 ...)",
                           {Zitat(*t)});
        e.zkf = static_cast<int>(*z);
    }
    if (auto t = Text(texte, O::Zusatzbeitrag)) {
        const std::optional<std::int64_t> z = Festkomma(*t, 2);
        if (!z || *z < 0 || *z > 1000)
            return Meldung("--health-addon {1}: a rate of 0 to 10 percent, to two decimals",
                           {Zitat(*t)});
        if (!fassung.mitZusatzbeitrag)
            return Meldung("--health-addon: not in {1} (from 2015 on)", {fassung.name});
        a.kvz = static_cast<int>(*z);
    }
    e.pvz = texte.gegeben(O::Kinderlos);
    if (auto t = Text(texte, O::Abschlaege)) {
        const std::optional<int> n = Ganzzahl(*t, 0, 4);
        if (!n) return Meldung("--care-discounts {1}: 0 to 4", {Zitat(*t)});
        if (*n > 0 && fassung.pvAbschlag == calc::Dezimal(0))
            return Meldung("--care-discounts: not in {1}", {fassung.name});
        e.pva = *n;
    }
    e.pvs = texte.gegeben(O::Sachsen);
    for (const O o : {O::Privat, O::Zuschuss, O::Freibetrag, O::Hinzurechnung}) {
        const auto t = Text(texte, o);
        if (!t) continue;
        const std::variant<std::int64_t, std::string> betrag = LeseLohn(*t, Optionsname(o));
        if (const std::string* fehler = std::get_if<std::string>(&betrag)) return *fehler;
        const std::int64_t cent = std::get<std::int64_t>(betrag);
        switch (o) {
            case O::Privat:
                e.pkv = 1;
                e.pkpv = cent;
                break;
            case O::Zuschuss:
                if (!texte.gegeben(O::Privat))
                    return Uebersetzt("--employer-subsidy needs --private-insurance");
                if (fassung.vorsorge == calc::Vorsorgeform::MitMindestpauschale)
                    e.pkv = 2;
                else
                    e.pkpvagz = cent;
                break;
            case O::Freibetrag:
                e.lzzfreib = cent;
                break;
            default:
                e.lzzhinzu = cent;
                break;
        }
    }
    e.rvFrei = texte.gegeben(O::OhneRente);
    if (texte.gegeben(O::RenteOst)) {
        if (fassung.bbgRvOst == 0)
            return Meldung("--pension-east: {1} has one pension ceiling", {fassung.name});
        e.rvOst = true;
    }
    if (texte.gegeben(O::OhneArbeitslosen)) {
        if (fassung.vorsorge != calc::Vorsorgeform::MitArbeitslosenversicherung)
            return Uebersetzt("--no-unemployment-insurance: from 2026 on");
        e.avFrei = true;
    }
    if (auto t = Text(texte, O::Faktor)) {
        const std::optional<std::int64_t> f = Festkomma(*t, 3);
        if (!f || *f < 1 || *f > 999)
            return Meldung("--factor {1}: a factor of 0.001 to 0.999", {Zitat(*t)});
        if (e.stkl != 4) return Uebersetzt("--factor is for tax class 4");
        e.faktor = static_cast<int>(*f);
    }
    if (auto t = Text(texte, O::Alter)) {
        const std::optional<int> j = Ganzzahl(*t, 2005, 9999);
        if (!j)
            return Meldung("--age-relief {1}: the year after the 64th birthday, 2005 on",
                           {Zitat(*t)});
        e.alter1 = true;
        e.ajahr = *j;
    }

    for (std::string_view text : loehne) {
        const std::variant<std::int64_t, std::string> lohn = LeseLohn(text, Uebersetzt("wage"));
        if (const std::string* fehler = std::get_if<std::string>(&lohn)) return *fehler;
        aufruf.loehne.push_back(std::get<std::int64_t>(lohn));
    }
    aufruf.eingabeStelle = eingabeStelle;
    if (tabelle) {
        std::string grund;
        aufruf.tabelle = LeseTabelle(*tabelle, grund);
        if (!aufruf.tabelle) return Meldung("--table {1}: {2}", {Zitat(*tabelle), grund});
        char puffer[32];
        for (const std::int64_t zeile : {aufruf.tabelle->von, aufruf.tabelle->letzteZeile()}) {
            const std::variant<std::int64_t, std::string> lohn = LeseLohn(
                ZeilenText(zeile, aufruf.tabelle->stellen, puffer), Uebersetzt("--table: wage"));
            if (const std::string* fehler = std::get_if<std::string>(&lohn)) return *fehler;
        }
    }
    // What the door refuses beyond the options' own ranges.
    if (selection::PruefeLohnauftrag(a) != selection::Lohnfehler::Keiner)
        return Uebersetzt("the wage tax's inputs do not fit together (see --help)");
    return aufruf;
}

namespace {

// The words of a text filled into lines of at most breite columns (UTF-8
// characters), each after einzug blanks but the first, which continues zeile.
void Umbrechen(std::string& text, std::string zeile, std::string_view woerter, std::size_t einzug,
               std::size_t breite) {
    const auto spalten = [](std::string_view s) {
        return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    };
    bool leer = spalten(zeile) <= einzug;
    while (!woerter.empty()) {
        const std::size_t anfang = woerter.find_first_not_of(" \n");
        if (anfang == std::string_view::npos) break;
        woerter.remove_prefix(anfang);
        const std::string_view wort = woerter.substr(0, woerter.find_first_of(" \n"));
        woerter.remove_prefix(wort.size());
        if (!leer && spalten(zeile) + 1 + spalten(wort) > breite) {
            text += zeile + "\n";
            zeile.assign(einzug, ' ');
            leer = true;
        }
        if (!leer) zeile += ' ';
        zeile += wort;
        leer = false;
    }
    text += zeile + "\n";
}

}  // namespace

std::string LohnHilfetext() {
    std::string text = Uebersetzt(
        "\n"
        "With --wage each WAGE is a gross wage of the pay period, to the cent, and the\n"
        "output is the wage tax an employer withholds from it by the Federal Ministry\n"
        "of Finance's procedure for payroll programs (Programmablaufplan), with the\n"
        "solidarity surcharge, the church tax's base and the church tax (none unless\n"
        "--church-tax is given): the columns year, tax_class, period, wage, wage_tax,\n"
        "wage_soli, church_tax_base, wage_church_tax, in euro; the readable form adds\n"
        "the year's amounts they are shares of. --year takes the versions built:\n");
    // The versions two to a line's start, a name never broken.
    std::string zeile = "  ";
    for (const calc::LohnParameter& p : selection::Lohnfassungen()) {
        const std::string name = std::string(p.name) + ',';
        if (zeile.size() > 2 && zeile.size() + 1 + name.size() > 80) {
            text += zeile + "\n";
            zeile = "  ";
        }
        zeile += (zeile.size() > 2 ? " " : "") + name;
    }
    zeile.pop_back();  // the last name's comma
    text += zeile + "\n";
    text += Uebersetzt(
        "(a year revised during the year is its December version; the earlier one by\n"
        "its name, in quotes). The procedure's names of the inputs in brackets.\n");
    // The option's name, its value's name, and its help beside them from
    // column 30 on, filled into lines of 80 columns.
    for (const LohnOptionstext& o : LohnOptionstexte) {
        zeile.assign("  --").append(o.name);
        if (!o.wert.empty()) zeile.append(" ").append(Uebersetzt(std::string(o.wert).c_str()));
        if (zeile.size() > 29) {
            text += zeile + "\n";
            zeile.clear();
        }
        zeile.resize(30, ' ');
        Umbrechen(text, zeile, Uebersetzt(o.hilfe), 30, 80);
    }
    return text;
}

}  // namespace rvest::cli
