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

// S and the half of S, brought down from the exact sum E + P in hundredths:
// the half of S brought down is the half of the exact sum brought down.
struct Summe {
    std::int64_t ganz;
    std::int64_t halb;
};

std::optional<Summe> SummeAus(std::int64_t einkommen, std::int64_t hundertstel) {
    // In 64 bits wherever the sum in hundredths fits them.
    std::int64_t summe = 0;
    if (!__builtin_mul_overflow(einkommen, std::int64_t{100}, &summe) &&
        !__builtin_add_overflow(summe, hundertstel, &summe))
        return Summe{Abgerundet<std::int64_t>(summe, 100), Abgerundet<std::int64_t>(summe, 200)};
    const Int128 genau = Int128{einkommen} * 100 + hundertstel;
    const Int128 ganz = Abgerundet<Int128>(genau, 100);
    if (ganz > std::numeric_limits<std::int64_t>::max() ||
        ganz < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Summe{static_cast<std::int64_t>(ganz),
                 static_cast<std::int64_t>(Abgerundet<Int128>(genau, 200))};
}

// A whole amount taken toward zero to a multiple of the table step, as the
// recalculation steps the income.
std::int64_t AufStufe(std::int64_t betrag, int schritt) {
    return betrag / schritt * schritt;
}

// The tariff on a stepped amount, whole and below the amount itself.
std::int64_t Steuer(tariffs::Tarif tarif, std::int64_t gestuft) {
    return static_cast<std::int64_t>(tarif(static_cast<double>(gestuft)));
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

std::optional<Progression> BerechneProgression(const TarifZeile& zeile, std::int64_t einkommen,
                                               std::int64_t progressionHundertstel) {
    const tariffs::Tarif T = zeile.tarif;
    const int schritt = zeile.schritt;
    Progression p;
    if (progressionHundertstel == 0) {
        // No clause: the ordinary taxes of the stepped income and of the
        // stepped half income, as the recalculation forms them.
        p.grund.steuer = Steuer(T, AufStufe(einkommen, schritt));
        p.splitting.steuer = 2 * Steuer(T, AufStufe(einkommen / 2, schritt));
        return p;
    }
    p.angewandt = true;

    const auto summe = SummeAus(einkommen, progressionHundertstel);
    if (!summe) return std::nullopt;
    const std::int64_t s = summe->ganz;
    if (s <= 0) return p;  // the rate is 0, and so is the tax

    p.grund.satz = Satz(Steuer(T, AufStufe(s, schritt)), s);
    // The splitting table's rate divides the couple's tax by the couple's S.
    p.splitting.satz = Satz(2 * Steuer(T, AufStufe(summe->halb, schritt)), s);
    p.grund.steuer = SteuerZumSatz(einkommen, p.grund.satz);
    p.splitting.steuer = SteuerZumSatz(einkommen, p.splitting.satz);
    return p;
}

}  // namespace rvest::calc
