// The six result label texts of one Ergebnis, shared by the window and the
// command line.
#pragma once

#include <string>

#include "calc/ergebnis.h"
#include "calc/zahlformat.h"

namespace rvest::calc {

inline constexpr const char* BetragMuster = "###,##0.";        // whole DM or euro
inline constexpr const char* BetragMusterCent = "###,##0.00";  // euro with cents
inline constexpr const char* SatzMuster = "##0";               // rates, then "%"
inline constexpr const char* SatzUndefiniert = "0%";           // no rates for x <= 0

struct ErgebnisTexte {
    std::string Label4;       // basic-table tax
    std::string Label5;       // splitting-table tax
    std::string GrundMitt;    // average rate, basic table
    std::string SplittMitt;   // average rate, splitting table
    std::string GrundGrenz;   // marginal rate, basic table
    std::string SplittGrenz;  // marginal rate, splitting table
};

ErgebnisTexte ErgebnisBeschriftung(const Ergebnis& ergebnis, const Trennzeichen& trenn);

}  // namespace rvest::calc
