// SPDX-License-Identifier: MIT
#include "selection/jahre.h"

#include <array>
#include <ostream>

namespace rvest::selection {
namespace {

using calc::TarifWaehrung;
namespace t = tariffs;

constexpr TarifWaehrung DM = TarifWaehrung::DM;
constexpr TarifWaehrung EUR = TarifWaehrung::Euro;

// The amounts for children, per parent as the law states them: the
// Kinderfreibetrag and the allowance for care, education and training per
// year (the DM years' law gives them per month), the Kindergeld per month of
// the first, second, third, and fourth and any further child, and the one-off
// child bonuses. Each stands as the last amendment left it for its years:
// 2022's allowance as raised in December 2022, 2024's as raised in December
// 2024 (3,306 euro in place of 3,192), both back to January.
// clang-format off
constexpr calc::KinderRegel Kinder1995{.kinderfreibetrag = 2052, .kindergeld = {70, 130, 220, 240}, .nebeneinander = true};
constexpr calc::KinderRegel Kinder1996{.kinderfreibetrag = 12 * 261, .kindergeld = {200, 200, 300, 350}};
constexpr calc::KinderRegel Kinder1997{.kinderfreibetrag = 12 * 288, .kindergeld = {220, 220, 300, 350}};
constexpr calc::KinderRegel Kinder1999{.kinderfreibetrag = 12 * 288, .kindergeld = {250, 250, 300, 350}};
constexpr calc::KinderRegel Kinder2000{.kinderfreibetrag = 12 * 288, .bea = 12 * 126, .kindergeld = {270, 270, 300, 350}};
constexpr calc::KinderRegel Kinder2002{.kinderfreibetrag = 1824, .bea = 1080, .kindergeld = {154, 154, 154, 179}};
constexpr calc::KinderRegel Kinder2009{.kinderfreibetrag = 1932, .bea = 1080, .kindergeld = {164, 164, 170, 195}, .einmalbetrag = 100};
constexpr calc::KinderRegel Kinder2010{.kinderfreibetrag = 2184, .bea = 1320, .kindergeld = {184, 184, 190, 215}};
constexpr calc::KinderRegel Kinder2015{.kinderfreibetrag = 2256, .bea = 1320, .kindergeld = {188, 188, 194, 219}};
constexpr calc::KinderRegel Kinder2016{.kinderfreibetrag = 2304, .bea = 1320, .kindergeld = {190, 190, 196, 221}};
constexpr calc::KinderRegel Kinder2017{.kinderfreibetrag = 2358, .bea = 1320, .kindergeld = {192, 192, 198, 223}};
constexpr calc::KinderRegel Kinder2018{.kinderfreibetrag = 2394, .bea = 1320, .kindergeld = {194, 194, 200, 225}};
constexpr calc::KinderRegel Kinder2019{.kinderfreibetrag = 2490, .bea = 1320, .kindergeld = {194, 194, 200, 225}, .neuAbMonat = 7, .kindergeldNeu = {204, 204, 210, 235}};
constexpr calc::KinderRegel Kinder2020{.kinderfreibetrag = 2586, .bea = 1320, .kindergeld = {204, 204, 210, 235}, .einmalbetrag = 300};
constexpr calc::KinderRegel Kinder2021{.kinderfreibetrag = 2730, .bea = 1464, .kindergeld = {219, 219, 225, 250}, .einmalbetrag = 150};
constexpr calc::KinderRegel Kinder2022{.kinderfreibetrag = 2810, .bea = 1464, .kindergeld = {219, 219, 225, 250}, .einmalbetrag = 100};
constexpr calc::KinderRegel Kinder2023{.kinderfreibetrag = 3012, .bea = 1464, .kindergeld = {250, 250, 250, 250}};
constexpr calc::KinderRegel Kinder2024{.kinderfreibetrag = 3306, .bea = 1464, .kindergeld = {250, 250, 250, 250}};
constexpr calc::KinderRegel Kinder2025{.kinderfreibetrag = 3336, .bea = 1464, .kindergeld = {255, 255, 255, 255}};
constexpr calc::KinderRegel Kinder2026{.kinderfreibetrag = 3414, .bea = 1464, .kindergeld = {259, 259, 259, 259}};
// clang-format on

// A row of several years shows the amounts of its first year. A calendar
// year whose amounts differ from them is listed here, and computes with its
// own where that year is asked for: 1997 kept 1996's tariff, but its
// allowance rose to 288 DM a month and the Kindergeld of the first and
// second child to 220 DM.
struct KinderJahr {
    int kalenderjahr;
    calc::KinderRegel kinder;
};
constexpr KinderJahr eigeneKinderjahre[] = {{1997, Kinder1997}};

// The menu item names do not always match the years they select: J1997 is
// 1996+97, J2002 is 2002+03, J2003 is 2004 and J2010 is 2010..12. Ctrl+5,
// Ctrl+7 and Ctrl+9 stand at two items each; the first in menu order gets the key.
// The 2015 item alone has always been drawn with a radio dot.
// After the tariff stands the solidarity surcharge: rate in percent, exemption
// limit of one person in the tariff's currency, relief share in percent; then
// the amounts for children.
// clang-format off
constexpr auto jahre = std::to_array<Steuerjahr>({
    {0, 1995, 1995, "1995", "J1995", "199&5", "Alt+5", "RV ESt 1995", "Tarif1995", {t::Tarif1995, DM, 54}, {"7.5", 1332, "20"}, Kinder1995},
    {1, 1996, 1997, "&96+97", "J1997", "199&6+97", "Alt+6", "RV ESt 1996+97", "Tarif1996_97", {t::Tarif1996_97, DM, 54}, {"7.5", 1332, "20"}, Kinder1996},
    {2, 1998, 1998, "9&8", "J1998", "199&8", "Alt+8", "RV ESt 1998", "Tarif1998", {t::Tarif1998, DM, 54}, {"5.5", 1836, "20"}, Kinder1997},
    {3, 1999, 1999, "99", "J1999", "1999", "Alt+9", "RV ESt 1999", "Tarif1999", {t::Tarif1999, DM, 54}, {"5.5", 1836, "20"}, Kinder1999},
    {4, 2000, 2000, "2000", "J2000", "200&0", "Alt+0", "RV ESt 2000", "Tarif2000", {t::Tarif2000, DM, 54}, {"5.5", 1836, "20"}, Kinder2000},
    {5, 2001, 2001, "0&1", "J2001", "200&1", "Alt+1", "RV ESt 2001", "Tarif2001", {t::Tarif2001, DM, 54}, {"5.5", 1836, "20"}, Kinder2000},
    {6, 2002, 2003, "&02+03", "J2002", "200&2+03", "Alt+2", "RV ESt 2002+03", "Tarif2002_03", {t::Tarif2002_03, EUR, 36}, {"5.5", 972, "20"}, Kinder2002},
    {7, 2004, 2004, "0&4", "J2003", "200&4", "Alt+3", "RV ESt 2004", "Tarif2004", {t::Tarif2004, EUR, 1}, {"5.5", 972, "20"}, Kinder2002},
    {8, 2005, 2006, "&05+06", "J2005", "200&5+06", "Ctrl+5", "RV ESt 2005+06", "Tarif2005_06", {t::Tarif2005_06, EUR, 1}, {"5.5", 972, "20"}, Kinder2002},
    {9, 2007, 2008, "&07+08", "J2007", "200&7+08", "Ctrl+7", "RV ESt 2007+08", "Tarif2007_08", {t::Tarif2007_08, EUR, 1}, {"5.5", 972, "20"}, Kinder2002},
    {10, 2009, 2009, "0&9", "J2009", "200&9", "Ctrl+9", "RV ESt 2009", "Tarif2009", {t::Tarif2009, EUR, 1}, {"5.5", 972, "20"}, Kinder2009},
    {11, 2010, 2012, "&10..12", "J2010", "2010..12", "Ctrl+1", "RV ESt 2010..12", "Tarif2010_12", {t::Tarif2010_12, EUR, 1}, {"5.5", 972, "20"}, Kinder2010},
    {12, 2013, 2013, "2013", "J2013", "2013", "Ctrl+3", "RV ESt 2013", "Tarif2013", {t::Tarif2013, EUR, 1}, {"5.5", 972, "20"}, Kinder2010},
    {13, 2014, 2014, "2014", "J2014", "2014", "Ctrl+4", "RV ESt 2014", "Tarif2014", {t::Tarif2014, EUR, 1}, {"5.5", 972, "20"}, Kinder2010},
    {14, 2015, 2015, "2015", "J2015", "2015", "Ctrl+5", "RV ESt 2015", "Tarif2015", {t::Tarif2015, EUR, 1}, {"5.5", 972, "20"}, Kinder2015, true},
    {15, 2016, 2016, "2016", "J2016", "2016", "Ctrl+6", "RV ESt 2016", "Tarif2016", {t::Tarif2016, EUR, 1}, {"5.5", 972, "20"}, Kinder2016},
    {16, 2017, 2017, "2017", "J2017", "2017", "Ctrl+7", "RV ESt 2017", "Tarif2017", {t::Tarif2017, EUR, 1}, {"5.5", 972, "20"}, Kinder2017},
    {17, 2018, 2018, "2018", "J2018", "2018", "Ctrl+8", "RV ESt 2018", "Tarif2018", {t::Tarif2018, EUR, 1}, {"5.5", 972, "20"}, Kinder2018},
    {18, 2019, 2019, "2019", "J2019", "2019", "Ctrl+9", "RV ESt 2019", "Tarif2019", {t::Tarif2019, EUR, 1}, {"5.5", 972, "20"}, Kinder2019},
    {19, 2020, 2020, "2020", "J2020", "2020", "Ctrl+0", "RV ESt 2020", "Tarif2020", {t::Tarif2020, EUR, 1}, {"5.5", 972, "20"}, Kinder2020},
    {20, 2021, 2021, "2021", "J2021", "2021", "", "RV ESt 2021", "Tarif2021", {t::Tarif2021, EUR, 1}, {"5.5", 16956, "11.9"}, Kinder2021},
    {21, 2022, 2022, "2022", "J2022", "2022", "", "RV ESt 2022", "Tarif2022", {t::Tarif2022, EUR, 1}, {"5.5", 16956, "11.9"}, Kinder2022},
    {22, 2023, 2023, "2023", "J2023", "2023", "", "RV ESt 2023", "Tarif2023", {t::Tarif2023, EUR, 1}, {"5.5", 17543, "11.9"}, Kinder2023},
    {23, 2024, 2024, "2024", "J2024", "2024", "", "RV ESt 2024", "Tarif2024", {t::Tarif2024, EUR, 1}, {"5.5", 18130, "11.9"}, Kinder2024},
    {24, 2025, 2025, "2025", "J2025", "2025", "", "RV ESt 2025", "Tarif2025", {t::Tarif2025, EUR, 1}, {"5.5", 19950, "11.9"}, Kinder2025},
    {25, 2026, 2026, "2026", "J2026", "2026", "", "RV ESt 2026", "Tarif2026", {t::Tarif2026, EUR, 1}, {"5.5", 20350, "11.9"}, Kinder2026},
});
// clang-format on

// Each row's index is its position: the window and the settings file know a
// year by it alone.
constexpr bool IndexGleichPosition() {
    for (std::size_t i = 0; i < jahre.size(); ++i)
        if (jahre[i].index != static_cast<int>(i)) return false;
    return true;
}
static_assert(IndexGleichPosition());

// The basic table takes half of each child's Kindergeld of the year, whole.
constexpr bool HalbeKindergelderGanz() {
    for (const Steuerjahr& j : jahre)
        if (!j.kinder.HalbeKindergelderGanz()) return false;
    return true;
}
static_assert(HalbeKindergelderGanz());

// Each such year lies in a row and is not its first year, whose amounts
// the row holds itself.
constexpr bool KinderjahreInIhrerZeile() {
    for (const KinderJahr& k : eigeneKinderjahre) {
        bool drin = false;
        for (const Steuerjahr& j : jahre)
            drin = drin || (j.vonJahr < k.kalenderjahr && k.kalenderjahr <= j.bisJahr);
        if (!drin || !k.kinder.HalbeKindergelderGanz()) return false;
    }
    return true;
}
static_assert(KinderjahreInIhrerZeile());

}  // namespace

std::ostream& operator<<(std::ostream& os, const Steuerjahr& jahr) {
    return os << jahr.fensterTitel;
}

std::span<const Steuerjahr> Steuerjahre() {
    return jahre;
}

const Steuerjahr* JahrNachIndex(int jahrIndex) {
    if (jahrIndex < 0 || jahrIndex >= static_cast<int>(jahre.size())) return nullptr;
    return &jahre[static_cast<std::size_t>(jahrIndex)];
}

const Steuerjahr* JahrNachKalenderjahr(int kalenderjahr) {
    for (const Steuerjahr& j : jahre)
        if (j.vonJahr <= kalenderjahr && kalenderjahr <= j.bisJahr) return &j;
    return nullptr;
}

const calc::KinderRegel& KinderregelFuer(const Steuerjahr& jahr, int kalenderjahr) {
    if (kalenderjahr > jahr.vonJahr && kalenderjahr <= jahr.bisJahr)
        for (const KinderJahr& k : eigeneKinderjahre)
            if (k.kalenderjahr == kalenderjahr) return k.kinder;
    return jahr.kinder;
}

const Steuerjahr& NeuestesJahr() {
    return jahre.back();
}

std::optional<calc::Ergebnis> BerechneErgebnis(double eingabe, int jahrIndex, bool euroEingabe) {
    const Steuerjahr* jahr = JahrNachIndex(jahrIndex);
    if (!jahr) return std::nullopt;
    return calc::Berechne(eingabe, jahr->zeile, euroEingabe);
}

}  // namespace rvest::selection
