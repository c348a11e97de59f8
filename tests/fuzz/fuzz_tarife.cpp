// SPDX-License-Identifier: MIT
// The tariffs and the recalculation over arbitrary doubles: every tariff
// result whole, non-negative and finite inside the supported range; every
// Ergebnis finite; no result only where the range ends.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "selection/jahre.h"

namespace {

void Pruefe(bool bedingung) {
    if (!bedingung) std::abort();
}

// From 2^63 on, the extended format holds whole numbers only.
bool Ganz(rvest::calc::Erweitert v) {
    return v.istEndlich() &&
           (Betrag(v) >= 0x1p63 || v == rvest::calc::Erweitert(static_cast<std::int64_t>(v)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    double x = 0;
    if (groesse < sizeof x + 1) return 0;
    std::memcpy(&x, daten, sizeof x);
    const auto jahre = rvest::selection::Steuerjahre();
    const int index =
        daten[sizeof x] % static_cast<int>(jahre.size() + 1) - (daten[sizeof x] & 0x80 ? 1 : 0);
    const bool euro = daten[sizeof x] & 0x40;

    if (const auto* jahr = rvest::selection::JahrNachIndex(index)) {
        const double steuer = jahr->zeile.tarif(x);
        if (std::fabs(x) < 9e18) {
            Pruefe(Ganz(steuer) && steuer >= 0);
            Pruefe(jahr->zeile.tarif(x) == steuer);
        }
    }

    const auto ergebnis = rvest::selection::BerechneErgebnis(x, index, euro);
    if (!rvest::selection::JahrNachIndex(index)) {
        Pruefe(!ergebnis);
        return 0;
    }
    if (std::isfinite(x) && std::fabs(x) < 4.6e18) Pruefe(ergebnis.has_value());
    if (!ergebnis) return 0;
    const auto& e = *ergebnis;
    Pruefe(e.GrundBetrag.istEndlich() && e.SplittBetrag.istEndlich());
    Pruefe(e.GrundBetrag >= 0 && e.SplittBetrag >= 0);
    if (!e.MitCent) Pruefe(Ganz(e.GrundBetrag) && Ganz(e.SplittBetrag));
    if (e.SaetzeGueltig)
        Pruefe(e.GrundMittSatz.istEndlich() && e.SplittMittSatz.istEndlich() &&
               e.GrundGrenzSatz.istEndlich() && e.SplittGrenzSatz.istEndlich());
    return 0;
}
