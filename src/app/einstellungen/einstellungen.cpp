// SPDX-License-Identifier: MIT
#include "app/einstellungen/einstellungen.h"

#include <pwd.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/einstellungen/dateiersetzung.h"
#include "app/einstellungen/ganzzahl.h"
#include "calc/kinder.h"
#include "selection/jahre.h"
#include "selection/lohnsteuer.h"

// No character conversion: the bytes of the file pass through unchanged, be
// they ANSI from Windows or UTF-8, and names compare without case in ASCII.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace rvest::einstellungen {
namespace {

struct Schluessel {
    const char* abschnitt;
    const char* name;
};

// The spelling a new file gets; an existing file keeps its own.
constexpr Schluessel Jahr{"Tab", "Jahr"};
constexpr Schluessel Zeichen{"Tab", "Zeichen"};
constexpr Schluessel Links{"Lage", "links"};
constexpr Schluessel Oben{"Lage", "oben"};
constexpr Schluessel Doppelt{"Ansicht", "doppelt"};

// ---- [Zuschlag]: the church-tax choice ------------------------------------
constexpr Schluessel Kirchensteuer{"Zuschlag", "Kirchensteuer"};

bool IstKirchensteuersatz(int prozent) {
    return prozent == 0 || prozent == 8 || prozent == 9;
}

// ---- [Zuschlag]: the progression income, in hundredths ---------------------
constexpr Schluessel Progression{"Zuschlag", "Progression"};

// ---- [Zuschlag]: the number of children ------------------------------------
constexpr Schluessel Kinder{"Zuschlag", "Kinder"};

// ---- [Zuschlag]: spouse 2's income, in hundredths; empty for none -----------
constexpr Schluessel Partner{"Zuschlag", "Partner"};

// ---- [Zuschlag]: the extraordinary income, in hundredths -------------------
constexpr Schluessel Ausserordentlich{"Zuschlag", "Ausserordentlich"};

// ---------------------------------------------------------------------------

// A decimal integer of 64 bits after leading blanks and an optional sign,
// nothing after it.
std::optional<std::int64_t> Hundertstel(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t wert = 0;
    const char* ende = text.data() + text.size();
    const auto [rest, fehler] = std::from_chars(text.data(), ende, wert);
    if (fehler != std::errc{} || rest != ende) return std::nullopt;
    return wert;
}

// ---------------------------------------------------------------------------

// Longest value shown in full in the conversion message.
constexpr qsizetype LaengsterGezeigterWert = 50;

// A settings file of this program is a few hundred bytes. A larger file is
// something else that happens to bear its name: it is not read (a 50 MB file
// would take seconds and half a gigabyte) and never written over.
constexpr qsizetype GroessteDatei = qsizetype{1} << 20;

// The INI library reads a text up to its first NUL byte. So that a NUL in
// the file loses nothing after it, the library sees every NUL as the two
// bytes Maske Nul, and every Maske as Maske Maske; the library gives neither
// byte a meaning, and the written text is unmasked again.
constexpr char Maske = '\x01';
constexpr char Nul = '\x02';

QByteArray Maskiert(QByteArrayView inhalt) {
    QByteArray ergebnis;
    ergebnis.reserve(inhalt.size());
    for (const char c : inhalt) {
        if (c == '\0' || c == Maske) ergebnis.append(Maske);
        ergebnis.append(c == '\0' ? Nul : c);
    }
    return ergebnis;
}

QByteArray Unmaskiert(QByteArrayView text) {
    QByteArray ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == Maske && i + 1 < text.size()) {
            ++i;
            c = text[i] == Nul ? '\0' : text[i];
        }
        ergebnis.append(c);
    }
    return ergebnis;
}

// The INI library skips a line that opens a section with "[" but never
// closes it with "]", yet keeps the line's text as the name of the section
// that the keys after it go into: a name with a line break in it, which each
// write puts back as one more such line, so the file would grow at every
// close. Such a line is no section here: it is taken out (its line end
// stays) before the library sees the text, and the keys after it stay in
// the section above.
QByteArray OhneOffeneAbschnitte(QByteArrayView inhalt) {
    const QByteArrayView bom("\xEF\xBB\xBF");
    const qsizetype anfang = inhalt.startsWith(bom) ? bom.size() : 0;
    QByteArray ergebnis = inhalt.first(anfang).toByteArray();
    ergebnis.reserve(inhalt.size());
    const auto zeilenende = [](char c) { return c == '\n' || c == '\r'; };
    for (qsizetype i = anfang; i < inhalt.size();) {
        qsizetype ende = i;
        while (ende < inhalt.size() && !zeilenende(inhalt[ende])) ++ende;
        const QByteArrayView zeile = inhalt.sliced(i, ende - i);
        qsizetype erstes = 0;
        while (erstes < zeile.size() && (zeile[erstes] == ' ' || zeile[erstes] == '\t')) ++erstes;
        const bool offenerAbschnitt =
            erstes < zeile.size() && zeile[erstes] == '[' && !zeile.contains(']');
        if (!offenerAbschnitt) ergebnis.append(zeile);
        for (i = ende; i < inhalt.size() && zeilenende(inhalt[i]); ++i) ergebnis.append(inhalt[i]);
    }
    return ergebnis;
}

// One value per key (a repeated key keeps its first place and its last
// value), no multi-line values, "key=value" without blanks as Windows writes it.
class IniDatei : public CSimpleIniA {
public:
    IniDatei() : CSimpleIniA(/*a_bIsUtf8=*/false, /*a_bMultiKey=*/false, /*a_bMultiLine=*/false) {
        SetSpaces(false);
    }

    // masked: the file's bytes as Maskiert gives them, as every text the library sees
    SI_Error Lade(QByteArrayView maskiert) {
        const QByteArray text = OhneOffeneAbschnitte(maskiert);
        return LoadData(text.constData(), static_cast<std::size_t>(text.size()));
    }
};

struct Dateiinhalt {
    enum class Befund { Gelesen, Unlesbar, ZuGross };
    Befund befund = Befund::Gelesen;
    QByteArray bytes;  // empty when there is no file
};

// The file's bytes; unreadable when something is there that cannot be read
// as a file. Of a file above the largest size nothing is read beyond it,
// also when its size showed less when it was opened.
Dateiinhalt LeseDatei(const QString& pfad) {
    using Befund = Dateiinhalt::Befund;
    const QFileInfo info(pfad);
    if (!info.exists()) return {};
    QFile datei(pfad);
    if (!info.isFile() || !datei.open(QIODevice::ReadOnly)) return {Befund::Unlesbar, {}};
    if (datei.size() > GroessteDatei) return {Befund::ZuGross, {}};
    QByteArray bytes = datei.read(GroessteDatei + 1);
    if (datei.error() != QFileDevice::NoError) return {Befund::Unlesbar, {}};
    if (bytes.size() > GroessteDatei) return {Befund::ZuGross, {}};
    return {Befund::Gelesen, std::move(bytes)};
}

// Whether a text reads as this program's settings file, so that writing it
// anew loses no line of it: empty, or with a section [Tab], [Lage] or
// [Steuerkurven] and no line that is not a section, a key, a comment or blank.
bool IstEinstellungstext(QByteArrayView inhalt) {
    const QByteArrayView bom("\xEF\xBB\xBF");
    if (inhalt.startsWith(bom)) inhalt = inhalt.sliced(bom.size());
    QByteArray text = inhalt.toByteArray();
    text.replace('\r', '\n');
    bool eigenerAbschnitt = false;
    for (const QByteArray& roh : text.split('\n')) {
        const QByteArray zeile = roh.trimmed();
        if (zeile.isEmpty() || zeile.startsWith(';') || zeile.startsWith('#')) continue;
        if (zeile.startsWith('[') && zeile.contains(']')) {
            const QByteArray name = zeile.sliced(1, zeile.indexOf(']') - 1).trimmed().toLower();
            eigenerAbschnitt =
                eigenerAbschnitt || name == "tab" || name == "lage" || name == "steuerkurven";
            continue;
        }
        const qsizetype gleich = zeile.indexOf('=');
        if (gleich <= 0 || zeile.first(gleich).trimmed().isEmpty()) return false;
    }
    return eigenerAbschnitt || text.trimmed().isEmpty();
}

// A value as the user would recognise it: UTF-8 where it is valid, else the
// bytes one by one (a file from Windows); a runaway value is cut short.
QString WertAlsText(std::string_view wert) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(wert.data(), static_cast<qsizetype>(wert.size())));
    if (utf8.hasError())
        text = QString::fromLatin1(wert.data(), static_cast<qsizetype>(wert.size()));
    if (text.size() > LaengsterGezeigterWert) text = text.left(LaengsterGezeigterWert) + u'…';
    return text;
}

// The line end of the file's first line; a file without one gets the Windows line end.
std::string_view Zeilenende(const QByteArray& inhalt) {
    const qsizetype ende = inhalt.indexOf('\n');
    if (ende > 0 && inhalt[ende - 1] == '\r') return "\r\n";
    return ende >= 0 ? "\n" : "\r\n";
}

// The library's text ends its lines with "\n" and puts two blank lines
// between sections; the file gets its own line end and no more than one
// blank line in a row.
QByteArray Dateitext(std::string_view text, std::string_view zeilenende) {
    QByteArray ergebnis;
    ergebnis.reserve(static_cast<qsizetype>(text.size() + text.size() / 8));
    bool leerzeileDavor = false;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        const std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        if (zeile.empty() && leerzeileDavor) continue;
        leerzeileDavor = zeile.empty();
        ergebnis.append(zeile.data(), static_cast<qsizetype>(zeile.size()));
        ergebnis.append(zeilenende.data(), static_cast<qsizetype>(zeilenende.size()));
    }
    return ergebnis;
}

// The library's layout of an untidy file is not always a layout it keeps: a
// comment it writes first is the file's comment when read again and then
// gets a blank line after it, and a section "[]" without keys leaves blank
// lines at the start that are gone the next time round. The text goes round
// through the library until it stays as it is, so that the next write keeps
// the file byte for byte.
bool InGefestigterForm(std::string& text) {
    constexpr int HoechstensRunden = 4;  // no file the fuzzer made up needed more than two
    for (int runde = 0; runde < HoechstensRunden; ++runde) {
        IniDatei ini;
        std::string neu;
        if (ini.Lade(QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))) < 0 ||
            ini.Save(neu, /*a_bAddSignature*/ true) < 0) {
            return false;
        }
        if (neu == text) break;
        text = std::move(neu);
    }
    return true;
}

}  // namespace

int VorgabeJahr() {
    return rvest::selection::NeuestesJahr().index;
}

QString Heimordner() {
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty()) return QFile::decodeName(home);
    // A session started without HOME (a service, "env -i") is still some
    // user's: without the password database's entry, root's window wrote
    // /.config.
    if (const passwd* eintrag = ::getpwuid(::getuid()); eintrag && eintrag->pw_dir)
        return QFile::decodeName(eintrag->pw_dir);
    return QDir::homePath();
}

QString Einstellungspfad() {
    // The XDG rules: a relative XDG_CONFIG_HOME is invalid and ignored, not
    // taken from the current folder.
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    const QString konfiguration =
        xdg.startsWith('/') ? QFile::decodeName(xdg) : Heimordner() + QStringLiteral("/.config");
    return konfiguration + QStringLiteral("/Marvold-Software/ESt/brisolt.ini");
}

GeleseneEinstellungen LeseEinstellungen(const QString& pfad) {
    GeleseneEinstellungen gelesen;
    const Dateiinhalt datei = LeseDatei(pfad);
    if (datei.befund == Dateiinhalt::Befund::ZuGross) {
        gelesen.zuGross =
            QStringLiteral(
                "%1 ist größer als 1 MiB und damit keine Einstellungsdatei dieses "
                "Programms. Es startet mit den Vorgaben und lässt die Datei, wie sie ist.")
                .arg(QDir::toNativeSeparators(pfad));
        return gelesen;
    }
    IniDatei ini;
    ini.Lade(Maskiert(datei.bytes));

    const Einstellungen vorgabe;
    const auto streng = [&](Schluessel schluessel, int vorgabewert) {
        const char* wert = ini.GetValue(schluessel.abschnitt, schluessel.name);
        if (!wert) return vorgabewert;
        if (const std::optional<int> zahl = StrengeGanzzahl(wert)) return *zahl;
        const QString meldung = QStringLiteral("'%1' ist kein gültiger Integerwert.");
        gelesen.fehler << meldung.arg(WertAlsText(Unmaskiert(wert).toStdString()));
        return vorgabewert;
    };

    // In this order, so that the messages come in the order of the keys.
    Einstellungen& werte = gelesen.werte;
    werte.jahr = streng(Jahr, vorgabe.jahr);
    // "No year selected" starts like a fresh machine, on the newest year,
    // rather than with no year at all.
    if (werte.jahr < 0) werte.jahr = vorgabe.jahr;
    werte.links = streng(Links, vorgabe.links);
    werte.oben = streng(Oben, vorgabe.oben);
    const char* zeichen = ini.GetValue(Zeichen.abschnitt, Zeichen.name);
    werte.zeichenEur = zeichen && NachsichtigeGanzzahl(zeichen, 0) != 0;
    const char* doppelt = ini.GetValue(Doppelt.abschnitt, Doppelt.name);
    werte.doppelt = doppelt && NachsichtigeGanzzahl(doppelt, 0) != 0;
    // The church tax last: a rate that is none of the three is reported and
    // taken as none.
    werte.kirchensteuer = streng(Kirchensteuer, vorgabe.kirchensteuer);
    if (!IstKirchensteuersatz(werte.kirchensteuer)) {
        const char* wert = ini.GetValue(Kirchensteuer.abschnitt, Kirchensteuer.name);
        gelesen.fehler << QStringLiteral("'%1' ist kein gültiger Kirchensteuersatz (0, 8 oder 9).")
                              .arg(WertAlsText(Unmaskiert(wert).toStdString()));
        werte.kirchensteuer = vorgabe.kirchensteuer;
    }
    if (const char* wert = ini.GetValue(Progression.abschnitt, Progression.name)) {
        const std::optional<std::int64_t> p = Hundertstel(wert);
        if (!p)
            gelesen.fehler << QStringLiteral("'%1' ist kein gültiger Integerwert.")
                                  .arg(WertAlsText(Unmaskiert(wert).toStdString()));
        werte.progression = p.value_or(vorgabe.progression);
    }
    werte.kinder = streng(Kinder, vorgabe.kinder);
    if (werte.kinder < 0 || werte.kinder > calc::KinderHoechstens) {
        const char* wert = ini.GetValue(Kinder.abschnitt, Kinder.name);
        gelesen.fehler << QStringLiteral("'%1' ist keine gültige Zahl von Kindern (0 bis %2).")
                              .arg(WertAlsText(Unmaskiert(wert).toStdString()))
                              .arg(calc::KinderHoechstens);
        werte.kinder = vorgabe.kinder;
    }
    if (const char* wert = ini.GetValue(Partner.abschnitt, Partner.name);
        wert && std::string_view(wert).find_first_not_of(' ') != std::string_view::npos) {
        werte.partner = Hundertstel(wert);
        if (!werte.partner)
            gelesen.fehler << QStringLiteral("'%1' ist kein gültiger Integerwert.")
                                  .arg(WertAlsText(Unmaskiert(wert).toStdString()));
    }
    if (const char* wert = ini.GetValue(Ausserordentlich.abschnitt, Ausserordentlich.name)) {
        const std::optional<std::int64_t> a = Hundertstel(wert);
        const QString text = WertAlsText(Unmaskiert(wert).toStdString());
        if (!a)
            gelesen.fehler << QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text);
        else if (*a < 0)
            gelesen.fehler << QStringLiteral(
                                  "'%1' ist kein gültiger Betrag außerordentlicher Einkünfte "
                                  "(0 oder mehr).")
                                  .arg(text);
        werte.ausserordentlich = a && *a >= 0 ? *a : vorgabe.ausserordentlich;
    }
    return gelesen;
}

namespace {

// A key and its value. A key of a section of its own that the design's file
// does not have is written where it says something: where its value is not
// the quiet one, or where the file holds it already, so that going back to
// the quiet value is remembered. A file that never used it stays as it was.
struct Eintrag {
    Schluessel schluessel;
    std::int64_t wert;
    std::optional<std::int64_t> stillerWert = std::nullopt;
    // No value at all: written empty, and quiet as stillerWert is.
    bool ohneWert = false;
};

// Sets the keys to their values in the file and writes it, keeping
// everything else (see the header): nothing on success, else the message.
std::optional<QString> SchreibeSchluessel(const QString& pfad,
                                          const std::vector<Eintrag>& eintraege) {
    const QString fehler =
        QStringLiteral("In %1 kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(pfad));

    const std::optional<QString> ziel = Schreibziel(pfad);
    if (!ziel) return fehler;
    const Dateiinhalt alt = LeseDatei(*ziel);
    if (alt.befund != Dateiinhalt::Befund::Gelesen) return fehler;
    // Through a symbolic link only into a file of this program: the link may
    // lead to a script or a text that merely bears the name.
    if (*ziel != pfad && !IstEinstellungstext(alt.bytes)) return fehler;

    IniDatei ini;
    if (ini.Lade(Maskiert(alt.bytes)) < 0) return fehler;
    for (const Eintrag& eintrag : eintraege) {
        const bool still =
            eintrag.ohneWert || (eintrag.stillerWert && eintrag.wert == *eintrag.stillerWert);
        if (still && !ini.GetValue(eintrag.schluessel.abschnitt, eintrag.schluessel.name)) continue;
        const std::string dezimal = eintrag.ohneWert ? "" : std::to_string(eintrag.wert);
        if (ini.SetValue(eintrag.schluessel.abschnitt, eintrag.schluessel.name, dezimal.c_str()) <
            0)
            return fehler;
    }
    std::string text;
    if (ini.Save(text, /*a_bAddSignature: only if the file had one*/ true) < 0) return fehler;
    if (!InGefestigterForm(text)) return fehler;
    const QByteArray neu = Unmaskiert(Dateitext(text, Zeilenende(alt.bytes)));

    if (!QDir().mkpath(QFileInfo(*ziel).absolutePath())) return fehler;
    switch (ErsetzeDatei(*ziel, neu)) {
        case Ersetzung::Ersetzt:
            return std::nullopt;
        case Ersetzung::FremderEigentuemer:
            return FremderEigentuemerMeldung(*ziel);
        case Ersetzung::Fehlgeschlagen:
            break;
    }
    return fehler;
}

}  // namespace

std::optional<QString> SchreibeEinstellungen(const Einstellungen& werte, const QString& pfad) {
    return SchreibeSchluessel(
        pfad, {{Jahr, werte.jahr},
               {Zeichen, werte.zeichenEur ? 1 : 0},
               {Links, werte.links},
               {Oben, werte.oben},
               {Doppelt, werte.doppelt ? 1 : 0, 0},
               {Kirchensteuer, werte.kirchensteuer, 0},
               {Progression, werte.progression, 0},
               {Kinder, werte.kinder, 0},
               {Partner, werte.partner.value_or(0), std::nullopt, !werte.partner.has_value()},
               {Ausserordentlich, werte.ausserordentlich, 0}});
}

// ---- The places of the windows beside the main window: [Steuerkurven] and
// [Steuerberechnung] ----

std::optional<Kurvenfensterlage> LeseFensterlage(const char* abschnitt, const QString& pfad) {
    const Dateiinhalt datei = LeseDatei(pfad);
    if (datei.befund != Dateiinhalt::Befund::Gelesen) return std::nullopt;
    IniDatei ini;
    ini.Lade(Maskiert(datei.bytes));
    const auto zahl = [&](const char* name) -> std::optional<int> {
        const char* wert = ini.GetValue(abschnitt, name);
        return wert ? StrengeGanzzahl(wert) : std::nullopt;
    };
    const auto links = zahl("links");
    const auto oben = zahl("oben");
    const auto breite = zahl("breite");
    const auto hoehe = zahl("hoehe");
    if (!links || !oben || !breite || !hoehe || *breite < 1 || *hoehe < 1) return std::nullopt;
    return Kurvenfensterlage{*links, *oben, *breite, *hoehe};
}

std::optional<QString> SchreibeFensterlage(const Kurvenfensterlage& lage, const char* abschnitt,
                                           const QString& pfad) {
    return SchreibeSchluessel(pfad, {{{abschnitt, "links"}, lage.links},
                                     {{abschnitt, "oben"}, lage.oben},
                                     {{abschnitt, "breite"}, lage.breite},
                                     {{abschnitt, "hoehe"}, lage.hoehe}});
}

std::optional<Kurvenfensterlage> LeseKurvenfensterlage(const QString& pfad) {
    return LeseFensterlage(Kurvenabschnitt, pfad);
}

std::optional<QString> SchreibeKurvenfensterlage(const Kurvenfensterlage& lage,
                                                 const QString& pfad) {
    return SchreibeFensterlage(lage, Kurvenabschnitt, pfad);
}

// ---- [Lohnsteuer]: the inputs of the window "Lohnsteuer" ----

namespace {

// One key of the section: its name, its field and the values it takes.
struct Lohnschluessel {
    const char* name;
    std::int64_t Lohneinstellungen::*feld;
    std::int64_t kleinster, groesster;
};

constexpr std::int64_t Cent = selection::HoechsterLohn;
constexpr Lohnschluessel Lohnschluesselliste[] = {
    {"Jahr", &Lohneinstellungen::jahr, 0, 9999},
    {"Vorfassung", &Lohneinstellungen::vorfassung, 0, 1},
    {"Zeitraum", &Lohneinstellungen::zeitraum, 1, 4},
    {"Lohn", &Lohneinstellungen::lohn, 0, Cent},
    {"Steuerklasse", &Lohneinstellungen::steuerklasse, 1, 6},
    {"Faktor", &Lohneinstellungen::faktor, 1, 1000},
    {"Kinderfreibetraege", &Lohneinstellungen::kinderfreibetraege, 0, 200},
    {"Kirchensteuer", &Lohneinstellungen::kirchensteuer, 0, 9},
    {"Kinderlos", &Lohneinstellungen::kinderlos, 0, 1},
    {"Kinderabschlaege", &Lohneinstellungen::kinderabschlaege, 0, 4},
    {"Sachsen", &Lohneinstellungen::sachsen, 0, 1},
    {"Privat", &Lohneinstellungen::privat, 0, 2},
    {"PrivatBeitrag", &Lohneinstellungen::privatBeitrag, 0, Cent},
    {"Zuschuss", &Lohneinstellungen::zuschuss, 0, Cent},
    {"KeineRente", &Lohneinstellungen::keineRente, 0, 1},
    {"Ost", &Lohneinstellungen::ost, 0, 1},
    {"KeineArbeitslosen", &Lohneinstellungen::keineArbeitslosen, 0, 1},
    {"Altersentlastung", &Lohneinstellungen::altersentlastung, 0, 1},
    {"Altersjahr", &Lohneinstellungen::altersjahr, 0, 9999},
    {"Freibetrag", &Lohneinstellungen::freibetrag, 0, Cent},
    {"Hinzurechnung", &Lohneinstellungen::hinzurechnung, 0, Cent},
};
constexpr const char* Zusatzbeitrag = "Zusatzbeitrag";  // empty: the year's average

bool Gilt(const Lohnschluessel& s, std::int64_t wert) {
    if (wert < s.kleinster || wert > s.groesster) return false;
    return s.feld != &Lohneinstellungen::kirchensteuer ||
           IstKirchensteuersatz(static_cast<int>(wert));
}

}  // namespace

Lohneinstellungen LeseLohneinstellungen(const QString& pfad) {
    Lohneinstellungen werte;
    const Dateiinhalt datei = LeseDatei(pfad);
    if (datei.befund != Dateiinhalt::Befund::Gelesen) return werte;
    IniDatei ini;
    ini.Lade(Maskiert(datei.bytes));
    for (const Lohnschluessel& s : Lohnschluesselliste) {
        const char* text = ini.GetValue(Lohnabschnitt, s.name);
        if (!text) continue;
        if (const std::optional<std::int64_t> wert = Hundertstel(text); wert && Gilt(s, *wert))
            werte.*s.feld = *wert;
    }
    if (const char* text = ini.GetValue(Lohnabschnitt, Zusatzbeitrag))
        if (const std::optional<std::int64_t> wert = Hundertstel(text);
            wert && *wert >= 0 && *wert <= 1000)
            werte.zusatzbeitrag = *wert;
    return werte;
}

std::optional<QString> SchreibeLohneinstellungen(const Lohneinstellungen& werte,
                                                 const QString& pfad) {
    static const Lohneinstellungen Vorgabe;
    std::vector<Eintrag> eintraege;
    for (const Lohnschluessel& s : Lohnschluesselliste)
        eintraege.push_back({{Lohnabschnitt, s.name}, werte.*s.feld, Vorgabe.*s.feld});
    eintraege.push_back({{Lohnabschnitt, Zusatzbeitrag},
                         werte.zusatzbeitrag.value_or(0),
                         std::nullopt,
                         !werte.zusatzbeitrag.has_value()});
    return SchreibeSchluessel(pfad, eintraege);
}

}  // namespace rvest::einstellungen
