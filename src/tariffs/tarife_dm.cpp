// SPDX-License-Identifier: MIT
// The DM tariffs 1995 to 2001.
//
// Their table step is 54 DM. Tarif1995 to Tarif2000 bring the argument down
// to a multiple of 54 themselves; Tarif2001 evaluates the middle of the step.
// The progression zones cut intermediate values to three decimals before
// using them again, so the tax can differ from the plain polynomial.
#include "tariffs/tarif_schema.h"
#include "tariffs/tarife.h"

namespace rvest::tariffs {
namespace {

constexpr std::int64_t DmStufe = 54;

// The prepared value s = trunc(x / 54) * 54 of Tarif1995 to Tarif2000.
Exakt AufDmStufe(double x) {
    return Exakt::AusDouble(x).AufVielfaches(DmStufe);
}

// The progression step shared by 1995 to 1999: the coefficient times y cut
// to three decimals (koeffizient1000 is the coefficient times 1000, so that
// t = trunc(koeffizient1000 * y) / 1000), then v = cut((t + b) * y).
Exakt Progression(const Exakt& y, std::int64_t koeffizient1000, std::int64_t b) {
    const Exakt t = (Exakt(koeffizient1000) * y).Trunc().DurchZehnHoch(3);
    return ((t + b) * y).Cut3();
}

Exakt Y(const Exakt& s, std::int64_t offset) {
    return (s - offset).DurchZehnHoch(4);
}

const Exakt r53 = D("0.53");

// Where the linear zone of 53 % starts, 1995 to 1999.
constexpr std::int64_t Spitzenzone = 120042;

// 1995: the first taxed step, and the end of the transition range.
constexpr std::int64_t B1_1995 = 11556;
constexpr std::int64_t Uebergang1995 = 15174;

// 1999: the first taxed step and the starts of its three progression zones.
constexpr std::int64_t B1_1999 = 13068;
constexpr std::int64_t B2_1999 = 17064;
constexpr std::int64_t B3_1999 = 66366;

// 1996/97 and 1998: two progression zones and the linear zone 0.53.
struct ZweiProgressionen {
    std::int64_t B1, O1, M1, B2, O2, M2, b2, c2, k3;
};

double ZweiProgressionenTarif(const ZweiProgressionen& k, double x) {
    if (AusserReichweite(x)) return ErgebnisAusserReichweite(x);
    const Exakt s = AufDmStufe(x);
    Exakt steuer;
    if (s < k.B1) return 0;
    if (s < k.B2)
        steuer = Progression(Y(s, k.O1), k.M1, 2590);
    else if (s < Spitzenzone)
        steuer = Progression(Y(s, k.O2), k.M2, k.b2) + k.c2;
    else
        steuer = r53 * s - k.k3;
    return steuer.Trunc().AlsDouble();
}

// clang-format off
constexpr ZweiProgressionen k1996{12096, 12042, 86630, 55728, 55674, 151910, 3346, 12949, 22842};
constexpr ZweiProgressionen k1998{12366, 12312, 91190, 58644, 58590, 151960, 3434, 13938, 22843};
// clang-format on

// clang-format off
constexpr GekappteZonen k2000{13500,  13446, D("262.76"), 2290,   17496,      17442,
                              D("133.74"), 2500, 957,     114695, D("0.51"), 20575};
constexpr GekappteZonen k2001{14094,  14040, D("387.89"), 1990,   18090,       18036,
                              D("142.49"), 2300, 857,     107567, D("0.485"), 19299};
// clang-format on
constexpr std::int64_t Stufenmitte2001 = 27;

}  // namespace

std::vector<double> DmZonengrenzen(Tarif tarif) {
    const auto zwei = [](const ZweiProgressionen& k) {
        return std::vector<double>{static_cast<double>(k.B1), static_cast<double>(k.B2),
                                   static_cast<double>(Spitzenzone)};
    };
    if (tarif == &Tarif1995) return {B1_1995, Uebergang1995, Spitzenzone};
    if (tarif == &Tarif1996_97) return zwei(k1996);
    if (tarif == &Tarif1998) return zwei(k1998);
    if (tarif == &Tarif1999) return {B1_1999, B2_1999, B3_1999, Spitzenzone};
    if (tarif == &Tarif2000) return Zonengrenzen(k2000, 0);
    if (tarif == &Tarif2001) return Zonengrenzen(k2001, Stufenmitte2001);
    return {};
}

double Tarif1995(double x) {
    if (AusserReichweite(x)) return ErgebnisAusserReichweite(x);
    const Exakt s = AufDmStufe(x);
    if (s < B1_1995) return 0;
    if (!(s < Spitzenzone)) return (r53 * s - 22842).Trunc().AlsDouble();
    // The ordinary tariff value P; in the transition range up to 15174 the
    // tax is derived from it by a second formula.
    const Exakt p = (Progression(Y(s, 8100), 151940, 1900) + 472).Trunc();
    if (s < Uebergang1995) return ((p - 1135) * D("2.5")).Trunc().AlsDouble();
    return p.AlsDouble();
}

double Tarif1996_97(double x) {
    return ZweiProgressionenTarif(k1996, x);
}
double Tarif1998(double x) {
    return ZweiProgressionenTarif(k1998, x);
}

double Tarif1999(double x) {
    if (AusserReichweite(x)) return ErgebnisAusserReichweite(x);
    const Exakt s = AufDmStufe(x);
    Exakt steuer;
    if (s < B1_1999) {
        return 0;
    } else if (s < B2_1999) {
        const Exakt y = Y(s, 13014);
        const Exakt t = (D("350.35") * y).Cut3();
        steuer = (t + 2390) * y;
    } else if (s < B3_1999) {
        steuer = Progression(Y(s, 17010), 101310, 2670) + 1011;
    } else if (s < Spitzenzone) {
        const Exakt y = Y(s, 66312);
        const Exakt t = (D("151.93") * y).Cut3();
        steuer = (t + 3669) * y + 16637;
    } else {
        steuer = r53 * s - 22886;
    }
    return steuer.Trunc().AlsDouble();
}

double Tarif2000(double x) {
    if (AusserReichweite(x)) return ErgebnisAusserReichweite(x);
    return GekappterTarif(k2000, AufDmStufe(x));
}

// The caller passes multiples of 54 and 1.1 times them; the tariff evaluates
// the middle of the step, s = x + 27, unlike the tariffs before it.
double Tarif2001(double x) {
    return TarifAufStufenmitte(k2001, x, Stufenmitte2001);
}

}  // namespace rvest::tariffs
