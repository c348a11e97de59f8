// SPDX-License-Identifier: MIT
// The command line as LeseAufruf reads it: every spelling of an option that
// the C library's getopt_long accepts gives the call its long form gives,
// the incomes keep their order among the options, and what it refuses is
// named in one line. LeseAufruf is called many times in one process here,
// as getopt_long's global state must allow.
#include "cli/aufruf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rvest::cli {
namespace {

// What a call was read as, in a few words: the kind, the year ("newest" for
// the default, so that a new tariff changes no row) and entry currency, the
// inputs given, the form, then the incomes in their order with "-" where
// standard input goes, and the table.
std::string Gelesen(const std::variant<Aufruf, std::string>& gelesen) {
    if (const std::string* fehler = std::get_if<std::string>(&gelesen))
        return "refused: " + *fehler;
    const Aufruf& a = std::get<Aufruf>(gelesen);
    if (a.art == Aufruf::Art::Hilfe) return "help";
    if (a.art == Aufruf::Art::Version) return "version";
    const bool neuestes =
        a.jahr == &selection::NeuestesJahr() && a.kalenderjahr == selection::NeuestesJahr().bisJahr;
    std::string text = neuestes ? "newest" : std::to_string(a.kalenderjahr);
    text += a.eingaben.euroEingabe ? " EUR" : " DM";
    if (a.eingaben.kirchensteuer != calc::Kirchensteuer::Keine)
        text += " church " + std::to_string(static_cast<int>(a.eingaben.kirchensteuer));
    if (a.progressionGegeben) text += " progression " + std::to_string(a.eingaben.progression);
    if (a.kinderGegeben) text += " children " + std::to_string(a.eingaben.kinder);
    if (a.eingaben.partnerEinkommen)
        text += " partner " + std::to_string(*a.eingaben.partnerEinkommen);
    text += a.form == Form::Csv ? " csv" : a.form == Form::Json ? " json" : " readable";
    if (a.deutsch) text += " german";
    text += " [";
    for (std::size_t i = 0; i <= a.einkommen.size(); ++i) {
        if (a.eingabeStelle == i) text += " -";
        if (i < a.einkommen.size()) text += " " + a.einkommen[i].schlicht;
    }
    text += " ]";
    if (a.tabelle)
        text += " table " + std::to_string(a.tabelle->von) + ":" + std::to_string(a.tabelle->bis) +
                ":" + std::to_string(a.tabelle->schritt);
    return text;
}

std::string Lies(const std::vector<std::string>& argumente) {
    std::vector<const char*> zeiger;
    for (const std::string& a : argumente) zeiger.push_back(a.c_str());
    return Gelesen(LeseAufruf(zeiger, true));
}

std::string Zeile(const std::vector<std::string>& argumente) {
    std::string text = "rvest-cli";
    for (const std::string& a : argumente) text += " '" + a + "'";
    return text;
}

// ---- the spellings of one call ------------------------------------------

struct Schreibweisen {
    const char* name;
    std::vector<std::vector<std::string>> aufrufe;  // the long form first
    std::string gelesen;
};

void PrintTo(const Schreibweisen& fall, std::ostream* os) {
    *os << fall.name;
}

class Schreibweise : public testing::TestWithParam<Schreibweisen> {};

TEST_P(Schreibweise, JedeGibtDenAufrufDerLangenForm) {
    for (const std::vector<std::string>& aufruf : GetParam().aufrufe)
        EXPECT_EQ(Lies(aufruf), GetParam().gelesen) << Zeile(aufruf);
}

INSTANTIATE_TEST_SUITE_P(
    Getopt, Schreibweise,
    testing::Values(
        Schreibweisen{"Jahr",
                      {{"--year", "2024", "1"},
                       {"--year=2024", "1"},
                       {"-y", "2024", "1"},
                       {"-y2024", "1"},
                       {"--ye", "2024", "1"},
                       {"--y=2024", "1"},
                       {"1", "-y2024"}},
                      "2024 EUR readable [ 1 ]"},
        Schreibweisen{"KirchensteuerUndDm",
                      {{"--year", "1998", "--dm", "--church-tax", "8", "1"},
                       {"-y1998", "--d", "--chu=8", "1"},
                       {"1", "--church=8", "--dm", "-y", "1998"}},
                      "1998 DM church 8 readable [ 1 ]"},
        // a negative amount is the option's value, before "--" too
        Schreibweisen{"Progression",
                      {{"--progression", "-3000", "1"},
                       {"--progression=-3000", "1"},
                       {"--prog", "-3000", "1"},
                       {"--pr=-3.000,00", "1"}},
                      "newest EUR progression -300000 readable [ 1 ]"},
        Schreibweisen{"Kinder",
                      {{"--children", "2", "1"},
                       {"--chil=2", "1"},
                       {"--chi", "2", "1"},
                       {"1", "--children=2"}},
                      "newest EUR children 2 readable [ 1 ]"},
        // spouse 2's income in cents, negative before "--" too; 0 is given
        Schreibweisen{"Partner",
                      {{"--partner-income", "-1234,5", "1"},
                       {"--partner-income=-1.234,50", "1"},
                       {"1", "--pa", "-1234.50"}},
                      "newest EUR partner -123450 readable [ 1 ]"},
        Schreibweisen{"PartnerOhneEinkommen",
                      {{"--partner-income", "0", "1"}, {"--part=0,00 €", "1"}},
                      "newest EUR partner 0 readable [ 1 ]"},
        Schreibweisen{
            "DeutschesCsv",
            {{"--csv", "--german", "1"}, {"--cs", "--g", "1"}, {"--german", "1", "--csv"}},
            "newest EUR csv german [ 1 ]"},
        Schreibweisen{
            "Json", {{"--json", "1"}, {"--j", "1"}, {"1", "--js"}}, "newest EUR json [ 1 ]"},
        Schreibweisen{"Tabelle",
                      {{"--table", "1:3:1"}, {"--table=1:3:1"}, {"--tab", "1:3:1"}, {"--t=1:3:1"}},
                      "newest EUR readable [ ] table 1:3:1"},
        Schreibweisen{
            "Hilfe", {{"--help"}, {"-h"}, {"--he"}, {"1", "--h", "--bogus"}, {"-hV"}}, "help"},
        Schreibweisen{"Version", {{"--version"}, {"-V"}, {"--vers"}, {"-Vh"}}, "version"},
        // options between the incomes, which keep their order
        Schreibweisen{"Reihenfolge",
                      {{"--csv", "--year", "1997", "3", "1", "2"},
                       {"3", "--csv", "1", "-y", "1997", "2"},
                       {"3", "1", "2", "--year=1997", "--csv"}},
                      "1997 EUR csv [ 3 1 2 ]"},
        // "-" is standard input where it stands, before "--" and after it
        Schreibweisen{
            "Standardeingabe",
            {{"1", "-", "2"}, {"1", "-", "--", "2"}, {"1", "--", "-", "2"}, {"1", "-", "2", "--"}},
            "newest EUR readable [ 1 - 2 ]"},
        Schreibweisen{"StandardeingabeAllein",
                      {{"--csv", "-"}, {"--csv", "--", "-"}, {"-", "--csv"}},
                      "newest EUR csv [ - ]"},
        // after "--" only incomes, negative ones included
        Schreibweisen{"NachZweiStrichen",
                      {{"1", "--", "-5", "-0,5"}, {"--", "1", "-5", "-0.5"}},
                      "newest EUR readable [ 1 -5 -0.5 ]"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- refused calls ------------------------------------------------------

struct Abgelehnt {
    std::vector<std::string> argumente;
    std::string meldung;
};

void PrintTo(const Abgelehnt& fall, std::ostream* os) {
    *os << Zeile(fall.argumente);
}

class Ablehnung : public testing::TestWithParam<Abgelehnt> {};

TEST_P(Ablehnung, NenntWasFalschIst) {
    EXPECT_EQ(Lies(GetParam().argumente), "refused: " + GetParam().meldung);
}

INSTANTIATE_TEST_SUITE_P(
    Getopt, Ablehnung,
    testing::Values(
        // an abbreviation that fits several options names them all
        Abgelehnt{{"--c", "1"},
                  "ambiguous option '--c': could be --church-tax, --children or --csv"},
        Abgelehnt{{"1", "--ch=9"}, "ambiguous option '--ch': could be --church-tax or --children"},
        Abgelehnt{{"--p=1", "1"},
                  "ambiguous option '--p': could be --progression or --partner-income"},
        Abgelehnt{{"--x", "1"}, "unknown option '--x' (see --help)"},
        Abgelehnt{{"--years", "2024", "1"}, "unknown option '--years' (see --help)"},
        Abgelehnt{{"--bogus=1", "1"}, "unknown option '--bogus=1' (see --help)"},
        Abgelehnt{{"--=1", "1"}, "unknown option '--=1' (see --help)"},
        Abgelehnt{{"-x", "1"}, "unknown option '-x' (see --help)"},
        // a value where none belongs, none where one does: the option's whole name
        Abgelehnt{{"--d=1", "1"}, "--dm takes no value"},
        Abgelehnt{{"--csv=", "1"}, "--csv takes no value"},
        Abgelehnt{{"--help=x"}, "--help takes no value"},
        Abgelehnt{{"1", "--ye"}, "--year needs a value"},
        Abgelehnt{{"1", "-y"}, "-y needs a value"},
        Abgelehnt{{"1", "--prog"}, "--progression needs a value"},
        // a negative income before "--", alone or among others
        Abgelehnt{{"-5000"}, "'-5000': a negative income must follow '--'"},
        Abgelehnt{{"1", "-0,5", "--", "-1"}, "'-0,5': a negative income must follow '--'"},
        Abgelehnt{{"--csv", "-.5"}, "'-.5': a negative income must follow '--'"},
        // after "--" an option is an income that is no number
        Abgelehnt{{"1", "--", "--csv"}, "income '--csv' is not a number"},
        // one value per input: a second would silently replace the first
        Abgelehnt{{"--table", "1:2:1", "--tab=3:4:1"}, "--table given twice (one range per call)"},
        Abgelehnt{{"--progression", "5000", "--prog=6000", "1"},
                  "--progression given twice (one amount per call)"},
        Abgelehnt{{"--children", "1", "1", "--children=1"},
                  "--children given twice (one number per call)"},
        Abgelehnt{{"--partner-income", "0", "1", "--partner-income=0"},
                  "--partner-income given twice (one amount per call)"},
        // spouse 2's income is read as an income is, to the cent, up to the
        // limit of exact results
        Abgelehnt{{"--partner-income", "1e5", "1"}, "--partner-income '1e5' is not a number"},
        Abgelehnt{{"--partner-income", "50.000", "1"},
                  "--partner-income '50.000' is ambiguous: write 50000 or 50.000,00 if '.' "
                  "groups thousands, 50 or 50,0 if it is a decimal point"},
        Abgelehnt{{"--partner-income", "1,005", "1"},
                  "--partner-income '1,005' has more than two decimals (cents)"},
        Abgelehnt{{"--partner-income", "1887707671,01", "1"},
                  "--partner-income '1887707671,01' is above 1887707671, the largest income "
                  "with exact results"},
        Abgelehnt{{"--church-tax=9", "--church-tax", "8", "1"},
                  "--church-tax given twice (one rate per call)"},
        Abgelehnt{{"-y", "2024", "1", "--year=2024"}, "--year given twice (one year per call)"},
        Abgelehnt{{"-y2023", "-y2024", "1"}, "--year given twice (one year per call)"},
        Abgelehnt{{"-", "1", "--", "-"}, "'-' given twice (standard input is read once)"},
        Abgelehnt{{"--csv", "--json", "1"}, "--csv and --json exclude each other"},
        // --german is the CSV's: the readable form writes the locale's
        // separators, JSON its numbers with "."
        Abgelehnt{{"--german", "1"},
                  "--german applies to --csv only (the readable form writes the locale's "
                  "separators)"},
        Abgelehnt{{"--json", "--g", "1"},
                  "--german applies to --csv only (JSON numbers keep '.')"}));

// getopt_long keeps its place between calls, even within an argument where
// it stopped at a letter; the next call starts afresh all the same.
TEST(Getopt, JederAufrufBeginntVonVorn) {
    for (const std::vector<std::string>& davor : {std::vector<std::string>{"-5000"},
                                                  {"--c", "1"},
                                                  {"1", "-y"},
                                                  {"-Vy"},
                                                  {"1", "--", "2"},
                                                  {"1", "-", "2"}}) {
        SCOPED_TRACE(Zeile(davor));
        Lies(davor);
        EXPECT_EQ(Lies({"3", "-y1995", "4"}), "1995 EUR readable [ 3 4 ]");
        Lies(davor);
        EXPECT_EQ(Lies({"--csv", "5"}), "newest EUR csv [ 5 ]");
    }
}

}  // namespace
}  // namespace rvest::cli
