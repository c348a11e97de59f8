// SPDX-License-Identifier: MIT
#include "calc/kinder.h"

#include <limits>

#include "calc/progression.h"

namespace rvest::calc {
namespace {

// The income less allowances. An income so far below zero that the
// difference leaves 64 bits is taxed as nothing either way: it stops at the
// lowest value.
std::int64_t Abzueglich(std::int64_t einkommen, std::int64_t freibetraege) {
    std::int64_t rest = 0;
    if (__builtin_sub_overflow(einkommen, freibetraege, &rest))
        return std::numeric_limits<std::int64_t>::min();
    return rest;
}

// One table. faktor is 1 for the basic table (the amounts of one parent,
// half the Kindergeld) and 2 for the splitting table (twice the amounts, the
// whole Kindergeld). steuer is that table's tax of a whole income.
template <class Steuer>
KinderSpalte Spalte(std::int64_t einkommen, int kinder, const KinderRegel& regel, int faktor,
                    Steuer steuer) {
    KinderSpalte s;
    const std::int64_t ohneKinder = steuer(einkommen);
    if (regel.nebeneinander) {
        for (int rang = 1; rang <= kinder; ++rang) {
            s.kindergeld += regel.KindergeldImJahr(rang) * faktor / 2;
            s.ansatz[static_cast<std::size_t>(rang - 1)] = KinderAnsatz::Nebeneinander;
        }
        s.steuer = s.zuschlagBasis = ohneKinder;
        return s;
    }

    const std::int64_t jeKind = faktor * (regel.kinderfreibetrag + regel.bea);
    std::int64_t rest = einkommen;  // the income less the allowances deducted so far
    std::int64_t steuerRest = ohneKinder;
    for (int rang = 1; rang <= kinder; ++rang) {
        // Half of each child's Kindergeld of the year is whole in every row.
        const std::int64_t kindergeld = regel.KindergeldImJahr(rang) * faktor / 2;
        s.kindergeld += kindergeld;
        const std::int64_t weniger = Abzueglich(rest, jeKind);
        const std::int64_t steuerWeniger = steuer(weniger);
        KinderAnsatz& ansatz = s.ansatz[static_cast<std::size_t>(rang - 1)];
        // Only a saving beyond the Kindergeld calls for the allowances: where
        // the Kindergeld equals it, the child's minimum is already tax-free.
        if (steuerRest - steuerWeniger > kindergeld) {
            rest = weniger;
            steuerRest = steuerWeniger;
            s.freibetraege += jeKind;
            s.hinzugerechnet += kindergeld;
            ansatz = KinderAnsatz::Freibetraege;
        } else {
            ansatz = KinderAnsatz::Kindergeld;
        }
    }
    s.steuer = steuerRest + s.hinzugerechnet;
    // The base deducts every child's allowances; where they all won, that
    // income is the one already taxed.
    const std::int64_t alle = jeKind * kinder;
    s.zuschlagBasis = s.freibetraege == alle ? steuerRest : steuer(Abzueglich(einkommen, alle));
    return s;
}

}  // namespace

std::int64_t Tarifsteuer::grund(std::int64_t einkommen) const {
    return GrundsteuerGestuft(zeile_, einkommen);
}

std::int64_t Tarifsteuer::splitting(std::int64_t einkommen) const {
    return SplittingsteuerGestuft(zeile_, einkommen);
}

std::int64_t Progressionssteuer::grund(std::int64_t einkommen) const {
    if (progression_ == 0) return tarif_.grund(einkommen);
    const std::optional<Sondersatz> s = BerechneSondersatz(zeile_, einkommen, progression_, false);
    return s ? s->steuer : tarif_.grund(einkommen);
}

std::int64_t Progressionssteuer::splitting(std::int64_t einkommen) const {
    if (progression_ == 0) return tarif_.splitting(einkommen);
    const std::optional<Sondersatz> s = BerechneSondersatz(zeile_, einkommen, progression_, true);
    return s ? s->steuer : tarif_.splitting(einkommen);
}

std::optional<KinderErgebnis> BerechneKinder(std::int64_t einkommen, int kinder,
                                             const KinderRegel& regel, const Steuertabellen& steuer,
                                             Tabellen tabellen) {
    if (kinder < 0 || kinder > KinderHoechstens) return std::nullopt;
    KinderErgebnis ergebnis;
    if (tabellen != Tabellen::NurSplitting)
        ergebnis.grund =
            Spalte(einkommen, kinder, regel, 1, [&](std::int64_t e) { return steuer.grund(e); });
    if (tabellen != Tabellen::NurGrund)
        ergebnis.splitting = Spalte(einkommen, kinder, regel, 2,
                                    [&](std::int64_t e) { return steuer.splitting(e); });
    return ergebnis;
}

}  // namespace rvest::calc
