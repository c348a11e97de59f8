// SPDX-License-Identifier: MIT
#include "calc/ergebnisliste.h"

namespace rvest::calc {

std::string ErgebnisText(const ErgebnisEintrag& eintrag, const ErgebnisQuelle& quelle,
                         const Trennzeichen& trenn, Textform form) {
    std::string text;
    ErgebnisTextAnhaengen(text, eintrag, quelle, trenn, form);
    return text;
}

}  // namespace rvest::calc
