// SPDX-License-Identifier: MIT
#include "cli/tabelle.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "calc/betragstext.h"
#include "cli/aufruf.h"
#include "cli/meldung.h"
#include "cli/sprache.h"

namespace rvest::cli {
namespace {

// Rows stay below 10^18 units, so that TO - FROM and every step between
// them fit a signed 64-bit integer, and a row's text fits its buffer.
constexpr std::int64_t Grenze = 1'000'000'000'000'000'000;
constexpr int MaxStellen = 18;

struct Teile {
    bool negativ = false;
    std::string_view ganz, bruch;
};

// Splits a plain amount (calc::Betrag::schlicht).
Teile Zerlege(std::string_view text) {
    Teile t;
    t.negativ = !text.empty() && text.front() == '-';
    if (t.negativ) text.remove_prefix(1);
    const std::size_t punkt = text.find('.');
    t.ganz = text.substr(0, punkt);
    if (punkt != std::string_view::npos) t.bruch = text.substr(punkt + 1);
    return t;
}

// The number in units of 10^-stellen, or none from 10^18 units on.
std::optional<std::int64_t> Skaliert(const Teile& t, int stellen) {
    std::int64_t wert = 0;
    auto ziffer = [&wert](char c) {
        if (wert >= Grenze / 10) return false;
        wert = wert * 10 + (c - '0');
        return true;
    };
    for (char c : t.ganz)
        if (!ziffer(c)) return std::nullopt;
    for (int i = 0; i < stellen; ++i)
        if (!ziffer(static_cast<std::size_t>(i) < t.bruch.size() ? t.bruch[i] : '0'))
            return std::nullopt;
    return t.negativ ? -wert : wert;
}

}  // namespace

std::optional<Tabelle> LeseTabelle(std::string_view text, std::string& grund) {
    constexpr std::array<const char*, 3> Namen{ZuUebersetzen("FROM"), ZuUebersetzen("TO"),
                                               ZuUebersetzen("STEP")};
    std::array<std::string_view, 3> teil;
    std::string_view rest = text;
    for (std::size_t i = 0; i < teil.size(); ++i) {
        const std::size_t doppelpunkt = rest.find(':');
        if ((i < 2) == (doppelpunkt == std::string_view::npos)) {
            grund = Uebersetzt("expected FROM:TO:STEP");
            return std::nullopt;
        }
        teil[i] = rest.substr(0, doppelpunkt);
        if (i < 2) rest.remove_prefix(doppelpunkt + 1);
    }

    std::array<calc::Betrag, 3> zahl;
    std::array<Teile, 3> zerlegt;
    int stellen = 0;
    for (std::size_t i = 0; i < teil.size(); ++i) {
        std::variant<calc::Betrag, calc::Lesefehler> e = calc::LeseBetrag(teil[i], Punkt);
        if (const calc::Lesefehler* fehler = std::get_if<calc::Lesefehler>(&e)) {
            grund = Grund(Uebersetzt(Namen[i]), teil[i], *fehler);
            return std::nullopt;
        }
        zahl[i] = std::get<calc::Betrag>(std::move(e));
        zerlegt[i] = Zerlege(zahl[i].schlicht);
        stellen = std::max(stellen, static_cast<int>(std::min<std::size_t>(zerlegt[i].bruch.size(),
                                                                           MaxStellen + 1)));
    }
    if (stellen > MaxStellen) {
        grund = Uebersetzt("more than 18 decimal places");
        return std::nullopt;
    }

    std::array<std::int64_t, 3> skaliert{};
    for (std::size_t i = 0; i < teil.size(); ++i) {
        const std::optional<std::int64_t> s = Skaliert(zerlegt[i], stellen);
        if (!s) {
            grund = Grund(Uebersetzt(Namen[i]), teil[i], calc::Lesefehler::Ausserhalb);
            return std::nullopt;
        }
        skaliert[i] = *s;
    }

    Tabelle t{skaliert[0], skaliert[1], skaliert[2], stellen};
    if (t.schritt <= 0) {
        grund = Uebersetzt("STEP must be greater than 0");
        return std::nullopt;
    }
    if (t.von > t.bis) {
        grund = Uebersetzt("FROM is greater than TO");
        return std::nullopt;
    }
    return t;
}

std::string_view ZeilenText(std::int64_t wert, int stellen, char (&puffer)[32]) {
    char ziffern[24];
    const std::uint64_t betrag =
        wert < 0 ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
    char* ende = std::to_chars(ziffern, ziffern + sizeof ziffern, betrag).ptr;
    const int anzahl = static_cast<int>(ende - ziffern);

    char* z = puffer;
    if (wert < 0) *z++ = '-';
    if (stellen == 0) {
        z = std::copy(ziffern, ende, z);
    } else {
        const int ganz = std::max(anzahl - stellen, 0);
        if (ganz == 0)
            *z++ = '0';
        else
            z = std::copy(ziffern, ziffern + ganz, z);
        *z++ = '.';
        z = std::fill_n(z, stellen - (anzahl - ganz), '0');
        z = std::copy(ziffern + ganz, ende, z);
    }
    return {puffer, static_cast<std::size_t>(z - puffer)};
}

double ZeilenWert(std::string_view text, std::int64_t wert, int stellen) {
    // A whole number converts to the nearest double, as its text would; a
    // fraction is read from its text, the one way to round it as typing does.
    if (stellen == 0) return static_cast<double>(wert);
    double ergebnis = 0;
    std::from_chars(text.data(), text.data() + text.size(), ergebnis);
    return ergebnis;
}

}  // namespace rvest::cli
