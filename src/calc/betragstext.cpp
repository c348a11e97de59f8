// SPDX-License-Identifier: MIT
#include "calc/betragstext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "calc/zahlformat.h"

namespace rvest::calc {
namespace {

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// The blanks taken out anywhere in an amount, in UTF-8.
constexpr std::array<std::string_view, 4> Blanks{" ", "\u00a0", "\u202f", "\u2009"};
constexpr std::array<std::string_view, 3> Waehrungszeichen{"€", "EUR", "DM"};

bool ZuLang(std::string_view text) {
    std::size_t zeichen = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++zeichen > LaengsterBetrag)
            return true;
    return false;
}

std::string_view Getrimmt(std::string_view text) {
    constexpr std::string_view Rand = " \t\r\n\v\f";
    const std::size_t anfang = text.find_first_not_of(Rand);
    if (anfang == text.npos) return {};
    return text.substr(anfang, text.find_last_not_of(Rand) - anfang + 1);
}

// The text without its blanks and its currency mark, and whether it had one.
struct Bereinigt {
    std::string text;
    bool mitZeichen = false;
};

Bereinigt OhneBlankUndWaehrung(std::string_view text) {
    std::string ohne;
    ohne.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto blank = std::find_if(Blanks.begin(), Blanks.end(), [&](std::string_view b) {
            return text.substr(i).starts_with(b);
        });
        if (blank != Blanks.end())
            i += blank->size();
        else
            ohne += text[i++];
    }
    std::string_view rest = Getrimmt(ohne);
    bool mitZeichen = false;
    for (std::string_view zeichen : Waehrungszeichen) {
        if (rest.starts_with(zeichen)) {
            rest.remove_prefix(zeichen.size());
        } else if (rest.ends_with(zeichen)) {
            rest.remove_suffix(zeichen.size());
        } else {
            continue;
        }
        mitZeichen = true;
        break;
    }
    return {std::string(rest), mitZeichen};
}

// The digits of a grouped amount without its sign ("1.234.567,89": integer
// digits "1234567", decimals "89"), or none where it is none. A "," without
// decimals ends it as it ends a plain number ("1.234," as "5,").
struct Gruppiert {
    std::string ganz;
    std::string_view bruch;
    bool einzeln = false;  // one group and no decimals: "50.000"
};

std::optional<Gruppiert> LeseGruppiert(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IstZiffer(text[i])) ++i;
    if (i == 0 || i > 3 || text.front() == '0') return std::nullopt;
    Gruppiert g{std::string(text.substr(0, i)), {}, false};
    int gruppen = 0;
    while (i < text.size() && text[i] == '.') {
        if (i + 4 > text.size() || !IstZiffer(text[i + 1]) || !IstZiffer(text[i + 2]) ||
            !IstZiffer(text[i + 3]))
            return std::nullopt;
        g.ganz += text.substr(i + 1, 3);
        i += 4;
        ++gruppen;
    }
    if (gruppen == 0) return std::nullopt;
    g.einzeln = gruppen == 1 && i == text.size();
    if (i < text.size()) {
        if (text[i] != ',') return std::nullopt;
        g.bruch = text.substr(i + 1);
        if (!std::all_of(g.bruch.begin(), g.bruch.end(), IstZiffer)) return std::nullopt;
    }
    return g;
}

// Digits with at most one separator, which "." may be only where erlaubt.
std::optional<Gruppiert> LeseSchlicht(std::string_view text, bool punktErlaubt) {
    const std::size_t trenner = text.find_first_not_of("0123456789");
    std::string_view ganz = text.substr(0, trenner);
    std::string_view bruch;
    if (trenner != std::string_view::npos) {
        if (text[trenner] != ',' && (text[trenner] != '.' || !punktErlaubt)) return std::nullopt;
        bruch = text.substr(trenner + 1);
        if (!std::all_of(bruch.begin(), bruch.end(), IstZiffer)) return std::nullopt;
    }
    if (ganz.empty() && bruch.empty()) return std::nullopt;  // "", "." or "," alone
    return Gruppiert{std::string(ganz), bruch, false};
}

// The exact amount of a plain text in hundredths ("-1234.5": -123450).
std::variant<std::int64_t, Lesefehler> SchlichtInHundertstel(std::string_view schlicht) {
    const bool negativ = schlicht.starts_with('-');
    if (negativ) schlicht.remove_prefix(1);
    const std::size_t punkt = std::min(schlicht.find('.'), schlicht.size());
    std::string_view bruch = schlicht.substr(std::min(punkt + 1, schlicht.size()));
    if (bruch.size() > 2) {
        if (bruch.find_first_not_of('0', 2) != std::string_view::npos)
            return Lesefehler::MehrAlsCent;
        bruch = bruch.substr(0, 2);
    }
    // Summed as a negative number, which reaches one step further.
    std::int64_t wert = 0;
    const auto ziffer = [&wert](char c) {
        return !__builtin_mul_overflow(wert, std::int64_t{10}, &wert) &&
               !__builtin_sub_overflow(wert, std::int64_t{c - '0'}, &wert);
    };
    for (const char c : schlicht.substr(0, punkt))
        if (!ziffer(c)) return Lesefehler::Ausserhalb;
    for (std::size_t i = 0; i < 2; ++i)
        if (!ziffer(i < bruch.size() ? bruch[i] : '0')) return Lesefehler::Ausserhalb;
    if (negativ) return wert;
    if (wert == std::numeric_limits<std::int64_t>::min()) return Lesefehler::Ausserhalb;
    return -wert;
}

}  // namespace

std::variant<Betrag, Lesefehler> LeseBetrag(std::string_view text, EinzelnerPunkt punkt) {
    if (ZuLang(text)) return Lesefehler::ZuLang;
    const Bereinigt bereinigt = OhneBlankUndWaehrung(text);
    std::string_view rest = bereinigt.text;
    if (rest.empty()) return Lesefehler::Leer;
    const bool negativ = rest.front() == '-';
    if (negativ) rest.remove_prefix(1);

    std::optional<Gruppiert> zahl = LeseGruppiert(rest);
    if (zahl && zahl->einzeln && !bereinigt.mitZeichen && punkt == EinzelnerPunkt::Mehrdeutig)
        return Lesefehler::Mehrdeutig;
    if (!zahl) zahl = LeseSchlicht(rest, !bereinigt.mitZeichen);
    if (!zahl) return Lesefehler::KeineZahl;

    std::string_view ganz = zahl->ganz;
    ganz.remove_prefix(std::min(ganz.find_first_not_of('0'), ganz.size()));
    Betrag b;
    b.schlicht.reserve(ganz.size() + zahl->bruch.size() + 3);
    if (negativ) b.schlicht += '-';
    b.schlicht += ganz.empty() ? std::string_view{"0"} : ganz;
    if (!zahl->bruch.empty()) (b.schlicht += '.') += zahl->bruch;

    // The plain text has the one shape from_chars reads the same in every
    // locale, and it rounds the whole decimal value once, to nearest.
    const char* ende = b.schlicht.data() + b.schlicht.size();
    const auto [stelle, fehler] = std::from_chars(b.schlicht.data(), ende, b.wert);
    if (fehler == std::errc::result_out_of_range) {
        // A non-zero integer part can only overflow; without one the value
        // is too small to tell from zero.
        b.wert = std::copysign(ganz.empty() ? 0.0 : HUGE_VAL, negativ ? -1.0 : 1.0);
    } else if (fehler != std::errc{} || stelle != ende) {
        return Lesefehler::KeineZahl;
    }
    return b;
}

std::variant<std::int64_t, Lesefehler> LeseCentbetrag(std::string_view text, EinzelnerPunkt punkt) {
    std::variant<Betrag, Lesefehler> gelesen = LeseBetrag(text, punkt);
    if (const Lesefehler* fehler = std::get_if<Lesefehler>(&gelesen)) return *fehler;
    return SchlichtInHundertstel(std::get<Betrag>(gelesen).schlicht);
}

std::string Angefuehrt(std::string_view text) {
    constexpr std::size_t Gezeigt = 50;  // characters of the text in the message
    const std::string_view gezeigt = Getrimmt(text);
    std::size_t zeichen = 0, ende = 0;
    for (; ende < gezeigt.size(); ++ende)
        if ((static_cast<unsigned char>(gezeigt[ende]) & 0xC0) != 0x80 && ++zeichen > Gezeigt)
            break;
    return "„" + std::string(gezeigt.substr(0, ende)) + (ende < gezeigt.size() ? "…“" : "“");
}

std::string Ablehnung(std::string_view text, Lesefehler fehler, std::string_view wofuer) {
    const std::string zitat = Angefuehrt(text);
    switch (fehler) {
        case Lesefehler::Leer:
        case Lesefehler::KeineZahl:
            break;
        case Lesefehler::ZuLang:
            return "Der Text ist länger als " +
                   Zahlformat("#,##0", static_cast<double>(LaengsterBetrag), {".", ","}) +
                   " Zeichen und kein Betrag.";
        case Lesefehler::Mehrdeutig:
            return zitat +
                   " ist mehrdeutig: Der Punkt kann Tausender trennen oder das "
                   "Dezimalkomma sein.";
        case Lesefehler::MehrAlsCent:
            return zitat +
                   " hat mehr als zwei Nachkommastellen: Progressionseinkünfte zählen "
                   "auf den Cent.";
        case Lesefehler::Ausserhalb:
            return "Für " + std::string(wofuer) + " rechnen die Tabellen nicht.";
    }
    return zitat + " ist keine Zahl.";
}

bool UeberGrenze(std::string_view schlicht) {
    if (schlicht.starts_with('-')) return false;
    const std::size_t punkt = std::min(schlicht.find('.'), schlicht.size());
    const std::string_view ganz = schlicht.substr(0, punkt);
    const std::string_view grenze = GroessteExakteEinkommen;
    if (ganz.size() != grenze.size()) return ganz.size() > grenze.size();
    if (ganz != grenze) return ganz > grenze;
    return schlicht.find_first_not_of('0', std::min(punkt + 1, schlicht.size())) !=
           std::string_view::npos;
}

}  // namespace rvest::calc
