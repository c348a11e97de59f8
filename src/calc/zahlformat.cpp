// SPDX-License-Identifier: MIT
#include "calc/zahlformat.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace rvest::calc {
namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr int SignifikanteStellen = 18;

// 10^0 .. 10^19, the powers a 64-bit integer holds: looked up, not
// multiplied out, as the formatter needs several of them per number.
constexpr std::array<std::uint64_t, 20> ZehnerPotenzen = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

constexpr std::uint64_t ZehnHoch(int n) {
    return ZehnerPotenzen[static_cast<std::size_t>(n)];
}

// A magnitude taken to at most 18 significant digits: ziffern * 10^-exponent,
// ziffern a whole number below 10^18 (zero for a zero value).
struct Dezimal {
    std::uint64_t ziffern = 0;
    int exponent = 0;
};

// The value's fields as the extended format holds them: the decimal
// conversion works on the significand and the exponent themselves.
struct Felder {
    std::uint64_t mantisse = 0;
    int exponent = 0;  // biased by 16383
    bool negativ = false;
};

Felder Zerlege(const Erweitert& wert) {
    return {wert.mantisse(), wert.exponent(), wert.negativ()};
}

// The exact way for the magnitudes that matter (whole numbers below 10^18,
// fractions from 2^-6 to 2^59): the 64-bit significand times a power of ten,
// in 128 bits, rounded to nearest (ties to even, as the C library does).
bool SchnellDezimal(const Felder& f, Dezimal& d) {
    const int exp2 = f.exponent - 16383 + 1;  // betrag = mantisse / 2^64 * 2^exp2
    // Only normal numbers (leading bit set); zero, denormals, infinities and
    // NaN lie outside the exponents taken here.
    if (!(f.mantisse >> 63) || exp2 < -5 || exp2 > 63) return false;
    // A whole number below 10^18 has at most 18 digits: it is its own
    // decimal, unrounded. Every tax amount takes this way.
    if (exp2 >= 1 && (f.mantisse << exp2) == 0) {
        const std::uint64_t ganz = f.mantisse >> (64 - exp2);
        if (ganz >= ZehnHoch(SignifikanteStellen)) return false;
        d = {ganz, 0};
        return true;
    }
    if (exp2 > 59) return false;
    const int schieben = 64 - exp2;  // betrag = mantisse / 2^schieben, 5 <= schieben <= 69
    // A first guess of the decimal exponent (log10 of 2 is 0.30103), corrected
    // below when it is one off; 2^-6 <= betrag < 2^59 keeps p within 0..19.
    const int zehnerGeschaetzt = ((exp2 - 1) * 30103 - (exp2 < 1 ? 99999 : 0)) / 100000;
    int p = SignifikanteStellen - 1 - zehnerGeschaetzt;
    for (int versuch = 0; versuch < 3; ++versuch) {
        if (p < 0 || p > 19) return false;
        const UInt128 produkt = static_cast<UInt128>(f.mantisse) * ZehnHoch(p);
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

// A big whole number, 32 bits to a place, the lowest first.
class GrosseZahl {
public:
    explicit GrosseZahl(std::uint64_t n)
        : stellen_{static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n >> 32)} {}

    void mal(std::uint32_t faktor) {
        std::uint64_t uebertrag = 0;
        for (std::uint32_t& s : stellen_) {
            const std::uint64_t p = std::uint64_t{s} * faktor + uebertrag;
            s = static_cast<std::uint32_t>(p);
            uebertrag = p >> 32;
        }
        if (uebertrag) stellen_.push_back(static_cast<std::uint32_t>(uebertrag));
    }

    // Divides by 10^9 and gives the remainder; false once the number is zero.
    bool teileDurchMilliarde(std::uint32_t& rest) {
        while (!stellen_.empty() && stellen_.back() == 0) stellen_.pop_back();
        if (stellen_.empty()) return false;
        std::uint64_t r = 0;
        for (std::size_t i = stellen_.size(); i-- > 0;) {
            const std::uint64_t teil = (r << 32) | stellen_[i];
            stellen_[i] = static_cast<std::uint32_t>(teil / 1000000000);
            r = teil % 1000000000;
        }
        rest = static_cast<std::uint32_t>(r);
        return true;
    }

private:
    std::vector<std::uint32_t> stellen_;
};

// Every other magnitude (and the infinities and NaN, which write as zero):
// the value m * 2^e is N / 10^k with a whole N, N = m * 2^e for e >= 0 and
// N = m * 5^-e, k = -e, below; N's decimal digits are written out whole and
// rounded to 18, ties to even. Up to some 16,000 digits for the extremes of
// the format, which only the fuzzers reach.
Dezimal LangsamDezimal(const Felder& f) {
    Dezimal d;
    if (f.exponent == 0x7fff) return d;
    std::uint64_t m = f.mantisse;
    int e = (f.exponent == 0 ? 1 : f.exponent) - 16383 - 63;
    while ((m & 1) == 0) {
        m >>= 1;
        ++e;
    }
    GrosseZahl n(m);
    int k = 0;
    if (e >= 0) {
        for (; e >= 31; e -= 31) n.mal(std::uint32_t{1} << 31);
        n.mal(std::uint32_t{1} << e);
    } else {
        k = -e;
        int rest = k;
        for (; rest >= 13; rest -= 13) n.mal(1220703125);  // 5^13
        std::uint32_t fuenfHoch = 1;
        for (; rest > 0; --rest) fuenfHoch *= 5;
        n.mal(fuenfHoch);
    }
    std::string rueckwaerts;  // N's digits, the last first
    std::uint32_t gruppe = 0;
    while (n.teileDurchMilliarde(gruppe))
        for (int i = 0; i < 9; ++i, gruppe /= 10)
            rueckwaerts += static_cast<char>('0' + gruppe % 10);
    while (rueckwaerts.back() == '0') rueckwaerts.pop_back();  // the leading zeros of the top group
    const int laenge = static_cast<int>(rueckwaerts.size());
    auto ziffer = [&](int i) {  // the i-th digit from the front; zeros beyond the end
        return i < laenge ? static_cast<std::uint64_t>(rueckwaerts[laenge - 1 - i] - '0') : 0;
    };
    for (int i = 0; i < SignifikanteStellen; ++i) d.ziffern = d.ziffern * 10 + ziffer(i);
    const std::uint64_t naechste = ziffer(SignifikanteStellen);
    bool mehr = false;
    for (int i = SignifikanteStellen + 1; i < laenge && !mehr; ++i) mehr = ziffer(i) != 0;
    if (naechste > 5 || (naechste == 5 && (mehr || (d.ziffern & 1) != 0))) ++d.ziffern;
    int exp10 = laenge - 1 - k;  // the decimal exponent of the first digit
    if (d.ziffern == ZehnHoch(SignifikanteStellen)) {
        d.ziffern = ZehnHoch(SignifikanteStellen - 1);
        ++exp10;
    }
    d.exponent = SignifikanteStellen - 1 - exp10;
    return d;
}

Dezimal AufAchtzehnStellen(const Felder& f) {
    Dezimal d;
    if (f.exponent == 0 && f.mantisse == 0) return d;  // zero of either sign
    if (!SchnellDezimal(f, d)) d = LangsamDezimal(f);
    return d;
}

// The number cut to the pattern's decimal places, halves away from zero:
// N = kern * 10^nullen is the value times 10^stellen. Digits are read from
// the right (position 0 is the last decimal place).
struct Gerundet {
    char kern[24];
    int laenge = 0;  // digits in kern, no leading zeros; 0 for a zero value
    int nullen = 0;  // implicit zeros behind kern

    int Laenge() const { return laenge == 0 ? 0 : laenge + nullen; }
    char ZifferAb(int position) const {  // position counted from the right
        if (position < nullen || position >= Laenge()) return '0';
        return kern[laenge - 1 - (position - nullen)];
    }
};

// The number itself: N = zahl * 10^nullen.
struct GerundeteZahl {
    std::uint64_t zahl = 0;
    int nullen = 0;
};

GerundeteZahl RundeZahl(const Dezimal& d, int stellen) {
    GerundeteZahl r{d.ziffern, 0};
    const int wegfallend = d.exponent - stellen;
    if (wegfallend > 0) {
        if (wegfallend > SignifikanteStellen) {
            r.zahl = 0;  // even the first dropped digit is a leading zero
        } else {
            const std::uint64_t teiler = ZehnHoch(wegfallend);
            const std::uint64_t rest = r.zahl % teiler;
            r.zahl /= teiler;
            if (rest >= teiler / 2) ++r.zahl;  // the first dropped digit is 5 or more
        }
    } else {
        r.nullen = -wegfallend;
    }
    return r;
}

Gerundet Runde(const Dezimal& d, int stellen) {
    Gerundet g;
    const GerundeteZahl r = RundeZahl(d, stellen);
    if (r.zahl == 0) return g;
    g.laenge = static_cast<int>(std::to_chars(g.kern, g.kern + sizeof g.kern, r.zahl).ptr - g.kern);
    g.nullen = r.nullen;
    return g;
}

struct Muster {
    int ganzStellen = 0;  // digit placeholders before the point
    int ganzMindest = 0;  // integer places from the leftmost "0" on
    int dezStellen = 0;   // digit placeholders after the point
    int dezMindest = 0;   // decimal places up to the last "0"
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

void ZahlformatAnhaengen(std::string& ziel, std::string_view muster, Erweitert wert,
                         const Trennzeichen& trenn) {
    const Muster m = Untersuche(muster);
    const Felder f = Zerlege(wert);
    const Gerundet g = Runde(AufAchtzehnStellen(f), m.dezStellen);
    if (g.Laenge() > 0 && f.negativ) ziel += '-';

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

std::optional<tariffs::Int128> ZahlformatGerundet(Erweitert wert, int dezimalStellen) {
    if (!wert.istEndlich()) return std::nullopt;
    const Felder f = Zerlege(wert);
    const GerundeteZahl r = RundeZahl(AufAchtzehnStellen(f), dezimalStellen);
    tariffs::Int128 n = r.zahl;
    for (int i = 0; i < r.nullen; ++i)
        if (__builtin_mul_overflow(n, 10, &n)) return std::nullopt;
    return f.negativ ? -n : n;
}

std::string Zahlformat(std::string_view muster, Erweitert wert, const Trennzeichen& trenn) {
    std::string text;
    ZahlformatAnhaengen(text, muster, wert, trenn);
    return text;
}

namespace {

// An exact amount in hundredths, its integer digits grouped; with its two
// decimals, or without them (the integer digits of the amount cut toward
// zero, "-" only in front of a number that is not 0).
void BetragAnhaengen(std::string& ziel, tariffs::Int128 hundertstel, const Trennzeichen& trenn,
                     bool mitDezimalen) {
    const UInt128 betrag =
        hundertstel < 0 ? UInt128{0} - static_cast<UInt128>(hundertstel) : hundertstel;
    char ziffern[40];  // from the right: ziffern[0] is the last decimal
    int anzahl = 0;
    auto zerlege = [&](auto wert) {
        do {
            ziffern[anzahl++] = static_cast<char>('0' + wert % 10);
            wert /= 10;
        } while (wert != 0);
    };
    // Every amount of a real income fits 64 bits, whose division is far cheaper.
    if (betrag >> 64)
        zerlege(betrag);
    else
        zerlege(static_cast<std::uint64_t>(betrag));
    while (anzahl < 3) ziffern[anzahl++] = '0';  // at least "0.0x"

    if (hundertstel < 0 && (mitDezimalen || betrag >= 100)) ziel += '-';
    for (int i = anzahl - 1; i >= 2; --i) {
        ziel += ziffern[i];
        const int danach = i - 2;  // integer digits still to come
        if (danach > 0 && danach % 3 == 0) ziel += trenn.tausender;
    }
    if (!mitDezimalen) return;
    ziel += trenn.dezimal;
    ziel += ziffern[1];
    ziel += ziffern[0];
}

}  // namespace

void HundertstelAnhaengen(std::string& ziel, tariffs::Int128 hundertstel,
                          const Trennzeichen& trenn) {
    BetragAnhaengen(ziel, hundertstel, trenn, true);
}

void GanzeAnhaengen(std::string& ziel, tariffs::Int128 hundertstel, const Trennzeichen& trenn) {
    BetragAnhaengen(ziel, hundertstel, trenn, false);
}

}  // namespace rvest::calc
