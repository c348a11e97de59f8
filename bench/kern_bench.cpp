// SPDX-License-Identifier: MIT
// The core's hot paths: one tariff call per tariff family, one whole
// recalculation, one with the progression clause, the six surcharge amounts
// of one result, and the formatters, each at typical incomes. Targets: a
// BerechneErgebnis within 500 ns, and a recalculation with the clause too;
// the surcharges with their six texts well below 1 us, as the million-row
// table writes them beside every row; a recalculation with three children,
// the comparison included, below 2 us; one wage tax below 2 us. Run:
// build/bench/rvest_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "calc/kinder.h"
#include "calc/progression.h"
#include "calc/zahlformat.h"
#include "calc/zuschlag.h"
#include "selection/jahre.h"
#include "selection/lohnsteuer.h"
#include "selection/rechnung.h"

namespace {

namespace t = rvest::tariffs;
using rvest::calc::Erweitert;

void Tarif(benchmark::State& state, t::Tarif tarif, double einkommen) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(einkommen);
        benchmark::DoNotOptimize(tarif(einkommen));
    }
}

// A DM tariff with its three-decimal cuts, in the progression zone and
// for the 1.1-fold argument of a marginal rate.
BENCHMARK_CAPTURE(Tarif, Tarif1995_progression, t::Tarif1995, 45036.0);
BENCHMARK_CAPTURE(Tarif, Tarif1995_fractional, t::Tarif1995, 49539.6);
// The 2002 tariff on the middle of its 36-euro step.
BENCHMARK_CAPTURE(Tarif, Tarif2002_03_progression, t::Tarif2002_03, 29988.0);
// A five-zone tariff: progression, linear zone, and a fractional argument.
BENCHMARK_CAPTURE(Tarif, Tarif2024_progression, t::Tarif2024, 40000.0);
BENCHMARK_CAPTURE(Tarif, Tarif2024_linear, t::Tarif2024, 100000.0);
BENCHMARK_CAPTURE(Tarif, Tarif2024_fractional, t::Tarif2024, 44000.5);

void BerechneErgebnis(benchmark::State& state, int kalenderjahr, bool euroEingabe, double eingabe) {
    const int jahrIndex = rvest::selection::JahrNachKalenderjahr(kalenderjahr)->index;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eingabe);
        benchmark::DoNotOptimize(
            rvest::selection::BerechneErgebnis(eingabe, jahrIndex, euroEingabe));
    }
}

BENCHMARK_CAPTURE(BerechneErgebnis, 2024, 2024, true, 45000.0);
BENCHMARK_CAPTURE(BerechneErgebnis, 2002_03, 2002, true, 45000.0);
BENCHMARK_CAPTURE(BerechneErgebnis, 1995_DM, 1995, false, 90000.0);
BENCHMARK_CAPTURE(BerechneErgebnis, 1995_euro_entry, 1995, true, 45000.0);

// The recalculation with three children: the ordinary result, then the
// comparison of both tables, oldest child first, and the surcharges' base.
// At the incomes below the splitting table's allowances win for the older
// children and not for the youngest, so its base costs a tariff call of its own.
void MitKindern(benchmark::State& state, int kalenderjahr, double eingabe) {
    const rvest::selection::Steuerjahr& jahr =
        *rvest::selection::JahrNachKalenderjahr(kalenderjahr);
    const rvest::calc::Tarifsteuer steuer(jahr.zeile);
    for (auto _ : state) {
        benchmark::DoNotOptimize(eingabe);
        const auto ergebnis = rvest::calc::Berechne(eingabe, jahr.zeile, false);
        benchmark::DoNotOptimize(ergebnis);
        benchmark::DoNotOptimize(
            rvest::calc::BerechneKinder(ergebnis->EinkommenTarif, 3, jahr.kinder, steuer));
    }
}

BENCHMARK_CAPTURE(MitKindern, 2026_three_children, 2026, 100000.0);
BENCHMARK_CAPTURE(MitKindern, 2000_DM_three_children, 2000, 130000.0);

// The same through the door, as every front end recalculates: the
// comparison, the assessed taxes and rates, and the surcharges on the base.
void RechneMitKindern(benchmark::State& state, int kalenderjahr, double eingabe) {
    const rvest::selection::Eingaben eingaben{
        .jahrIndex = rvest::selection::JahrNachKalenderjahr(kalenderjahr)->index,
        .euroEingabe = false,
        .eingabe = eingabe,
        .kirchensteuer = rvest::calc::Kirchensteuer::Neun,
        .kinder = 3};
    for (auto _ : state) {
        benchmark::DoNotOptimize(eingaben);
        benchmark::DoNotOptimize(rvest::selection::RechneWerte(eingaben));
    }
}

BENCHMARK_CAPTURE(RechneMitKindern, 2026_three_children, 2026, 100000.0);
BENCHMARK_CAPTURE(RechneMitKindern, 2000_DM_three_children, 2000, 130000.0);

// A recalculation with the progression clause through the door, as every
// front end recalculates: the income in the tariff's currency, the special
// rates and taxes of both tables for it and for the income 10 % higher (the
// marginal rates), and the surcharges on the clause's taxes. P in euro (a
// DM year with euro entry converts it as the income).
void RechneMitProgression(benchmark::State& state, int kalenderjahr, bool euroEingabe,
                          double eingabe, std::int64_t progressionHundertstel) {
    const rvest::selection::Eingaben eingaben{
        .jahrIndex = rvest::selection::JahrNachKalenderjahr(kalenderjahr)->index,
        .euroEingabe = euroEingabe,
        .eingabe = eingabe,
        .progression = progressionHundertstel};
    for (auto _ : state) {
        benchmark::DoNotOptimize(eingaben);
        benchmark::DoNotOptimize(rvest::selection::RechneWerte(eingaben));
    }
}

BENCHMARK_CAPTURE(RechneMitProgression, 2025_joint_example, 2025, true, 100000.0, 2000000);
BENCHMARK_CAPTURE(RechneMitProgression, 2025_repaid, 2025, true, 40000.0, -300000);
BENCHMARK_CAPTURE(RechneMitProgression, 2002_03, 2002, true, 45000.0, 1200000);
BENCHMARK_CAPTURE(RechneMitProgression, 1995_DM, 1995, false, 90000.0, 2400000);
BENCHMARK_CAPTURE(RechneMitProgression, 1995_euro_entry, 1995, true, 45000.0, 1200000);

// Spouse 2's income with children through the door: the three
// assessments (spouse 1 alone, spouse 2 alone, the couple jointly), each with
// the comparison of the children's allowances, and the advantage. Target:
// under 2 microseconds.
void RechneMitPartner(benchmark::State& state, int kalenderjahr, bool euroEingabe, double eingabe,
                      std::int64_t partnerHundertstel) {
    const rvest::selection::Eingaben eingaben{
        .jahrIndex = rvest::selection::JahrNachKalenderjahr(kalenderjahr)->index,
        .euroEingabe = euroEingabe,
        .eingabe = eingabe,
        .kirchensteuer = rvest::calc::Kirchensteuer::Neun,
        .kinder = 2,
        .partnerEinkommen = partnerHundertstel};
    for (auto _ : state) {
        benchmark::DoNotOptimize(eingaben);
        benchmark::DoNotOptimize(rvest::selection::RechneWerte(eingaben));
    }
}

BENCHMARK_CAPTURE(RechneMitPartner, 2026_two_children, 2026, true, 60000.0, 3000000);
BENCHMARK_CAPTURE(RechneMitPartner, 1998_DM_two_children, 1998, false, 80000.0, 2000000);
BENCHMARK_CAPTURE(RechneMitPartner, 1998_euro_entry, 1998, true, 50000.0, 2500000);

// The same where only spouse 1's income changes, as in a table's rows: the
// door's Rechner keeps spouse 2's assessment and computes the other two.
void RechnerMitPartner(benchmark::State& state, int kalenderjahr, bool euroEingabe, double eingabe,
                       std::int64_t partnerHundertstel) {
    const rvest::selection::Rechner rechner(
        {.jahrIndex = rvest::selection::JahrNachKalenderjahr(kalenderjahr)->index,
         .euroEingabe = euroEingabe,
         .kirchensteuer = rvest::calc::Kirchensteuer::Neun,
         .kinder = 2,
         .partnerEinkommen = partnerHundertstel});
    for (auto _ : state) {
        benchmark::DoNotOptimize(eingabe);
        benchmark::DoNotOptimize(rechner.werte(eingabe));
    }
}

BENCHMARK_CAPTURE(RechnerMitPartner, 2026_two_children, 2026, true, 60000.0, 3000000);
BENCHMARK_CAPTURE(RechnerMitPartner, 1998_DM_two_children, 1998, false, 80000.0, 2000000);

// A recalculation with an extraordinary income by the fifth rule through
// the door: the rule's taxes of both tables for the income and for the
// income 10 % higher (the marginal rates), the relief against the tax
// without it, the notice's rows and the surcharges. A in hundredths of the
// entry currency; the last one with the progression clause beside it, the
// DM year under euro entry with the conversion of both.
void RechneMitFuenftel(benchmark::State& state, int kalenderjahr, bool euroEingabe, double eingabe,
                       std::int64_t ausserordentlich, std::int64_t progression) {
    const rvest::selection::Eingaben eingaben{
        .jahrIndex = rvest::selection::JahrNachKalenderjahr(kalenderjahr)->index,
        .euroEingabe = euroEingabe,
        .eingabe = eingabe,
        .progression = progression,
        .ausserordentlich = ausserordentlich};
    for (auto _ : state) {
        benchmark::DoNotOptimize(eingaben);
        benchmark::DoNotOptimize(rvest::selection::RechneWerte(eingaben));
    }
}

BENCHMARK_CAPTURE(RechneMitFuenftel, 2025_example_1, 2025, true, 72150.0, 2500000, 0);
BENCHMARK_CAPTURE(RechneMitFuenftel, 2025_remaining_negative, 2025, true, 182150.0, 22500000, 0);
BENCHMARK_CAPTURE(RechneMitFuenftel, 2002_03, 2002, true, 45000.0, 1200000, 0);
BENCHMARK_CAPTURE(RechneMitFuenftel, 2000_euro_entry, 2000, true, 45000.0, 1200000, 0);
BENCHMARK_CAPTURE(RechneMitFuenftel, 2025_with_progression, 2025, true, 96800.0, 3000000, 2000000);

const rvest::calc::Trennzeichen Deutsch{".", ","};

// The six amounts of one result: in the relief zone, at the full rate, and
// in a DM year shown in euro, where each goes through the conversion and the
// total through the label's rounding.
void Zuschlaege(benchmark::State& state, int kalenderjahr, bool euroEingabe, double eingabe) {
    const rvest::selection::Steuerjahr& jahr =
        *rvest::selection::JahrNachKalenderjahr(kalenderjahr);
    const rvest::calc::Ergebnis ergebnis =
        rvest::calc::Berechne(eingabe, jahr.zeile, euroEingabe).value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ergebnis);
        benchmark::DoNotOptimize(
            rvest::calc::BerechneZuschlaege(ergebnis, jahr.soli, rvest::calc::Kirchensteuer::Neun));
    }
}

BENCHMARK_CAPTURE(Zuschlaege, 2026_relief_zone, 2026, true, 100000.0);
BENCHMARK_CAPTURE(Zuschlaege, 2026_full_rate, 2026, true, 250000.0);
BENCHMARK_CAPTURE(Zuschlaege, 1998_euro_entry, 1998, true, 100000.0);

// The six amounts and their texts, as rvest-cli will add them to a row.
void ZuschlaegeMitTexten(benchmark::State& state, int kalenderjahr, bool euroEingabe,
                         double eingabe) {
    const rvest::selection::Steuerjahr& jahr =
        *rvest::selection::JahrNachKalenderjahr(kalenderjahr);
    const rvest::calc::Ergebnis ergebnis =
        rvest::calc::Berechne(eingabe, jahr.zeile, euroEingabe).value();
    const rvest::calc::Trennzeichen punkt{"", "."};
    std::string ziel;
    ziel.reserve(128);
    for (auto _ : state) {
        ziel.clear();
        benchmark::DoNotOptimize(ergebnis);
        const auto z =
            rvest::calc::BerechneZuschlaege(ergebnis, jahr.soli, rvest::calc::Kirchensteuer::Neun);
        for (auto betrag : {z.GrundSoli, z.SplittSoli, z.GrundKirchensteuer, z.SplittKirchensteuer,
                            z.GrundGesamt, z.SplittGesamt}) {
            rvest::calc::HundertstelAnhaengen(ziel, betrag, punkt);
            ziel += ',';
        }
        benchmark::DoNotOptimize(ziel.data());
    }
}

BENCHMARK_CAPTURE(ZuschlaegeMitTexten, 2026_relief_zone, 2026, true, 100000.0);
BENCHMARK_CAPTURE(ZuschlaegeMitTexten, 1998_euro_entry, 1998, true, 100000.0);

void Zahlformat(benchmark::State& state, const char* muster, Erweitert wert) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(wert);
        benchmark::DoNotOptimize(rvest::calc::Zahlformat(muster, wert, Deutsch));
    }
}

BENCHMARK_CAPTURE(Zahlformat, amount, "###,##0.", 1234567.0);
BENCHMARK_CAPTURE(Zahlformat, amount_cents, "###,##0.00", Erweitert::Dezimal("41307.78"));
BENCHMARK_CAPTURE(Zahlformat, rate, "##0", 24.5);

// As rvest-cli writes its tables: appended to one string, no allocation.
void ZahlformatAnhaengen(benchmark::State& state, const char* muster, Erweitert wert) {
    std::string ziel;
    ziel.reserve(64);
    for (auto _ : state) {
        ziel.clear();
        benchmark::DoNotOptimize(wert);
        rvest::calc::ZahlformatAnhaengen(ziel, muster, wert, Deutsch);
        benchmark::DoNotOptimize(ziel.data());
    }
}

BENCHMARK_CAPTURE(ZahlformatAnhaengen, amount, "###,##0.", 1234567.0);
BENCHMARK_CAPTURE(ZahlformatAnhaengen, rate, "##0", 24.5);

// The wage tax of a month through its door: 2026 in class I, in class V
// (the tariff four times) and with child allowances (the tax twice), and
// 2024's December with its catch-up (each computation twice).
void Lohnsteuer(benchmark::State& state, const char* fassung, int stkl, int zkf,
                std::int64_t monatslohn) {
    rvest::selection::LohnAuftrag auftrag;
    auftrag.fassung = rvest::selection::LohnfassungNachName(fassung);
    auftrag.eingaben.stkl = stkl;
    auftrag.eingaben.zkf = zkf;
    auftrag.eingaben.re4 = monatslohn;
    auftrag.kirchensteuersatz = 9;
    for (auto _ : state) {
        benchmark::DoNotOptimize(auftrag.eingaben.re4);
        benchmark::DoNotOptimize(rvest::selection::Lohnsteuer(auftrag));
    }
}

BENCHMARK_CAPTURE(Lohnsteuer, 2026_class1, "2026", 1, 0, 450000);
BENCHMARK_CAPTURE(Lohnsteuer, 2026_class5, "2026", 5, 0, 450000);
BENCHMARK_CAPTURE(Lohnsteuer, 2026_class3_two_children, "2026", 3, 20, 450000);
BENCHMARK_CAPTURE(Lohnsteuer, 2024_december, "2024", 1, 0, 450000);

// A million monthly wages, 0 to 9999.99 euro, as --table writes them:
// one iteration is the whole table (target: below 2 s).
void LohnsteuerMillion(benchmark::State& state) {
    rvest::selection::LohnAuftrag auftrag;
    auftrag.kirchensteuersatz = 9;
    for (auto _ : state) {
        std::int64_t summe = 0;
        for (std::int64_t lohn = 0; lohn < 1000000; ++lohn) {
            auftrag.eingaben.re4 = lohn;
            summe += std::get<rvest::selection::LohnWerte>(rvest::selection::Lohnsteuer(auftrag))
                         .ergebnis.lstlzz;
        }
        benchmark::DoNotOptimize(summe);
    }
}

BENCHMARK(LohnsteuerMillion)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
