// SPDX-License-Identifier: MIT
// The settings file brisolt.ini: the values the program carries from one
// run to the next. It is a Windows INI file, so that a copy taken from the
// Windows program is read and written here as it is:
//
//   [Tab]
//   Jahr=23        the selected year index (-1 when none was selected)
//   Zeichen=0      1 when the euro mark is "EUR" instead of the euro sign
//
//   [Lage]
//   links=290      the window's outer left and top edge, in screen pixels
//   oben=180
//
//   [Zuschlag]
//   Kirchensteuer=9   the church-tax choice: 0 (none), 8 or 9 percent
//   Progression=2000000   the income under the progression clause, in
//                     hundredths of the entry currency (20,000.00); 0: none
//   Kinder=2          the number of children, 0 to 15
//   Partner=3000000   spouse 2's taxable income, in hundredths of the entry
//                     currency (30,000.00), negative allowed; empty: none
//   Ausserordentlich=2500000   the extraordinary income taxed by the fifth
//                     rule, in hundredths of the entry currency (25,000.00);
//                     0: none
//
// Reading (LeseEinstellungen)
//   - Section and key names are compared without regard to case.
//   - A missing file, section or key gives the default of Einstellungen. A
//     file that cannot be read, or a folder in its place, reads as missing.
//     None of this is reported.
//   - A file larger than 1 MiB is no settings file of this program: it is not
//     read, the defaults hold, and zuGross carries the message that says so.
//     It is never written over.
//   - Jahr, links and oben are read strictly (StrengeGanzzahl). A value that
//     is no integer, an empty one included, gives the message
//     "'<value>' ist kein gültiger Integerwert." and that key's default; the
//     other keys are read as usual. A value too long for a message box is
//     shortened to its start and "…".
//   - Zeichen is read leniently (NachsichtigeGanzzahl): nonzero is true,
//     anything that is no integer false.
//   - Kirchensteuer is read strictly, after the other keys: no integer gives
//     the message of the strict keys, an integer other than 0, 8 or 9 the
//     message "'<value>' ist kein gültiger Kirchensteuersatz (0, 8 oder 9).";
//     both then read as none (0), as does a file without the section.
//   - Progression is read strictly, after the church tax: a decimal integer
//     of 64 bits ("-300000" too), leading blanks and a sign allowed, nothing
//     after it; anything else gives the message of the strict keys and 0.
//   - Kinder is read strictly after it: no integer gives the message of the
//     strict keys, an integer outside 0 to 15 the message "'<value>' ist
//     keine gültige Zahl von Kindern (0 bis 15).", and both read as none.
//   - Partner is read after it as Progression is, but an empty value (or
//     blanks) is no partner, as a missing key is; anything else that is no
//     integer gives the message of the strict keys and no partner.
//   - Ausserordentlich is read strictly after Partner, as Progression is; a negative amount gives
//   the message "'<value>' ist kein gültiger
//     Betrag außerordentlicher Einkünfte (0 oder mehr)." and reads as none.
//   - A Jahr below 0 reads as the newest year (VorgabeJahr), like a missing
//     key. A Jahr above the newest
//     year index is returned as it stands; the window takes the newest year.
//   - Blanks around a value do not count. A key given twice in one section
//     counts with its last value. A NUL byte is a byte like any other: it
//     makes a value no integer, and everything after it is read.
//   - A line that opens a section with "[" but does not close it with "]"
//     on the same line is no section: the keys after it belong to the
//     section above it.
//
// The double size (F12) is kept in a section of its own after the design's
// two, so that the design's keys stay as they are:
//
//   [Ansicht]
//   doppelt=1      1 while the window is at double size
//
//   - It is read like Zeichen: nonzero is true, anything that is no integer,
//     a missing key included, false; nothing is reported.
//   - It is written only once the window was at double size, or when the
//     file has the key already: a file that never saw it keeps the design's
//     layout byte for byte.
//
// Writing (SchreibeEinstellungen)
//   - The four keys get their values as decimal text, Zeichen as "1" or "0".
//   - [Zuschlag] Kirchensteuer, Progression, Kinder, Partner and
//     Ausserordentlich are written where they say something: when a church
//     tax is chosen, a progression income, children, a partner's income (0
//     too) or an extraordinary income given, or when the file holds the key
//     already (so that going back to none is remembered: no partner is then
//     written as an empty value). Without it a file stays as the
//     Windows program writes it. A new section comes after the others.
//   - A new file, and the folders above it, are created. It holds [Tab] with
//     Jahr and Zeichen, a blank line, then [Lage] with links and oben, with
//     Windows line ends (CR LF).
//   - An existing file keeps its other sections and keys, the comments
//     above sections and keys, the order of everything, the spelling of its
//     names, its line ends (those of its first line) and a UTF-8 byte order
//     mark. Its layout is tidied the way the INI library writes: "key=value"
//     without blanks, no more than one blank line in a row, one blank line
//     before every section but the first, before a comment on a key and after
//     the comment at the top of the file. Lost are comments after the last
//     key of the file, lines that are neither a section, a key nor a comment,
//     and the second of a key or section given twice (their keys merge into
//     the first). A file already in this layout is kept byte for byte except
//     for the four values. NUL bytes in what is kept are kept.
//   - The file is written whole to a temporary file beside it, which takes
//     its place only when every byte was written and synced to the disk
//     (ErsetzeDatei). A failure at any point, a full disk included, removes
//     the temporary file and leaves the old file byte for byte as it was.
//   - A symbolic link in place of the file is followed: the file it points to
//     is written and the link stays. That file must read as this program's
//     settings file (a section [Tab], [Lage] or [Steuerkurven], and no line
//     that is not a section, a key, a comment or blank) or be empty or
//     missing; a link to anything else (a script, a text) is left alone.
//   - The written file keeps the owner and group of the file it replaces. A
//     process that may not give a file away (anyone but root) leaves another
//     user's file alone, with the message of FremderEigentuemerMeldung.
//   - A file that exists but cannot be read, and a file larger than 1 MiB,
//     are not overwritten (their other contents would be lost); like any
//     other failure this gives the message
//     "In <path> kann nicht geschrieben werden."
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace rvest::einstellungen {

// The year index of a fresh start: the newest row of the year table.
int VorgabeJahr();

// The remembered values; the defaults are those of a missing file.
struct Einstellungen {
    int jahr = VorgabeJahr();      // Tab/Jahr: the year index
    bool zeichenEur = false;       // Tab/Zeichen: the euro mark is "EUR"
    int links = 290;               // Lage/links: the window's outer left edge
    int oben = 180;                // Lage/oben: the window's outer top edge
    bool doppelt = false;          // Ansicht/doppelt: the window is at double size
    int kirchensteuer = 0;         // Zuschlag/Kirchensteuer: 0, 8 or 9 percent
    std::int64_t progression = 0;  // Zuschlag/Progression: hundredths, negative allowed
    int kinder = 0;                // Zuschlag/Kinder: 0 to 15
    // Zuschlag/Partner: spouse 2's income in hundredths, negative allowed; none: no partner
    std::optional<std::int64_t> partner = std::nullopt;
    std::int64_t ausserordentlich = 0;  // Zuschlag/Ausserordentlich: hundredths, 0 or more

    bool operator==(const Einstellungen&) const = default;
};

struct GeleseneEinstellungen {
    Einstellungen werte;
    QStringList fehler;  // one message per value that is no integer (or no church-tax rate),
                         // in reading order
    // Set when the file is larger than 1 MiB: the message saying that it was
    // not read and will not be written over.
    std::optional<QString> zuGross;
};

// The user's home folder: $HOME, or where it is unset or empty the home
// folder of the user's entry in the password database.
QString Heimordner();

// The per-user configuration folder followed by "Marvold-Software/ESt/brisolt.ini":
// $XDG_CONFIG_HOME where it is an absolute path, else ~/.config (Heimordner).
QString Einstellungspfad();

GeleseneEinstellungen LeseEinstellungen(const QString& pfad = Einstellungspfad());

// Nothing on success, else the message for the error box.
std::optional<QString> SchreibeEinstellungen(const Einstellungen& werte,
                                             const QString& pfad = Einstellungspfad());

// The curves window's place, in a section of its own:
//
//   [Steuerkurven]
//   links=300      the window's outer left and top edge, in screen pixels
//   oben=200
//   breite=640     the size of its inside
//   hoehe=400
//
// The section is optional and only the curves window reads it, when it is
// first opened. So a file without it, or with a key of it missing, a value
// that is no integer (read strictly) or a width or height below 1, gives no
// place at all and no message: the window opens at its initial size where
// the system puts it, and its next close writes the section anew.
// Writing keeps the rest of the file exactly as SchreibeEinstellungen does
// and fails in the same cases with the same message.
struct Kurvenfensterlage {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;

    bool operator==(const Kurvenfensterlage&) const = default;
};

std::optional<Kurvenfensterlage> LeseKurvenfensterlage(const QString& pfad = Einstellungspfad());
std::optional<QString> SchreibeKurvenfensterlage(const Kurvenfensterlage& lage,
                                                 const QString& pfad = Einstellungspfad());

// The place of another window beside the main window, in a section of its
// own with the same keys and rules as [Steuerkurven]: [Steuerberechnung] for
// the window of the tax assessment.
inline constexpr const char* Kurvenabschnitt = "Steuerkurven";
inline constexpr const char* Bescheidabschnitt = "Steuerberechnung";
std::optional<Kurvenfensterlage> LeseFensterlage(const char* abschnitt,
                                                 const QString& pfad = Einstellungspfad());
std::optional<QString> SchreibeFensterlage(const Kurvenfensterlage& lage, const char* abschnitt,
                                           const QString& pfad = Einstellungspfad());

// The inputs of the window "Lohnsteuer", in a section of its own, which
// keeps the window's place too (links, oben, breite, hoehe, read and written
// by LeseFensterlage and SchreibeFensterlage with Lohnabschnitt):
//
//   [Lohnsteuer]
//   Jahr=2023            the calendar year of the procedure's version; 0: the newest
//   Vorfassung=1         1: that year's earlier version ("2023 bis Juni")
//   Zeitraum=2           the pay period: 1 year, 2 month, 3 week, 4 day
//   Lohn=400000          the gross wage of the period, in cents
//   Steuerklasse=3       1 to 6
//   Faktor=950           the factor of class IV in thousandths; 1000: none
//   Kinderfreibetraege=15  child allowances in tenths (1.5)
//   Kirchensteuer=9      0, 8 or 9 percent
//   Zusatzbeitrag=250    the health fund's add-on in hundredths of a
//                        percent; empty or missing: the year's average
//   Kinderlos=1  Kinderabschlaege=2  Sachsen=1
//   Privat=1             0 statutory, 1 private, 2 private with the
//                        employer's subsidy
//   PrivatBeitrag=45000  Zuschuss=20000   a month, in cents
//   KeineRente=1  Ost=1  KeineArbeitslosen=1
//   Altersentlastung=1  Altersjahr=2012
//   Freibetrag=10000  Hinzurechnung=5000   of the period, in cents
//
// Every key is read strictly as a decimal integer (as Progression is); a
// missing key, a value that is no integer or one outside the key's range
// gives that key's default, without a message: the window's door checks
// what it computes with, and a stale value must not hold up the start.
// A key is written where its value differs from the default or the file
// holds it already, as [Zuschlag]'s keys are; the rest of the file is kept
// as SchreibeEinstellungen keeps it, with the same failures and message.
struct Lohneinstellungen {
    std::int64_t jahr = 0;
    std::int64_t vorfassung = 0;
    std::int64_t zeitraum = 2;
    std::int64_t lohn = 0;
    std::int64_t steuerklasse = 1;
    std::int64_t faktor = 1000;
    std::int64_t kinderfreibetraege = 0;
    std::int64_t kirchensteuer = 0;
    std::optional<std::int64_t> zusatzbeitrag = std::nullopt;
    std::int64_t kinderlos = 0;
    std::int64_t kinderabschlaege = 0;
    std::int64_t sachsen = 0;
    std::int64_t privat = 0;
    std::int64_t privatBeitrag = 0;
    std::int64_t zuschuss = 0;
    std::int64_t keineRente = 0;
    std::int64_t ost = 0;
    std::int64_t keineArbeitslosen = 0;
    std::int64_t altersentlastung = 0;
    std::int64_t altersjahr = 0;
    std::int64_t freibetrag = 0;
    std::int64_t hinzurechnung = 0;

    bool operator==(const Lohneinstellungen&) const = default;
};

inline constexpr const char* Lohnabschnitt = "Lohnsteuer";
Lohneinstellungen LeseLohneinstellungen(const QString& pfad = Einstellungspfad());
std::optional<QString> SchreibeLohneinstellungen(const Lohneinstellungen& werte,
                                                 const QString& pfad = Einstellungspfad());

}  // namespace rvest::einstellungen
