// SPDX-License-Identifier: MIT
// The curves window's work: computing the curves of a year (1,000 points
// each) and painting the picture at the window's initial size, with and
// without a comparison year. Target: painting the curves within 20 ms.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_kurven
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/kurvenbild.h"
#include "app/steuerkurven.h"
#include "selection/jahre.h"

namespace {

using rvest::app::Kurvenbild;

constexpr int J1995 = 0;
constexpr int J2024 = 23;

// Two years in turn, so that every round computes the curves afresh.
void Berechnen(benchmark::State& state, int jahrA, int jahrB, bool euroEingabe) {
    Kurvenbild bild;
    rvest::selection::Eingaben eingaben{.euroEingabe = euroEingabe, .eingabe = 45000};
    bool a = false;
    for (auto _ : state) {
        a = !a;
        eingaben.jahrIndex = a ? jahrA : jahrB;
        bild.setze(eingaben, QStringLiteral("€"));
        benchmark::DoNotOptimize(bild.kurve().data());
    }
    state.counters["points"] = static_cast<double>(bild.kurve().size());
}
BENCHMARK_CAPTURE(Berechnen, euro_years, J2024, rvest::selection::NeuestesJahr().index, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Berechnen, DM_years_DM_entry, J1995, J1995 + 1, false)
    ->Unit(benchmark::kMillisecond);

// The whole picture at 640 x 400 into an image, as the screen, the PNG and
// the clipboard get it.
void Malen(benchmark::State& state, int vergleich) {
    Kurvenbild bild;
    bild.setze({.jahrIndex = rvest::selection::NeuestesJahr().index, .eingabe = 45000},
               QStringLiteral("€"));
    bild.setzeVergleichsjahr(vergleich);
    QImage ziel(rvest::app::Steuerkurven::Anfangsgroesse, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter maler(&ziel);
        bild.male(maler, QRectF(ziel.rect()));
        maler.end();
        benchmark::DoNotOptimize(ziel.constBits());
    }
    state.counters["points"] =
        static_cast<double>(bild.kurve().size() + bild.vergleichskurve().size());
}
BENCHMARK_CAPTURE(Malen, one_year, Kurvenbild::KeinVergleich)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Malen, with_comparison, J2024)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);  // fonts for the labels
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
