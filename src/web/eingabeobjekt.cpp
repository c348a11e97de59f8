// SPDX-License-Identifier: MIT
#include "web/eingabeobjekt.h"

#include <charconv>
#include <cstdint>

#include "calc/kinder.h"
#include "calc/zuschlag.h"
#include "selection/jahre.h"

namespace rvest::web {
namespace {

class Leser {
public:
    explicit Leser(std::string_view text) : text_(text) {}

    void blanks() {
        while (i_ < text_.size() &&
               (text_[i_] == ' ' || text_[i_] == '\t' || text_[i_] == '\n' || text_[i_] == '\r'))
            ++i_;
    }
    bool zeichen(char c) {
        blanks();
        if (i_ == text_.size() || text_[i_] != c) return false;
        ++i_;
        return true;
    }
    bool amEnde() {
        blanks();
        return i_ == text_.size();
    }
    std::optional<std::string> zeichenkette();
    std::optional<std::string> wert();

private:
    std::optional<unsigned> vierHex();
    std::string_view text_;
    std::size_t i_ = 0;
};

void Utf8(std::string& ziel, char32_t c) {
    if (c < 0x80) {
        ziel += static_cast<char>(c);
    } else if (c < 0x800) {
        ziel += static_cast<char>(0xC0 | (c >> 6));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        ziel += static_cast<char>(0xE0 | (c >> 12));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (c >> 18));
        ziel += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<unsigned> Leser::vierHex() {
    if (i_ + 4 > text_.size()) return std::nullopt;
    unsigned wert = 0;
    const auto [ende, fehler] = std::from_chars(text_.data() + i_, text_.data() + i_ + 4, wert, 16);
    if (fehler != std::errc{} || ende != text_.data() + i_ + 4) return std::nullopt;
    i_ += 4;
    return wert;
}

std::optional<std::string> Leser::zeichenkette() {
    if (!zeichen('"')) return std::nullopt;
    std::string ergebnis;
    while (i_ < text_.size()) {
        const char c = text_[i_++];
        if (c == '"') return ergebnis;
        if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
        if (c != '\\') {
            ergebnis += c;
            continue;
        }
        if (i_ == text_.size()) return std::nullopt;
        const char art = text_[i_++];
        switch (art) {
            case '"':
            case '\\':
            case '/':
                ergebnis += art;
                break;
            case 'b':
                ergebnis += '\b';
                break;
            case 'f':
                ergebnis += '\f';
                break;
            case 'n':
                ergebnis += '\n';
                break;
            case 'r':
                ergebnis += '\r';
                break;
            case 't':
                ergebnis += '\t';
                break;
            case 'u': {
                const std::optional<unsigned> erste = vierHex();
                if (!erste) return std::nullopt;
                char32_t zeichen = *erste;
                if (*erste >= 0xD800 && *erste <= 0xDBFF && text_.substr(i_).starts_with("\\u")) {
                    i_ += 2;
                    const std::optional<unsigned> zweite = vierHex();
                    if (!zweite) return std::nullopt;
                    if (*zweite >= 0xDC00 && *zweite <= 0xDFFF) {
                        zeichen = 0x10000 + ((*erste - 0xD800) << 10) + (*zweite - 0xDC00);
                    } else {
                        Utf8(ergebnis, 0xFFFD);  // the first alone, the second as itself
                        zeichen = *zweite >= 0xD800 && *zweite <= 0xDFFF ? 0xFFFD : *zweite;
                    }
                } else if (*erste >= 0xD800 && *erste <= 0xDFFF) {
                    zeichen = 0xFFFD;
                }
                Utf8(ergebnis, zeichen);
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

// A number or a literal, as written: the characters up to the next "," or
// "}" or blank.
std::optional<std::string> Leser::wert() {
    blanks();
    if (i_ < text_.size() && text_[i_] == '"') return zeichenkette();
    const std::size_t anfang = i_;
    while (i_ < text_.size() &&
           ((text_[i_] >= '0' && text_[i_] <= '9') || (text_[i_] >= 'a' && text_[i_] <= 'z') ||
            text_[i_] == '-' || text_[i_] == '+' || text_[i_] == '.' || text_[i_] == 'E'))
        ++i_;
    if (i_ == anfang) return std::nullopt;
    return std::string(text_.substr(anfang, i_ - anfang));
}

}  // namespace

int Ganzzahl(const Objekt& objekt, std::string_view name, int vorgabe) {
    const auto stelle = objekt.find(name);
    if (stelle == objekt.end()) return vorgabe;
    const std::string& text = stelle->second;
    int wert = vorgabe;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size()) return vorgabe;
    return wert;
}

std::string Text(const Objekt& objekt, std::string_view name) {
    const auto stelle = objekt.find(name);
    return stelle == objekt.end() ? std::string() : stelle->second;
}

std::optional<Objekt> LeseObjekt(std::string_view json) {
    Leser leser(json);
    if (!leser.zeichen('{')) return std::nullopt;
    Objekt objekt;
    if (!leser.zeichen('}')) {
        do {
            std::optional<std::string> name = leser.zeichenkette();
            if (!name || !leser.zeichen(':')) return std::nullopt;
            std::optional<std::string> wert = leser.wert();
            if (!wert) return std::nullopt;
            objekt[*std::move(name)] = *std::move(wert);
        } while (leser.zeichen(','));
        if (!leser.zeichen('}')) return std::nullopt;
    }
    if (!leser.amEnde()) return std::nullopt;
    return objekt;
}

Seiteneingaben LeseSeiteneingaben(std::string_view json) {
    const Objekt objekt = LeseObjekt(json).value_or(Objekt{});
    Seiteneingaben s;
    selection::Eingaben& e = s.eingaben;
    e.jahrIndex = Ganzzahl(objekt, "jahr", -1);
    const selection::Steuerjahr* jahr = selection::JahrNachIndex(e.jahrIndex);
    s.jahrGefunden = jahr != nullptr;
    if (!jahr) return s;
    // A euro tariff takes euro entry only, as the window's currency button.
    e.euroEingabe = Ganzzahl(objekt, "euro", 1) != 0 || !jahr->istDmJahr();
    e.kirchensteuer = calc::KirchensteuerNachProzent(Ganzzahl(objekt, "kirche", 0))
                          .value_or(calc::Kirchensteuer::Keine);
    e.kinder = Ganzzahl(objekt, "kinder", 0);
    if (selection::PruefeEingaben(e) == selection::Eingabefehler::Kinder) e.kinder = 0;

    // An empty entry is an income of zero, as in the window.
    s.einkommenText = Text(objekt, "einkommen");
    s.einkommen = calc::LeseBetrag(s.einkommenText, Punkt);
    if (std::get_if<calc::Lesefehler>(&s.einkommen) &&
        std::get<calc::Lesefehler>(s.einkommen) == calc::Lesefehler::Leer)
        s.einkommen = calc::Betrag{0, "0"};
    if (const calc::Betrag* betrag = std::get_if<calc::Betrag>(&s.einkommen))
        e.eingabe = betrag->wert;

    // An empty entry is none; the amount must compute with no income at all.
    s.progressionText = Text(objekt, "progression");
    const auto progression = calc::LeseCentbetrag(s.progressionText, Punkt);
    if (const std::int64_t* hundertstel = std::get_if<std::int64_t>(&progression)) {
        e.progression = *hundertstel;
        if (selection::PruefeEingaben(e) == selection::Eingabefehler::Progression) {
            s.progressionFehler = calc::Lesefehler::Ausserhalb;
            e.progression = 0;
        }
    } else if (std::get<calc::Lesefehler>(progression) != calc::Lesefehler::Leer) {
        s.progressionFehler = std::get<calc::Lesefehler>(progression);
    }

    // An empty entry is no partner; one given is refused above the largest
    // income with exact results, as the income is.
    s.partnerText = Text(objekt, "partner");
    const auto partner = calc::LeseCentbetrag(s.partnerText, Punkt);
    if (const std::int64_t* hundertstel = std::get_if<std::int64_t>(&partner)) {
        e.partnerEinkommen = *hundertstel;
        s.partnerUeberGrenze = calc::UeberGrenze(
            std::get<calc::Betrag>(calc::LeseBetrag(s.partnerText, Punkt)).schlicht);
        if (selection::PruefeEingaben(e) == selection::Eingabefehler::Partner)
            s.partnerFehler = calc::Lesefehler::Ausserhalb;
        if (s.partnerUeberGrenze || s.partnerFehler) e.partnerEinkommen.reset();
    } else if (std::get<calc::Lesefehler>(partner) != calc::Lesefehler::Leer) {
        s.partnerFehler = std::get<calc::Lesefehler>(partner);
    }

    // An empty entry is none; the rules of the inputs say the rest.
    s.ausserordentlichText = Text(objekt, "ausserordentlich");
    constexpr std::string_view Wofuer = "diese außerordentlichen Einkünfte";
    const auto ausserordentlich = calc::LeseCentbetrag(s.ausserordentlichText, Punkt);
    if (const std::int64_t* hundertstel = std::get_if<std::int64_t>(&ausserordentlich)) {
        e.ausserordentlich = *hundertstel;
        switch (selection::PruefeEingaben(e)) {
            case selection::Eingabefehler::Ausserordentlich:
                s.ausserordentlichMeldung =
                    *hundertstel < 0 ? "Außerordentliche Einkünfte sind nicht negativ."
                                     : calc::Ablehnung(s.ausserordentlichText,
                                                       calc::Lesefehler::Ausserhalb, Wofuer);
                break;
            case selection::Eingabefehler::FuenftelJahr:
                s.ausserordentlichMeldung =
                    "Die Fünftelregelung gilt ab 1999; davor galt für außerordentliche "
                    "Einkünfte der halbe durchschnittliche Steuersatz, den dieses Programm "
                    "nicht rechnet.";
                break;
            default:
                break;
        }
        if (!s.ausserordentlichMeldung.empty()) e.ausserordentlich = 0;
    } else if (std::get<calc::Lesefehler>(ausserordentlich) != calc::Lesefehler::Leer) {
        s.ausserordentlichMeldung = calc::Ablehnung(
            s.ausserordentlichText, std::get<calc::Lesefehler>(ausserordentlich), Wofuer);
    }
    return s;
}

}  // namespace rvest::web
