// SPDX-License-Identifier: MIT
// The page's way into the core: four C functions that the page calls through
// ccall. Each answers with a JSON text in a buffer of its own, valid until
// the next call of the same function; the page parses it at once.
//
//   rvest_jahre()   the year table: caption, calendar years, DM or euro
//   rvest_liste()   the result list: key, caption, kind, table, church tax
//   rvest_rechne()  one recalculation of the typed texts: every entry's text as
//                   the window shows it and as rvest-cli's JSON writes it,
//                   whether it belongs to the inputs, the caption, the
//                   currency, the limit notice, the marker
//   rvest_kurven()  the curves' axes and legend for a year, an income and a
//                   household, and where in the module's memory their
//                   points stand
//
// A recalculation goes through the calculation's one door
// (selection::Rechne) with all inputs of the call; nothing is kept between
// calls, so nothing here depends on their order.
#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/betragstext.h"
#include "calc/ergebnisliste.h"
#include "calc/kinder.h"
#include "calc/zahlformat.h"
#include "cli/einkommen.h"
#include "selection/jahre.h"
#include "selection/kurven.h"
#include "selection/rechnung.h"
#include "selection/waehrung.h"

namespace {

using namespace rvest;

// The window's separators, which its German captions go with.
const calc::Trennzeichen Deutsch{".", ","};
// The bare numbers of rvest-cli's CSV and JSON.
const calc::Trennzeichen Maschine{"", "."};

// Points per curve over the income axis: one to every two pixels of the
// drawing at its widest, few enough to compute well within a keystroke.
constexpr int Kurvenpunkte = 400;

// The ticks' labels: whole amounts and percentages, with the one decimal
// of a step of 2.5.
constexpr std::string_view TickMuster = "###,##0.#";

class Json {
public:
    Json& roh(std::string_view text) {
        text_ += text;
        return *this;
    }
    Json& text(std::string_view wert) {
        text_ += '"';
        for (const char c : wert) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char kode[8];
                std::snprintf(kode, sizeof kode, "\\u%04x", c);
                text_ += kode;
            } else {
                text_ += c;
            }
        }
        text_ += '"';
        return *this;
    }
    Json& zahl(double wert) {
        char ziffern[32];
        // Finite always: a bound of an axis is a few million at most. Six
        // digits place the marker to a pixel's tenth.
        std::snprintf(ziffern, sizeof ziffern, "%.6g", std::isfinite(wert) ? wert : 0.0);
        text_ += ziffern;
        return *this;
    }
    Json& ganzzahl(std::uintptr_t wert) { return roh(std::to_string(wert)); }
    Json& wahr(bool wert) { return roh(wert ? "true" : "false"); }
    Json& schluessel(std::string_view name) {
        if (!text_.empty() && text_.back() != '{' && text_.back() != '[') text_ += ',';
        text(name);
        text_ += ':';
        return *this;
    }
    Json& element() {
        if (!text_.empty() && text_.back() != '[') text_ += ',';
        return *this;
    }
    const char* ende() { return text_.c_str(); }
    void leere() { text_.clear(); }

private:
    std::string text_;
};

// The euro sign without the blank that follows it in the entry's display.
std::string_view Zeichen(bool euroEingabe) {
    if (!euroEingabe) return selection::DmText;
    return selection::EuroSymbol.substr(0, selection::EuroSymbol.find(' '));
}

calc::Kirchensteuer Kirchensteuer(int prozent) {
    return calc::KirchensteuerNachProzent(prozent).value_or(calc::Kirchensteuer::Keine);
}

// The progression income as typed, read as rvest-cli reads --progression:
// an amount as an income is read (blanks and one currency mark taken off,
// empty is 0, a leading "-" for repaid benefits), kept exact to the cent.
// stand: "ok", "keineZahl", "mehrdeutig" or "mehrAlsCent" (a digit beyond
// the cents that is not 0); the range is the caller's to check.
struct Progressionseinkuenfte {
    std::string_view stand = "ok";
    std::int64_t hundertstel = 0;
};

Progressionseinkuenfte LeseProgression(const char* text) {
    const std::string bereinigt = calc::OhneBlankUndWaehrung(text);
    if (bereinigt.empty()) return {};
    const auto gelesen = cli::LeseBetrag(bereinigt, true);
    if (const auto* fehler = std::get_if<cli::Lesefehler>(&gelesen))
        return {*fehler == cli::Lesefehler::Mehrdeutig ? "mehrdeutig" : "keineZahl"};
    const std::string& schlicht = std::get<cli::Einkommen>(gelesen).text;
    if (const auto hundertstel = calc::SchlichtInHundertstel(schlicht)) return {"ok", *hundertstel};
    return {cli::MehrAlsCent(schlicht) ? "mehrAlsCent" : "ausserhalb"};
}

// The children as the page's number field gives them; outside 0 to 15
// (a field emptied or typed past its bounds) none.
int Kinder(int kinder) {
    return kinder >= 0 && kinder <= calc::KinderHoechstens ? kinder : 0;
}

void Achse(Json& j, const selection::Achse& achse) {
    j.roh("{").schluessel("maximum").zahl(achse.maximum).schluessel("ticks").roh("[");
    for (const double tick : selection::Ticks(achse)) j.element().zahl(tick);
    j.roh("]").schluessel("texte").roh("[");
    for (const double tick : selection::Ticks(achse))
        j.element().text(calc::Zahlformat(TickMuster, tick, Deutsch));
    j.roh("]}");
}

// The curves in the order of a point's rates after its income.
constexpr std::array<std::string_view, 4> Kurvennamen{
    "Grenzsteuersatz Grundtabelle",
    "Durchschnittssatz Grundtabelle",
    "Durchschnittssatz Splittingtabelle",
    "Gesamtbelastung Grundtabelle",
};

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* rvest_jahre() {
    static Json j;
    j.leere();
    j.roh("[");
    for (const selection::Steuerjahr& jahr : selection::Steuerjahre()) {
        j.element().roh("{").schluessel("titel").text(jahr.fensterTitel);
        j.schluessel("von").zahl(jahr.vonJahr).schluessel("bis").zahl(jahr.bisJahr);
        j.schluessel("dm").wahr(jahr.istDmJahr()).roh("}");
    }
    return j.roh("]").ende();
}

EMSCRIPTEN_KEEPALIVE const char* rvest_liste() {
    static Json j;
    j.leere();
    j.roh("[");
    for (const calc::ErgebnisEintrag& e : calc::Ergebnisliste) {
        j.element().roh("{").schluessel("schluessel").text(e.schluessel);
        j.schluessel("beschriftung").text(e.beschriftung);
        j.schluessel("betrag").wahr(e.istBetrag());
        j.schluessel("tabelle").text(e.tabelle == calc::Tabelle::Grund ? "grund" : "splitting");
        j.schluessel("kirchensteuer").wahr(calc::IstKirchensteuer(e)).roh("}");
    }
    return j.roh("]").ende();
}

// text: the entry as typed. It is read as rvest-cli reads an income (a
// leading "-" allowed, as the window's entry takes it), after the blanks and
// one currency mark are taken off as the window's paste takes them off; an
// empty entry is an income of zero, as in the window. An income above the
// largest with exact results is refused, as rvest-cli refuses it.
// progression: the progression income as typed (LeseProgression); kinder:
// the number of children.
// stand: "ok", "keinJahr" (a row outside the year table), "keineZahl",
// "mehrdeutig" (a lone "." before three digits), "ueberGrenze" (above
// cli::GroessteExakteEinkommen, given as "grenze") or "ausserhalb" (beyond
// the range the tables are computed for), of the income; progressionStand
// the same of the progression income, or "mehrAlsCent", and where it is not
// "ok" there are no results. "progression" is the amount read, in
// hundredths, "gilt" for each entry whether it belongs to the inputs
// (selection::Gilt).
EMSCRIPTEN_KEEPALIVE const char* rvest_rechne(int jahrIndex, int euroEingabe,
                                              int kirchensteuerProzent, const char* text,
                                              const char* progression, int kinder) {
    static Json j;
    j.leere();
    const selection::Steuerjahr* jahr = selection::JahrNachIndex(jahrIndex);
    if (!jahr) return j.roh("{").schluessel("stand").text("keinJahr").roh("}").ende();
    const std::string bereinigt = calc::OhneBlankUndWaehrung(text);
    const auto gelesen =
        bereinigt.empty() ? cli::LeseBetrag("0", true) : cli::LeseBetrag(bereinigt, true);
    const auto* einkommen = std::get_if<cli::Einkommen>(&gelesen);
    Progressionseinkuenfte p = LeseProgression(progression);

    // A euro tariff takes euro entry only, as the window's currency button.
    // A household input comes as a parameter of its own and sets its field.
    selection::Eingaben eingaben{
        .jahrIndex = jahrIndex,
        .euroEingabe = euroEingabe != 0 || !jahr->istDmJahr(),
        .eingabe = 0,
        .kirchensteuer = Kirchensteuer(kirchensteuerProzent),
        .progression = p.hundertstel,
        .kinder = Kinder(kinder),
    };
    // The progression income must have a result with no income at all, as
    // rvest-cli asks of --progression.
    if (p.stand == "ok" && !selection::RechneWerte(eingaben)) p = {"ausserhalb"};
    if (p.stand != "ok") eingaben.progression = 0;

    j.roh("{").schluessel("progressionStand").text(p.stand);
    j.schluessel("progression").text(std::to_string(eingaben.progression));
    j.schluessel("gilt").roh("[");
    for (const calc::ErgebnisEintrag& e : calc::Ergebnisliste)
        j.element().wahr(selection::Gilt(e.bedingung, eingaben));
    j.roh("]").schluessel("stand");
    if (!einkommen) {
        j.text(std::get<cli::Lesefehler>(gelesen) == cli::Lesefehler::Mehrdeutig ? "mehrdeutig"
                                                                                 : "keineZahl");
        return j.roh("}").ende();
    }
    eingaben.eingabe = einkommen->wert;
    const bool ueberGrenze = cli::UeberGrenze(einkommen->text);
    const bool rechnet = !ueberGrenze && p.stand == "ok";
    const selection::Rechnung r =
        rechnet ? selection::Rechne(eingaben, {.trenn = Deutsch}) : selection::Rechnung{};

    j.text(ueberGrenze ? "ueberGrenze" : r.werte || p.stand != "ok" ? "ok" : "ausserhalb");
    j.schluessel("grenze").text(cli::GroessteExakteEinkommen);
    j.schluessel("titel").text(jahr->fensterTitel);
    j.schluessel("zeichen").text(Zeichen(eingaben.euroEingabe));
    j.schluessel("euroEingabe").wahr(eingaben.euroEingabe);
    j.schluessel("einkommen").text(einkommen->text);
    j.schluessel("hinweis").text(calc::BrauchtGrenzhinweis(eingaben.eingabe) ? calc::Grenzhinweis
                                                                             : "");
    if (!r.werte) return j.roh("}").ende();

    j.schluessel("texte").roh("[");
    for (const std::string& t : r.texte) j.element().text(t);
    j.roh("]").schluessel("zahlen").roh("[");
    for (const calc::ErgebnisEintrag& e : calc::Ergebnisliste)
        j.element().text(calc::ErgebnisText(e, r.werte->quelle(), Maschine, calc::Textform::Zahl));
    j.roh("]");
    if (const auto punkt = selection::PunktBei(eingaben)) {
        // The curves are drawn anew only where the income axis changes.
        const selection::Achse achse = selection::Einkommensachse(
            eingaben.eingabe, selection::BetraegeInDm(eingaben.jahrIndex, eingaben.euroEingabe));
        j.schluessel("marke").roh("{").schluessel("einkommen").zahl(punkt->einkommen);
        j.schluessel("achse").zahl(achse.maximum);
        j.schluessel("grenz").zahl(static_cast<double>(punkt->grundGrenzSatz));
        j.schluessel("grund").zahl(static_cast<double>(punkt->grundMittSatz));
        j.schluessel("splitting").zahl(static_cast<double>(punkt->splittMittSatz));
        j.schluessel("gesamt").zahl(static_cast<double>(punkt->gesamtMittSatz)).roh("}");
    }
    return j.roh("}").ende();
}

// The curves over the income axis that holds the income, and the rate axis
// that holds them, for the household given as rvest_rechne takes it (an
// unreadable progression income as none). The points are not written as
// text: they stand, five numbers each [income, marginal rate, average rate
// basic, average rate splitting, average rate of the whole burden], in an
// array of doubles in the module's memory, at the byte address "punkte",
// "anzahl" of them; the page reads them there before the next call.
// "legende" names the curves as the window's legend does.
EMSCRIPTEN_KEEPALIVE const char* rvest_kurven(int jahrIndex, int euroEingabe,
                                              int kirchensteuerProzent, double einkommen,
                                              const char* progression, int kinder) {
    static Json j;
    static std::vector<double> zahlen;
    j.leere();
    zahlen.clear();
    const bool euro = euroEingabe != 0;
    const bool inDm = selection::BetraegeInDm(jahrIndex, euro);
    const Progressionseinkuenfte gelesen = LeseProgression(progression);
    const selection::Eingaben eingaben{
        .jahrIndex = jahrIndex,
        .euroEingabe = euro,
        .kirchensteuer = Kirchensteuer(kirchensteuerProzent),
        .progression = gelesen.stand == "ok" ? gelesen.hundertstel : 0,
        .kinder = Kinder(kinder)};
    const selection::Achse x = selection::Einkommensachse(einkommen, inDm);
    const auto punkte = selection::Kurve(eingaben, 0, x.maximum, x.maximum / Kurvenpunkte);
    double hoechster = 0;
    for (const selection::Kurvenpunkt& p : punkte) {
        zahlen.push_back(p.einkommen);
        for (const calc::Erweitert& satz :
             {p.grundGrenzSatz, p.grundMittSatz, p.splittMittSatz, p.gesamtMittSatz}) {
            zahlen.push_back(static_cast<double>(satz));
            hoechster = std::fmax(hoechster, static_cast<double>(satz));
        }
    }
    j.roh("{").schluessel("punkte").ganzzahl(reinterpret_cast<std::uintptr_t>(zahlen.data()));
    j.schluessel("anzahl").ganzzahl(punkte.size()).schluessel("x");
    Achse(j, x);
    j.schluessel("y");
    Achse(j, selection::Satzachse(hoechster));
    j.schluessel("legende").roh("[");
    for (const std::string_view name : Kurvennamen)
        j.element().text(selection::Legendentext(name, name == Kurvennamen.back(), eingaben,
                                                 Deutsch, inDm ? "DM" : Zeichen(true)));
    return j.roh("]}").ende();
}

}  // extern "C"
