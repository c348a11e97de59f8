// SPDX-License-Identifier: MIT
#include "selection/waehrung.h"

namespace rvest::selection {

std::string_view Waehrungszeichen(bool eurStattSymbol) {
    return eurStattSymbol ? EuroBuchstaben : EuroSymbol;
}

std::string EuroAnzeigeFormat(std::string_view waehrung, bool verdoppelt) {
    std::string format;
    if (waehrung == EuroBuchstaben)
        format = ",0. ";
    else
        format = verdoppelt ? ",0.     " : ",0.      ";
    format += waehrung;
    return format;
}

}  // namespace rvest::selection
