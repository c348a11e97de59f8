// SPDX-License-Identifier: MIT
// Extraordinary income (a severance payment, back pay for several years, a
// gain on the sale of a business) taxed by the fifth rule: as if a fifth of
// it came on top of the rest of the income, five times over, so that the
// progression does not take it all in one year.
//
// For the taxable income x in whole units of the tariff's currency, which
// contains the extraordinary income A (hundredths, A >= 0), per table:
//
//   V      = x - A, the remaining taxable income, brought down to whole
//            units (the exact hundredths, toward minus infinity);
//   V >= 0: tax = T(V) + 5 (T(V + A/5) - T(V)), V + A/5 brought down to
//            whole units from the exact hundredths;
//   V < 0 < x: tax = 5 T(x/5), x/5 brought down to whole units: the whole
//            income is extraordinary;
//   x <= 0: no tax.
//
// The rule applies only where it lowers the table's tax: the tax is the
// smaller of the rule's and T(x), the tax without it. From 1999 the rule
// was granted on application, and since the act of 20 December 2001 the tax
// office compares both by itself. The tariff's convexity makes the rule the
// lower one but for the table steps and whole units, which it takes five
// times (a small A in a DM year), and for the clause's special rates.
//
// T is the table's tax on a whole income as the recalculation forms it: the
// tariff at the income taken down to the year's table step (54 DM, 36 euro
// in 2002/03, else 1), for the splitting table twice the tariff at the half
// income so stepped.
//
// With the progression clause (income P, hundredths) each T above is the
// clause's tax (calc/progression.h): the special rate of the argument plus
// P, applied to the argument, so that V and V + A/5 each meet P in full.
// Where V < 0 the clause counts P only insofar as it exceeds the negative
// remaining income: T(x/5) takes the special rate of x/5 + max(0, P + V),
// V here exact to the cent; nothing of P is left where P + V <= 0, repaid
// benefits included. Both as the official worked examples compute them.
//
// Whole units and exact integer arithmetic throughout; the rule is one
// Steuertabellen, so that the comparison for children weighs it as it
// weighs the plain tariff.
#pragma once

#include <cstdint>

#include "calc/ergebnis.h"
#include "calc/kinder.h"

namespace rvest::calc {

// The first tax year of the fifth rule; before it the law taxed
// extraordinary income by another rule, which this program does not build.
inline constexpr int FuenftelAbJahr = 1999;

// The rows a tax notice shows for the rule, for one table, in whole units
// of the tariff's currency.
struct Fuenftelrechnung {
    std::int64_t verbleibend = 0;        // V = x - A; negative where A exceeds x
    std::int64_t steuerVerbleibend = 0;  // T(V); 0 where V < 0
    // T(V + A/5); where V < 0 < x, T(x/5): the tax on the fifth
    std::int64_t steuerMitFuenftel = 0;
    std::int64_t fuenffacherUnterschied = 0;  // 5 (T(V + A/5) - T(V)), or 5 T(x/5)
    std::int64_t ohneRegel = 0;               // T(x): the tax without the rule
    // T(V) plus the five-fold difference, where that is below T(x); else T(x)
    std::int64_t steuer = 0;
    bool angewandt = false;  // the rule lowered the tax
};

class Fuenftelsteuer final : public Steuertabellen {
public:
    // ausserordentlichHundertstel: A >= 0, progressionHundertstel: P (0:
    // no clause), both in hundredths of the tariff's currency (a euro amount
    // in a DM year converted by the caller).
    Fuenftelsteuer(const TarifZeile& zeile, std::int64_t ausserordentlichHundertstel,
                   std::int64_t progressionHundertstel = 0)
        : zeile_(zeile),
          ausserordentlich_(ausserordentlichHundertstel),
          progression_(progressionHundertstel) {}

    Fuenftelrechnung grundRechnung(std::int64_t einkommen) const;
    Fuenftelrechnung splittingRechnung(std::int64_t einkommen) const;
    std::int64_t grund(std::int64_t einkommen) const override {
        return grundRechnung(einkommen).steuer;
    }
    std::int64_t splitting(std::int64_t einkommen) const override {
        return splittingRechnung(einkommen).steuer;
    }

private:
    Fuenftelrechnung rechne(std::int64_t einkommen, bool splittingTabelle) const;

    TarifZeile zeile_;
    std::int64_t ausserordentlich_;
    std::int64_t progression_;
};

}  // namespace rvest::calc
