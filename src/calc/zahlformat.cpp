#include "zahlformat.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rvest::calc {
namespace {

__extension__ typedef unsigned __int128 UInt128;

static_assert(sizeof(long double) >= 10 && LDBL_MANT_DIG == 64,
              "the exact path reads the x87 extended format");

constexpr int SignifikanteStellen = 18;

constexpr std::uint64_t ZehnHoch(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// A magnitude taken to at most 18 significant digits: ziffern * 10^-exponent,
// ziffern a whole number below 10^18 (zero for a zero value).
struct Dezimal {
    std::uint64_t ziffern = 0;
    int exponent = 0;
};

// The exact way for the magnitudes that matter (0.01 up to 10^18): the long
// double's 64-bit significand times a power of ten, in 128 bits, rounded to
// nearest (ties to even, as the C library does).
bool SchnellDezimal(long double betrag, Dezimal& d) {
    if (!(betrag >= 0.01L && betrag < 1e18L)) return false;
    // The x87 format holds the significand with its leading bit in the low
    // eight bytes and the biased exponent in the next two: read them directly,
    // which is far cheaper than the library's frexpl.
    std::uint64_t mantisse = 0;
    std::uint16_t exponentBits = 0;
    std::memcpy(&mantisse, &betrag, sizeof mantisse);
    std::memcpy(&exponentBits, reinterpret_cast<const unsigned char*>(&betrag) + sizeof mantisse,
                sizeof exponentBits);
    const int exp2 = (exponentBits & 0x7fff) - 16383 + 1;  // betrag = mantisse / 2^64 * 2^exp2
    const int schieben = 64 - exp2;  // betrag = mantisse / 2^schieben, 4 <= schieben <= 70
    // A first guess of the decimal exponent (log10 of 2 is 0.30103), corrected
    // below when it is one off.
    const int zehnerGeschaetzt = ((exp2 - 1) * 30103 - (exp2 < 1 ? 99999 : 0)) / 100000;
    int p = SignifikanteStellen - 1 - zehnerGeschaetzt;
    for (int versuch = 0; versuch < 3; ++versuch) {
        if (p < 0 || p > 19) return false;
        const UInt128 produkt = static_cast<UInt128>(mantisse) * ZehnHoch(p);
        UInt128 q = produkt >> schieben;
        const UInt128 rest = produkt - (q << schieben);
        const UInt128 halb = UInt128{1} << (schieben - 1);
        if (rest > halb || (rest == halb && (q & 1))) ++q;
        if (q >= ZehnHoch(SignifikanteStellen)) {
            if (q == ZehnHoch(SignifikanteStellen) && (produkt >> schieben) + 1 == q) {
                d = {ZehnHoch(SignifikanteStellen - 1), p - 1};  // 99..9.5 carried over
                return true;
            }
            --p;
        } else if (q < ZehnHoch(SignifikanteStellen - 1)) {
            ++p;
        } else {
            d = {static_cast<std::uint64_t>(q), p};
            return true;
        }
    }
    return false;
}

// Every other magnitude through the C library's exact conversion.
Dezimal LangsamDezimal(long double betrag) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", betrag);  // d.ddddddddddddddddde+XX
    Dezimal d;
    const char* c = text;
    for (; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') d.ziffern = d.ziffern * 10 + static_cast<std::uint64_t>(*c - '0');
    const int exp10 = *c ? std::atoi(c + 1) : 0;
    d.exponent = SignifikanteStellen - 1 - exp10;
    return d;
}

Dezimal AufAchtzehnStellen(long double betrag) {
    Dezimal d;
    if (betrag == 0) return d;
    if (!SchnellDezimal(betrag, d)) d = LangsamDezimal(betrag);
    return d;
}

// The number cut to the pattern's decimal places, halves away from zero:
// N = kern * 10^nullen is the value times 10^stellen. Digits are read from
// the right (position 0 is the last decimal place).
struct Gerundet {
    char kern[24];
    int laenge = 0;   // digits in kern, no leading zeros; 0 for a zero value
    int nullen = 0;   // implicit zeros behind kern

    int Laenge() const { return laenge == 0 ? 0 : laenge + nullen; }
    char ZifferAb(int position) const {  // position counted from the right
        if (position < nullen || position >= Laenge()) return '0';
        return kern[laenge - 1 - (position - nullen)];
    }
};

Gerundet Runde(const Dezimal& d, int stellen) {
    Gerundet g;
    std::uint64_t n = d.ziffern;
    int nullen = 0;
    const int wegfallend = d.exponent - stellen;
    if (wegfallend > 0) {
        if (wegfallend > SignifikanteStellen) {
            n = 0;  // even the first dropped digit is a leading zero
        } else {
            const std::uint64_t teiler = ZehnHoch(wegfallend);
            const std::uint64_t rest = n % teiler;
            n /= teiler;
            if (rest >= teiler / 2) ++n;  // the first dropped digit is 5 or more
        }
    } else {
        nullen = -wegfallend;
    }
    if (n == 0) return g;
    char umgekehrt[24];
    while (n > 0) {
        umgekehrt[g.laenge++] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    for (int i = 0; i < g.laenge; ++i) g.kern[i] = umgekehrt[g.laenge - 1 - i];
    g.nullen = nullen;
    return g;
}

struct Muster {
    int ganzStellen = 0;     // digit placeholders before the point
    int ganzMindest = 0;     // integer places from the leftmost "0" on
    int dezStellen = 0;      // digit placeholders after the point
    int dezMindest = 0;      // decimal places up to the last "0"
    bool tausender = false;
};

Muster Untersuche(std::string_view muster) {
    Muster m;
    bool nachPunkt = false;
    int ersteNull = -1;
    for (char c : muster) {
        if (c == ',') {
            m.tausender = true;
        } else if (c == '.') {
            nachPunkt = true;
        } else if (c == '#' || c == '0') {
            if (nachPunkt) {
                ++m.dezStellen;
                if (c == '0') m.dezMindest = m.dezStellen;
            } else {
                if (c == '0' && ersteNull < 0) ersteNull = m.ganzStellen;
                ++m.ganzStellen;
            }
        }
    }
    if (ersteNull >= 0) m.ganzMindest = m.ganzStellen - ersteNull;
    return m;
}

}  // namespace

void ZahlformatAnhaengen(std::string& ziel, std::string_view muster, long double wert,
                         const Trennzeichen& trenn) {
    const Muster m = Untersuche(muster);
    const Gerundet g = Runde(AufAchtzehnStellen(std::fabs(wert)), m.dezStellen);
    if (g.Laenge() > 0 && std::signbit(wert)) ziel += '-';

    // Integer digits of the rounded number, and how many of them are written.
    const int ganzZiffern = g.Laenge() > m.dezStellen ? g.Laenge() - m.dezStellen : 0;
    const int geschrieben = ganzZiffern > m.ganzMindest ? ganzZiffern : m.ganzMindest;
    int nochZuSchreiben = geschrieben;
    auto schreibeGanzZiffer = [&](int positionImGanzteil) {
        ziel += g.ZifferAb(positionImGanzteil + m.dezStellen);
        --nochZuSchreiben;
        if (m.tausender && nochZuSchreiben > 0 && nochZuSchreiben % 3 == 0) ziel += trenn.tausender;
    };

    // Decimal digits: the number's own up to its last non-zero one, then
    // zeros up to the last "0" placeholder.
    int dezSignifikant = m.dezStellen;
    while (dezSignifikant > 0 && g.ZifferAb(m.dezStellen - dezSignifikant) == '0') --dezSignifikant;

    bool nachPunkt = false;
    int ganzPlatz = 0;  // integer placeholders passed so far
    int dezPlatz = 0;   // decimal placeholders passed so far
    for (char c : muster) {
        if (c == ',') continue;
        if (c == '.') {
            nachPunkt = true;
            continue;
        }
        if (c != '#' && c != '0') {
            ziel += c;
            continue;
        }
        if (!nachPunkt) {
            const int positionVonRechts = m.ganzStellen - 1 - ganzPlatz;
            if (ganzPlatz == 0)  // the digits that do not fit the pattern come first
                for (int p = geschrieben - 1; p > positionVonRechts; --p) schreibeGanzZiffer(p);
            if (positionVonRechts < geschrieben) schreibeGanzZiffer(positionVonRechts);
            ++ganzPlatz;
        } else {
            if (dezPlatz < dezSignifikant || dezPlatz < m.dezMindest) {
                if (dezPlatz == 0) ziel += trenn.dezimal;
                const int position = m.dezStellen - 1 - dezPlatz;
                ziel += dezPlatz < dezSignifikant ? g.ZifferAb(position) : '0';
            }
            ++dezPlatz;
        }
    }
}

std::string Zahlformat(std::string_view muster, long double wert, const Trennzeichen& trenn) {
    std::string text;
    ZahlformatAnhaengen(text, muster, wert, trenn);
    return text;
}

}  // namespace rvest::calc
