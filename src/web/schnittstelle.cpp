// SPDX-License-Identifier: MIT
// The page's way into the core: five C functions that the page calls through
// ccall. Each answers with a JSON text in a buffer of its own, valid until
// the next call of the same function; the page parses it at once.
//
//   rvest_jahre()   the year table: caption, calendar years, DM or euro
//   rvest_liste()   the result list: key, caption, kind, table, church tax,
//                   whether only the assessment shows it
//   rvest_rechne()  one recalculation of the form: every entry's text as the
//                   window shows it and as rvest-cli's JSON writes it,
//                   whether it belongs to the inputs (and each row of the
//                   assessment), the caption, the
//                   currency, the limit notice, the marker, and the message
//                   of each input that is refused
//   rvest_kurven()  the curves' axes and legend for the form's inputs, and
//                   where in the module's memory their points stand
//   rvest_bescheid() the assessment's rows, each naming the entries it shows
//   rvest_lohn()    the section "Lohnsteuer": the wage tax's versions, and
//                   what is withheld from the section's wage, or why its
//                   inputs are refused
//
// rvest_rechne and rvest_kurven take the whole form as one object (web/eingabeobjekt.h),
// which the page writes into the module's heap: a new input adds no
// argument here. A recalculation goes through the calculation's one door
// (selection::Rechne) with all inputs of the call; nothing is kept between
// calls, so nothing here depends on their order.
#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calc/betragstext.h"
#include "calc/ergebnisliste.h"
#include "calc/zahlformat.h"
#include "selection/bescheid.h"
#include "selection/jahre.h"
#include "selection/kurven.h"
#include "selection/lohnsteuer.h"
#include "selection/rechnung.h"
#include "selection/waehrung.h"
#include "web/eingabeobjekt.h"
#include "web/lohneingaben.h"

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

// The stand of an input the reader or the rules refuse, as the page's
// messages and tests name it.
std::string_view Stand(calc::Lesefehler fehler) {
    switch (fehler) {
        case calc::Lesefehler::ZuLang:
            return "zuLang";
        case calc::Lesefehler::Mehrdeutig:
            return "mehrdeutig";
        case calc::Lesefehler::MehrAlsCent:
            return "mehrAlsCent";
        case calc::Lesefehler::Ausserhalb:
            return "ausserhalb";
        case calc::Lesefehler::Leer:
        case calc::Lesefehler::KeineZahl:
            break;
    }
    return "keineZahl";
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

// Why an income above the largest with exact results is refused.
std::string UeberGrenzeMeldung(std::string_view text) {
    return calc::Angefuehrt(text) + " liegt über " +
           calc::Zahlformat("#,##0", std::stod(std::string(calc::GroessteExakteEinkommen)),
                            Deutsch) +
           ", dem größten Einkommen mit genauen Ergebnissen.";
}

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
        j.schluessel("kirchensteuer").wahr(calc::IstKirchensteuer(e));
        j.schluessel("nurBescheid").wahr(e.nurBescheid).roh("}");
    }
    return j.roh("]").ende();
}

// The assessment's rows (selection/bescheid.h): caption, the position in the
// result list of each column's entry (spouse 2's, -1 where none), whether its
// values are amounts and whether it sums up; the columns' heads without and
// with spouse 2, and the splitting advantage's two entries; rvest_rechne says which of them belong
// to the inputs
// ("bescheid").
EMSCRIPTEN_KEEPALIVE const char* rvest_bescheid() {
    static Json j;
    j.leere();
    j.roh("{").schluessel("spalten").roh("[");
    for (const std::string_view spalte : selection::Bescheidspalten) j.element().text(spalte);
    j.roh("]").schluessel("spaltenEhepaar").roh("[");
    for (const std::string_view spalte : selection::BescheidspaltenEhepaar)
        j.element().text(spalte);
    j.roh("]").schluessel("ehegatte2Kopf").text(selection::BescheidspalteEhegatte2);
    j.schluessel("vorteil").roh("[");
    for (const std::string_view schluessel : selection::Splittingvorteil)
        j.element().ganzzahl(calc::ErgebnisPosition(schluessel));
    j.roh("]").schluessel("zeilen").roh("[");
    for (const selection::Bescheidzeile& z : selection::Bescheidzeilen) {
        j.element().roh("{").schluessel("beschriftung").text(z.beschriftung);
        j.schluessel("grund").ganzzahl(selection::BescheidPosition(z, 0));
        j.schluessel("splitting").ganzzahl(selection::BescheidPosition(z, 1));
        // spouse 2's entry, or -1 where the row has none
        j.schluessel("ehegatte2");
        if (z.ehegatte2.empty())
            j.roh("-1");
        else
            j.ganzzahl(calc::ErgebnisPosition(z.ehegatte2));
        j.schluessel("betrag").wahr(selection::IstBetragszeile(z));
        j.schluessel("summe").wahr(z.summe).roh("}");
    }
    return j.roh("]}").ende();
}

// eingabe: the form as one object (web/eingabeobjekt.h). The income is read
// by the one reader as the German window reads it, an empty entry an income
// of zero; an income above the largest with exact results is refused, as
// rvest-cli refuses it.
// stand: "ok", "keinJahr" (a row outside the year table), "keineZahl",
// "zuLang", "ueberGrenze" (above calc::GroessteExakteEinkommen, given as
// "grenze") or "ausserhalb" (beyond the range the tables are computed for),
// of the income, and "meldung" says why in German; progressionStand and
// progressionsmeldung the same of the progression income, or "mehrAlsCent",
// and where it is not "ok" there are no results; partnerStand and
// partnermeldung the same of spouse 2's income, "ueberGrenze" too. "progression" is the
// amount read, in hundredths, "partner" spouse 2's ("" for none), "gilt"
// for each entry whether it belongs to the inputs (selection::Gilt).
// "ausserordentlichmeldung" says why the extraordinary income is refused
// (then there are no results), and "ausserordentlich" is the amount read,
// in hundredths.
EMSCRIPTEN_KEEPALIVE const char* rvest_rechne(const char* eingabe) {
    static Json j;
    j.leere();
    const web::Seiteneingaben s = web::LeseSeiteneingaben(eingabe);
    if (!s.jahrGefunden) return j.roh("{").schluessel("stand").text("keinJahr").roh("}").ende();
    const selection::Steuerjahr& jahr = *selection::JahrNachIndex(s.eingaben.jahrIndex);
    const selection::Eingaben& eingaben = s.eingaben;

    j.roh("{").schluessel("progressionStand");
    j.text(s.progressionFehler ? Stand(*s.progressionFehler) : "ok");
    j.schluessel("progressionsmeldung");
    j.text(s.progressionFehler ? calc::Ablehnung(s.progressionText, *s.progressionFehler,
                                                 "diese Progressionseinkünfte")
                               : "");
    j.schluessel("progression").text(std::to_string(eingaben.progression));
    j.schluessel("partnerStand")
        .text(s.partnerUeberGrenze ? "ueberGrenze"
              : s.partnerFehler    ? Stand(*s.partnerFehler)
                                   : "ok");
    j.schluessel("partnermeldung");
    j.text(s.partnerUeberGrenze ? UeberGrenzeMeldung(s.partnerText)
           : s.partnerFehler ? calc::Ablehnung(s.partnerText, *s.partnerFehler, "dieses Einkommen")
                             : "");
    j.schluessel("partner").text(
        eingaben.partnerEinkommen ? std::to_string(*eingaben.partnerEinkommen) : "");
    j.schluessel("ausserordentlichmeldung").text(s.ausserordentlichMeldung);
    j.schluessel("ausserordentlich").text(std::to_string(eingaben.ausserordentlich));
    j.schluessel("gilt").roh("[");
    for (const calc::ErgebnisEintrag& e : calc::Ergebnisliste)
        j.element().wahr(selection::Gilt(e.bedingung, eingaben));
    j.roh("]").schluessel("bescheid").roh("[");
    for (const selection::Bescheidzeile& z : selection::Bescheidzeilen)
        j.element().wahr(selection::ZeileGilt(z, eingaben));
    j.roh("]");
    if (const calc::Lesefehler* fehler = std::get_if<calc::Lesefehler>(&s.einkommen)) {
        j.schluessel("stand").text(Stand(*fehler));
        j.schluessel("meldung").text(calc::Ablehnung(s.einkommenText, *fehler, "dieses Einkommen"));
        return j.roh("}").ende();
    }
    const calc::Betrag& einkommen = std::get<calc::Betrag>(s.einkommen);
    const bool ueberGrenze = calc::UeberGrenze(einkommen.schlicht);
    const bool partnerFalsch = s.partnerFehler || s.partnerUeberGrenze;
    const bool ausserordentlichFalsch = !s.ausserordentlichMeldung.empty();
    const bool rechnet =
        !ueberGrenze && !s.progressionFehler && !partnerFalsch && !ausserordentlichFalsch;
    const selection::Rechnung r =
        rechnet ? selection::Rechne(eingaben, {.trenn = Deutsch}) : selection::Rechnung{};

    // Where the progression income, spouse 2's or the extraordinary income
    // is refused the income's own stand is "ok": it is not the income's
    // fault that nothing is computed.
    const std::string_view stand =
        ueberGrenze                                                                 ? "ueberGrenze"
        : r.werte || s.progressionFehler || partnerFalsch || ausserordentlichFalsch ? "ok"
                                                                                    : "ausserhalb";
    j.schluessel("stand").text(stand);
    j.schluessel("meldung");
    if (stand == "ueberGrenze")
        j.text(UeberGrenzeMeldung(s.einkommenText));
    else if (stand == "ausserhalb")
        j.text(calc::Ablehnung(s.einkommenText, calc::Lesefehler::Ausserhalb, "dieses Einkommen"));
    else
        j.text("");
    j.schluessel("grenze").text(calc::GroessteExakteEinkommen);
    j.schluessel("titel").text(jahr.fensterTitel);
    j.schluessel("zeichen").text(Zeichen(eingaben.euroEingabe));
    j.schluessel("euroEingabe").wahr(eingaben.euroEingabe);
    j.schluessel("einkommen").text(einkommen.schlicht);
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

// The curves over the income axis that holds the form's income, and the
// rate axis that holds them, for the form's inputs as rvest_rechne reads
// them (a refused progression income as none). The points are not written
// as text: they stand, five numbers each [income, marginal rate, average
// rate basic, average rate splitting, average rate of the whole burden], in
// an array of doubles in the module's memory, at the byte address
// "punkte", "anzahl" of them; the page reads them there before the next
// call. "legende" names the curves as the window's legend does.
EMSCRIPTEN_KEEPALIVE const char* rvest_kurven(const char* eingabe) {
    static Json j;
    static std::vector<double> zahlen;
    j.leere();
    zahlen.clear();
    const selection::Eingaben e = web::LeseSeiteneingaben(eingabe).eingaben;
    const bool inDm = selection::BetraegeInDm(e.jahrIndex, e.euroEingabe);
    const selection::Achse x = selection::Einkommensachse(e.eingabe, inDm);
    const auto punkte = selection::Kurve(e, 0, x.maximum, x.maximum / Kurvenpunkte);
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
        j.element().text(selection::Legendentext(name, name == Kurvennamen.back(), e, Deutsch,
                                                 inDm ? "DM" : Zeichen(true)));
    return j.roh("]}").ende();
}

// eingabe: the section "Lohnsteuer"'s inputs as one object
// (web/lohneingaben.h). The answer: "fassungen", the versions built, oldest
// first, each with its name, whether it takes the health fund's add-on rate
// and the care discounts, and its average add-on rate as the field's
// placeholder ("2,90"); "fassung", the version read; "meldungen", for each
// input refused its member's name and the reason in German. Where none is
// refused, "texte" holds the amounts of the period as the section shows them
// (German, to the cent) and "zahlen" the row of rvest-cli --wage --json with
// the same inputs, under its keys and as it writes them.
EMSCRIPTEN_KEEPALIVE const char* rvest_lohn(const char* eingabe) {
    static Json j;
    j.leere();
    const web::Lohnseiteneingaben s = web::LeseLohnseite(eingabe);
    const auto hundertstel = [](std::int64_t wert, const calc::Trennzeichen& trenn) {
        std::string text;
        calc::HundertstelAnhaengen(text, wert, trenn);
        return text;
    };
    j.roh("{").schluessel("fassungen").roh("[");
    for (const calc::LohnParameter& p : selection::Lohnfassungen()) {
        j.element().roh("{").schluessel("name").text(p.name);
        j.schluessel("zusatzbeitrag").wahr(p.mitZusatzbeitrag);
        j.schluessel("abschlaege").wahr(p.pvAbschlag != calc::Dezimal(0));
        j.schluessel("durchschnitt")
            .text(hundertstel(p.kvzDurchschnitt.Gerundet(2, calc::Rundung::Ab).Zaehler(), Deutsch))
            .roh("}");
    }
    j.roh("]").schluessel("fassung").text(s.auftrag.fassung->name);
    j.schluessel("meldungen").roh("{");
    for (const auto& [name, meldung] : s.meldungen) j.schluessel(name).text(meldung);
    j.roh("}");
    if (!s.meldungen.empty()) return j.roh("}").ende();
    const auto werte = selection::Lohnsteuer(s.auftrag);
    // The reader checks every input the door does; kept apart in case.
    if (!std::holds_alternative<selection::LohnWerte>(werte)) return j.roh("}").ende();
    const selection::LohnWerte& w = std::get<selection::LohnWerte>(werte);
    const calc::LohnEingaben& e = s.auftrag.eingaben;
    const std::array<std::pair<std::string_view, std::int64_t>, 5> betraege{{
        {"wage", e.re4},
        {"wage_tax", w.ergebnis.lstlzz},
        {"wage_soli", w.ergebnis.solzlzz},
        {"church_tax_base", w.ergebnis.bk},
        {"wage_church_tax", w.kirchensteuer},
    }};
    j.schluessel("texte").roh("{");
    for (const auto& [name, cent] : betraege) j.schluessel(name).text(hundertstel(cent, Deutsch));
    constexpr std::array<std::string_view, 4> zeitraeume{"year", "month", "week", "day"};
    j.roh("}").schluessel("zahlen").roh("{");
    j.schluessel("year").text(std::to_string(s.auftrag.fassung->jahr));
    j.schluessel("tax_class").text(std::to_string(e.stkl));
    j.schluessel("period").text(zeitraeume[static_cast<std::size_t>(e.lzz) - 1]);
    for (const auto& [name, cent] : betraege) j.schluessel(name).text(hundertstel(cent, Maschine));
    return j.roh("}}").ende();
}

}  // extern "C"
