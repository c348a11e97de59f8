// SPDX-License-Identifier: MIT
#include "selection/bescheid.h"

#include "selection/jahre.h"
#include "selection/waehrung.h"

namespace rvest::selection {

std::string_view Betragseinheit(const Eingaben& eingaben, bool eurStattSymbol) {
    const Steuerjahr* jahr = JahrNachIndex(eingaben.jahrIndex);
    if (jahr && jahr->istDmJahr() && !eingaben.euroEingabe) return DmText;
    return OhneBlank(Waehrungszeichen(eurStattSymbol));
}

Eingaben OhneHaushalt(Eingaben eingaben) {
    eingaben.kirchensteuer = calc::Kirchensteuer::Keine;
    eingaben.progression = 0;
    eingaben.kinder = 0;
    eingaben.partnerEinkommen.reset();
    eingaben.ausserordentlich = 0;
    return eingaben;
}

bool MitHaushalt(const Eingaben& eingaben) {
    return !(OhneHaushalt(eingaben) == eingaben);
}

std::string Haushaltsbeschreibung(const Eingaben& eingaben, const calc::Trennzeichen& trenn,
                                  bool eurStattSymbol) {
    std::string text;
    const auto teil = [&text]() -> std::string& {
        if (!text.empty()) text += ", ";
        return text;
    };
    if (eingaben.kinder != 0)
        teil() += std::to_string(eingaben.kinder) + (eingaben.kinder == 1 ? " Kind" : " Kinder");
    // An amount in hundredths, in whole units where it has no cents, and
    // its unit.
    const auto betrag = [&](std::string& ziel, std::int64_t hundertstel) {
        if (hundertstel % 100 == 0)
            calc::ZahlformatAnhaengen(ziel, calc::BetragMuster, calc::Erweitert(hundertstel / 100),
                                      trenn);
        else
            calc::HundertstelAnhaengen(ziel, hundertstel, trenn);
        ziel += ' ';
        ziel += Betragseinheit(eingaben, eurStattSymbol);
    };
    if (eingaben.progression != 0) {
        std::string& ziel = teil();
        betrag(ziel, eingaben.progression);
        ziel += " § 32b";
    }
    if (eingaben.kirchensteuer != calc::Kirchensteuer::Keine)
        teil() +=
            "Kirchensteuer " + std::to_string(static_cast<int>(eingaben.kirchensteuer)) + " %";
    if (eingaben.partnerEinkommen) {
        std::string& ziel = teil();
        ziel += "Ehegatte 2: ";
        betrag(ziel, *eingaben.partnerEinkommen);
    }
    if (eingaben.ausserordentlich != 0) {
        std::string& ziel = teil();
        betrag(ziel, eingaben.ausserordentlich);
        ziel += " § 34";
    }
    return text;
}

}  // namespace rvest::selection
