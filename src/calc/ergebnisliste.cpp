// SPDX-License-Identifier: MIT
#include "calc/ergebnisliste.h"

namespace rvest::calc {

void SondersatzAnhaengen(std::string& ziel, std::int64_t millionstel, const Trennzeichen& trenn,
                         Textform form) {
    ziel += std::to_string(millionstel / 10000);
    ziel += trenn.dezimal;
    const auto bruch = static_cast<int>(millionstel % 10000);
    char ziffern[4];
    for (int i = 3, rest = bruch; i >= 0; --i, rest /= 10)
        ziffern[i] = static_cast<char>('0' + rest % 10);
    ziel.append(ziffern, 4);
    if (form == Textform::Anzeige) ziel += " %";
}

void AnzahlAnhaengen(std::string& ziel, Int128 anzahl, int von, Textform form) {
    ziel += std::to_string(static_cast<long long>(anzahl));
    if (form == Textform::Zahl) return;
    ziel += " von ";
    ziel += std::to_string(von);
}

std::string ErgebnisText(const ErgebnisEintrag& eintrag, const ErgebnisQuelle& quelle,
                         const Trennzeichen& trenn, Textform form) {
    std::string text;
    ErgebnisTextAnhaengen(text, eintrag, quelle, trenn, form);
    return text;
}

}  // namespace rvest::calc
