// SPDX-License-Identifier: MIT
// The two evaluators the tariffs share: the five-zone scheme of 2004 on and
// the capped zones of 2000 to 2003, over the constants of their year.
#include "tariffs/tarif_schema.h"

namespace rvest::tariffs {

double FuenfZonenTarif(const FuenfZonen& k, double x) {
    if (AusserReichweite(x)) return ErgebnisAusserReichweite(x);
    // Below the first zone no exact value is needed: a tiny argument would
    // only cost its endless binary fraction.
    if (!(x >= static_cast<double>(k.O1 + 1))) return 0;
    return FuenfZonenSteuer(k, Exakt::AusDouble(x)).AlsDouble();
}

Exakt FuenfZonenSteuer(const FuenfZonen& k, const Exakt& s) {
    if (s < k.O1 + 1) return 0;
    Exakt steuer;
    if (s < k.B2) {
        const Exakt y = (s - k.O1).DurchZehnHoch(4);
        steuer = (k.a1 * y + k.b1) * y;
    } else if (s < k.B3) {
        const Exakt z = (s - k.O2).DurchZehnHoch(4);
        steuer = (k.a2 * z + k.b2) * z + k.c2;
    } else if (k.B4 == 0 || s < k.B4) {
        steuer = k.r3 * s - k.k3 + k.e;
    } else {
        steuer = k.r4 * s - k.k4 + k.e;
    }
    return steuer.Trunc();
}

std::vector<double> Zonengrenzen(const FuenfZonen& k) {
    std::vector<double> grenzen{static_cast<double>(k.O1 + 1), static_cast<double>(k.B2),
                                static_cast<double>(k.B3)};
    if (k.B4 != 0) grenzen.push_back(static_cast<double>(k.B4));
    return grenzen;
}

double GekappterTarif(const GekappteZonen& k, const Exakt& s) {
    if (s < k.B1) return 0;
    Exakt steuer;
    if (s < k.B2) {
        const Exakt y = (s - k.O1).DurchZehnHoch(4);
        const Exakt t = (k.a1 * y + k.b1).Cut3();
        steuer = t * y;
    } else if (s < k.B3) {
        const Exakt z = (s - k.O2).DurchZehnHoch(4);
        const Exakt t = (k.a2 * z + k.b2).Cut3();
        steuer = t * z + k.c2;
    } else {
        steuer = k.r * s - k.k3;
    }
    return steuer.Trunc().AlsDouble();
}

double TarifAufStufenmitte(const GekappteZonen& k, double x, std::int64_t mitte) {
    if (AusserReichweite(x)) return ErgebnisAusserReichweite(x);
    if (!(x >= static_cast<double>(k.B1 - mitte))) return 0;
    return GekappterTarif(k, Exakt::AusDouble(x) + mitte);
}

std::vector<double> Zonengrenzen(const GekappteZonen& k, std::int64_t mitte) {
    return {static_cast<double>(k.B1 - mitte), static_cast<double>(k.B2 - mitte),
            static_cast<double>(k.B3 - mitte)};
}

}  // namespace rvest::tariffs
