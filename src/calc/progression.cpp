// SPDX-License-Identifier: MIT
#include "calc/progression.h"

#include <limits>

#include "tariffs/exakt.h"

namespace rvest::calc {
namespace {

using tariffs::Abgerundet;
using tariffs::Int128;

// A rate of one is a million millionths.
constexpr std::int64_t Million = 1000000;

// Below this amount, amount * 10^6 fits 63 bits and the division is one of
// 64 bits; the 128-bit one is a library call several times as slow.
constexpr std::int64_t GrenzeFuer64Bit = std::numeric_limits<std::int64_t>::max() / Million;

// S, brought down from the exact sum E + P in hundredths, or nothing where
// it leaves 64 bits.
std::optional<std::int64_t> SummeAus(std::int64_t einkommen, std::int64_t hundertstel) {
    // In 64 bits wherever the sum in hundredths fits them.
    std::int64_t summe = 0;
    if (!__builtin_mul_overflow(einkommen, std::int64_t{100}, &summe) &&
        !__builtin_add_overflow(summe, hundertstel, &summe))
        return Abgerundet<std::int64_t>(summe, 100);
    const Int128 ganz = Abgerundet<Int128>(Int128{einkommen} * 100 + hundertstel, 100);
    if (ganz > std::numeric_limits<std::int64_t>::max() ||
        ganz < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return static_cast<std::int64_t>(ganz);
}

// T(S) / S in millionths, cut; S > 0 and 0 <= T(S) < S.
std::int64_t Satz(std::int64_t steuer, std::int64_t summe) {
    if (steuer < GrenzeFuer64Bit) return steuer * Million / summe;
    return static_cast<std::int64_t>(Int128{steuer} * Million / summe);
}

// E x rate, brought down; the rate is below one, so the tax is below E.
std::int64_t SteuerZumSatz(std::int64_t einkommen, std::int64_t satz) {
    if (einkommen <= 0) return 0;
    if (einkommen < GrenzeFuer64Bit) return einkommen * satz / Million;
    return static_cast<std::int64_t>(Int128{einkommen} * satz / Million);
}

}  // namespace

std::optional<Sondersatz> BerechneSondersatz(const TarifZeile& zeile, std::int64_t einkommen,
                                             std::int64_t progressionHundertstel, bool splitting) {
    const std::optional<std::int64_t> summe = SummeAus(einkommen, progressionHundertstel);
    if (!summe) return std::nullopt;
    const std::int64_t s = *summe;
    Sondersatz r;
    if (s <= 0) return r;  // the rate is 0, and so is the tax
    // The splitting table's rate divides the couple's tax by the couple's S;
    // S being positive, its half truncated is the exact sum's half brought down.
    r.satz = Satz(splitting ? SplittingsteuerGestuft(zeile, s) : GrundsteuerGestuft(zeile, s), s);
    r.steuer = SteuerZumSatz(einkommen, r.satz);
    return r;
}

std::optional<Progression> BerechneProgression(const TarifZeile& zeile, std::int64_t einkommen,
                                               std::int64_t progressionHundertstel) {
    Progression p;
    if (progressionHundertstel == 0) {
        // No clause: the ordinary taxes of the stepped income and of the
        // stepped half income, as the recalculation forms them.
        p.grund.steuer = GrundsteuerGestuft(zeile, einkommen);
        p.splitting.steuer = SplittingsteuerGestuft(zeile, einkommen);
        return p;
    }
    p.angewandt = true;
    const std::optional<Sondersatz> grund =
        BerechneSondersatz(zeile, einkommen, progressionHundertstel, false);
    if (!grund) return std::nullopt;
    p.grund = *grund;
    p.splitting = *BerechneSondersatz(zeile, einkommen, progressionHundertstel, true);
    return p;
}

}  // namespace rvest::calc
