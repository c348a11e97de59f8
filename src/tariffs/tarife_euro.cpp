// SPDX-License-Identifier: MIT
// The euro tariffs from 2002 to the newest year of the year table.
#include "tariffs/tarif_schema.h"
#include "tariffs/tarife.h"

namespace rvest::tariffs {

namespace {

// 2002 and 2003: the caller passes incomes brought down to 36 euro (and 1.1
// times them); the tariff evaluates the middle of the step, s = x + 18.
// clang-format off
constexpr GekappteZonen k2002{7236,     7200,    D("768.85"), 1990,    9252,     9216,
                              D("278.65"), 2300, 432,         55008,   D("0.485"), 9872};
// clang-format on
constexpr std::int64_t Stufenmitte2002 = 18;

// The five-zone tariffs, columns as in the tables of the law:
//   O1  a1  b1  B2  O2  a2  b2  c2  B3  rate3  k3  B4  rate4  k4  e
constexpr Exakt r42 = D("0.42");
constexpr Exakt r45 = D("0.45");
constexpr Exakt e1 = D("0.01");

// clang-format off
constexpr FuenfZonen k2004{7664, D("793.1"), 1600, 12740, 12739, D("265.78"), 2405, 1016, 52152, r45, 8845, 0, 0, 0, 0};
constexpr FuenfZonen k2005{7664, D("883.74"), 1500, 12740, 12739, D("228.74"), 2397, 989, 52152, r42, 7914, 0, 0, 0, e1};
constexpr FuenfZonen k2007{7664, D("883.74"), 1500, 12740, 12739, D("228.74"), 2397, 989, 52152, r42, 7914, 250001, r45, 15414, e1};
constexpr FuenfZonen k2009{7834, D("939.68"), 1400, 13140, 13139, D("228.74"), 2397, 1007, 52552, r42, 8064, 250401, r45, 15576, e1};
constexpr FuenfZonen k2010{8004, D("912.17"), 1400, 13470, 13469, D("228.74"), 2397, 1038, 52882, r42, 8172, 250731, r45, 15694, e1};
constexpr FuenfZonen k2013{8130, D("933.7"), 1400, 13470, 13469, D("228.74"), 2397, 1014, 52882, r42, 8196, 250731, r45, 15718, e1};
constexpr FuenfZonen k2014{8354, D("974.58"), 1400, 13470, 13469, D("228.74"), 2397, 971, 52882, r42, 8239, 250731, r45, 15761, e1};
constexpr FuenfZonen k2015{8472, D("997.6"), 1400, 13470, 13469, D("228.74"), 2397, D("948.68"), 52882, r42, D("8261.29"), 250731, r45, D("15783.19"), 0};
constexpr FuenfZonen k2016{8652, D("993.62"), 1400, 13670, 13669, D("225.4"), 2397, D("952.48"), 53666, r42, D("8394.14"), 254447, r45, D("16027.52"), 0};
constexpr FuenfZonen k2017{8820, D("1007.27"), 1400, 13770, 13769, D("223.76"), 2397, D("939.57"), 54058, r42, D("8475.44"), 256304, r45, D("16164.53"), 0};
constexpr FuenfZonen k2018{9000, D("997.8"), 1400, 13997, 13996, D("220.13"), 2397, D("948.49"), 54950, r42, D("8621.75"), 260533, r45, D("16437.7"), 0};
constexpr FuenfZonen k2019{9168, D("980.14"), 1400, 14255, 14254, D("216.16"), 2397, D("965.58"), 55961, r42, D("8780.9"), 265327, r45, D("16740.68"), 0};
constexpr FuenfZonen k2020{9408, D("972.87"), 1400, 14533, 14532, D("212.02"), 2397, D("972.79"), 57052, r42, D("8963.74"), 270501, r45, D("17078.74"), 0};
constexpr FuenfZonen k2021{9744, D("995.21"), 1400, 14754, 14753, D("208.85"), 2397, D("950.96"), 57919, r42, D("9136.63"), 274613, r45, D("17374.99"), 0};
constexpr FuenfZonen k2022{10347, D("1088.67"), 1400, 14927, 14926, D("206.43"), 2397, D("869.32"), 58597, r42, D("9336.45"), 277826, r45, D("17671.2"), 0};
constexpr FuenfZonen k2023{10908, D("979.18"), 1400, 16000, 15999, D("192.59"), 2397, D("966.53"), 62810, r42, D("9972.98"), 277826, r45, D("18307.73"), 0};
// clang-format on
// 2024 as amended back to 1 January 2024 by the act on the tax exemption of
// the subsistence minimum 2024 (BGBl. 2024 I Nr. 386): a basic allowance of
// 11,784 euro in place of 11,604, the same zone bounds, and the constants of
// zones 2 to 5 that keep the tariff continuous with it. The amended tariff
// is the law of the whole year; its first version is not kept.
// clang-format off
constexpr FuenfZonen k2024{11784, D("954.8"), 1400, 17006, 17005, D("181.19"), 2397, D("991.21"), 66761, r42, D("10636.31"), 277826, r45, D("18971.06"), 0};
// clang-format on
// 2025 and 2026: section 32a of the income tax act as amended by the act of
// 23 December 2024 (BGBl. 2024 I Nr. 449).
// clang-format off
constexpr FuenfZonen k2025{12096, D("932.3"), 1400, 17444, 17443, D("176.64"), 2397, D("1015.13"), 68481, r42, D("10911.92"), 277826, r45, D("19246.67"), 0};
constexpr FuenfZonen k2026{12348, D("914.51"), 1400, 17800, 17799, D("173.1"), 2397, D("1034.87"), 69879, r42, D("11135.63"), 277826, r45, D("19470.38"), 0};
// clang-format on

}  // namespace

std::vector<double> Zonengrenzen(Tarif tarif) {
    struct Fuenf {
        Tarif tarif;
        const FuenfZonen& k;
    };
    // clang-format off
    static const Fuenf fuenf[]{
        {&Tarif2004, k2004}, {&Tarif2005_06, k2005}, {&Tarif2007_08, k2007}, {&Tarif2009, k2009},
        {&Tarif2010_12, k2010}, {&Tarif2013, k2013}, {&Tarif2014, k2014}, {&Tarif2015, k2015},
        {&Tarif2016, k2016}, {&Tarif2017, k2017}, {&Tarif2018, k2018}, {&Tarif2019, k2019},
        {&Tarif2020, k2020}, {&Tarif2021, k2021}, {&Tarif2022, k2022}, {&Tarif2023, k2023},
        {&Tarif2024, k2024}, {&Tarif2025, k2025}, {&Tarif2026, k2026},
    };
    // clang-format on
    if (tarif == &Tarif2002_03) return Zonengrenzen(k2002, Stufenmitte2002);
    for (const Fuenf& f : fuenf)
        if (f.tarif == tarif) return Zonengrenzen(f.k);
    return DmZonengrenzen(tarif);
}

double Tarif2002_03(double x) {
    return TarifAufStufenmitte(k2002, x, Stufenmitte2002);
}

double Tarif2004(double x) {
    return FuenfZonenTarif(k2004, x);
}
double Tarif2005_06(double x) {
    return FuenfZonenTarif(k2005, x);
}
double Tarif2007_08(double x) {
    return FuenfZonenTarif(k2007, x);
}
double Tarif2009(double x) {
    return FuenfZonenTarif(k2009, x);
}
double Tarif2010_12(double x) {
    return FuenfZonenTarif(k2010, x);
}
double Tarif2013(double x) {
    return FuenfZonenTarif(k2013, x);
}
double Tarif2014(double x) {
    return FuenfZonenTarif(k2014, x);
}
double Tarif2015(double x) {
    return FuenfZonenTarif(k2015, x);
}
double Tarif2016(double x) {
    return FuenfZonenTarif(k2016, x);
}
double Tarif2017(double x) {
    return FuenfZonenTarif(k2017, x);
}
double Tarif2018(double x) {
    return FuenfZonenTarif(k2018, x);
}
double Tarif2019(double x) {
    return FuenfZonenTarif(k2019, x);
}
double Tarif2020(double x) {
    return FuenfZonenTarif(k2020, x);
}
double Tarif2021(double x) {
    return FuenfZonenTarif(k2021, x);
}
double Tarif2022(double x) {
    return FuenfZonenTarif(k2022, x);
}
double Tarif2023(double x) {
    return FuenfZonenTarif(k2023, x);
}
double Tarif2024(double x) {
    return FuenfZonenTarif(k2024, x);
}
double Tarif2025(double x) {
    return FuenfZonenTarif(k2025, x);
}
double Tarif2026(double x) {
    return FuenfZonenTarif(k2026, x);
}

}  // namespace rvest::tariffs
