// SPDX-License-Identifier: MIT
#include "web/lohneingaben.h"

#include <cstdint>
#include <optional>
#include <variant>

#include "calc/betragstext.h"
#include "calc/zahlformat.h"
#include "web/eingabeobjekt.h"

namespace rvest::web {
namespace {

// An amount as typed, in hundredths; none where empty; the reader's fault.
using Gelesen = std::variant<std::optional<std::int64_t>, calc::Lesefehler>;

Gelesen Hundertstel(const std::string& text) {
    const std::variant<std::int64_t, calc::Lesefehler> wert = calc::LeseCentbetrag(text, Punkt);
    if (const std::int64_t* h = std::get_if<std::int64_t>(&wert)) return std::optional{*h};
    if (std::get<calc::Lesefehler>(wert) == calc::Lesefehler::Leer)
        return std::optional<std::int64_t>{};
    return std::get<calc::Lesefehler>(wert);
}

// Reads a member to the cent as the page reads its amounts; none where it is
// empty or refused, with its message in s. Where the text
// is no amount at all the reader's own message is given; where it is one
// but passt refuses it, or it has a digit beyond the cents, or it lies past
// the reader's range, bereich says what the field takes.
std::optional<std::int64_t> LeseAnteil(const Objekt& objekt, std::string_view name,
                                       bool (*passt)(std::int64_t), std::string_view bereich,
                                       Lohnseiteneingaben& s) {
    const std::string text = Text(objekt, name);
    const Gelesen gelesen = Hundertstel(text);
    if (const auto* wert = std::get_if<std::optional<std::int64_t>>(&gelesen)) {
        if (!*wert || passt(**wert)) return *wert;
    } else {
        const calc::Lesefehler fehler = std::get<calc::Lesefehler>(gelesen);
        if (fehler != calc::Lesefehler::MehrAlsCent && fehler != calc::Lesefehler::Ausserhalb) {
            s.meldungen.emplace_back(name, calc::Ablehnung(text, fehler, ""));
            return std::nullopt;
        }
    }
    s.meldungen.emplace_back(name, calc::Angefuehrt(text) + ": " + std::string(bereich));
    return std::nullopt;
}

// The versions' years as the refusal of another names them: "2010 bis 2026".
std::string Jahresspanne() {
    const auto fassungen = selection::Lohnfassungen();
    return std::to_string(fassungen.front().jahr) + " bis " + std::to_string(fassungen.back().jahr);
}

}  // namespace

Lohnseiteneingaben LeseLohnseite(std::string_view json) {
    const Objekt objekt = LeseObjekt(json).value_or(Objekt{});
    Lohnseiteneingaben s;
    selection::LohnAuftrag& a = s.auftrag;
    calc::LohnEingaben& e = a.eingaben;

    a.fassung = &selection::NeuesteLohnfassung();
    if (objekt.contains("fassung")) {
        const std::string name = Text(objekt, "fassung");
        if (const calc::LohnParameter* p = selection::LohnfassungNachName(name))
            a.fassung = p;
        else
            s.meldungen.emplace_back("fassung", calc::Angefuehrt(name) +
                                                    ": Die Lohnsteuer rechnet für die Jahre " +
                                                    Jahresspanne() + ".");
    }
    const calc::LohnParameter& fassung = *a.fassung;

    const int zeitraum = Ganzzahl(objekt, "zeitraum", 2);
    if (zeitraum >= 1 && zeitraum <= 4)
        e.lzz = static_cast<calc::Lohnzeitraum>(zeitraum);
    else
        s.meldungen.emplace_back("zeitraum", "Der Zeitraum ist Jahr, Monat, Woche oder Tag.");

    // An empty wage is 0, as the page's empty income is.
    const std::string hoechster =
        calc::Zahlformat("#,##0", static_cast<double>(selection::HoechsterLohn / 100), {".", ","});
    if (const auto lohn = LeseAnteil(
            objekt, "lohn", [](std::int64_t h) { return h >= 0 && h <= selection::HoechsterLohn; },
            "Ein Lohn liegt zwischen 0 und " + hoechster + " € und zählt auf den Cent.", s))
        e.re4 = *lohn;

    e.stkl = Ganzzahl(objekt, "klasse", 1);
    if (e.stkl < 1 || e.stkl > 6) {
        s.meldungen.emplace_back("klasse", "Die Steuerklasse ist I bis VI.");
        e.stkl = 1;
    }

    // Half an allowance is 50 hundredths; the procedure counts in tenths.
    if (const auto zkf = LeseAnteil(
            objekt, "kinderfreibetraege",
            [](std::int64_t h) { return h >= 0 && h <= 2000 && h % 50 == 0; },
            "Kinderfreibeträge zählen in Halben, 0 bis 20 (0,5, 1, 1,5 …).", s))
        e.zkf = static_cast<int>(*zkf / 10);

    a.kirchensteuersatz =
        static_cast<int>(calc::KirchensteuerNachProzent(Ganzzahl(objekt, "kirche", 0))
                             .value_or(calc::Kirchensteuer::Keine));

    // The rate in percent to two decimals: its hundredths are the door's.
    if (fassung.mitZusatzbeitrag) {
        const auto kvz = LeseAnteil(
            objekt, "zusatzbeitrag", [](std::int64_t h) { return h >= 0 && h <= 1000; },
            "Der Zusatzbeitrag liegt zwischen 0 und 10 %, auf zwei Nachkommastellen.", s);
        if (kvz) a.kvz = static_cast<int>(*kvz);
    }

    e.pvz = Ganzzahl(objekt, "kinderlos", 0) == 1;
    if (fassung.pvAbschlag != calc::Dezimal(0)) {
        e.pva = Ganzzahl(objekt, "abschlaege", 0);
        if (e.pva < 0 || e.pva > 4) {
            s.meldungen.emplace_back("abschlaege", "Beitragsabschläge gibt es 0 bis 4.");
            e.pva = 0;
        }
    }
    return s;
}

}  // namespace rvest::web
