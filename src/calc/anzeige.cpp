#include "calc/anzeige.h"

namespace rvest::calc {
namespace {

std::string Satz(bool gueltig, long double satz, const Trennzeichen& trenn) {
    if (!gueltig) return SatzUndefiniert;
    std::string text = Zahlformat(SatzMuster, satz, trenn);
    text += '%';
    return text;
}

}  // namespace

ErgebnisTexte ErgebnisBeschriftung(const Ergebnis& e, const Trennzeichen& trenn) {
    const char* betragMuster = e.MitCent ? BetragMusterCent : BetragMuster;
    return {
        Zahlformat(betragMuster, e.GrundBetrag, trenn),
        Zahlformat(betragMuster, e.SplittBetrag, trenn),
        Satz(e.SaetzeGueltig, e.GrundMittSatz, trenn),
        Satz(e.SaetzeGueltig, e.SplittMittSatz, trenn),
        Satz(e.SaetzeGueltig, e.GrundGrenzSatz, trenn),
        Satz(e.SaetzeGueltig, e.SplittGrenzSatz, trenn),
    };
}

}  // namespace rvest::calc
