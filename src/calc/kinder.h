// SPDX-License-Identifier: MIT
// Children: the allowances for children against the Kindergeld, and the base
// of the solidarity surcharge and the church tax with the allowances.
//
// Each child qualifies the whole year. Per child and parent the law grants
// the Kinderfreibetrag and, from 2000, the allowance for care, education and
// training (in 2000 and 2001 the allowance for the care of a child under 16,
// which every child here is taken to be). The basic table stands for one
// parent of a separated couple: the amounts of one parent and half the
// Kindergeld. The splitting table stands for a married couple: twice the
// amounts and the whole Kindergeld.
//
// The comparison (since 1996), child by child in the order of birth: the tax
// saved by that child's allowances, on the income left after the allowances
// already deducted for older children, against that child's Kindergeld for
// the year. Only where the saving is larger are the allowances deducted, and
// that child's Kindergeld is then added to the tax; otherwise neither. The
// assessed income tax is the tax on the income so reduced plus the Kindergeld
// added back.
//
// Solidarity surcharge and church tax are levied on the tax of the income
// less the allowances of all the children, always: also where the Kindergeld
// won and the allowances do not reduce the income tax itself.
//
// 1995 knew both side by side: the allowance was deducted in the taxable
// income already and the Kindergeld came besides, so children change nothing
// there but the Kindergeld.
//
// Everything is in whole units of the tariff's currency (DM up to 2001) and
// exact integer arithmetic; the tax itself comes from a Steuertabellen, so
// that a tax other than the plain tariff can stand in for it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "calc/ergebnis.h"

namespace rvest::calc {

// The children the comparison takes: 0 to 15.
inline constexpr int KinderHoechstens = 15;

// The amounts for children of a tax year, or of a run of years with the same
// amounts, per parent and in whole units of the tariff's currency, as the
// law states them.
struct KinderRegel {
    std::int64_t kinderfreibetrag = 0;  // per year
    std::int64_t bea = 0;               // care, education and training, per year; 0 before 2000
    // Kindergeld per month for the first, second, third, and fourth and any
    // further child, from January on ...
    std::array<std::int64_t, 4> kindergeld{};
    // ... and from the month neuAbMonat on (1 to 12) kindergeldNeu instead;
    // 0 where the amounts held all year.
    int neuAbMonat = 0;
    std::array<std::int64_t, 4> kindergeldNeu{};
    std::int64_t einmalbetrag = 0;  // a one-off child bonus, counted as Kindergeld
    bool nebeneinander = false;     // 1995: allowance and Kindergeld side by side

    // The Kindergeld of the year for the child of a birth rank (1 for the
    // oldest), bonus included.
    constexpr std::int64_t KindergeldImJahr(int rang) const {
        const std::size_t stufe = rang < 4 ? static_cast<std::size_t>(rang - 1) : 3;
        const int monateAlt = neuAbMonat == 0 ? 12 : neuAbMonat - 1;
        return monateAlt * kindergeld[stufe] + (12 - monateAlt) * kindergeldNeu[stufe] +
               einmalbetrag;
    }

    // Whether half of every child's Kindergeld of the year is whole, as the
    // basic table's share needs.
    constexpr bool HalbeKindergelderGanz() const {
        for (int rang = 1; rang <= 4; ++rang)
            if (KindergeldImJahr(rang) % 2 != 0) return false;
        return true;
    }
};

// The income tax of both tables on a whole taxable income, in whole units of
// the tariff's currency: the tariff, or a tax that takes the tariff at
// another rate. Both must be non-decreasing in the income.
class Steuertabellen {
public:
    virtual ~Steuertabellen() = default;
    // The basic table's tax on the income of one person.
    virtual std::int64_t grund(std::int64_t einkommen) const = 0;
    // The splitting table's tax on a couple's joint income.
    virtual std::int64_t splitting(std::int64_t einkommen) const = 0;
};

// The plain tariff of a row with its table step, as the recalculation takes
// it: the basic table T(x) of the income brought down to the step, the
// splitting table 2 T(y) of half the income, truncated to whole units and
// brought down to the step.
class Tarifsteuer final : public Steuertabellen {
public:
    explicit Tarifsteuer(const TarifZeile& zeile) : zeile_(zeile) {}
    std::int64_t grund(std::int64_t einkommen) const override;
    std::int64_t splitting(std::int64_t einkommen) const override;

private:
    TarifZeile zeile_;
};

// The tax under the progression clause with the progression income P fixed
// (calc/progression.h): each table's special rate of the income plus P,
// applied to the income itself. With children the allowances come off the
// taxable income and P stays as it is. Where the sum leaves 64 bits (only
// at the ends of the range) the tax is the plain tariff's.
class Progressionssteuer final : public Steuertabellen {
public:
    // progressionHundertstel: P in hundredths of the tariff's currency.
    Progressionssteuer(const TarifZeile& zeile, std::int64_t progressionHundertstel)
        : tarif_(zeile), zeile_(zeile), progression_(progressionHundertstel) {}
    std::int64_t grund(std::int64_t einkommen) const override;
    std::int64_t splitting(std::int64_t einkommen) const override;

private:
    Tarifsteuer tarif_;
    TarifZeile zeile_;
    std::int64_t progression_;
};

// What applied to a child.
enum class KinderAnsatz : std::uint8_t {
    Kindergeld,    // the Kindergeld sufficed; no allowances deducted
    Freibetraege,  // the allowances were deducted and the Kindergeld added to the tax
    Nebeneinander  // 1995: allowance within the taxable income, Kindergeld besides
};

// The outcome for one table, in whole units of the tariff's currency.
struct KinderSpalte {
    // The assessed income tax: the tax on the income less the allowances
    // deducted, plus the Kindergeld of those children.
    std::int64_t steuer = 0;
    // The tax on the income less all the children's allowances: the base of
    // the solidarity surcharge and the church tax.
    std::int64_t zuschlagBasis = 0;
    // The Kindergeld of the year of all the children, this table's share.
    std::int64_t kindergeld = 0;
    std::int64_t freibetraege = 0;                        // allowances deducted from the income
    std::int64_t hinzugerechnet = 0;                      // Kindergeld added to the tax
    std::array<KinderAnsatz, KinderHoechstens> ansatz{};  // per child, oldest first
};

struct KinderErgebnis {
    KinderSpalte grund;
    KinderSpalte splitting;
};

// The comparison for a whole taxable income (the entry in the tariff's
// currency, truncated toward zero: Ergebnis::EinkommenTarif) and a number of
// children, with the amounts of the row and the tax of both tables. No
// children give each table's tax on the income for the tax and the base,
// which with Tarifsteuer are the recalculation's GrundBetragTarif and
// SplittBetragTarif. No result for a number of children outside 0 to 15.
// With a table of Tabellen only that table's column is compared, the other
// stays empty.
std::optional<KinderErgebnis> BerechneKinder(std::int64_t einkommen, int kinder,
                                             const KinderRegel& regel, const Steuertabellen& steuer,
                                             Tabellen tabellen = Tabellen::Beide);

}  // namespace rvest::calc
