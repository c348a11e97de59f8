// SPDX-License-Identifier: MIT
#include "cli/meldung.h"

#include "cli/sprache.h"

namespace rvest::cli {
namespace {

// Characters of an argument shown in a message; a longer one is cut short
// with "…", as the window does with a long value.
constexpr std::size_t LaengsteZitierteZeichen = 50;

void HexByte(std::string& ziel, unsigned char byte) {
    constexpr char Ziffern[] = "0123456789ABCDEF";
    ziel += "\\x";
    ziel += Ziffern[byte >> 4];
    ziel += Ziffern[byte & 0xF];
}

// The bytes of the UTF-8 character that text starts with, or 0 where it
// starts with no well-formed one (a lone or stray byte, an overlong form, a
// surrogate, beyond U+10FFFF).
std::size_t Utf8Laenge(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char erstes = byte(0);
    if (erstes < 0x80) return 1;
    std::size_t laenge = 0;
    unsigned char min = 0x80, max = 0xBF;  // the second byte's range
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        laenge = 2;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        laenge = 3;
        if (erstes == 0xE0) min = 0xA0;  // no overlong form
        if (erstes == 0xED) max = 0x9F;  // no surrogate
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        laenge = 4;
        if (erstes == 0xF0) min = 0x90;
        if (erstes == 0xF4) max = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < laenge || byte(1) < min || byte(1) > max) return 0;
    for (std::size_t i = 2; i < laenge; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return laenge;
}

// Whether a well-formed character shows as itself: not a control of ASCII
// or of Latin-1's upper half (U+0080..U+009F, the 8-bit CSI, OSC and ST among
// them), nor one that turns the direction of the text or breaks the line.
bool Druckbar(std::string_view zeichen) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(zeichen[i]); };
    if (zeichen.size() == 1) return b(0) >= 0x20 && b(0) != 0x7F;
    if (zeichen.size() == 2) return !(b(0) == 0xC2 && b(1) <= 0x9F);
    if (zeichen.size() == 3 && b(0) == 0xE2) {
        const unsigned wert = (b(1) & 0x3Fu) << 6 | (b(2) & 0x3Fu);  // U+2000 + wert
        const bool zeilenwechsel = wert == 0x28 || wert == 0x29;
        const bool richtung = (wert >= 0x0E && wert <= 0x0F) || (wert >= 0x2A && wert <= 0x2E) ||
                              (wert >= 0x66 && wert <= 0x69);
        return !(b(1) >= 0x80 && b(1) <= 0x81 && (zeilenwechsel || richtung));
    }
    return true;
}

}  // namespace

std::string Zitat(std::string_view text) {
    std::string zitat(1, '\'');
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (zeichen++ == LaengsteZitierteZeichen) {
            zitat += "…";
            break;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = Utf8Laenge(text.substr(i));
        if (byte == '\n') {
            zitat += "\\n";
        } else if (byte == '\r') {
            zitat += "\\r";
        } else if (byte == '\t') {
            zitat += "\\t";
        } else if (byte == '\\') {
            zitat += "\\\\";
        } else if (laenge == 0) {
            // no UTF-8: a lone byte of Latin-1's upper half, among them the
            // terminal's 8-bit controls (0x9B starts a sequence like ESC [)
            HexByte(zitat, byte);
        } else if (Druckbar(text.substr(i, laenge))) {
            zitat.append(text.substr(i, laenge));
        } else {
            for (std::size_t k = 0; k < laenge; ++k)
                HexByte(zitat, static_cast<unsigned char>(text[i + k]));
        }
        i += laenge == 0 ? 1 : laenge;
    }
    zitat += '\'';
    return zitat;
}

std::string Grund(std::string_view genannt, std::string_view text, calc::Lesefehler fehler) {
    switch (fehler) {
        case calc::Lesefehler::Mehrdeutig:
            return Meldung("{1} is ambiguous: {2}", {genannt, BeideLesarten(text)});
        case calc::Lesefehler::ZuLang:
            return Meldung("{1} is longer than {2} characters",
                           {genannt, std::to_string(calc::LaengsterBetrag)});
        case calc::Lesefehler::MehrAlsCent:
            return Meldung("{1} has more than two decimals (cents)", {genannt});
        case calc::Lesefehler::Ausserhalb:
            return Meldung("{1} is beyond the supported range", {genannt});
        case calc::Lesefehler::Leer:
        case calc::Lesefehler::KeineZahl:
            break;
    }
    return Meldung("{1} is not a number", {genannt});
}

std::string EinkommenGenannt(std::string_view text) {
    return Meldung("income {1}", {Zitat(text)});
}

std::string EinkommenAbgelehnt(std::string_view text, calc::Lesefehler fehler,
                               std::string_view option) {
    return Grund(option.empty() ? EinkommenGenannt(text) : std::string(option) + " " + Zitat(text),
                 text, fehler);
}

std::string BeideLesarten(std::string_view text) {
    // An ambiguous text is "[-]G.ddd" (G the first group, ddd three digits)
    // once the blanks the reader ignores are out.
    std::string kern;
    for (const char c : text)
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') kern += c;
    const std::size_t punkt = kern.find('.');
    const std::string_view vorn = std::string_view(kern).substr(0, punkt);
    const std::string_view ziffern = std::string_view(kern).substr(punkt + 1);

    const std::string vorne(vorn);
    // The decimals without their trailing zeros (none left: npos + 1 is 0).
    const std::string_view bruch = ziffern.substr(0, ziffern.find_last_not_of('0') + 1);
    const std::string dezimal = bruch.empty() ? Meldung("{1} or {2}", {vorne, vorne + ",0"})
                                              : vorne + "," + std::string(bruch);
    return Meldung("write {1} or {2},00 if '.' groups thousands, {3} if it is a decimal point",
                   {vorne + std::string(ziffern), kern, dezimal});
}

std::string UeberGrenzeAbgelehnt(std::string_view genannt) {
    return Meldung("{1} is above {2}, the largest income with exact results",
                   {genannt, calc::GroessteExakteEinkommen});
}

}  // namespace rvest::cli
