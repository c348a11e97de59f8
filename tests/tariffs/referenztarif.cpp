// SPDX-License-Identifier: MIT
#include "referenztarif.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>

namespace rvest::test {
namespace {

using Ganz = boost::multiprecision::cpp_int;
using Bruch = boost::multiprecision::cpp_rational;
namespace t = tariffs;

// A decimal constant as written in the legal table, exactly: "933.7" is
// 9337/10, not the double nearest to it.
Bruch Dez(std::string_view text) {
    Ganz zaehler = 0, nenner = 1;
    bool nachDemPunkt = false;
    for (char c : text) {
        if (c == '.') {
            nachDemPunkt = true;
            continue;
        }
        zaehler = zaehler * 10 + (c - '0');
        if (nachDemPunkt) nenner *= 10;
    }
    return Bruch(zaehler, nenner);
}

// The exact value of a finite double: its 53-bit significand times a power of two.
Bruch Exakt(double x) {
    int exponent = 0;
    const double mantisse = std::frexp(x, &exponent);
    const auto ganzeMantisse = static_cast<std::int64_t>(std::ldexp(mantisse, 53));
    exponent -= 53;
    Bruch wert{Ganz(ganzeMantisse)};
    if (exponent > 0) wert *= Bruch(Ganz(1) << exponent);
    if (exponent < 0) wert /= Bruch(Ganz(1) << -exponent);
    return wert;
}

const Bruch Satz053(Ganz(53), Ganz(100));
const Bruch Satz045(Ganz(45), Ganz(100));

// Toward zero: cpp_int division truncates as C++ integer division does.
Ganz Trunc(const Bruch& v) {
    return numerator(v) / denominator(v);
}

// Cut to three decimals, trunc(v * 1000) / 1000.
Bruch Cut(const Bruch& v) {
    return Bruch(Trunc(v * 1000), Ganz(1000));
}

long long Steuer(const Ganz& g) {
    return g.convert_to<long long>();
}

// A constant of a tariff table, read once from its decimal text; a null
// text stands for a zone the tariff does not have.
struct K {
    Bruch w;
    bool da;
    K(const char* text)
        : w(text ? Dez(text) : Bruch(0)), da(text != nullptr) {}  // NOLINT: table literals
    double alsDouble() const { return w.convert_to<double>(); }
};

enum class Vorbereitung { Stufe54, Plus27, Plus18, Keine };

Bruch Vorbereiten(Vorbereitung art, const Bruch& x) {
    switch (art) {
        case Vorbereitung::Stufe54:
            return Bruch(Trunc(x / 54)) * 54;
        case Vorbereitung::Plus27:
            return x + 27;
        case Vorbereitung::Plus18:
            return x + 18;
        case Vorbereitung::Keine:
            break;
    }
    return x;
}

// The argument at which the prepared value s reaches the bound.
double AnfangFuer(Vorbereitung art, const K& grenze) {
    const double g = grenze.alsDouble();
    if (art == Vorbereitung::Plus27) return g - 27;
    if (art == Vorbereitung::Plus18) return g - 18;
    return g;
}

// Tarif1995: one progression zone with a transition range below it.
long long Tarif1995Exakt(double argument) {
    const Bruch s = Vorbereiten(Vorbereitung::Stufe54, Exakt(argument));
    if (s < 11556) return 0;
    if (s >= 120042) return Steuer(Trunc(Satz053 * s - 22842));
    const Bruch y = (s - 8100) / 10000;
    const Bruch t = Bruch(Trunc(151940 * y), Ganz(1000));
    const Bruch v = Cut((t + 1900) * y);
    const Ganz p = Trunc(v + 472);
    if (s < 15174) return Steuer(Trunc((Bruch(p) - 1135) * Bruch(Ganz(5), Ganz(2))));
    return Steuer(p);
}

// Tarif1996_97 and Tarif1998: the coefficient times y cut to three
// decimals, then the product cut again.
struct ZweiZonenDm {
    K B1, O1, M1, B2, O2, M2, b2, c2, k3;

    long long operator()(double argument) const {
        const Bruch s = Vorbereiten(Vorbereitung::Stufe54, Exakt(argument));
        if (s < B1.w) return 0;
        if (s < B2.w) {
            const Bruch y = (s - O1.w) / 10000;
            const Bruch t = Bruch(Trunc(M1.w * y), Ganz(1000));
            return Steuer(Trunc(Cut((t + 2590) * y)));
        }
        if (s < 120042) {
            const Bruch z = (s - O2.w) / 10000;
            const Bruch t = Bruch(Trunc(M2.w * z), Ganz(1000));
            return Steuer(Trunc(Cut((t + b2.w) * z) + c2.w));
        }
        return Steuer(Trunc(Satz053 * s - k3.w));
    }
};

long long Tarif1999Exakt(double argument) {
    const Bruch s = Vorbereiten(Vorbereitung::Stufe54, Exakt(argument));
    if (s < 13068) return 0;
    if (s < 17064) {
        const Bruch y = (s - 13014) / 10000;
        const Bruch t = Cut(Bruch(Ganz(35035), Ganz(100)) * y);
        return Steuer(Trunc((t + 2390) * y));
    }
    if (s < 66366) {
        const Bruch y = (s - 17010) / 10000;
        const Bruch t = Cut(Bruch(Ganz(10131), Ganz(100)) * y);
        const Bruch v = Cut((t + 2670) * y);
        return Steuer(Trunc(v + 1011));
    }
    if (s < 120042) {
        const Bruch y = (s - 66312) / 10000;
        const Bruch t = Cut(Bruch(Ganz(15193), Ganz(100)) * y);
        return Steuer(Trunc((t + 3669) * y + 16637));
    }
    return Steuer(Trunc(Satz053 * s - 22886));
}

// Tarif2000, Tarif2001 and Tarif2002_03: the whole bracket of the Horner
// form cut to three decimals.
struct KlammerForm {
    Vorbereitung vorbereitung;
    K B1, O1, a1, b1, B2, O2, a2, b2, c2, B3, r, k3;

    long long operator()(double argument) const {
        const Bruch s = Vorbereiten(vorbereitung, Exakt(argument));
        if (s < B1.w) return 0;
        if (s < B2.w) {
            const Bruch y = (s - O1.w) / 10000;
            const Bruch t = Cut(a1.w * y + b1.w);
            return Steuer(Trunc(t * y));
        }
        if (s < B3.w) {
            const Bruch z = (s - O2.w) / 10000;
            const Bruch t = Cut(a2.w * z + b2.w);
            return Steuer(Trunc(t * z + c2.w));
        }
        return Steuer(Trunc(r.w * s - k3.w));
    }
};

// The five-zone scheme from 2004 on; B4 == nullptr for the tariffs without zone 4.
struct FuenfZonen {
    K O1, a1, b1, B2, O2, a2, b2, c2, B3, r3, k3, B4, k4, e;

    long long operator()(double argument) const {
        const Bruch x = Exakt(argument);
        if (x < O1.w + 1) return 0;
        if (x < B2.w) {
            const Bruch y = (x - O1.w) / 10000;
            return Steuer(Trunc((a1.w * y + b1.w) * y));
        }
        if (x < B3.w) {
            const Bruch z = (x - O2.w) / 10000;
            return Steuer(Trunc((a2.w * z + b2.w) * z + c2.w));
        }
        if (!B4.da || x < B4.w) return Steuer(Trunc(r3.w * x - k3.w + e.w));
        return Steuer(Trunc(Satz045 * x - k4.w + e.w));
    }
};

Referenztarif Dm1995() {
    return {"Tarif1995", t::Tarif1995, Tarif1995Exakt, {11556, 15174, 120042}};
}

Referenztarif DmZweiZonen(std::string_view name, t::Tarif tarif, ZweiZonenDm k) {
    return {name, tarif, k, {k.B1.alsDouble(), k.B2.alsDouble(), 120042}};
}

Referenztarif Dm1999() {
    return {"Tarif1999", t::Tarif1999, Tarif1999Exakt, {13068, 17064, 66366, 120042}};
}

Referenztarif Klammer(std::string_view name, t::Tarif tarif, KlammerForm k) {
    const Vorbereitung v = k.vorbereitung;
    return {name, tarif, k, {AnfangFuer(v, k.B1), AnfangFuer(v, k.B2), AnfangFuer(v, k.B3)}};
}

Referenztarif Fuenf(std::string_view name, t::Tarif tarif, FuenfZonen k) {
    std::vector<double> anfaenge{k.O1.alsDouble() + 1, k.B2.alsDouble(), k.B3.alsDouble()};
    if (k.B4.da) anfaenge.push_back(k.B4.alsDouble());
    return {name, tarif, k, anfaenge};
}

// Fuenf(name, tarif, {O1, a1, b1, B2, O2, a2, b2, c2, B3, r3, k3, B4, k4, e})
std::vector<Referenztarif> AlleTarife() {
    using V = Vorbereitung;
    return {
        Dm1995(),
        DmZweiZonen(
            "Tarif1996_97", t::Tarif1996_97,
            {"12096", "12042", "86630", "55728", "55674", "151910", "3346", "12949", "22842"}),
        DmZweiZonen(
            "Tarif1998", t::Tarif1998,
            {"12366", "12312", "91190", "58644", "58590", "151960", "3434", "13938", "22843"}),
        Dm1999(),
        Klammer("Tarif2000", t::Tarif2000,
                {V::Stufe54, "13500", "13446", "262.76", "2290", "17496", "17442", "133.74", "2500",
                 "957", "114695", "0.51", "20575"}),
        Klammer("Tarif2001", t::Tarif2001,
                {V::Plus27, "14094", "14040", "387.89", "1990", "18090", "18036", "142.49", "2300",
                 "857", "107567", "0.485", "19299"}),
        Klammer("Tarif2002_03", t::Tarif2002_03,
                {V::Plus18, "7236", "7200", "768.85", "1990", "9252", "9216", "278.65", "2300",
                 "432", "55008", "0.485", "9872"}),
        Fuenf("Tarif2004", t::Tarif2004,
              {"7664", "793.1", "1600", "12740", "12739", "265.78", "2405", "1016", "52152", "0.45",
               "8845", nullptr, nullptr, "0"}),
        Fuenf("Tarif2005_06", t::Tarif2005_06,
              {"7664", "883.74", "1500", "12740", "12739", "228.74", "2397", "989", "52152", "0.42",
               "7914", nullptr, nullptr, "0.01"}),
        Fuenf("Tarif2007_08", t::Tarif2007_08,
              {"7664", "883.74", "1500", "12740", "12739", "228.74", "2397", "989", "52152", "0.42",
               "7914", "250001", "15414", "0.01"}),
        Fuenf("Tarif2009", t::Tarif2009,
              {"7834", "939.68", "1400", "13140", "13139", "228.74", "2397", "1007", "52552",
               "0.42", "8064", "250401", "15576", "0.01"}),
        Fuenf("Tarif2010_12", t::Tarif2010_12,
              {"8004", "912.17", "1400", "13470", "13469", "228.74", "2397", "1038", "52882",
               "0.42", "8172", "250731", "15694", "0.01"}),
        Fuenf("Tarif2013", t::Tarif2013,
              {"8130", "933.7", "1400", "13470", "13469", "228.74", "2397", "1014", "52882", "0.42",
               "8196", "250731", "15718", "0.01"}),
        Fuenf("Tarif2014", t::Tarif2014,
              {"8354", "974.58", "1400", "13470", "13469", "228.74", "2397", "971", "52882", "0.42",
               "8239", "250731", "15761", "0.01"}),
        Fuenf("Tarif2015", t::Tarif2015,
              {"8472", "997.6", "1400", "13470", "13469", "228.74", "2397", "948.68", "52882",
               "0.42", "8261.29", "250731", "15783.19", "0"}),
        Fuenf("Tarif2016", t::Tarif2016,
              {"8652", "993.62", "1400", "13670", "13669", "225.4", "2397", "952.48", "53666",
               "0.42", "8394.14", "254447", "16027.52", "0"}),
        Fuenf("Tarif2017", t::Tarif2017,
              {"8820", "1007.27", "1400", "13770", "13769", "223.76", "2397", "939.57", "54058",
               "0.42", "8475.44", "256304", "16164.53", "0"}),
        Fuenf("Tarif2018", t::Tarif2018,
              {"9000", "997.8", "1400", "13997", "13996", "220.13", "2397", "948.49", "54950",
               "0.42", "8621.75", "260533", "16437.7", "0"}),
        Fuenf("Tarif2019", t::Tarif2019,
              {"9168", "980.14", "1400", "14255", "14254", "216.16", "2397", "965.58", "55961",
               "0.42", "8780.9", "265327", "16740.68", "0"}),
        Fuenf("Tarif2020", t::Tarif2020,
              {"9408", "972.87", "1400", "14533", "14532", "212.02", "2397", "972.79", "57052",
               "0.42", "8963.74", "270501", "17078.74", "0"}),
        Fuenf("Tarif2021", t::Tarif2021,
              {"9744", "995.21", "1400", "14754", "14753", "208.85", "2397", "950.96", "57919",
               "0.42", "9136.63", "274613", "17374.99", "0"}),
        Fuenf("Tarif2022", t::Tarif2022,
              {"10347", "1088.67", "1400", "14927", "14926", "206.43", "2397", "869.32", "58597",
               "0.42", "9336.45", "277826", "17671.2", "0"}),
        Fuenf("Tarif2023", t::Tarif2023,
              {"10908", "979.18", "1400", "16000", "15999", "192.59", "2397", "966.53", "62810",
               "0.42", "9972.98", "277826", "18307.73", "0"}),
        // 2024 as amended back to January by the act of 2 December 2024:
        // basic allowance 11,784 euro.
        Fuenf("Tarif2024", t::Tarif2024,
              {"11784", "954.80", "1400", "17006", "17005", "181.19", "2397", "991.21", "66761",
               "0.42", "10636.31", "277826", "18971.06", "0"}),
        Fuenf("Tarif2025", t::Tarif2025,
              {"12096", "932.3", "1400", "17444", "17443", "176.64", "2397", "1015.13", "68481",
               "0.42", "10911.92", "277826", "19246.67", "0"}),
        Fuenf("Tarif2026", t::Tarif2026,
              {"12348", "914.51", "1400", "17800", "17799", "173.1", "2397", "1034.87", "69879",
               "0.42", "11135.63", "277826", "19470.38", "0"}),
    };
}

}  // namespace

std::span<const Referenztarif> Referenztarife() {
    static const std::vector<Referenztarif> alle = AlleTarife();
    return alle;
}

const Referenztarif* ReferenzFuer(tariffs::Tarif tarif) {
    for (const Referenztarif& r : Referenztarife())
        if (r.tarif == tarif) return &r;
    return nullptr;
}

}  // namespace rvest::test
