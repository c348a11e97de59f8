// SPDX-License-Identifier: MIT
#include "calc/zuschlag.h"

#include <algorithm>
#include <limits>

namespace rvest::calc {
namespace {

using tariffs::Abgerundet;

// The arithmetic below runs in 64 bits for every tax under a million
// million, and in 128 bits beyond: the 128-bit division is a library call
// several times as slow, and the million-row table meets it six times a row.
constexpr std::int64_t GrenzeFuer64Bit = 1000000000000;

// 1.95583 DM per euro as an exact fraction.
constexpr int DmJeEuroZaehler = 195583;
constexpr int DmJeEuroNenner = 100000;

// Pfennig to euro cents, to the nearest cent. No amount of pfennig lies
// exactly between two cents: 195583 shares no factor with 2 or 5, so the
// quotient is either whole or no half.
template <class Ganz>
Ganz PfennigInCent(Ganz pfennig) {
    return (2 * pfennig * DmJeEuroNenner + DmJeEuroZaehler) / (Ganz{2} * DmJeEuroZaehler);
}

// The solidarity surcharge on a tax, in hundredths of the tariff's currency.
// rate * T in hundredths is T * rate-in-tenths-of-a-percent / 10, and so the
// relief share; both are positive here, so the division drops the fraction.
template <class Ganz>
Ganz Soli(Ganz steuer, Ganz freigrenze, const ZuschlagRegel& regel) {
    if (steuer <= freigrenze) return 0;
    const Ganz voll = steuer * regel.satzPromille;
    const Ganz gemildert = (steuer - freigrenze) * regel.milderungPromille;
    return std::min(voll, gemildert) / 10;
}

// The tax as its result label writes it, in hundredths of the display
// currency: "###,##0." for whole amounts, "###,##0.00" for euro converted
// from DM. Both round the amount to 18 significant digits first, which
// changes a whole tax only from 10^18 on. A tax of 64 bits, in DM or in
// euro, always has a rounded value; the exact one stands in all the same.
Int128 WieGezeigt(std::int64_t steuer, Erweitert betrag, bool mitCent) {
    constexpr std::int64_t AchtzehnStellen = 1000000000000000000;
    if (!mitCent && steuer < AchtzehnStellen) return Int128{steuer} * 100;
    const auto gerundet = ZahlformatGerundet(betrag, mitCent ? 2 : 0);
    if (!gerundet)
        return mitCent ? PfennigInCent<Int128>(Int128{steuer} * 100) : Int128{steuer} * 100;
    return mitCent ? *gerundet : *gerundet * 100;
}

// Surcharge, church tax and total of one table, in hundredths of the display
// currency. steuer and betrag are the tax shown, whole in the tariff's
// currency and as the result label gets it; basis is the surcharges' base.
struct Spalte {
    Int128 soli;
    Int128 kirchensteuer;
    Int128 gesamt;
    Int128 steuer;  // as shown
};

template <class Ganz>
Spalte BerechneSpalteIn(std::int64_t steuer, Erweitert betrag, Ganz basis, Ganz freigrenze,
                        const ZuschlagRegel& regel, Kirchensteuer kirchensteuer, bool mitCent) {
    Ganz soli = Soli(basis, freigrenze, regel);
    // p percent of a whole tax, in hundredths, is the tax times p: never a fraction.
    Ganz kirche = basis * static_cast<int>(kirchensteuer);
    if (mitCent) {
        soli = PfennigInCent(soli);
        kirche = PfennigInCent(kirche);
    }
    const Int128 gezeigt = WieGezeigt(steuer, betrag, mitCent);
    return {soli, kirche, gezeigt + soli + kirche, gezeigt};
}

Spalte BerechneSpalte(std::int64_t steuer, Erweitert betrag, std::int64_t basis,
                      std::int64_t freigrenze, const ZuschlagRegel& regel,
                      Kirchensteuer kirchensteuer, bool mitCent) {
    if (basis < GrenzeFuer64Bit)
        return BerechneSpalteIn<std::int64_t>(steuer, betrag, basis, freigrenze, regel,
                                              kirchensteuer, mitCent);
    return BerechneSpalteIn<Int128>(steuer, betrag, basis, freigrenze, regel, kirchensteuer,
                                    mitCent);
}

}  // namespace

std::int64_t InEuroGerundet(std::int64_t dm) {
    // PfennigInCent rounds a positive amount; a negative one, such as a
    // difference of taxes, is its mirror image.
    const Int128 euro = PfennigInCent<Int128>(dm < 0 ? -Int128{dm} : Int128{dm});
    return static_cast<std::int64_t>(dm < 0 ? -euro : euro);
}

std::optional<std::int64_t> CentInPfennigAbgerundet(std::int64_t cent) {
    std::int64_t mal100000 = 0;
    if (!__builtin_mul_overflow(cent, std::int64_t{DmJeEuroZaehler}, &mal100000))
        return Abgerundet<std::int64_t>(mal100000, DmJeEuroNenner);
    const Int128 pfennig = Abgerundet<Int128>(Int128{cent} * DmJeEuroZaehler, DmJeEuroNenner);
    if (pfennig > std::numeric_limits<std::int64_t>::max() ||
        pfennig < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return static_cast<std::int64_t>(pfennig);
}

std::int64_t PfennigInCentAbgerundet(std::int64_t pfennig) {
    return static_cast<std::int64_t>(
        Abgerundet<Int128>(Int128{pfennig} * DmJeEuroNenner, DmJeEuroZaehler));
}

std::optional<Kirchensteuer> KirchensteuerNachProzent(int prozent) {
    switch (prozent) {
        case 0:
            return Kirchensteuer::Keine;
        case 8:
            return Kirchensteuer::Acht;
        case 9:
            return Kirchensteuer::Neun;
        default:
            return std::nullopt;
    }
}

Zuschlaege BerechneZuschlaege(const Ergebnis& ergebnis, const ZuschlagRegel& regel,
                              Kirchensteuer kirchensteuer) {
    return BerechneZuschlaege(ergebnis, regel, kirchensteuer, ergebnis.GrundBetragTarif,
                              ergebnis.SplittBetragTarif);
}

Zuschlaege BerechneZuschlaege(const Ergebnis& ergebnis, const ZuschlagRegel& regel,
                              Kirchensteuer kirchensteuer, std::int64_t grundBasis,
                              std::int64_t splittBasis) {
    const Spalte grund = BerechneSpalte(ergebnis.GrundBetragTarif, ergebnis.GrundBetrag, grundBasis,
                                        regel.freigrenze, regel, kirchensteuer, ergebnis.MitCent);
    const Spalte splitt =
        BerechneSpalte(ergebnis.SplittBetragTarif, ergebnis.SplittBetrag, splittBasis,
                       2 * regel.freigrenze, regel, kirchensteuer, ergebnis.MitCent);
    return {grund.soli,   splitt.soli,   grund.kirchensteuer, splitt.kirchensteuer,
            grund.gesamt, splitt.gesamt, grund.steuer,        splitt.steuer};
}

namespace {

// A percentage in tenths of a percent as the window writes it: "5,5", "20".
std::string Prozent(int promille, const Trennzeichen& trenn) {
    std::string text = std::to_string(promille / 10);
    if (promille % 10 != 0) text += trenn.dezimal + std::to_string(promille % 10);
    return text + " %";
}

}  // namespace

std::string SoliRegelText(const ZuschlagRegel& regel, bool splitting, std::string_view waehrung,
                          const Trennzeichen& trenn) {
    std::string text = Prozent(regel.satzPromille, trenn) + " der Einkommensteuer,\nFreigrenze ";
    const std::int64_t freigrenze = splitting ? 2 * regel.freigrenze : regel.freigrenze;
    ZahlformatAnhaengen(text, "###,##0.", Erweitert(freigrenze), trenn);
    text += ' ';
    text += waehrung;
    text += splitting ? "\n(doppelt, für beide Eheleute),\n" : ",\n";
    text += "Milderungszone: höchstens\n" + Prozent(regel.milderungPromille, trenn) +
            " des Betrags darüber";
    return text;
}

std::string KirchensteuerRegelText(Kirchensteuer kirchensteuer) {
    if (kirchensteuer == Kirchensteuer::Keine) return "keine Kirchensteuer gewählt";
    return std::to_string(static_cast<int>(kirchensteuer)) +
           " % der Einkommensteuer,\nohne Kappung und\nohne Kinderfreibeträge";
}

}  // namespace rvest::calc
