// SPDX-License-Identifier: MIT
// The wage tax an employer withholds from a current wage, with the
// solidarity surcharge and the base of the church tax, as the Federal
// Ministry of Finance's procedure for payroll programs computes them.
//
//   wage of the period (RE4) -> the year's wage (ZRE4J)
//     -> less the age relief, allowance and addition (ZRE4)
//     -> less the table allowances (ZTABFB) and the provision for
//        social insurance (VSP) -> the table's income (ZVE)
//     -> the tariff, split in class III, by the rule of classes V and VI
//        (ST) -> times the factor of class IV -> the year's tax (LSTJAHR)
//     -> its share of the period (LSTLZZ)
//   and, with the child allowances taken off as well, the base of the
//   surcharge and the church tax (JBMG).
//
// One function computes every version; a version is a row of
// LohnParameter: its amounts, its rates, its tariff and the forms its
// rules took where they changed. Every step keeps the procedure's decimal
// places and its direction of rounding (calc::Dezimal).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/dezimal.h"
#include "tariffs/tarif_schema.h"

namespace rvest::calc {

// The pay period: the procedure's LZZ 1 to 4.
enum class Lohnzeitraum { Jahr = 1, Monat = 2, Woche = 3, Tag = 4 };

// How the provision for the social insurance (Vorsorgepauschale) is formed.
enum class Vorsorgeform {
    // Up to 2025: the pension part and the health and care part, or, where
    // more, the pension part and 12 % of the wage up to 1,900 euro (3,000 in
    // class III).
    MitMindestpauschale,
    // From 2026: the pension part and the health and care part, or, where
    // more, the pension part and the unemployment insurance's part with the
    // health and care part up to 1,900 euro; private insurance less the
    // employer's subsidy as given.
    MitArbeitslosenversicherung,
};

// The age relief (section 24a EStG) by the year after the 64th birthday:
// its percentage and its highest amount fall from 2005 to 2040, and from
// 2023 on, as amended in 2024, to 2058 by half the former steps.
enum class Altersentlastung { Bis2040, Bis2058 };

// The care insurance's rates of the employee and, for a private subsidy,
// of the employer, elsewhere and in Saxony, and the surcharge of the
// childless.
struct PvSaetze {
    Dezimal an, anSachsen, ag, agSachsen, zuschlag;
};

struct LohnParameter {
    std::string_view name;  // "2026", "2024 bis November": as --year takes it
    int jahr;               // the calendar year

    // The provision for the social insurance.
    Vorsorgeform vorsorge;
    std::int64_t bbgRv;     // contribution ceiling of the pension insurance, euro a year
    std::int64_t bbgRvOst;  // the eastern states' ceiling; 0 where one ceiling holds
    std::int64_t bbgKvPv;   // ceiling of the health and care insurance
    Dezimal rvSatz;         // the employee's pension rate (0.093)
    Dezimal rvAnteil;       // the share of it that counts (1 from 2023 on)
    Dezimal avSatz;         // the employee's unemployment rate; 0 before it counts
    Dezimal kvSatz;         // the employee's general health rate (0.07; 0.079 up to 2014)
    Dezimal kvSatzAg;       // the employer's, for a private subsidy (0.07)
    bool mitZusatzbeitrag;  // the health fund's add-on is an input (from 2015)
    bool kvzHalb;           // the employee pays half the add-on (from 2019), else all of it
    Dezimal kvZusatzAg;     // the employer's half of the average add-on, for a private subsidy
    PvSaetze pv;            // the care insurance's rates
    // Where the rates changed during the year: those of a yearly pay period,
    // the year's average; else none and pv holds for it too.
    std::optional<PvSaetze> pvJahr;
    Dezimal pvAbschlag;       // the discount for each child from the second; 0 before it
    Dezimal kvzDurchschnitt;  // the year's average add-on rate in percent, the input's default

    // The table allowances, euro a year.
    std::int64_t arbeitnehmerPauschbetrag;  // 1,230: the allowance for expenses
    // December 2011 gave a pay period shorter than a year the rise of the
    // allowance for the whole year at once: its highest amount then; 0
    // where the year's holds for every period.
    std::int64_t arbeitnehmerPauschbetragDezember;
    std::int64_t sonderausgabenPauschbetrag;  // 36
    std::int64_t entlastungsbetrag;           // class II, single parents
    std::int64_t kinderfreibetrag;            // per child allowance (ZKF 1), half of it in class IV
    Altersentlastung alter;

    // The tariff of the procedure: zone bounds and coefficients as the
    // income tax's tariff has them, without the correction some years' law
    // added (e = 0), and the bounds of classes V and VI.
    tariffs::FuenfZonen tarif;
    std::int64_t w1, w2, w3;
    int stellenKlasse56;  // decimal places of 1.25 and 0.75 times the income in classes V and VI

    std::int64_t soliFreigrenze;  // per person
    Dezimal soliMilderung;  // percent of the tax beyond the limit, at most (20, from 2021 11.9)

    // A December version that catches up on the year's earlier months: the
    // version they were withheld by. Only pay periods shorter than a year.
    const LohnParameter* nachholungVon = nullptr;
};

// The inputs of the procedure for a current wage, under its names. Amounts
// are whole cents, counts and rates as the comments say.
struct LohnEingaben {
    Lohnzeitraum lzz = Lohnzeitraum::Monat;  // LZZ
    std::int64_t re4 = 0;                    // RE4: the wage of the period
    int stkl = 1;                            // STKL: tax class 1 to 6
    int faktor = 1000;         // f in thousandths (af = 1 where below 1000, class IV only)
    int zkf = 0;               // ZKF in tenths: child allowances 0.5, 1, 1.5 ... (classes I to IV)
    bool kirche = false;       // R > 0: the church tax's base is wanted
    int kvz = 0;               // KVZ in hundredths of a percent: the health fund's add-on rate
    bool pvz = false;          // PVZ: the care surcharge of the childless
    int pva = 0;               // PVA: care discounts for children from the second, 0 to 4
    bool pvs = false;          // PVS: the care rates of Saxony
    int pkv = 0;               // PKV: 0 statutory, 1 private, 2 private with the employer's subsidy
    std::int64_t pkpv = 0;     // PKPV: private health and care contributions a month
    std::int64_t pkpvagz = 0;  // PKPVAGZ: the employer's subsidy to them a month
    bool rvFrei = false;       // KRV: not in the statutory pension insurance
    bool rvOst = false;        // KRV = 1 up to 2024: the eastern states' ceiling
    bool avFrei = false;       // ALV: not in the unemployment insurance (from 2026)
    bool alter1 = false;       // ALTER1: 64 before the year began
    int ajahr = 0;             // AJAHR: the year after the 64th birthday
    std::int64_t lzzfreib = 0;  // LZZFREIB: allowance of the period
    std::int64_t lzzhinzu = 0;  // LZZHINZU: addition of the period
};

// What is withheld, in cents: for the period, and the year's amounts they
// are shares of (the surcharge 0 up to its limit, the base 0 without R).
struct LohnErgebnis {
    std::int64_t lstlzz = 0;   // LSTLZZ: the wage tax of the period
    std::int64_t solzlzz = 0;  // SOLZLZZ: the solidarity surcharge
    std::int64_t bk = 0;       // BK: the church tax's base
    std::int64_t lstJahr = 0;
    std::int64_t solzJahr = 0;
    std::int64_t bkJahr = 0;
};

// The procedure of one version for one wage. The inputs are those the
// door checked: a tax class of 1 to 6, amounts from 0 to the door's limit.
LohnErgebnis BerechneLohnsteuer(const LohnParameter& p, const LohnEingaben& e);

// The church tax on its base: rate percent of it, cut to whole cents.
std::int64_t Kirchenlohnsteuer(std::int64_t basis, int satz);

}  // namespace rvest::calc
