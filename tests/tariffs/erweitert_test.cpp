// SPDX-License-Identifier: MIT
// Erweitert against the x87 unit itself: every operation on the operands
// where rounding is decided (ties, sticky bits, the ends of the range,
// subnormals, infinities, NaN, the recalculation's constants) and on random
// ones, compared bit for bit with the hardware's long double. Built on x86
// only, where long double is the format; the long run of the same
// comparison is bench/erweitert, the fuzz target tests/fuzz/fuzz_erweitert.
#include "tariffs/erweitert.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "erweitert_druck.h"
#include "erweitert_orakel.h"

namespace rvest::tariffs {
namespace {

using orakel::AusLong;
using orakel::Operation;
using orakel::Operationen;

constexpr long double Nan = std::numeric_limits<long double>::quiet_NaN();
constexpr long double Inf = std::numeric_limits<long double>::infinity();

struct Paar {
    const char* name;
    long double a;
    long double b;
};

void PrintTo(const Paar& p, std::ostream* os) {
    *os << p.name;
}

const Paar paare[] = {
    {"Nullen", 0.0L, -0.0L},
    {"NullUndEins", 0.0L, 1.0L},
    // 1 + 2^-64 lies half-way between 1 and its successor: to even, down;
    // from the odd 1 + 2^-63 up; a bit further out, up in any case.
    {"HalbeStelleZurGeraden", 1.0L, 0x1p-64L},
    {"HalbeStelleVonUngerade", 1.0L + 0x1p-63L, 0x1p-64L},
    {"KnappUeberHalb", 1.0L, 0x1p-64L + 0x1p-120L},
    {"WeitUnterDerStelle", 1.0L, 0x1p-200L},
    {"Ausloeschung", 1.0L, 1.0L - 0x1p-64L},
    {"Uebertrag", 0x1p64L - 1.0L, 1.0L},
    {"Zweierpotenzen", 0x1p63L, 0x1p-63L},
    {"Drittel", 1.0L, 3.0L},
    {"GroessteMitSich", LDBL_MAX, LDBL_MAX},
    {"GroessteMitEins", LDBL_MAX, 1.0L},
    {"GroessteMitHalberStelle", LDBL_MAX, 0x1p16319L},
    {"KleinsteNormaleMitSich", LDBL_MIN, LDBL_MIN},
    {"KleinsteNormaleHalbiert", LDBL_MIN, 0.5L},
    {"KleinsteSubnormaleMitSich", LDBL_TRUE_MIN, LDBL_TRUE_MIN},
    {"KleinsteSubnormaleHalbiert", LDBL_TRUE_MIN, 0.5L},
    {"KleinsteSubnormaleAnderthalb", LDBL_TRUE_MIN, 1.5L},
    {"SubnormaleZurNormalen", LDBL_MIN - LDBL_TRUE_MIN, LDBL_TRUE_MIN},
    {"SubnormaleDurchGross", LDBL_MIN * 0.75L, 0x1p40L},
    {"UnendlichMitEndlich", Inf, 2.0L},
    {"UnendlichMitUnendlich", Inf, Inf},
    {"UnendlichMitNull", Inf, 0.0L},
    {"NanMitEins", Nan, 1.0L},
    // Division by ±1 takes its own way: subnormal and infinite dividends too.
    {"SubnormaleMitEins", LDBL_TRUE_MIN * 3, 1.0L},
    {"UnendlichMitEins", Inf, 1.0L},
    {"NanMitUnendlich", Nan, Inf},
    // The recalculation's constants and steps with incomes it meets.
    {"Umrechnung", 1.95583L, 45000.0L},
    {"UmrechnungGrenze", 1.95583L, 27.61L},
    {"AnzeigeTeiler", 1.95583, 24.0L},
    {"EinsKommaEins", 1.1L, 12345.0L},
    {"EinZehntel", 0.1L, 12345.0L},
    {"StufeDm", 90000.0L, 54.0L},
    {"StufeEuro2002", 9999.99L, 36.0L},
    {"Prozent", 4911.0L, 100.0L},
    {"ProzentSplitting", 2700.0L, 200.0L},
    {"Int64Grenze", 0x1p63L, 1.0L},
    {"Milliarde", 1e9L, 1.95583L},
    // Whole numbers add in 64-bit integers: at the ends of that range
    // (-2^62 - 2^62 is -2^63, 2^62 + 2^62 no longer fits), and one operand
    // with a fraction in its last significand bit.
    {"GanzeAnDerGrenze", 0x1p62L, 0x1p62L},
    {"GroessteGanzeMitEins", 0x1p63L - 1.0L, 1.0L},
    {"GanzeMitHalbem", 0x1p62L + 0.5L, 3.0L},
    {"Steuerdifferenz", 5177.0L, 4911.0L},
    // Quotients of normals at the ends of the normal range, and beyond.
    {"QuotientKleinsteNormale", LDBL_MIN * 3, 3.0L},
    {"QuotientKnappSubnormal", LDBL_MIN, 1.5L},
    {"QuotientWirdSubnormal", LDBL_MIN, 3.0L},
    {"QuotientUeberlaeuft", LDBL_MAX, 1.0L - 0x1p-64L},
    {"QuotientGroesste", LDBL_MAX, 1.0L + 0x1p-63L},
    // To double: half-way at the 53rd bit, and at the ends of its normal range.
    {"DoubleHalbeStellen", 1.0L + 0x1p-53L, 1.0L + 0x1p-52L + 0x1p-53L},
    {"UeberDoubleGroesste", static_cast<long double>(DBL_MAX) + 0x1p970L,
     static_cast<long double>(DBL_MAX) + 0x1p969L},
    {"UnterDoubleKleinsteNormale", static_cast<long double>(DBL_MIN),
     static_cast<long double>(DBL_MIN) * (1.0L - 0x1p-60L)},
};

class WieDerX87 : public testing::TestWithParam<Paar> {};

// Both orders and all signs: the sign decides between sum and difference.
TEST_P(WieDerX87, JedeOperationBitGenau) {
    const Erweitert a = AusLong(GetParam().a);
    const Erweitert b = AusLong(GetParam().b);
    for (const auto& [x, y] : {std::pair{a, b}, {b, a}, {-a, b}, {a, -b}, {-a, -b}})
        for (const Operation op : Operationen) EXPECT_EQ(orakel::Vergleiche(op, x, y), "");
}

INSTANTIATE_TEST_SUITE_P(Randfaelle, WieDerX87, testing::ValuesIn(paare),
                         [](const auto& info) { return std::string(info.param.name); });

// NaN operands: which one passes on, quieted, and the default NaN of an
// invalid operation, whose sign and significand the x87 fixes.
TEST(WieDerX87, NanAuswahl) {
    const Erweitert leise = Erweitert::AusFeldern(false, 0x7fff, 0xC000000000001234);
    const Erweitert leiseGroesser = Erweitert::AusFeldern(true, 0x7fff, 0xC000000000005678);
    const Erweitert signalisierend = Erweitert::AusFeldern(false, 0x7fff, 0x8000000000009999);
    const Erweitert leiseNegativ = -leise;
    for (const Erweitert& a : {leise, leiseGroesser, signalisierend, leiseNegativ})
        for (const Erweitert& b :
             {leise, leiseGroesser, signalisierend, leiseNegativ, Erweitert(1.0)})
            for (const Operation op : Operationen) EXPECT_EQ(orakel::Vergleiche(op, a, b), "");
}

// Operands of every kind, weighted toward the cases above.
TEST(WieDerX87, ZufaelligeOperanden) {
    orakel::Zufall zufall(20240101);
    int fehler = 0;
    for (int i = 0; i < 200000 && fehler < 10; ++i) {
        const Erweitert a = zufall.Wert();
        const Erweitert b = zufall.Partner(a);
        for (const Operation op : Operationen) {
            const std::string unterschied = orakel::Vergleiche(op, a, b);
            fehler += !unterschied.empty();
            EXPECT_EQ(unterschied, "");
        }
    }
}

// The decimal constants are the values nearest to them, as the compiler
// reads the long double literal.
struct Konstante {
    const char* name;
    Erweitert wert;
    long double literal;
};

void PrintTo(const Konstante& k, std::ostream* os) {
    *os << k.name;
}

const Konstante konstanten[] = {
    {"Umrechnung", Erweitert::Dezimal("1.95583"), 1.95583L},
    {"EinsKommaEins", Erweitert::Dezimal("1.1"), 1.1L},
    {"EinZehntel", Erweitert::Dezimal("0.1"), 0.1L},
    {"NeunzehnStellen", Erweitert::Dezimal("62.49999999999999999"), 62.49999999999999999L},
    {"Negativ", Erweitert::Dezimal("-0.004"), -0.004L},
    {"GrosserExponent", Erweitert::Dezimal("1e27"), 1e27L},
    {"KleinerExponent", Erweitert::Dezimal("3.3e-26"), 3.3e-26L},
    {"FuehrendeNullen", Erweitert::Dezimal("0.000511"), 0.000511L},
};

class DezimalKonstante : public testing::TestWithParam<Konstante> {};

TEST_P(DezimalKonstante, WieDasLiteral) {
    EXPECT_TRUE(orakel::GleicheBits(GetParam().wert, AusLong(GetParam().literal)))
        << GetParam().wert << " against " << AusLong(GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(Konstanten, DezimalKonstante, testing::ValuesIn(konstanten),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rvest::tariffs
