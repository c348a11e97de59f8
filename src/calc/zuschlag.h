// SPDX-License-Identifier: MIT
// The whole burden of one result: solidarity surcharge, church tax and the
// total, for the basic and for the splitting table.
//
// Both surcharges are levied on the income tax of a table, in the tariff's
// own currency (DM up to 2001), before any conversion: on the basic table's
// tax with the exemption limit of one person, on the splitting table's joint
// tax of both spouses with the limit doubled.
//
// Solidarity surcharge on a tax T with the limit L:
//   T <= L:    nothing; the surcharge is levied only where the tax exceeds it;
//   otherwise: the smaller of rate * T and relief * (T - L), fractions of a
//              cent (pfennig) dropped. Just above the limit the relief share
//              keeps the surcharge small; where relief * (T - L) reaches
//              rate * T the relief zone ends.
// Church tax: 8 % or 9 % of T, fractions of a cent dropped, or none; no
// capping, no allowances for children.
//
// Where a DM year's results are shown in euro (Ergebnis::MitCent), each
// surcharge is computed in DM as above, then divided by 1.95583 and rounded
// to the nearest cent. The total is the sum of the amounts as shown: the tax
// as its result label writes it (whole, or in euro as "###,##0.00" rounds
// GrundBetrag and SplittBetrag) plus surcharge plus church tax, so that a
// column always adds up.
//
// Every amount is an exact whole number of hundredths of the display
// currency: cents, or pfennig where a DM year is shown in DM. The arithmetic
// is integer throughout; no binary floating point touches a surcharge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/ergebnis.h"
#include "calc/zahlformat.h"
#include "tariffs/exakt.h"

namespace rvest::calc {

using tariffs::Int128;

// The solidarity surcharge's rule for the tax years of one row of the year
// table; written in the table as the law writes it: {"5.5", 972, "20"}.
struct ZuschlagRegel {
    int satzPromille;         // the rate in tenths of a percent: 55 for 5.5 %
    std::int64_t freigrenze;  // exemption limit of one person, whole units of the tariff's currency
    int milderungPromille;    // the relief share in tenths of a percent: 119 for 11.9 %

    consteval ZuschlagRegel(std::string_view satzProzent, std::int64_t freigrenzeJePerson,
                            std::string_view milderungProzent)
        : satzPromille(Promille(satzProzent)),
          freigrenze(freigrenzeJePerson),
          milderungPromille(Promille(milderungProzent)) {}

private:
    // "5.5" -> 55, "20" -> 200; anything but digits with at most one decimal
    // does not compile.
    static consteval int Promille(std::string_view prozent) {
        int wert = 0;
        int dezimalen = -1;  // -1 before the point
        for (char c : prozent) {
            if (c == '.' && dezimalen < 0) {
                dezimalen = 0;
                continue;
            }
            if (c < '0' || c > '9' || dezimalen >= 1) throw "not a percentage with one decimal";
            wert = wert * 10 + (c - '0');
            if (dezimalen >= 0) ++dezimalen;
        }
        return dezimalen == 1 ? wert : wert * 10;
    }
};

enum class Kirchensteuer { Keine = 0, Acht = 8, Neun = 9 };

// A whole amount of DM (or of pfennig) in euro (or cent) at the legal rate,
// rounded to the nearest: never a tie, as 195583 shares no factor with 2 or 5.
std::int64_t InEuroGerundet(std::int64_t dm);

// Hundredths of euro in hundredths of DM and back at the legal rate, each
// brought down toward minus infinity: the whole pfennig (cents) below the
// exact amount, for negative amounts too. Nothing where the pfennig leave
// 64 bits; cents always fit.
std::optional<std::int64_t> CentInPfennigAbgerundet(std::int64_t cent);
std::int64_t PfennigInCentAbgerundet(std::int64_t pfennig);

// The church-tax choice from its percentage: 0, 8 or 9; none for anything else.
std::optional<Kirchensteuer> KirchensteuerNachProzent(int prozent);

// The six amounts, and the two taxes they add up with, in hundredths of the
// display currency.
struct Zuschlaege {
    Int128 GrundSoli = 0;
    Int128 SplittSoli = 0;
    Int128 GrundKirchensteuer = 0;
    Int128 SplittKirchensteuer = 0;
    Int128 GrundGesamt = 0;  // tax as shown + surcharge + church tax
    Int128 SplittGesamt = 0;
    Int128 GrundSteuer = 0;  // the tax as its result label shows it
    Int128 SplittSteuer = 0;
};

Zuschlaege BerechneZuschlaege(const Ergebnis& ergebnis, const ZuschlagRegel& regel,
                              Kirchensteuer kirchensteuer);

// The same with the base of both surcharges given per table, in whole units
// of the tariff's currency, apart from the tax shown (the Ergebnis's
// GrundBetrag and SplittBetrag, which the totals add): with children the
// surcharges are levied on the tax of the income less all their allowances,
// whatever the income tax itself is. The overload above takes the tax shown
// as the base.
Zuschlaege BerechneZuschlaege(const Ergebnis& ergebnis, const ZuschlagRegel& regel,
                              Kirchensteuer kirchensteuer, std::int64_t grundBasis,
                              std::int64_t splittBasis);

// The rules as the window's hints state them, with the user's separators.
// The surcharge's in the tariff's currency (waehrung: "DM", "€" or "EUR"),
// with the limit of the table: "5,5 % der Einkommensteuer,\nFreigrenze
// 20.350 €,\nMilderungszone: höchstens\n11,9 % des Betrags darüber"; the
// splitting table's limit is doubled and says so.
std::string SoliRegelText(const ZuschlagRegel& regel, bool splitting, std::string_view waehrung,
                          const Trennzeichen& trenn);
// "9 % der Einkommensteuer,\nohne Kappung und\nohne Kinderfreibeträge", or
// that none is chosen.
std::string KirchensteuerRegelText(Kirchensteuer kirchensteuer);

}  // namespace rvest::calc
