// SPDX-License-Identifier: MIT
#include <QTest>
#include <limits>
#include <optional>
#include <string>

#include "app/einstellungen/ganzzahl.h"

using rvest::einstellungen::NachsichtigeGanzzahl;
using rvest::einstellungen::StrengeGanzzahl;

namespace QTest {
template <>
char* toString(const std::optional<int>& wert) {
    return wert ? QTest::toString(*wert) : qstrdup("keine Zahl");
}
}  // namespace QTest

class TestGanzzahl : public QObject {
    Q_OBJECT

private slots:
    void beideLesarten_data();
    void beideLesarten();
};

namespace {

constexpr int Vorgabe = -4711;  // a default that no row reads as a number
constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();

void zahl(const char* name, const char* text, int wert) {
    QTest::newRow(name) << QByteArray(text) << std::optional<int>(wert);
}

void keineZahl(const char* name, const char* text) {
    QTest::newRow(name) << QByteArray(text) << std::optional<int>();
}

}  // namespace

void TestGanzzahl::beideLesarten_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<int>>("erwartet");

    zahl("null", "0", 0);
    zahl("dezimal", "23", 23);
    zahl("führende Nullen", "007", 7);
    zahl("führende Blanks", "   23", 23);
    zahl("Plus", "+23", 23);
    zahl("Minus nach Blanks", "  -23", -23);
    zahl("Dollar", "$1F", 31);
    zahl("x klein, Ziffern klein", "x1f", 31);
    zahl("X", "X1F", 31);
    zahl("0x", "0x1F", 31);
    zahl("0X, gemischte Ziffern", "0X1f", 31);
    zahl("Minus vor Dollar", "-$10", -16);
    zahl("Plus vor 0x", "+0x10", 16);
    zahl("größte", "2147483647", Max);
    zahl("kleinste", "-2147483648", Min);
    zahl("größte hex", "$7FFFFFFF", Max);
    zahl("kleinste hex", "-$80000000", Min);

    keineZahl("leer", "");
    keineZahl("nur Blanks", "   ");
    keineZahl("Wort", "ja");
    keineZahl("Text nach Ziffern", "12abc");
    keineZahl("Blank nach Ziffern", "12 ");
    keineZahl("Blank zwischen Ziffern", "1 2");
    keineZahl("Blank nach Vorzeichen", "- 5");
    keineZahl("zwei Vorzeichen", "+-5");
    keineZahl("Tabulator ist kein Blank", "\t5");
    keineZahl("Dezimalkomma", "1,5");
    keineZahl("Exponent", "1e3");
    keineZahl("Dollar ohne Ziffern", "$");
    keineZahl("0x ohne Ziffern", "0x");
    keineZahl("Vorzeichen nach Dollar", "$-1");
    keineZahl("keine Hexziffer", "$1G");
    keineZahl("zwei Präfixe", "0x$1");
    keineZahl("Hexziffern ohne Präfix", "1F");
    keineZahl("eins über der größten", "2147483648");
    keineZahl("eins unter der kleinsten", "-2147483649");
    keineZahl("hex über der größten", "$80000000");
    keineZahl("alle 32 Bits gesetzt", "$FFFFFFFF");
    keineZahl("über 64 Bits", "123456789012345678901234567890");
}

// Both readings share one table: the strict one gives the number or nothing,
// the lenient one the number or the caller's default.
void TestGanzzahl::beideLesarten() {
    QFETCH(QByteArray, text);
    QFETCH(std::optional<int>, erwartet);
    const std::string_view eingabe(text.constData(), static_cast<std::size_t>(text.size()));

    QCOMPARE(StrengeGanzzahl(eingabe), erwartet);
    QCOMPARE(NachsichtigeGanzzahl(eingabe, Vorgabe), erwartet.value_or(Vorgabe));
}

QTEST_GUILESS_MAIN(TestGanzzahl)
#include "tst_ganzzahl.moc"
