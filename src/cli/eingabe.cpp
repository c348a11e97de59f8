// SPDX-License-Identifier: MIT
#include "cli/eingabe.h"

#include <cerrno>
#include <cstring>
#include <variant>

#include "calc/ergebnis.h"
#include "cli/meldung.h"
#include "cli/sprache.h"

namespace rvest::cli {

Zeilenleser::Zeilenleser(std::FILE* quelle) : quelle_(quelle), block_(Blockgroesse) {}

// The next line as it stands, without its "\n".
std::optional<std::string_view> Zeilenleser::roheZeile() {
    for (;;) {
        const char* anfang = block_.data() + anfang_;
        if (const void* neu = std::memchr(anfang, '\n', ende_ - anfang_)) {
            const auto laenge = static_cast<std::size_t>(static_cast<const char*>(neu) - anfang);
            anfang_ += laenge + 1;
            gelesen_ += laenge + 1;
            return std::string_view(anfang, laenge);
        }
        if (eingabeEnde_) {
            if (anfang_ == ende_) return std::nullopt;
            const std::size_t laenge = ende_ - anfang_;  // the last line, without "\n"
            anfang_ = ende_;
            gelesen_ += laenge;
            return std::string_view(anfang, laenge);
        }
        // The rest of the block to its front, and the block filled up.
        std::memmove(block_.data(), anfang, ende_ - anfang_);
        ende_ -= anfang_;
        anfang_ = 0;
        if (ende_ == block_.size()) {
            zuLang_ = true;
            return std::nullopt;
        }
        errno = 0;
        ende_ += std::fread(block_.data() + ende_, 1, block_.size() - ende_, quelle_);
        if (std::ferror(quelle_)) {
            leseFehler_ = errno != 0 ? errno : EIO;
            return std::nullopt;
        }
        eingabeEnde_ = std::feof(quelle_) != 0;
    }
}

std::optional<std::string_view> Zeilenleser::naechste() {
    constexpr std::string_view Rand = " \t\r\v\f";
    while (std::optional<std::string_view> zeile = roheZeile()) {
        ++nummer_;
        const std::size_t anfang = zeile->find_first_not_of(Rand);
        if (anfang == zeile->npos) continue;
        return zeile->substr(anfang, zeile->find_last_not_of(Rand) - anfang + 1);
    }
    if (zuLang_) ++nummer_;  // the line that did not fit
    return std::nullopt;
}

Eingabe::Eingabe(std::FILE* quelle, const Aufruf& aufruf) : leser_(quelle), aufruf_(aufruf) {}

bool Eingabe::liesVoraus() {
    while (leser_.gelesen() < Vorlauf) {
        std::optional<Gelesen> g = naechstes();
        if (!g) break;
        voraus_.push_back(std::move(g->einkommen));
    }
    return !abbruch_.has_value();
}

std::optional<Eingabe::Gelesen> Eingabe::naechstes() {
    const std::optional<std::string_view> zeile = leser_.naechste();
    auto zeilenText = [this] {
        return Meldung("line {1} of standard input: ", {std::to_string(leser_.nummer())});
    };
    if (!zeile) {
        if (leser_.zuLang())
            abbruch_ =
                Abbruch{2, zeilenText() + Meldung("longer than {1} bytes",
                                                  {std::to_string(Zeilenleser::Blockgroesse - 1)})};
        else if (leser_.leseFehler() != 0)
            abbruch_ = Abbruch{
                1, Meldung("reading standard input: {1}", {std::strerror(leser_.leseFehler())})};
        return std::nullopt;
    }
    std::variant<calc::Betrag, calc::Lesefehler> gelesen = calc::LeseBetrag(*zeile, Punkt);
    if (const calc::Lesefehler* fehler = std::get_if<calc::Lesefehler>(&gelesen)) {
        abbruch_ = Abbruch{2, zeilenText() + EinkommenAbgelehnt(*zeile, *fehler)};
        return std::nullopt;
    }
    calc::Betrag& e = std::get<calc::Betrag>(gelesen);
    if (calc::UeberGrenze(e.schlicht)) {
        abbruch_ = Abbruch{2, zeilenText() + UeberGrenzeAbgelehnt(EinkommenGenannt(*zeile))};
        return std::nullopt;
    }
    std::optional<selection::Werte> werte = BerechneFuer(aufruf_, e.wert);
    if (!werte) {
        abbruch_ =
            Abbruch{2, zeilenText() + EinkommenAbgelehnt(*zeile, calc::Lesefehler::Ausserhalb)};
        return std::nullopt;
    }
    grenzhinweis_ = grenzhinweis_ || calc::BrauchtGrenzhinweis(e.wert);
    return Gelesen{std::move(e), *werte};
}

}  // namespace rvest::cli
