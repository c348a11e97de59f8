// SPDX-License-Identifier: MIT
// A decimal constant as the tables write it ("933.7", "-0.0025"), read at
// compile time into a whole numerator and its decimal places: the one
// reader of the constants of the exact tariffs and of the wage tax.
#pragma once

#include <string_view>

namespace rvest::tariffs {

struct Dezimaltext {
    __extension__ __int128 zaehler = 0;
    int stellen = 0;  // the value is zaehler / 10^stellen
};

consteval Dezimaltext LeseDezimaltext(std::string_view text) {
    Dezimaltext d;
    bool negativ = false;
    bool nachKomma = false;
    for (char c : text) {
        if (c == '-') {
            negativ = true;
        } else if (c == '.') {
            nachKomma = true;
        } else {
            d.zaehler = d.zaehler * 10 + (c - '0');
            if (nachKomma) ++d.stellen;
        }
    }
    if (negativ) d.zaehler = -d.zaehler;
    return d;
}

}  // namespace rvest::tariffs
