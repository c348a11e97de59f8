// SPDX-License-Identifier: MIT
#include "app/rechenwerk.h"

#include <charconv>
#include <cmath>

namespace rvest::app {

namespace {

// Fifteen digits are what a double carries without loss.
constexpr std::size_t MaxZiffern = 15;

double Anwenden(double links, char zeichen, double rechts, bool& fehler) {
    switch (zeichen) {
        case '+':
            return links + rechts;
        case '-':
            return links - rechts;
        case '*':
            return links * rechts;
        case '/':
            if (rechts == 0) {
                fehler = true;
                return 0;
            }
            return links / rechts;
        default:
            return rechts;
    }
}

}  // namespace

void Rechenwerk::setzeWert(double wert) {
    loeschen();
    ergebnis_ = wert;
}

void Rechenwerk::ziffer(int ziffer) {
    if (fehler_ || ziffer < 0 || ziffer > 9) return;
    std::size_t ziffern = 0;
    for (char c : eingabe_) ziffern += (c >= '0' && c <= '9');
    if (ziffern >= MaxZiffern) return;
    if (eingabe_ == "0") eingabe_.clear();
    eingabe_.push_back(static_cast<char>('0' + ziffer));
}

void Rechenwerk::komma() {
    if (fehler_ || eingabe_.find('.') != std::string::npos) return;
    if (eingabe_.empty()) eingabe_.push_back('0');
    eingabe_.push_back('.');
}

void Rechenwerk::rechenart(char zeichen) {
    if (fehler_) return;
    schliesseAb();
    offen_ = zeichen;
}

void Rechenwerk::gleich() {
    if (fehler_) return;
    schliesseAb();
    offen_ = 0;
}

void Rechenwerk::loeschen() {
    *this = Rechenwerk{};
}

double Rechenwerk::wert() const {
    if (fehler_) return 0;
    if (eingabe_.empty()) return ergebnis_;
    double zahl = 0;
    std::from_chars(eingabe_.data(), eingabe_.data() + eingabe_.size(), zahl);
    return zahl;
}

void Rechenwerk::schliesseAb() {
    if (eingabe_.empty()) return;  // an operation right after another one replaces it
    ergebnis_ = Anwenden(ergebnis_, offen_, wert(), fehler_);
    // A result beyond the range of a double is an error like a division by
    // zero: infinity is no income to take into the entry.
    if (!std::isfinite(ergebnis_)) {
        fehler_ = true;
        ergebnis_ = 0;
    }
    eingabe_.clear();
}

}  // namespace rvest::app
