// SPDX-License-Identifier: MIT
// The page's section "Lohnsteuer": its inputs as one object, read once into
// the wage tax's door (selection/lohnsteuer.h), as the page's form is read
// into the assessment's (web/eingabeobjekt.h):
//
//   {"fassung": "2024 bis November", "zeitraum": 2, "lohn": "3.500,00",
//    "klasse": 3, "kinderfreibetraege": "1,5", "kirche": 9,
//    "zusatzbeitrag": "2,45", "kinderlos": 1, "abschlaege": 2}
//
//   fassung             a version's name as Lohnfassungen() writes it;
//                       missing: the newest
//   zeitraum            the pay period, 1 (year) to 4 (day); missing: 2, the month
//   lohn                the wage of the period as typed, read by the one
//                       reader to the cent as the page reads its amounts;
//                       empty: 0
//   klasse              the tax class, 1 to 6; missing: 1
//   kinderfreibetraege  the child allowances as typed, in halves, 0 to 20;
//                       empty: none
//   kirche              the church tax in percent: 8 or 9, anything else none
//   zusatzbeitrag       the health fund's add-on rate in percent as typed, to
//                       two decimals, 0 to 10; empty: the version's average.
//                       A version before the add-on leaves it unread.
//   kinderlos           1: the care surcharge of the childless
//   abschlaege          the care discounts for children from the second, 0 to
//                       4; a version before the discount leaves it unread
//
// Each input refused has its message in German, for beside its field; the
// door computes only where there is none.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "selection/lohnsteuer.h"

namespace rvest::web {

struct Lohnseiteneingaben {
    selection::LohnAuftrag auftrag;  // the version always set
    // The member's name and why its input is refused, in the order above.
    std::vector<std::pair<std::string_view, std::string>> meldungen;
};

Lohnseiteneingaben LeseLohnseite(std::string_view json);

}  // namespace rvest::web
