// SPDX-License-Identifier: MIT
// The recalculation: from one entry value to the results of a tax year.
//
// Data flow of the whole core, from the keystroke to the label text:
//
//   entry value (double, DM or euro as typed), year row, church tax
//     -> Berechne: with euro entry in a DM year, converted to whole DM;
//        stepped income x and stepped half income y (54 DM, 36 or 1 euro)
//     -> the year's tariff T (src/tariffs) for x, y, 1.1 x and 1.1 y
//     -> Ergebnis: two amounts in the display currency, four rates in
//        percent, and the two taxes in the tariff's currency
//     -> BerechneZuschlaege (zuschlag.h): solidarity surcharge, church tax
//        and total of each table, in exact hundredths of the display currency
//     -> ErgebnisText (ergebnisliste.h): the text of each entry of the result
//        list, through Zahlformat and HundertstelAnhaengen (zahlformat.h)
//
// One function walks this chain for every front end: Rechne
// (selection/rechnung.h), which takes the year's row from the year table.
// The window keeps the state around it (year, entry currency, euro mark,
// entry value, church tax) in a Sitzung (selection/sitzung.h).
//
// Everything here is a pure function of numbers: no globals, no locale.
// The year table that says which tariff and step belong to a year lives in
// src/selection; this layer takes the row it is given.
#pragma once

#include <cstdint>
#include <optional>

#include "tariffs/erweitert.h"
#include "tariffs/tarife.h"

namespace rvest::calc {

// The recalculation works in x87 extended precision (64-bit significand,
// to nearest) as the legal tables' reference program did, on every processor:
// in software, since long double is that format on x86 alone.
using tariffs::Erweitert;

enum class TarifWaehrung { DM, Euro };

// What the recalculation needs to know of a tax year.
struct TarifZeile {
    tariffs::Tarif tarif;
    TarifWaehrung waehrung;
    int schritt;  // table step of the income and of the half income: 54, 36 or 1
};

// The legal conversion rate, DM per euro, in extended precision.
inline constexpr Erweitert UmrechnungDmJeEuro = Erweitert::Dezimal("1.95583");
// The marginal rates' factors, extended values nearest to the decimals: the
// income 10 % higher and its tenth.
inline constexpr Erweitert EinsKommaEins = Erweitert::Dezimal("1.1");
inline constexpr Erweitert EinZehntel = Erweitert::Dezimal("0.1");
// The same as the divisor that brings a DM tax into euro for display: a
// double, as the recalculation has always divided by it.
inline constexpr double AnzeigeTeilerEuro = 1.95583;

// Truncation toward zero to a whole 64-bit amount, or nothing where the
// value leaves that range.
std::optional<std::int64_t> TruncInt64(Erweitert wert);

// The two tables' taxes of a whole income in the tariff's currency, as the
// recalculation forms them: the tariff at the income truncated toward zero
// to the table step, and twice the tariff at the half income so truncated
// (truncating twice truncates once). Whole, and within 64 bits.
inline std::int64_t GrundsteuerGestuft(const TarifZeile& zeile, std::int64_t einkommen) {
    const std::int64_t x = einkommen / zeile.schritt * zeile.schritt;
    return static_cast<std::int64_t>(zeile.tarif(static_cast<double>(x)));
}
inline std::int64_t SplittingsteuerGestuft(const TarifZeile& zeile, std::int64_t einkommen) {
    return 2 * GrundsteuerGestuft(zeile, einkommen / 2);
}

// A euro entry in a DM year as the recalculation takes it: converted at the
// legal rate and truncated toward zero to whole DM; nothing where that leaves
// the signed 64-bit range.
std::optional<double> EuroInGanzeDm(double euro);

// The results of one recalculation, in the display currency.
struct Ergebnis {
    Erweitert GrundBetrag = 0;    // basic-table tax, T(x) / d
    Erweitert SplittBetrag = 0;   // splitting-table tax of both spouses, 2 T(y) / d
    Erweitert GrundMittSatz = 0;  // percent; only when SaetzeGueltig
    Erweitert SplittMittSatz = 0;
    Erweitert GrundGrenzSatz = 0;  // marginal rate for an income 10 % higher
    Erweitert SplittGrenzSatz = 0;
    bool SaetzeGueltig = false;  // x > 0
    bool MitCent = false;        // DM year with euro entry: euro amounts with cents
    // The two taxes in the tariff's own currency before any conversion, as
    // whole amounts: T(x) and 2 T(y). The surcharges are levied on these.
    std::int64_t GrundBetragTarif = 0;
    std::int64_t SplittBetragTarif = 0;
    // The income the steps are taken from, in whole units of the tariff's
    // currency, truncated toward zero: the entry, or the whole DM of a euro
    // entry. The allowances for children are deducted from it.
    std::int64_t EinkommenTarif = 0;
};

// Computes the results for an entry value in a year of the given row.
// euroEingabe matters only for DM rows: the value is then in euro, converted
// at 1.95583 DM per euro to whole DM, and the amounts come back in euro.
// Returns no result, in an orderly way, for entry values that are not finite
// or whose stepping leaves the signed 64-bit range.
// With NurEinkommen no tariff is called: the Ergebnis holds the entry's
// incomes (EinkommenTarif, MitCent, SaetzeGueltig) and no taxes or rates,
// for a caller that puts its own in place, as the progression clause does.
// With a table of Tabellen only that table's taxes and rates are computed,
// the other's stay 0.
enum class Umfang { Vollstaendig, NurEinkommen };
enum class Tabellen { Beide, NurGrund, NurSplitting };
std::optional<Ergebnis> Berechne(double eingabe, const TarifZeile& zeile, bool euroEingabe,
                                 Umfang umfang = Umfang::Vollstaendig,
                                 Tabellen tabellen = Tabellen::Beide);

// The limit notice is due for entry values of one thousand million or more,
// compared in the entry's own currency before any conversion.
inline constexpr const char* Grenzhinweis = "Bei 1 Milliarde ist Schluß!";
bool BrauchtGrenzhinweis(double eingabe);

}  // namespace rvest::calc
