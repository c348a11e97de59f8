// SPDX-License-Identifier: MIT
// The household's inputs through the one door, against the rules written
// out here once more in plain integer arithmetic from the law's wording:
// the progression clause (the special rate T(E + P) / (E + P), cut to four
// decimals of a percent, applied to E), the fifth rule for an extraordinary
// income A within E (T(V) + 5 (T(V + A/5) - T(V)) with V = E - A, or
// 5 T(E/5) where V < 0, the clause's P then counting by what it exceeds -V)
// and the children (child by child,
// from the oldest, the allowances only where the tax they save exceeds the
// child's Kindergeld; in 1995 allowance and Kindergeld side by side). Only
// the tariff itself, T of a stepped income, is taken from the year table.
//
// Input: a year row, the number of children, the taxable income in whole
// units of the tariff's currency and the progression income in hundredths;
// from the 22nd byte on the extraordinary income in hundredths, which the
// years of the fifth rule (from 1999) take.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "selection/jahre.h"
#include "selection/rechnung.h"

namespace {

using rvest::calc::Int128;
using rvest::calc::KinderRegel;
using rvest::calc::TarifZeile;

void Pruefe(bool bedingung) {
    if (!bedingung) std::abort();
}

// The basic table: the tariff of the income brought down to the table step
// (toward zero; a negative income pays nothing).
std::int64_t Grund(const TarifZeile& zeile, std::int64_t e) {
    if (e <= 0) return 0;
    return static_cast<std::int64_t>(zeile.tarif(static_cast<double>(e - e % zeile.schritt)));
}

// The splitting table: twice the basic table of half the joint income.
std::int64_t Splitting(const TarifZeile& zeile, std::int64_t e) {
    return 2 * Grund(zeile, e / 2);
}

std::int64_t Abgerundet(Int128 zaehler, Int128 nenner) {
    Int128 q = zaehler / nenner;
    if ((zaehler % nenner != 0) && ((zaehler < 0) != (nenner < 0))) --q;
    return static_cast<std::int64_t>(q);
}

// One table's tax of the income e: the tariff, or with p != 0 (hundredths)
// the clause.
struct Tabelle {
    const TarifZeile& zeile;
    bool splitting;
    std::int64_t p;

    std::int64_t tarif(std::int64_t e) const {
        return splitting ? Splitting(zeile, e) : Grund(zeile, e);
    }
    std::int64_t millionstel(std::int64_t e) const {
        const std::int64_t s = Abgerundet(Int128{e} * 100 + p, 100);
        return s <= 0 ? 0 : Abgerundet(Int128{tarif(s)} * 1000000, s);
    }
    std::int64_t operator()(std::int64_t e) const {
        if (p == 0) return tarif(e);
        if (e <= 0) return 0;
        return Abgerundet(Int128{e} * millionstel(e), 1000000);
    }
};

// One table's tax of the income e by the fifth rule, a hundredths of it
// extraordinary, where that is below the table's own tax; a = 0 is the
// table's own tax.
struct Fuenftel {
    const Tabelle& t;
    std::int64_t a;
    std::int64_t operator()(std::int64_t e) const {
        if (a == 0) return t(e);
        if (e <= 0) return 0;
        const Int128 v = Int128{e} * 100 - a;  // V in hundredths
        std::int64_t regel = 0;
        if (v >= 0) {
            const std::int64_t tv = t(Abgerundet(v, 100));
            regel = tv + 5 * (t(Abgerundet(5 * v + a, 500)) - tv);
        } else {
            const Int128 rest = t.p > 0 && t.p + v > 0 ? t.p + v : 0;
            const Tabelle fuenftel{t.zeile, t.splitting, static_cast<std::int64_t>(rest)};
            regel = 5 * fuenftel(e / 5);
        }
        return regel < t(e) ? regel : t(e);
    }
};

struct Spalte {
    std::int64_t steuer = 0, basis = 0, kindergeld = 0, freibetraege = 0;
    int mitFreibetraegen = 0;
};

// anteil: 1 for one parent (half the Kindergeld), 2 for a couple; t the
// table's tax of a whole income.
template <class Steuer>
Spalte Kinder(const Steuer& t, std::int64_t e, int kinder, const KinderRegel& r, int anteil) {
    Spalte s;
    for (int rang = 1; rang <= kinder; ++rang)
        s.kindergeld += r.KindergeldImJahr(rang) * anteil / 2;
    if (r.nebeneinander) {
        s.steuer = s.basis = t(e);
        s.mitFreibetraegen = kinder;
        return s;
    }
    const std::int64_t jeKind = anteil * (r.kinderfreibetrag + r.bea);
    std::int64_t hinzu = 0;
    for (int rang = 1; rang <= kinder; ++rang) {
        const std::int64_t ersparnis = t(e - s.freibetraege) - t(e - s.freibetraege - jeKind);
        const std::int64_t kindergeld = r.KindergeldImJahr(rang) * anteil / 2;
        if (ersparnis > kindergeld) {
            s.freibetraege += jeKind;
            hinzu += kindergeld;
            ++s.mitFreibetraegen;
        }
    }
    s.steuer = t(e - s.freibetraege) + hinzu;
    s.basis = t(e - jeKind * kinder);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 14) return 0;
    const auto jahre = rvest::selection::Steuerjahre();
    const int index = daten[0] % static_cast<int>(jahre.size());
    const int kinder = daten[1] % (rvest::calc::KinderHoechstens + 1);
    std::int32_t einkommen32 = 0;
    std::int64_t p = 0;
    std::memcpy(&einkommen32, daten + 2, sizeof einkommen32);
    std::memcpy(&p, daten + 6, sizeof p);
    // Up to a thousand million in the tariff's currency: far beyond every
    // income anyone asks for, and within the range where every sum is exact.
    const std::int64_t e = einkommen32 % 1000000000;
    p %= 100000000000000;  // a million million in hundredths
    const rvest::selection::Steuerjahr& jahr = jahre[static_cast<std::size_t>(index)];
    std::int64_t a = 0;
    if (groesse >= 22 && jahr.vonJahr >= 1999) {
        std::uint64_t roh = 0;
        std::memcpy(&roh, daten + 14, sizeof roh);
        a = static_cast<std::int64_t>(roh % 100000000000000);  // below a million million
    }

    // Whole units of the tariff's currency in, as the tariff takes them.
    const auto werte = rvest::selection::RechneWerte({.jahrIndex = index,
                                                      .euroEingabe = !jahr.istDmJahr(),
                                                      .eingabe = static_cast<double>(e),
                                                      .progression = p,
                                                      .kinder = kinder,
                                                      .ausserordentlich = a});
    Pruefe(werte.has_value());
    const auto& h = werte->haushalt;
    for (const bool splitting : {false, true}) {
        const Tabelle t{jahr.zeile, splitting, p};
        const Fuenftel f{t, a};
        const std::int64_t steuer =
            splitting ? werte->ergebnis.SplittBetragTarif : werte->ergebnis.GrundBetragTarif;
        if (p != 0 && kinder == 0)
            Pruefe((splitting ? h.SplittSondersatz : h.GrundSondersatz) == t.millionstel(e));
        // the relief: the tax without the rule less the tax with it
        const std::int64_t ohne =
            kinder == 0 ? t(e) : Kinder(t, e, kinder, jahr.kinder, splitting ? 2 : 1).steuer;
        if (a != 0)
            Pruefe((splitting ? h.SplittFuenftelEntlastung : h.GrundFuenftelEntlastung) ==
                   Int128{ohne - steuer} * 100);
        if (kinder == 0) {
            Pruefe(steuer == f(e));
            continue;
        }
        const Spalte s = Kinder(f, e, kinder, jahr.kinder, splitting ? 2 : 1);
        const auto& k = splitting ? werte->kinder->splitting : werte->kinder->grund;
        Pruefe(steuer == s.steuer);
        Pruefe(k.zuschlagBasis == s.basis);
        Pruefe(k.kindergeld == s.kindergeld);
        Pruefe(k.freibetraege == s.freibetraege);
        Pruefe((splitting ? h.SplittKinderMitFreibetraegen : h.GrundKinderMitFreibetraegen) ==
               s.mitFreibetraegen);
        // the special rate shown is the one the assessed tax applies
        if (p != 0)
            Pruefe((splitting ? h.SplittSondersatz : h.GrundSondersatz) ==
                   t.millionstel(e - s.freibetraege));
    }
    return 0;
}
