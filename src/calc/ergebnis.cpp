// SPDX-License-Identifier: MIT
#include "calc/ergebnis.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace rvest::calc {
namespace {

constexpr Erweitert Int64Grenze = 0x1p63;  // 2^63: the first value beyond int64

// The income brought down toward zero to a whole multiple of the table step:
// the quotient in extended precision, truncated to a 64-bit integer, the
// product in 64-bit integer arithmetic, stored as a double.
std::optional<double> AufStufe(double einkommen, int schritt) {
    const auto stufen = TruncInt64(Erweitert(einkommen) / schritt);
    std::int64_t produkt = 0;
    if (!stufen || __builtin_mul_overflow(*stufen, std::int64_t{schritt}, &produkt))
        return std::nullopt;
    return static_cast<double>(produkt);
}

}  // namespace

std::optional<std::int64_t> TruncInt64(Erweitert wert) {
    if (!(Betrag(wert) < Int64Grenze)) return std::nullopt;
    return static_cast<std::int64_t>(wert);
}

std::optional<double> EuroInGanzeDm(double euro) {
    const auto dm = TruncInt64(euro * UmrechnungDmJeEuro);
    if (!dm) return std::nullopt;
    return static_cast<double>(*dm);
}

std::optional<Ergebnis> Berechne(double eingabe, const TarifZeile& zeile, bool euroEingabe,
                                 Umfang umfang, Tabellen tabellen) {
    if (!std::isfinite(eingabe)) return std::nullopt;

    // Only the DM tariffs take euro entry: the income is then converted to
    // whole DM, and the amounts go back to euro with cents.
    const bool umrechnen = zeile.waehrung == TarifWaehrung::DM && euroEingabe;
    double einkommen = eingabe;
    double teiler = 1;
    if (umrechnen) {
        const auto dm = EuroInGanzeDm(eingabe);
        if (!dm) return std::nullopt;
        einkommen = *dm;
        teiler = AnzeigeTeilerEuro;
    }
    // The half income is truncated by itself, so y is half of the income
    // brought down to twice the step (100 DM give x = 54 and y = 0).
    const double halbesEinkommen = einkommen / 2;
    const auto x = AufStufe(einkommen, zeile.schritt);
    const auto y = AufStufe(halbesEinkommen, zeile.schritt);
    if (!x || !y) return std::nullopt;

    Ergebnis e;
    e.MitCent = umrechnen;
    // Every income whose steps fit 64 bits fits itself, but for +-2^63 with
    // a step of 36 or 54: -2^63 is the lowest value, and 2^63 - 1 has the
    // same steps as 2^63, which neither step divides.
    e.EinkommenTarif =
        TruncInt64(einkommen).value_or(einkommen < 0 ? std::numeric_limits<std::int64_t>::min()
                                                     : std::numeric_limits<std::int64_t>::max());
    e.SaetzeGueltig = *x > 0;
    if (umfang == Umfang::NurEinkommen) return e;

    const tariffs::Tarif T = zeile.tarif;
    const Erweitert lx = *x;
    const Erweitert zehntelX = EinZehntel * lx;
    // The marginal rates take the tariff at 1.1 times the stepped incomes,
    // unstepped: only the tariff's own preparation acts on them.
    if (tabellen != Tabellen::NurSplitting) {
        const double tx = T(*x);
        e.GrundBetrag = Erweitert(tx) / teiler;
        // Whole and below the stepped income, so within 64 bits wherever x is.
        e.GrundBetragTarif = static_cast<std::int64_t>(tx);
        if (e.SaetzeGueltig) {
            const double tx11 = T(static_cast<double>(EinsKommaEins * lx));
            e.GrundMittSatz = Erweitert(tx) * 100 / lx;
            e.GrundGrenzSatz = (Erweitert(tx11) - tx) * 100 / zehntelX;
        }
    }
    if (tabellen != Tabellen::NurGrund) {
        const double ty = T(*y);
        e.SplittBetrag = Erweitert(ty) * 2 / teiler;
        e.SplittBetragTarif = static_cast<std::int64_t>(ty) * 2;
        if (e.SaetzeGueltig) {
            const double ty11 = T(static_cast<double>(EinsKommaEins * *y));
            // Both splitting rates divide by x, the couple's stepped income, not by 2y.
            e.SplittMittSatz = Erweitert(ty) * 200 / lx;
            e.SplittGrenzSatz = (Erweitert(ty11) - ty) * 200 / zehntelX;
        }
    }
    return e;
}

bool BrauchtGrenzhinweis(double eingabe) {
    return eingabe >= 1000000000.0;
}

}  // namespace rvest::calc
