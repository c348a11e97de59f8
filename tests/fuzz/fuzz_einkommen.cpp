// SPDX-License-Identifier: MIT
// The one reader of amounts over arbitrary text, in both readings of a lone
// ".", held against the grammar stated a second way, with regular
// expressions. The blanks go anywhere, tabs and line breaks at the ends, then
// one currency mark at an end. A text is then an amount exactly when it is a
// grouped German amount or a plain number ("." allowed as its separator only
// without a currency mark); "50.000" alone is ambiguous where "." is not read
// as thousands. An amount is worth what std::from_chars reads from its plain
// form (infinity or zero beyond a double's range), sign of zero included.
// The expressions check what is left of up to 200 bytes (the library's
// matcher recurses once per character); nothing crashes, however long or
// odd the text, and a longer one reads the same in both readings unless one
// of them finds it ambiguous.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <variant>

#include "calc/betragstext.h"

namespace {

using rvest::calc::Betrag;
using rvest::calc::EinzelnerPunkt;
using rvest::calc::Lesefehler;

// A broken property ends the run with the line that states it, for the finding's report.
void Pruefe(bool bedingung, int zeile = __builtin_LINE()) {
    if (bedingung) return;
    std::fprintf(stderr, "property of line %d broken\n", zeile);
    std::abort();
}

const std::regex Blank("( |\xC2\xA0|\xE2\x80\xAF|\xE2\x80\x89)");
constexpr std::size_t LaengsterGeprueft = 200;
const std::regex Gruppiert("(-?)([1-9][0-9]{0,2}(?:\\.[0-9]{3})+)(?:,([0-9]*))?");
const std::regex Einzeln("-?[1-9][0-9]{0,2}\\.[0-9]{3}");
const std::regex MitPunkt("(-?)([0-9]*)(?:[.,]([0-9]*))?");
const std::regex OhnePunkt("(-?)([0-9]*)(?:,([0-9]*))?");

std::size_t Zeichen(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// What the reader must give: the plain form, or the refusal; nothing where
// what is left is too long to check.
std::optional<std::variant<std::string, Lesefehler>> Erwartet(const std::string& text,
                                                              EinzelnerPunkt punkt) {
    if (Zeichen(text) > rvest::calc::LaengsterBetrag) return Lesefehler::ZuLang;
    std::string rest = std::regex_replace(text, Blank, "");
    constexpr const char* Rand = " \t\r\n\v\f";
    rest.erase(0, std::min(rest.find_first_not_of(Rand), rest.size()));
    rest.erase(rest.find_last_not_of(Rand) + 1);
    bool zeichen = false;
    for (const std::string mark : {"€", "EUR", "DM"}) {
        if (rest.starts_with(mark))
            rest.erase(0, mark.size());
        else if (rest.ends_with(mark))
            rest.erase(rest.size() - mark.size());
        else
            continue;
        zeichen = true;
        break;
    }
    if (rest.empty()) return Lesefehler::Leer;
    if (rest.size() > LaengsterGeprueft) return std::nullopt;
    std::smatch m;
    if (!zeichen && punkt == EinzelnerPunkt::Mehrdeutig && std::regex_match(rest, Einzeln))
        return Lesefehler::Mehrdeutig;
    std::string ganz;
    if (std::regex_match(rest, m, Gruppiert)) {
        for (const char c : m[2].str())
            if (c != '.') ganz += c;
    } else if (std::regex_match(rest, m, zeichen ? OhnePunkt : MitPunkt) &&
               m[2].length() + m[3].length() > 0) {
        ganz = m[2].str();
    } else {
        return Lesefehler::KeineZahl;
    }
    ganz.erase(0, std::min(ganz.find_first_not_of('0'), ganz.size()));
    std::string schlicht = m[1].str() + (ganz.empty() ? "0" : ganz);
    if (m[3].length() > 0) schlicht += "." + m[3].str();
    return schlicht;
}

void PruefeLesen(const std::string& text, EinzelnerPunkt punkt) {
    const std::variant<Betrag, Lesefehler> gelesen = rvest::calc::LeseBetrag(text, punkt);
    const auto geprueft = Erwartet(text, punkt);
    if (!geprueft) {
        // Read the other way, the same unless one of them found it ambiguous.
        const EinzelnerPunkt anders = punkt == EinzelnerPunkt::Mehrdeutig
                                          ? EinzelnerPunkt::Tausender
                                          : EinzelnerPunkt::Mehrdeutig;
        const std::variant<Betrag, Lesefehler> auchSo = rvest::calc::LeseBetrag(text, anders);
        const auto mehrdeutig = [](const std::variant<Betrag, Lesefehler>& v) {
            return std::holds_alternative<Lesefehler>(v) &&
                   std::get<Lesefehler>(v) == Lesefehler::Mehrdeutig;
        };
        if (mehrdeutig(gelesen) || mehrdeutig(auchSo)) return;
        Pruefe(gelesen.index() == auchSo.index());
        if (const Betrag* b = std::get_if<Betrag>(&gelesen))
            Pruefe(b->schlicht == std::get<Betrag>(auchSo).schlicht);
        return;
    }
    const std::variant<std::string, Lesefehler>& erwartet = *geprueft;
    Pruefe(gelesen.index() == erwartet.index());
    if (const Lesefehler* fehler = std::get_if<Lesefehler>(&erwartet)) {
        Pruefe(std::get<Lesefehler>(gelesen) == *fehler);
        return;
    }
    const Betrag& b = std::get<Betrag>(gelesen);
    const std::string& schlicht = std::get<std::string>(erwartet);
    Pruefe(b.schlicht == schlicht);
    double wert = 0;
    const auto [rest, fehler] =
        std::from_chars(schlicht.data(), schlicht.data() + schlicht.size(), wert);
    if (fehler == std::errc::result_out_of_range) {
        const bool negativ = schlicht.starts_with('-');
        const bool ganzNull = schlicht.substr(negativ ? 1 : 0).starts_with("0");
        wert = std::copysign(ganzNull ? 0.0 : HUGE_VAL, negativ ? -1.0 : 1.0);
    } else {
        Pruefe(fehler == std::errc{} && rest == schlicht.data() + schlicht.size());
    }
    Pruefe(b.wert == wert && std::signbit(b.wert) == std::signbit(wert));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    PruefeLesen(text, EinzelnerPunkt::Mehrdeutig);
    PruefeLesen(text, EinzelnerPunkt::Tausender);
    return 0;
}
