// SPDX-License-Identifier: MIT
// Runs the built rvest-cli as a user would, with the locale pinned, and
// checks what it writes and how it ends. The expected figures are the
// worked values of the tariffs, worked out by hand from their formulas.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../calc/soligesetz.h"
#include "../tariffs/referenztarif.h"
#include "betragsfaelle.h"
#include "calc/betragstext.h"
#include "selection/jahre.h"

extern char** environ;

namespace {

struct Lauf {
    int status = -1;  // exit status; -1 if it did not exit normally
    std::string aus;
    std::string fehler;
};

// What the program finds on its standard input: a pipe that carries text
// and then ends, a terminal that nobody types on, or a file opened by path.
struct Standardeingabe {
    enum class Art { Kanal, Terminal, Datei };
    Art art = Art::Kanal;
    std::string text;  // what the pipe carries, or the file's path
};
const Standardeingabe Terminal{Standardeingabe::Art::Terminal, ""};
Standardeingabe Kanal(std::string text) {
    return {Standardeingabe::Art::Kanal, std::move(text)};
}

constexpr const char* De = "de_DE.UTF-8";
constexpr const char* En = "en_US.UTF-8";

// The end of standard input the program reads: a pipe's reading end, a
// terminal's device or a file; for a pipe, schreiben is its writing end.
int OeffneEingabe(const Standardeingabe& eingabe, int& schreiben, int& terminal) {
    schreiben = terminal = -1;
    if (eingabe.art == Standardeingabe::Art::Datei)
        return open(eingabe.text.c_str(), O_RDONLY | O_CLOEXEC);
    if (eingabe.art == Standardeingabe::Art::Terminal) {
        terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) return -1;
        return open(ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
    }
    int kanal[2];
    if (pipe2(kanal, O_CLOEXEC) != 0) return -1;
    schreiben = kanal[1];
    fcntl(schreiben, F_SETFL, O_NONBLOCK);
    return kanal[0];
}

// The program in an environment of these variables alone.
Lauf StarteIn(const std::vector<std::string>& umgebung, const std::vector<std::string>& argumente,
              const Standardeingabe& eingabe = {}) {
    std::vector<char*> argv{const_cast<char*>(RVEST_CLI)};
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (const std::string& variable : umgebung) env.push_back(const_cast<char*>(variable.c_str()));
    env.push_back(nullptr);

    int aus[2], fehler[2], schreiben = -1, terminal = -1;
    const int lesen = OeffneEingabe(eingabe, schreiben, terminal);
    if (lesen < 0 || pipe(aus) != 0 || pipe(fehler) != 0) return {};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, lesen, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&aktionen, aus[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&aktionen, fehler[1], STDERR_FILENO);
    for (int fd : {aus[0], aus[1], fehler[0], fehler[1]})
        posix_spawn_file_actions_addclose(&aktionen, fd);
    // The test writes to a pipe the program may leave unread: a refused
    // line ends it early. The test then gets EPIPE, the program keeps the
    // default action of SIGPIPE.
    posix_spawnattr_t attribute;
    posix_spawnattr_init(&attribute);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    posix_spawnattr_setsigdefault(&attribute, &pipeSignal);
    posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETSIGDEF);
    const auto vorher = std::signal(SIGPIPE, SIG_IGN);
    pid_t pid = 0;
    const int gestartet =
        posix_spawn(&pid, RVEST_CLI, &aktionen, &attribute, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&aktionen);
    posix_spawnattr_destroy(&attribute);
    close(lesen);
    close(aus[1]);
    close(fehler[1]);

    Lauf lauf;
    // All pipes at once, so that none can fill up while another waits.
    std::size_t geschrieben = 0;
    if (schreiben >= 0 && eingabe.text.empty()) {
        close(schreiben);
        schreiben = -1;
    }
    std::array<pollfd, 3> offen{
        {{aus[0], POLLIN, 0}, {fehler[0], POLLIN, 0}, {schreiben, POLLOUT, 0}}};
    std::array<std::string*, 2> ziel{&lauf.aus, &lauf.fehler};
    while (offen[0].fd >= 0 || offen[1].fd >= 0) {
        if (poll(offen.data(), offen.size(), -1) < 0) break;
        for (std::size_t i = 0; i < ziel.size(); ++i) {
            if (offen[i].fd < 0 || offen[i].revents == 0) continue;
            char puffer[65536];
            const ssize_t n = read(offen[i].fd, puffer, sizeof puffer);
            if (n > 0) {
                ziel[i]->append(puffer, static_cast<std::size_t>(n));
            } else {
                close(offen[i].fd);
                offen[i].fd = -1;
            }
        }
        if (offen[2].fd >= 0 && offen[2].revents != 0) {
            const ssize_t n = write(offen[2].fd, eingabe.text.data() + geschrieben,
                                    eingabe.text.size() - geschrieben);
            if (n > 0) geschrieben += static_cast<std::size_t>(n);
            if (n <= 0 || geschrieben == eingabe.text.size()) {
                close(offen[2].fd);
                offen[2].fd = -1;
            }
        }
    }
    if (offen[2].fd >= 0) close(offen[2].fd);
    int status = 0;
    if (gestartet == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        lauf.status = WEXITSTATUS(status);
    std::signal(SIGPIPE, vorher);
    if (terminal >= 0) close(terminal);
    return lauf;
}

// The program with the numbers of locale (LANG and LC_ALL) and its messages
// in English, as the tests of its behaviour compare them: under a German
// locale LANGUAGE=en wins over the locale's language; the other locales give
// English by themselves (and Qt would take LANGUAGE's language for the
// separators of a locale it does not know). The German messages are tested
// below.
Lauf Starte(const std::vector<std::string>& argumente, const char* locale = De,
            const Standardeingabe& eingabe = {}) {
    std::vector<std::string> umgebung{std::string("LANG=") + locale,
                                      std::string("LC_ALL=") + locale};
    if (std::string_view(locale).starts_with("de_")) umgebung.push_back("LANGUAGE=en");
    return StarteIn(umgebung, argumente, eingabe);
}

// Test names show the arguments.
void PrintTo(const std::vector<std::string>& argumente, std::ostream* os) {
    *os << "rvest-cli";
    for (const std::string& a : argumente) *os << " '" << a << "'";
}

// ... and what standard input carries, its start with control characters
// escaped.
void PrintTo(const Standardeingabe& eingabe, std::ostream* os) {
    if (eingabe.art == Standardeingabe::Art::Terminal) {
        *os << " <terminal";
    } else if (eingabe.art == Standardeingabe::Art::Datei) {
        *os << " <" << eingabe.text;
    } else if (!eingabe.text.empty()) {
        *os << " <<< '";
        for (char c : eingabe.text.substr(0, 40)) {
            if (c == '\n')
                *os << "\\n";
            else if (static_cast<unsigned char>(c) < ' ')
                *os << "\\x"
                    << "0123456789ABCDEF"[c >> 4] << "0123456789ABCDEF"[c & 15];
            else
                *os << c;
        }
        *os << (eingabe.text.size() > 40
                    ? "'... (" + std::to_string(eingabe.text.size()) + " bytes)"
                    : std::string("'"));
    }
}

// Lines of incomes: count of them, from erstes on, each with the ending.
std::string Zeilen(int erstes, int anzahl, std::string_view ende = "\n") {
    std::string text;
    for (int i = erstes; i < erstes + anzahl; ++i) (text += std::to_string(i)) += ende;
    return text;
}

std::size_t Zeilenzahl(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// ---- the three output forms ---------------------------------------------

struct Ausgabe {
    const char* name;
    const char* locale;
    std::vector<std::string> argumente;
    std::string erwartet;
    Standardeingabe eingabe = {};
};

void PrintTo(const Ausgabe& fall, std::ostream* os) {
    *os << fall.locale << ' ';
    PrintTo(fall.argumente, os);
    PrintTo(fall.eingabe, os);
}

class Ausgabeform : public testing::TestWithParam<Ausgabe> {};

TEST_P(Ausgabeform, SchreibtGenauDieErwarteteAusgabe) {
    const Lauf lauf = Starte(GetParam().argumente, GetParam().locale, GetParam().eingabe);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_EQ(lauf.aus, GetParam().erwartet);
}

const std::string LesbarDeutsch1995 =
    "RV ESt 1995\n"
    "Das zu versteuernde Einkommen:       100000 €\n"
    "Einkommensteuer Grundtabelle:     41.307,78 €\n"
    "  relativer Steuersatz 41%, Grenzsteuersatz für + 10% 53%\n"
    "  Solidaritätszuschlag:            3.098,08 €\n"
    "  Gesamtbelastung:                44.405,86 €\n"
    "Einkommensteuer Splittingtabelle: 30.383,01 €\n"
    "  relativer Steuersatz 30%, Grenzsteuersatz für + 10% 48%\n"
    "  Solidaritätszuschlag:            2.278,73 €\n"
    "  Gesamtbelastung:                32.661,74 €\n";

const std::string Json1995 =
    "[\n"
    "  {\"year\":1995,\"entry_currency\":\"EUR\",\"income\":20000,"
    "\"basic_tax\":3998.81,\"splitting_tax\":2910.27,\"basic_average_rate\":20,"
    "\"splitting_average_rate\":15,\"basic_marginal_rate\":29,"
    "\"splitting_marginal_rate\":23,\"basic_soli\":299.91,\"splitting_soli\":218.27,"
    "\"basic_church_tax\":0.00,\"splitting_church_tax\":0.00,\"basic_total\":4298.72,"
    "\"splitting_total\":3128.54},\n"
    "  {\"year\":1995,\"entry_currency\":\"EUR\",\"income\":100000,"
    "\"basic_tax\":41307.78,\"splitting_tax\":30383.01,\"basic_average_rate\":41,"
    "\"splitting_average_rate\":30,\"basic_marginal_rate\":53,"
    "\"splitting_marginal_rate\":48,\"basic_soli\":3098.08,\"splitting_soli\":2278.73,"
    "\"basic_church_tax\":0.00,\"splitting_church_tax\":0.00,\"basic_total\":44405.86,"
    "\"splitting_total\":32661.74}\n"
    "]\n";

const std::string CsvKopf =
    "year,entry_currency,income,basic_tax,splitting_tax,basic_average_rate,"
    "splitting_average_rate,basic_marginal_rate,splitting_marginal_rate,basic_soli,"
    "splitting_soli,basic_church_tax,splitting_church_tax,basic_total,splitting_total\n";

// With --children six columns of the children follow the rates, and the
// burden after Kindergeld follows the totals.
const std::string CsvKopfKinder =
    "year,entry_currency,income,basic_tax,splitting_tax,basic_average_rate,"
    "splitting_average_rate,basic_marginal_rate,splitting_marginal_rate,basic_child_benefit,"
    "splitting_child_benefit,basic_allowances,splitting_allowances,"
    "basic_children_with_allowances,splitting_children_with_allowances,basic_soli,"
    "splitting_soli,basic_church_tax,splitting_church_tax,basic_total,splitting_total,"
    "basic_burden_after_child_benefit,splitting_burden_after_child_benefit\n";
// With --progression the special rates follow the marginal rates.
const std::string CsvKopfProgression =
    "year,entry_currency,income,basic_tax,splitting_tax,basic_average_rate,"
    "splitting_average_rate,basic_marginal_rate,splitting_marginal_rate,basic_special_rate,"
    "splitting_special_rate,basic_soli,splitting_soli,basic_church_tax,splitting_church_tax,"
    "basic_total,splitting_total\n";

// The German CSV's header: the same column names, ";" between them.
std::string Semikolons(std::string kopf) {
    std::replace(kopf.begin(), kopf.end(), ',', ';');
    return kopf;
}

INSTANTIATE_TEST_SUITE_P(
    Formen, Ausgabeform,
    testing::Values(
        // the newest year, 2026, without --year: 20000 in zone 2; at 50000
        // zone 2 for the basic table, zone 2 of 25000 twice for splitting
        Ausgabe{"lesbar_de",
                De,
                {"20000,5", "50000"},
                "RV ESt 2026\n"
                "Das zu versteuernde Einkommen:     20000,5 €\n"
                "Einkommensteuer Grundtabelle:        1.570 €\n"
                "  relativer Steuersatz 8%, Grenzsteuersatz für + 10% 25%\n"
                "  Solidaritätszuschlag:               0,00 €\n"
                "  Gesamtbelastung:                1.570,00 €\n"
                "Einkommensteuer Splittingtabelle:        0 €\n"
                "  relativer Steuersatz 0%, Grenzsteuersatz für + 10% 0%\n"
                "  Solidaritätszuschlag:               0,00 €\n"
                "  Gesamtbelastung:                    0,00 €\n"
                "\n"
                "RV ESt 2026\n"
                "Das zu versteuernde Einkommen:        50000 €\n"
                "Einkommensteuer Grundtabelle:        10.548 €\n"
                "  relativer Steuersatz 21%, Grenzsteuersatz für + 10% 36%\n"
                "  Solidaritätszuschlag:                0,00 €\n"
                "  Gesamtbelastung:                10.548,00 €\n"
                "Einkommensteuer Splittingtabelle:     5.700 €\n"
                "  relativer Steuersatz 11%, Grenzsteuersatz für + 10% 27%\n"
                "  Solidaritätszuschlag:                0,00 €\n"
                "  Gesamtbelastung:                 5.700,00 €\n"},
        // The C locale and one that is not known give no separators of their
        // own: the German captions take the German ones.
        Ausgabe{"lesbar_c", "C", {"--year", "1995", "100000"}, LesbarDeutsch1995},
        Ausgabe{"lesbar_unbekannt", "xx_YY.UTF-8", {"--year", "1995", "100000"}, LesbarDeutsch1995},
        // euro entry in a DM year: 100000 euro are 195583 DM, stepped 195534
        Ausgabe{"lesbar_en_euro_im_dm_jahr",
                En,
                {"--year", "1995", "100000"},
                "RV ESt 1995\n"
                "Das zu versteuernde Einkommen:       100000 €\n"
                "Einkommensteuer Grundtabelle:     41,307.78 €\n"
                "  relativer Steuersatz 41%, Grenzsteuersatz für + 10% 53%\n"
                "  Solidaritätszuschlag:            3,098.08 €\n"
                "  Gesamtbelastung:                44,405.86 €\n"
                "Einkommensteuer Splittingtabelle: 30,383.01 €\n"
                "  relativer Steuersatz 30%, Grenzsteuersatz für + 10% 48%\n"
                "  Solidaritätszuschlag:            2,278.73 €\n"
                "  Gesamtbelastung:                32,661.74 €\n"},
        Ausgabe{"lesbar_de_dm",
                De,
                {"--year", "1997", "--dm", "100008"},
                "RV ESt 1996+97\n"
                "Das zu versteuernde Einkommen:       100008 DM\n"
                "Einkommensteuer Grundtabelle:        30.768 DM\n"
                "  relativer Steuersatz 31%, Grenzsteuersatz für + 10% 48%\n"
                "  Solidaritätszuschlag:            2.307,60 DM\n"
                "  Gesamtbelastung:                33.075,60 DM\n"
                "Einkommensteuer Splittingtabelle:    22.160 DM\n"
                "  relativer Steuersatz 22%, Grenzsteuersatz für + 10% 33%\n"
                "  Solidaritätszuschlag:            1.662,00 DM\n"
                "  Gesamtbelastung:                23.822,00 DM\n"},
        // CSV and JSON keep "." as decimal point whatever the locale
        Ausgabe{"csv_dm",
                De,
                {"--csv", "--year", "1995", "--dm", "19980", "20000"},
                CsvKopf + "1995,DM,19980,2943,0,15,0,23,0,220.72,0.00,0.00,0.00,3163.72,0.00\n"
                          "1995,DM,20000,2943,0,15,0,23,0,220.72,0.00,0.00,0.00,3163.72,0.00\n"},
        Ausgabe{
            "csv_euro_im_dm_jahr",
            De,
            {"--csv", "--year", "1997", "10000"},
            CsvKopf + "1997,EUR,10000,1018.49,0.00,10,0,27,0,67.49,0.00,0.00,0.00,1085.98,0.00\n"},
        Ausgabe{"csv_neuestes_jahr",
                De,
                {"--csv", "12345,99", "007", "1234567", "--", "-100"},
                CsvKopf + "2026,EUR,12345.99,0,0,0,0,15,0,0.00,0.00,0.00,0.00,0.00,0.00\n"
                          "2026,EUR,7,0,0,0,0,0,0,0.00,0.00,0.00,0.00,0.00,0.00\n"
                          "2026,EUR,1234567,536084,516612,43,42,45,45,29484.62,28413.66,0.00,"
                          "0.00,565568.62,545025.66\n"
                          "2026,EUR,-100,0,0,0,0,0,0,0.00,0.00,0.00,0.00,0.00,0.00\n"},
        // 2024 as amended back to January (basic allowance 11,784 euro):
        // zone 1 at 12345 (y = 0.0561, T = 81), zone 4 at 1234567 (0.45 x -
        // 18,971.06 = 536,584; 2 x T(617,283) = 517,612), 5.5 % of each
        Ausgabe{"csv_2024",
                De,
                {"--csv", "--year", "2024", "12345,99", "1234567"},
                CsvKopf + "2024,EUR,12345.99,81,0,1,0,16,0,0.00,0.00,0.00,0.00,81.00,0.00\n"
                          "2024,EUR,1234567,536584,517612,43,42,45,45,29512.12,28468.66,0.00,"
                          "0.00,566096.12,546080.66\n"},
        // the law's worked value of the issue: 50,000 euro, 10,872 and 6,046
        Ausgabe{"lesbar_2024",
                De,
                {"--year", "2024", "50000"},
                "RV ESt 2024\n"
                "Das zu versteuernde Einkommen:        50000 €\n"
                "Einkommensteuer Grundtabelle:        10.872 €\n"
                "  relativer Steuersatz 22%, Grenzsteuersatz für + 10% 37%\n"
                "  Solidaritätszuschlag:                0,00 €\n"
                "  Gesamtbelastung:                10.872,00 €\n"
                "Einkommensteuer Splittingtabelle:     6.046 €\n"
                "  relativer Steuersatz 12%, Grenzsteuersatz für + 10% 27%\n"
                "  Solidaritätszuschlag:                0,00 €\n"
                "  Gesamtbelastung:                 6.046,00 €\n"},
        // 2025 at 100000: zone 3 for the basic table, 2 x zone 2 of 50000;
        // the half of 100001 is stepped to 50000 as well
        Ausgabe{"csv_2025",
                En,
                {"--csv", "--year", "2025", "100000", "100001"},
                CsvKopf + "2025,EUR,100000,31088,21382,31,21,42,36,1325.42,0.00,0.00,0.00,32413.42,"
                          "21382.00\n"
                          "2025,EUR,100001,31088,21382,31,21,42,36,1325.42,0.00,0.00,0.00,32413.42,"
                          "21382.00\n"},
        Ausgabe{"json", De, {"--json", "--year=1995", "20000", "100000"}, Json1995},
        // The progression clause in 2025. A couple with 100,000 and 20,000 of
        // benefits: 28,830 on 120,000 is 24.0250 %, a tax of 24,025; the
        // single person's 39,488 on 120,000 is 32.9066 %, 32,906, whose
        // surcharge is the relief zone's 11.9 % of 32,906 - 19,950. The
        // marginal rates compare the taxes of 110,000 with the same 20,000.
        Ausgabe{"progression_csv",
                En,
                {"--csv", "--year", "2025", "--progression", "20000", "100000"},
                CsvKopfProgression + "2025,EUR,100000,32906,24025,33,24,41,37,32.9066,24.0250,"
                                     "1541.76,0.00,0.00,0.00,34447.76,24025.00\n"},
        // A single person with 40,000 and 15,000 (written as a German amount):
        // 12,509 on 55,000 is 22.7436 %, 9,097, and the church tax is 9 % of it.
        Ausgabe{"progression_json",
                De,
                {"--json", "-y", "2025", "--progression=15.000,00", "--church-tax", "9", "40000"},
                "[\n"
                "  {\"year\":2025,\"entry_currency\":\"EUR\",\"income\":40000,"
                "\"basic_tax\":9097,\"splitting_tax\":5242,\"basic_average_rate\":23,"
                "\"splitting_average_rate\":13,\"basic_marginal_rate\":34,"
                "\"splitting_marginal_rate\":24,\"basic_special_rate\":22.7436,"
                "\"splitting_special_rate\":13.1054,\"basic_soli\":0.00,\"splitting_soli\":0.00,"
                "\"basic_church_tax\":818.73,\"splitting_church_tax\":471.78,"
                "\"basic_total\":9915.73,\"splitting_total\":5713.78}\n"
                "]\n"},
        // Repaid benefits lower the rate: a joint 40,000 less 3,000 is taxed
        // at 2,540 / 37,000, cut to 6.8648 %.
        Ausgabe{"progression_lesbar",
                De,
                {"-y", "2025", "--progression", "-3000", "40000"},
                "RV ESt 2025\n"
                "Das zu versteuernde Einkommen:       40000 €\n"
                "Einkommensteuer Grundtabelle:        6.895 €\n"
                "  relativer Steuersatz 17%, Grenzsteuersatz für + 10% 33%, besonderer "
                "Steuersatz 17,2378 %\n"
                "  Solidaritätszuschlag:               0,00 €\n"
                "  Gesamtbelastung:                6.895,00 €\n"
                "Einkommensteuer Splittingtabelle:    2.745 €\n"
                "  relativer Steuersatz 7%, Grenzsteuersatz für + 10% 26%, besonderer "
                "Steuersatz 6,8648 %\n"
                "  Solidaritätszuschlag:               0,00 €\n"
                "  Gesamtbelastung:                2.745,00 €\n"},
        // With --extraordinary the fifth rule's relief follows the totals.
        Ausgabe{"ausserordentlich_csv_kopf",
                En,
                {"--csv", "-y", "2025", "--extraordinary", "0", "0"},
                CsvKopf.substr(0, CsvKopf.size() - 1) +
                    ",basic_fifth_rule_relief,splitting_fifth_rule_relief\n"
                    "2025,EUR,0,0,0,0,0,0,0,0.00,0.00,0.00,0.00,0.00,0.00,0,0\n"},
        // 12356 is the first income the 2026 tariff taxes
        Ausgabe{"tabelle_nach_einkommen",
                En,
                {"--csv", "20000", "--table", "12354:12359:2"},
                CsvKopf + "2026,EUR,20000,1570,0,8,0,25,0,0.00,0.00,0.00,0.00,1570.00,0.00\n"
                          "2026,EUR,12354,0,0,0,0,15,0,0.00,0.00,0.00,0.00,0.00,0.00\n"
                          "2026,EUR,12356,1,0,0,0,15,0,0.00,0.00,0.00,0.00,1.00,0.00\n"
                          "2026,EUR,12358,1,0,0,0,15,0,0.00,0.00,0.00,0.00,1.00,0.00\n"},
        // 2026 at 150000: zone 3 for the basic table and for splitting
        Ausgabe{"json_2026",
                De,
                {"--json", "--year", "2026", "150000"},
                "[\n"
                "  {\"year\":2026,\"entry_currency\":\"EUR\",\"income\":150000,"
                "\"basic_tax\":51864,\"splitting_tax\":40728,\"basic_average_rate\":35,"
                "\"splitting_average_rate\":27,\"basic_marginal_rate\":42,"
                "\"splitting_marginal_rate\":42,\"basic_soli\":2852.52,\"splitting_soli\":3.33,"
                "\"basic_church_tax\":0.00,\"splitting_church_tax\":0.00,\"basic_total\":54716.52,"
                "\"splitting_total\":40731.33}\n"
                "]\n"},
        // 27.60 euro are 53 DM, below the first step: no rates; 27.61 are 54 DM
        Ausgabe{"tabelle_in_cent",
                De,
                {"--json", "--year", "1995", "--table=27.60:27.61:0.01"},
                "[\n"
                "  {\"year\":1995,\"entry_currency\":\"EUR\",\"income\":27.60,"
                "\"basic_tax\":0.00,\"splitting_tax\":0.00,\"basic_average_rate\":0,"
                "\"splitting_average_rate\":0,\"basic_marginal_rate\":0,"
                "\"splitting_marginal_rate\":0,\"basic_soli\":0.00,\"splitting_soli\":0.00,"
                "\"basic_church_tax\":0.00,\"splitting_church_tax\":0.00,\"basic_total\":0.00,"
                "\"splitting_total\":0.00},\n"
                "  {\"year\":1995,\"entry_currency\":\"EUR\",\"income\":27.61,"
                "\"basic_tax\":0.00,\"splitting_tax\":0.00,\"basic_average_rate\":0,"
                "\"splitting_average_rate\":0,\"basic_marginal_rate\":0,"
                "\"splitting_marginal_rate\":0,\"basic_soli\":0.00,\"splitting_soli\":0.00,"
                "\"basic_church_tax\":0.00,\"splitting_church_tax\":0.00,\"basic_total\":0.00,"
                "\"splitting_total\":0.00}\n"
                "]\n"},
        // The whole burden's worked values: at 50000 both taxes lie below
        // their limits; at 100000 the basic tax of 30864 is in the relief
        // zone, 11.9 % of (30864 - 20350).
        Ausgabe{"kirchensteuer_lesbar",
                De,
                {"--church-tax", "9", "100000"},
                "RV ESt 2026\n"
                "Das zu versteuernde Einkommen:       100000 €\n"
                "Einkommensteuer Grundtabelle:        30.864 €\n"
                "  relativer Steuersatz 31%, Grenzsteuersatz für + 10% 42%\n"
                "  Solidaritätszuschlag:            1.251,16 €\n"
                "  Kirchensteuer:                   2.777,76 €\n"
                "  Gesamtbelastung:                34.892,92 €\n"
                "Einkommensteuer Splittingtabelle:    21.096 €\n"
                "  relativer Steuersatz 21%, Grenzsteuersatz für + 10% 36%\n"
                "  Solidaritätszuschlag:                0,00 €\n"
                "  Kirchensteuer:                   1.898,64 €\n"
                "  Gesamtbelastung:                22.994,64 €\n"},
        Ausgabe{"kirchensteuer_csv",
                En,
                {"--csv", "--church-tax=9", "50000", "100000"},
                CsvKopf + "2026,EUR,50000,10548,5700,21,11,36,27,0.00,0.00,949.32,513.00,11497.32,"
                          "6213.00\n"
                          "2026,EUR,100000,30864,21096,31,21,42,36,1251.16,0.00,2777.76,1898.64,"
                          "34892.92,22994.64\n"},
        // 30742 DM: the full 5.5 %; splitting 22080 DM, 5.5 % = 1214.40
        // against 20 % of (22080 - 3672)
        Ausgabe{"kirchensteuer_dm_json",
                De,
                {"--json", "--year", "1998", "--dm", "--church-tax", "8", "100000"},
                "[\n"
                "  {\"year\":1998,\"entry_currency\":\"DM\",\"income\":100000,"
                "\"basic_tax\":30742,\"splitting_tax\":22080,\"basic_average_rate\":31,"
                "\"splitting_average_rate\":22,\"basic_marginal_rate\":48,"
                "\"splitting_marginal_rate\":33,\"basic_soli\":1690.81,\"splitting_soli\":1214.40,"
                "\"basic_church_tax\":2459.36,\"splitting_church_tax\":1766.40,"
                "\"basic_total\":34892.17,\"splitting_total\":25060.80}\n"
                "]\n"},
        // euro entry: each surcharge in DM, then converted to the nearest cent
        Ausgabe{"kirchensteuer_euro_im_dm_jahr",
                De,
                {"--csv", "--year", "1998", "--church-tax", "8", "100000"},
                CsvKopf + "1998,EUR,100000,41307.27,30381.99,41,30,53,48,2271.90,1671.01,3304.58,"
                          "2430.56,46883.75,34483.56\n"},
        Ausgabe{"lesbar_c_kurzoption", "C", {"-y", "1995", "100000"}, LesbarDeutsch1995},
        // 1998, 40,000 DM, one child. Basic: T(40,000) = 7,857 DM; less
        // 3,456 DM T(36,544) = 6,799 DM saves 1,058 DM, below half the
        // Kindergeld of 12 x 220 DM: the tax stays, the surcharges are
        // levied on 6,799 DM (5.5 % = 373.94, 8 % = 543.92). The rates: 7,857
        // over the stepped 39,960 DM is 20 %; at 43,956 DM the Kindergeld
        // still wins (T = 9,108 against T(40,500) = 8,025), so (9,108 -
        // 7,857) / 3,996 = 31 %. Splitting: 4,078 DM, the base 2 T(16,544) =
        // 2,214 DM below the limit of 3,672 DM, 8 % = 177.12.
        Ausgabe{"kinder_csv",
                En,
                {"--csv", "-y", "1998", "--dm", "--church-tax", "8", "--children", "1", "40000"},
                CsvKopfKinder +
                    "1998,DM,40000,7857,4078,20,10,31,27,1320.00,2640.00,0,0,0,0,373.94,"
                    "0.00,543.92,177.12,8774.86,4255.12,7454.86,1615.12\n"},
        Ausgabe{
            "kinder_lesbar",
            De,
            {"-y", "1998", "--dm", "--church-tax", "8", "--children=1", "40000"},
            "RV ESt 1998\n"
            "Das zu versteuernde Einkommen:       40000 DM\n"
            "Einkommensteuer Grundtabelle:        7.857 DM\n"
            "  relativer Steuersatz 20%, Grenzsteuersatz für + 10% 31%, Freibeträge für 0 von 1\n"
            "  Kindergeld:                     1.320,00 DM\n"
            "  abgezogene Kinderfreibeträge:          0 DM\n"
            "  Solidaritätszuschlag:             373,94 DM\n"
            "  Kirchensteuer:                    543,92 DM\n"
            "  Gesamtbelastung:                8.774,86 DM\n"
            "  Belastung nach Kindergeld:      7.454,86 DM\n"
            "Einkommensteuer Splittingtabelle:    4.078 DM\n"
            "  relativer Steuersatz 10%, Grenzsteuersatz für + 10% 27%, Freibeträge für 0 von 1\n"
            "  Kindergeld:                     2.640,00 DM\n"
            "  abgezogene Kinderfreibeträge:          0 DM\n"
            "  Solidaritätszuschlag:               0,00 DM\n"
            "  Kirchensteuer:                    177,12 DM\n"
            "  Gesamtbelastung:                4.255,12 DM\n"
            "  Belastung nach Kindergeld:      1.615,12 DM\n"},
        // 1996+97 at 50,000 DM, one child, church tax 8 %: the same tariff,
        // T(50,000) = 11,063 DM, 2 T(25,000) = 6,972 DM, but each year its
        // own amounts. 1996: 261 DM a month, T(46,868) = 10,054 DM, its
        // saving below 1,200 DM: 7.5 % = 754.05, 8 % = 804.32; splitting
        // T(43,736) = 5,228 DM: 392.10 and 418.24. 1997: 288 DM a month,
        // T(46,544) = 9,951 DM below 1,320 DM (half of 12 x 220 DM): 746.32
        // and 796.08; splitting T(43,088) = 5,048 DM: 378.60 and 403.84.
        Ausgabe{"kinder_1996",
                En,
                {"--csv", "-y", "1996", "--dm", "--church-tax", "8", "--children", "1", "50000"},
                CsvKopfKinder +
                    "1996,DM,50000,11063,6972,22,14,33,28,1200.00,2400.00,0,0,0,0,754.05,"
                    "392.10,804.32,418.24,12621.37,7782.34,11421.37,5382.34\n"},
        Ausgabe{
            "kinder_1997_eigene_betraege",
            De,
            {"-y", "1997", "--dm", "--church-tax", "8", "--children", "1", "50000"},
            "RV ESt 1996+97 (Beträge für Kinder: 1997)\n"
            "Das zu versteuernde Einkommen:        50000 DM\n"
            "Einkommensteuer Grundtabelle:        11.063 DM\n"
            "  relativer Steuersatz 22%, Grenzsteuersatz für + 10% 33%, Freibeträge für 0 von 1\n"
            "  Kindergeld:                      1.320,00 DM\n"
            "  abgezogene Kinderfreibeträge:           0 DM\n"
            "  Solidaritätszuschlag:              746,32 DM\n"
            "  Kirchensteuer:                     796,08 DM\n"
            "  Gesamtbelastung:                12.605,40 DM\n"
            "  Belastung nach Kindergeld:      11.285,40 DM\n"
            "Einkommensteuer Splittingtabelle:     6.972 DM\n"
            "  relativer Steuersatz 14%, Grenzsteuersatz für + 10% 28%, Freibeträge für 0 von 1\n"
            "  Kindergeld:                      2.640,00 DM\n"
            "  abgezogene Kinderfreibeträge:           0 DM\n"
            "  Solidaritätszuschlag:              378,60 DM\n"
            "  Kirchensteuer:                     403,84 DM\n"
            "  Gesamtbelastung:                 7.754,44 DM\n"
            "  Belastung nach Kindergeld:       5.114,44 DM\n"},
        // no children given as 0: the columns are there, and nothing else changes
        Ausgabe{
            "kinder_null_json",
            De,
            {"--json", "--year", "1998", "--dm", "--church-tax", "8", "--children", "0", "100000"},
            "[\n"
            "  {\"year\":1998,\"entry_currency\":\"DM\",\"income\":100000,"
            "\"basic_tax\":30742,\"splitting_tax\":22080,\"basic_average_rate\":31,"
            "\"splitting_average_rate\":22,\"basic_marginal_rate\":48,"
            "\"splitting_marginal_rate\":33,\"basic_child_benefit\":0.00,"
            "\"splitting_child_benefit\":0.00,\"basic_allowances\":0,"
            "\"splitting_allowances\":0,\"basic_children_with_allowances\":0,"
            "\"splitting_children_with_allowances\":0,\"basic_soli\":1690.81,"
            "\"splitting_soli\":1214.40,\"basic_church_tax\":2459.36,"
            "\"splitting_church_tax\":1766.40,\"basic_total\":34892.17,"
            "\"splitting_total\":25060.80,\"basic_burden_after_child_benefit\":34892.17,"
            "\"splitting_burden_after_child_benefit\":25060.80}\n"
            "]\n"},
        // German grouped amounts read as written, the income column in the
        // plain form; "0.125" and "12.5" are no grouping and keep their reading
        Ausgabe{
            "gruppierte_betraege",
            En,
            {"--csv", "50.000,00", "1.234.567", "1.234.567,89", "0.125", "12.5", "--", "-1.234,5"},
            CsvKopf +
                "2026,EUR,50000.00,10548,5700,21,11,36,27,0.00,0.00,0.00,0.00,10548.00,5700.00\n"
                "2026,EUR,1234567,536084,516612,43,42,45,45,29484.62,28413.66,0.00,0.00,565568.62,"
                "545025.66\n"
                "2026,EUR,1234567.89,536084,516612,43,42,45,45,29484.62,28413.66,0.00,0.00,565568."
                "62,545025.66\n"
                "2026,EUR,0.125,0,0,0,0,0,0,0.00,0.00,0.00,0.00,0.00,0.00\n"
                "2026,EUR,12.5,0,0,0,0,0,0,0.00,0.00,0.00,0.00,0.00,0.00\n"
                "2026,EUR,-1234.5,0,0,0,0,0,0,0.00,0.00,0.00,0.00,0.00,0.00\n"},
        // standard input: blanks around an income, blank lines, "\r\n", a
        // negative income, a grouped one, a last line without "\n"
        Ausgabe{"eingabe_csv",
                De,
                {"--csv"},
                CsvKopf +
                    "2026,EUR,50000,10548,5700,21,11,36,27,0.00,0.00,0.00,0.00,10548.00,5700.00\n"
                    "2026,EUR,20000.5,1570,0,8,0,25,0,0.00,0.00,0.00,0.00,1570.00,0.00\n"
                    "2026,EUR,-100,0,0,0,0,0,0,0.00,0.00,0.00,0.00,0.00,0.00\n"
                    "2026,EUR,1234567,536084,516612,43,42,45,45,29484.62,28413.66,0.00,0.00,565568."
                    "62,545025.66\n",
                Kanal(" 50000 \r\n\n\t20000,5\n-100\n\r\n1.234.567")},
        // "-" puts the lines where it stands, in the one array or table
        Ausgabe{"eingabe_json_vor_einkommen",
                De,
                {"--json", "--year=1995", "-", "100000"},
                Json1995,
                Kanal("20000\n")},
        Ausgabe{"eingabe_zwischen_einkommen",
                En,
                {"--csv", "--year", "1997", "25000", "-", "40000"},
                CsvKopf + "1997,EUR,25000,5477.47,3410.32,22,14,33,28,410.81,255.77,0.00,0.00,5888."
                          "28,3666.09\n"
                          "1997,EUR,30000,7135.59,4840.91,24,16,35,29,535.17,363.07,0.00,0.00,7670."
                          "76,5203.98\n"
                          "1997,EUR,35000,8926.64,6297.07,26,18,38,30,669.50,472.28,0.00,0.00,9596."
                          "14,6769.35\n"
                          "1997,EUR,40000,10866.49,7813.56,27,20,41,31,814.98,586.02,0.00,0.00,"
                          "11681.47,8399.58\n",
                Kanal("30000\n35000\n")},
        // an empty input: the header alone, an empty array, nothing
        Ausgabe{"eingabe_leer_csv", De, {"--csv"}, CsvKopf, Kanal("\n \r\n")},
        Ausgabe{"eingabe_leer_json", De, {"--json"}, "[\n]\n", Kanal("")},
        Ausgabe{"eingabe_leer_lesbar", De, {}, "", Kanal("")},
        // an income or a table leaves standard input unread
        Ausgabe{"einkommen_ohne_eingabe",
                De,
                {"--csv", "007"},
                CsvKopf + "2026,EUR,7,0,0,0,0,0,0,0.00,0.00,0.00,0.00,0.00,0.00\n",
                Kanal("x\n")},
        Ausgabe{"tabelle_ohne_eingabe",
                De,
                {"--csv", "--table", "12356:12356:1"},
                CsvKopf + "2026,EUR,12356,1,0,0,0,15,0,0.00,0.00,0.00,0.00,1.00,0.00\n",
                Kanal("x\n")},
        // --german: ";" between the fields, a decimal comma in the amounts,
        // the special rates and the income as given, whatever the locale;
        // the figures are those of kinder_csv, progression_csv (with 9 %
        // church tax on its taxes), csv_euro_im_dm_jahr and gruppierte_betraege
        Ausgabe{"csv_deutsch_dm_kinder",
                En,
                {"--csv", "--german", "-y", "1998", "--dm", "--church-tax", "8", "--children", "1",
                 "40000"},
                Semikolons(CsvKopfKinder) + "1998;DM;40000;7857;4078;20;10;31;27;1320,00;2640,00;0;"
                                            "0;0;0;373,94;0,00;543,92;177,12;8774,86;4255,12;"
                                            "7454,86;1615,12\n"},
        Ausgabe{"csv_deutsch_euro_progression",
                De,
                {"--csv", "--german", "--year", "2025", "--progression", "20000", "--church-tax",
                 "9", "100000"},
                Semikolons(CsvKopfProgression) +
                    "2025;EUR;100000;32906;24025;33;24;41;37;32,9066;24,0250;1541,76;0,00;2961,54;"
                    "2162,25;37409,30;26187,25\n"},
        Ausgabe{"csv_deutsch_euro_im_dm_jahr",
                "C",
                {"--csv", "--german", "--year", "1997", "10000"},
                Semikolons(CsvKopf) +
                    "1997;EUR;10000;1018,49;0,00;10;0;27;0;67,49;0,00;0,00;0,00;1085,98;0,00\n"},
        Ausgabe{
            "csv_deutsch_einkommen_wie_gegeben",
            En,
            {"--csv", "--german", "12345.99", "50.000,00", "-", "--", "-1.234,5"},
            Semikolons(CsvKopf) +
                "2026;EUR;12345,99;0;0;0;0;15;0;0,00;0,00;0,00;0,00;0,00;0,00\n"
                "2026;EUR;50000,00;10548;5700;21;11;36;27;0,00;0,00;0,00;0,00;10548,00;5700,00\n"
                "2026;EUR;20000,5;1570;0;8;0;25;0;0,00;0,00;0,00;0,00;1570,00;0,00\n"
                "2026;EUR;-1234,5;0;0;0;0;0;0;0,00;0,00;0,00;0,00;0,00;0,00\n",
            Kanal("20000,5\n")},
        // Spouse 2's income, the figures worked out by hand in the door's
        // test: 2026 with two children and 9 % church tax, spouse 1 on
        // 60,000 alone pays 13,742, spouse 2 on 30,000 alone 4,217, the couple
        // on 90,000 17,604; the advantage 355. The splitting columns are the
        // couple's, its rates over 90,000; the two columns follow the others.
        Ausgabe{
            "partner_kinder_csv",
            En,
            {"--csv", "--partner-income", "30000", "--children", "2", "--church-tax", "9", "60000"},
            CsvKopfKinder.substr(0, CsvKopfKinder.size() - 1) +
                ",partner_basic_tax,splitting_advantage\n"
                "2026,EUR,60000,13742,17604,23,20,36,32,3108.00,6216.00,9756,9756,2,1,0.00,"
                "0.00,957.06,1033.74,14699.06,18637.74,11591.06,12421.74,4217,355\n"},
        // Equal incomes save nothing.
        Ausgabe{"partner_gleich_json",
                De,
                {"--json", "--church-tax", "9", "45000", "--partner-income=45.000,00"},
                "[\n"
                "  {\"year\":2026,\"entry_currency\":\"EUR\",\"income\":45000,"
                "\"basic_tax\":8835,\"splitting_tax\":17670,\"basic_average_rate\":20,"
                "\"splitting_average_rate\":20,\"basic_marginal_rate\":34,"
                "\"splitting_marginal_rate\":34,\"basic_soli\":0.00,\"splitting_soli\":0.00,"
                "\"basic_church_tax\":795.15,\"splitting_church_tax\":1590.30,"
                "\"basic_total\":9630.15,\"splitting_total\":19260.30,"
                "\"partner_basic_tax\":8835,\"splitting_advantage\":0}\n"
                "]\n"},
        // One income alone, 1998: the readable block names the assessments
        // and writes spouse 2's income below spouse 1's; T(100,000) = 30,742
        // DM against 2 T(50,000) = 22,080 DM.
        Ausgabe{"partner_lesbar_1998",
                De,
                {"-y", "1998", "--dm", "--church-tax", "8", "100000", "--partner-income", "0"},
                "RV ESt 1998\n"
                "Grundtabelle: jeder Ehegatte allein; Splittingtabelle: beide gemeinsam\n"
                "Das zu versteuernde Einkommen:       100000 DM\n"
                "Einkommen Ehegatte 2:                     0 DM\n"
                "Einkommensteuer Grundtabelle:        30.742 DM\n"
                "  relativer Steuersatz 31%, Grenzsteuersatz für + 10% 48%\n"
                "  Solidaritätszuschlag:            1.690,81 DM\n"
                "  Kirchensteuer:                   2.459,36 DM\n"
                "  Gesamtbelastung:                34.892,17 DM\n"
                "  Ehegatte 2 allein:                      0 DM\n"
                "Einkommensteuer Splittingtabelle:    22.080 DM\n"
                "  relativer Steuersatz 22%, Grenzsteuersatz für + 10% 33%\n"
                "  Solidaritätszuschlag:            1.214,40 DM\n"
                "  Kirchensteuer:                   1.766,40 DM\n"
                "  Gesamtbelastung:                25.060,80 DM\n"
                "  Splittingvorteil:                   8.662 DM\n"},
        // Spouse 2's loss with its cents, written as given: jointly 59,999.50,
        // whose half brought down to 29,999 pays 4,216 (the couple 8,432),
        // against T(80,000) = 22,464 with 11.9 % of 2,114 over the limit.
        Ausgabe{"partner_lesbar_verlust",
                De,
                {"80000", "--partner-income", "-20.000,5"},
                "RV ESt 2026\n"
                "Grundtabelle: jeder Ehegatte allein; Splittingtabelle: beide gemeinsam\n"
                "Das zu versteuernde Einkommen:        80000 €\n"
                "Einkommen Ehegatte 2:             -20000,50 €\n"
                "Einkommensteuer Grundtabelle:        22.464 €\n"
                "  relativer Steuersatz 28%, Grenzsteuersatz für + 10% 42%\n"
                "  Solidaritätszuschlag:              251,56 €\n"
                "  Gesamtbelastung:                22.715,56 €\n"
                "  Ehegatte 2 allein:                      0 €\n"
                "Einkommensteuer Splittingtabelle:     8.432 €\n"
                "  relativer Steuersatz 14%, Grenzsteuersatz für + 10% 29%\n"
                "  Solidaritätszuschlag:                0,00 €\n"
                "  Gesamtbelastung:                 8.432,00 €\n"
                "  Splittingvorteil:                  14.032 €\n"}),
    [](const testing::TestParamInfo<Ausgabe>& info) { return std::string(info.param.name); });

// ---- the German CSV -----------------------------------------------------

// --german changes the separators and nothing else: in every year and entry
// currency, with every household option, the rows of a table, of arguments
// and of standard input are those of --csv with ";" for "," and "," for ".".
class DeutschesCsv : public testing::TestWithParam<rvest::selection::Steuerjahr> {};

TEST_P(DeutschesCsv, IstDasCsvMitDeutschenTrennzeichen) {
    const rvest::selection::Steuerjahr& jahr = GetParam();
    for (const bool dm : {false, true}) {
        if (dm && !jahr.istDmJahr()) continue;
        SCOPED_TRACE(dm ? "DM" : "EUR");
        std::vector<std::string> argumente{"--csv", "--year", std::to_string(jahr.vonJahr)};
        if (dm) argumente.push_back("--dm");
        for (const char* a : {"--church-tax", "9", "--progression", "12345,67", "--children", "2",
                              "--table", "0,5:400000:997,25", "99999,99", "-", "--", "-7,5"})
            argumente.push_back(a);
        const Lauf csv = Starte(argumente, En, Kanal("50.000,00\n"));
        argumente.insert(argumente.begin() + 1, "--german");
        const Lauf deutsch = Starte(argumente, En, Kanal("50.000,00\n"));
        ASSERT_EQ(csv.status, 0) << csv.fehler;
        ASSERT_EQ(deutsch.status, 0) << deutsch.fehler;
        ASSERT_EQ(Zeilenzahl(csv.aus), 1 + 3 + 402u);

        std::string erwartet = csv.aus;
        for (char& c : erwartet) c = c == ',' ? ';' : c == '.' ? ',' : c;
        // the first line that differs, rather than two texts of 400 lines
        std::istringstream e(erwartet), d(deutsch.aus);
        std::string zeileE, zeileD;
        for (int nummer = 1; std::getline(e, zeileE); ++nummer) {
            ASSERT_TRUE(std::getline(d, zeileD)) << "ends before line " << nummer;
            ASSERT_EQ(zeileD, zeileE) << "line " << nummer;
        }
        EXPECT_FALSE(std::getline(d, zeileD)) << "goes on after the last line: " << zeileD;
    }
}

INSTANTIATE_TEST_SUITE_P(AlleJahre, DeutschesCsv,
                         testing::ValuesIn(rvest::selection::Steuerjahre()),
                         [](const auto& info) { return std::string(info.param.tarifName); });

// ---- the surcharge where it starts and where its relief zone ends --------

// "1251.16" as 125116; whole numbers too.
long long Hundertstel(const std::string& text) {
    const std::size_t punkt = text.find('.');
    if (punkt == std::string::npos) return std::stoll(text) * 100;
    return std::stoll(text.substr(0, punkt)) * 100 + std::stoll(text.substr(punkt + 1));
}

std::vector<std::string> Spalten(const std::string& zeile) {
    std::vector<std::string> spalten;
    std::size_t anfang = 0;
    for (std::size_t komma; (komma = zeile.find(',', anfang)) != std::string::npos;
         anfang = komma + 1)
        spalten.push_back(zeile.substr(anfang, komma - anfang));
    spalten.push_back(zeile.substr(anfang));
    return spalten;
}

class SoliGrenzen : public testing::TestWithParam<rvest::selection::Steuerjahr> {};

// For each table: the last income without the surcharge and the first with
// it, the last in the relief zone and the first at the full rate, in DM in
// the DM years. The splitting table's tax is twice the basic tax of the
// stepped half income, so its incomes are twice those of the basic table.
// The church tax of 9 % and the total come along.
TEST_P(SoliGrenzen, BeginnUndEndeDerMilderungszone) {
    const rvest::selection::Steuerjahr& jahr = GetParam();
    const rvest::test::SoliGesetz& regel = rvest::test::SoliGesetzFuer(jahr.vonJahr);
    const long long schritt = jahr.zeile.schritt;
    const auto [beginn, ende] = rvest::test::SoliStufenDerZeile(jahr);
    ASSERT_LT(beginn, ende);

    std::vector<std::string> argumente{"--csv", "--church-tax", "9", "--year",
                                       std::to_string(jahr.vonJahr)};
    if (jahr.istDmJahr()) argumente.push_back("--dm");
    for (const long long stufe : {beginn - 1, beginn, ende - 1, ende}) {
        argumente.push_back(std::to_string(stufe * schritt));
        argumente.push_back(std::to_string(2 * stufe * schritt));
    }
    const Lauf lauf = Starte(argumente);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;

    // Rows: basic table at the four steps, then splitting at the same ones.
    std::vector<std::vector<std::string>> zeilen;
    std::size_t anfang = lauf.aus.find('\n') + 1;
    for (std::size_t ende_; (ende_ = lauf.aus.find('\n', anfang)) != std::string::npos;
         anfang = ende_ + 1)
        zeilen.push_back(Spalten(lauf.aus.substr(anfang, ende_ - anfang)));
    ASSERT_EQ(zeilen.size(), 8u);
    const char* const lage[] = {"below the limit", "above the limit", "in the relief zone",
                                "at the full rate"};
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const bool splitting = i % 2 == 1;
        SCOPED_TRACE(std::string(splitting ? "splitting, " : "basic, ") + lage[i / 2] +
                     ", income " + zeilen[i][2]);
        const std::size_t spalte = splitting ? 1 : 0;  // within each pair of columns
        const long long t = Hundertstel(zeilen[i][3 + spalte]) / 100;
        const long long freigrenze = (splitting ? 2 : 1) * regel.freigrenze;
        const long long soli = Hundertstel(zeilen[i][9 + spalte]);
        const long long kirche = Hundertstel(zeilen[i][11 + spalte]);
        EXPECT_EQ(soli, rvest::test::SoliNachGesetz(t, freigrenze, regel)) << "tax " << t;
        switch (i / 2) {
            case 0:
                EXPECT_EQ(soli, 0);
                break;
            case 1:
                EXPECT_GT(soli, 0);
                [[fallthrough]];
            case 2:
                EXPECT_LT(soli * 10, t * regel.satzPromille);
                break;
            case 3:
                EXPECT_EQ(soli, t * regel.satzPromille / 10);
                break;
        }
        EXPECT_EQ(kirche, t * 9);
        EXPECT_EQ(Hundertstel(zeilen[i][13 + spalte]), 100 * t + soli + kirche);
    }
}

INSTANTIATE_TEST_SUITE_P(AlleJahre, SoliGrenzen, testing::ValuesIn(rvest::selection::Steuerjahre()),
                         [](const auto& info) { return std::string(info.param.tarifName); });

TEST(CliTabelle, StreamtVieleZeilenInDerRichtigenFolge) {
    const Lauf lauf = Starte({"--csv", "--table", "0:99999:1"});
    EXPECT_EQ(lauf.status, 0);
    ASSERT_EQ(Zeilenzahl(lauf.aus), 100001u);
    EXPECT_TRUE(
        lauf.aus.starts_with(CsvKopf + "2026,EUR,0,0,0,0,0,0,0,0.00,0.00,0.00,0.00,0.00,0.00\n"));
    EXPECT_TRUE(lauf.aus.ends_with(
        "\n2026,EUR,99999,30863,21094,31,21,42,36,1251.04,0.00,0.00,0.00,32114.04,21094.00\n"));
}

// A long input is read as its rows are written: the lines of 0 to 99999 give
// the rows of the table of the same incomes, in one CSV.
TEST(CliEingabe, StreamtVieleZeilenWieDieTabelle) {
    const Lauf tabelle = Starte({"--csv", "--table", "0:99999:1"});
    const Lauf lauf = Starte({"--csv"}, De, Kanal(Zeilen(0, 100000, "\r\n")));
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    ASSERT_EQ(Zeilenzahl(lauf.aus), 100001u);
    EXPECT_TRUE(lauf.aus == tabelle.aus);
}

// A bad line after the first block stops the run at once: the rows before it
// may have been written, whole, and none after it.
TEST(CliEingabe, SchlechteZeileImStromHaeltSofortAn) {
    const std::string davor = Zeilen(10000, 20000);
    const Lauf gut = Starte({"--csv"}, De, Kanal(davor));
    const Lauf lauf = Starte({"--csv"}, De, Kanal(davor + "x\n" + Zeilen(40000, 20000)));
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.fehler, "rvest-cli: line 20001 of standard input: income 'x' is not a number\n");
    ASSERT_EQ(Zeilenzahl(gut.aus), 20001u);
    // rows were written as they came rather than after the whole input
    EXPECT_GT(Zeilenzahl(lauf.aus), 1u);
    EXPECT_LT(lauf.aus.size(), gut.aus.size());
    EXPECT_TRUE(gut.aus.starts_with(lauf.aus));
    EXPECT_TRUE(lauf.aus.ends_with("\n"));
}

// Input that cannot be read ends the run with status 1, as output does.
TEST(CliEingabe, UnlesbareEingabe) {
    const Lauf lauf = Starte({"--csv"}, De, {Standardeingabe::Art::Datei, "/"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.fehler,
              std::string("rvest-cli: reading standard input: ") + std::strerror(EISDIR) + "\n");
}

// ---- the limit notice ---------------------------------------------------

struct Grenze {
    std::vector<std::string> argumente;
    std::size_t zeilen;  // rows of CSV after the header
    bool hinweis;
    Standardeingabe eingabe = {};
};

void PrintTo(const Grenze& fall, std::ostream* os) {
    PrintTo(fall.argumente, os);
    PrintTo(fall.eingabe, os);
}

class Grenzhinweis : public testing::TestWithParam<Grenze> {};

TEST_P(Grenzhinweis, EinmalAufStderrUndDieErgebnisseTrotzdem) {
    std::vector<std::string> argumente{"--csv"};
    argumente.insert(argumente.end(), GetParam().argumente.begin(), GetParam().argumente.end());
    const Lauf lauf = Starte(argumente, De, GetParam().eingabe);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, GetParam().hinweis ? "Bei 1 Milliarde ist Schluß!\n" : "");
    EXPECT_EQ(Zeilenzahl(lauf.aus), GetParam().zeilen + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Milliarde, Grenzhinweis,
    testing::Values(
        Grenze{{"1000000000", "1500000000", "5"}, 3, true}, Grenze{{"999999999,99"}, 1, false},
        Grenze{{"--year", "1995", "--dm", "1000000000"}, 1, true},
        // the last row decides: 999999998 + 3 lies beyond TO
        Grenze{{"--table", "999999998:1000000000:3"}, 1, false},
        Grenze{{"--table", "999999998:1000000000:2"}, 2, true},
        // from standard input, once, also where the
        // income comes after the lines read ahead
        Grenze{{}, 2, true, Kanal("1000000000\n1500000000\n")},
        Grenze{{}, 1, false, Kanal("999999999,99\n")},
        Grenze{{}, 20001, true, Kanal(Zeilen(10000, 20000) + "1000000000\n")},
        Grenze{{"1000000000", "-"}, 20002, true, Kanal(Zeilen(10000, 20000) + "1000000000\n")}));

TEST(CliMilliarde, ErgebnisseDerMilliarde) {
    const Lauf lauf = Starte({"--csv", "1000000000"});
    EXPECT_EQ(lauf.aus, CsvKopf +
                            "2026,EUR,1000000000,449980529,449961058,45,45,45,45,24748929.09,"
                            "24747858.19,0.00,0.00,474729458.09,474708916.19\n");
}

// ---- refused calls ------------------------------------------------------

struct Falsch {
    std::vector<std::string> argumente;
    std::string genannt;  // what the message must name
    Standardeingabe eingabe = {};
};

void PrintTo(const Falsch& fall, std::ostream* os) {
    PrintTo(fall.argumente, os);
    PrintTo(fall.eingabe, os);
}

class Abgelehnt : public testing::TestWithParam<Falsch> {};

TEST_P(Abgelehnt, EineZeileAufStderrNichtsAufStdoutStatus2) {
    const Lauf lauf = Starte(GetParam().argumente, De, GetParam().eingabe);
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_TRUE(lauf.fehler.starts_with("rvest-cli: ")) << lauf.fehler;
    EXPECT_EQ(Zeilenzahl(lauf.fehler), 1u) << lauf.fehler;
    EXPECT_TRUE(lauf.fehler.ends_with("\n"));
    EXPECT_NE(lauf.fehler.find(GetParam().genannt), std::string::npos) << lauf.fehler;
}

INSTANTIATE_TEST_SUITE_P(
    FalscheAufrufe, Abgelehnt,
    testing::Values(
        // not a number; also after good incomes, which must not be printed
        Falsch{{"1e5"}, "'1e5'"}, Falsch{{"20000", "--csv", "nan"}, "'nan'"},
        Falsch{{"1,000.50"}, "'1,000.50'"}, Falsch{{""}, "income ''"}, Falsch{{"-5"}, "'-5'"},
        Falsch{{"-50.000,00"}, "'-50.000,00': a negative income must follow '--'"},
        // a lone "." before three digits: thousands in a German letter, a
        // decimal point in a script
        Falsch{{"50.000"},
               "income '50.000' is ambiguous: write 50000 or 50.000,00 if '.' groups thousands, "
               "50 or 50,0 if it is a decimal point\n"},
        Falsch{{"--csv", "--", "-1.230"},
               "'-1.230' is ambiguous: write -1230 or -1.230,00 if '.' groups thousands, "
               "-1,23 if it is a decimal point\n"},
        Falsch{{"--table", "1.000:2.000,00:1"},
               "--table '1.000:2.000,00:1': FROM is ambiguous: write 1000 or 1.000,00 if"},
        // unknown years
        Falsch{{"--year", "1994", "1"}, "'1994'"}, Falsch{{"--year", "2027", "1"}, "'2027'"},
        Falsch{{"--year", "20x4", "1"}, "'20x4'"}, Falsch{{"--year"}, "--year"},
        // DM entry in a euro year, the default one included
        Falsch{{"--dm", "1"}, "--dm"}, Falsch{{"--year", "2002", "--dm", "1"}, "--dm"},
        // table ranges
        Falsch{{"--table", "5:1:1"}, "'5:1:1'"}, Falsch{{"--table", "1:5:0"}, "'1:5:0'"},
        Falsch{{"--table", "1:5:-1"}, "'1:5:-1'"}, Falsch{{"--table", "1:5"}, "'1:5'"},
        Falsch{{"--table", "a:5:1"}, "'a:5:1'"}, Falsch{{"--table="}, "--table ''"},
        // beyond the supported range: the double itself, and the DM
        // conversion of a euro income
        Falsch{{"99999999999999999999"}, "'99999999999999999999'"},
        Falsch{{"--year", "1995", "4800000000000000000"}, "'4800000000000000000'"},
        // the call itself
        Falsch{{"--bogus", "1"}, "'--bogus'"}, Falsch{{"--csv", "--json", "1"}, "--csv"},
        Falsch{{"--csv=yes", "1"}, "--csv"}, Falsch{{"-y"}, "-y needs a value"},
        Falsch{{"-Y", "1"}, "unknown option '-Y'"}, Falsch{{"-", "1", "-"}, "'-' given twice"},
        // no income: standard input only where it is no terminal
        Falsch{{}, "no income given (see --help)", Terminal},
        Falsch{{"--csv", "--year", "2020"}, "no income given", Terminal},
        // a line of standard input, refused as an argument is, before any
        // row: also the incomes before "-" and the lines before it stay out
        Falsch{{"--csv", "1", "-"},
               "rvest-cli: line 4 of standard input: income 'abc' is not a number\n",
               Kanal("1\n\n 2\nabc\n3\n")},
        Falsch{{},
               "line 2 of standard input: income '50.000' is ambiguous: write 50000",
               Kanal("1\r\n50.000\r\n")},
        Falsch{{"--year", "1995"},
               "line 1 of standard input: income '4800000000000000000' is above 1887707671",
               Kanal("4800000000000000000")},
        // above the largest income with exact results: at 1e17 the tax no
        // longer fits a double; a table whose last row lies above it
        Falsch{{"100000000000000000"},
               "income '100000000000000000' is above 1887707671, the largest income with "
               "exact results\n"},
        Falsch{{"--table", "0:1887707672:2"},
               "--table '0:1887707672:2': '1887707672' is above 1887707671"},
        Falsch{{},
               "line 2 of standard input: income '1887707671,5' is above 1887707671",
               Kanal("1887707671\n1887707671,5\n")},
        Falsch{{}, "line 3 of standard input: income '1\\t2' is", Kanal("\n7\n1\t2\n")},
        Falsch{{}, "line 1 of standard input: income '1\\x1B[2J' is", Kanal("1\x1B[2J\n")},
        Falsch{{},
               "income '" + std::string(50, '7') + "…' is not",
               Kanal(std::string(200, '7') + "x\n")},
        Falsch{{},
               "line 2 of standard input: longer than 65535 bytes",
               Kanal("1\n" + std::string(65536, '1') + "\n")},
        // a bad line in the first block of input stops a longer one before
        // any row, though the rows before it fill several blocks of output
        Falsch{{"--csv"},
               "line 10001 of standard input: income 'x'",
               Kanal(Zeilen(10000, 10000) + "x\n" + Zeilen(10000, 20000))},
        // one range, one amount, one number, one rate per call
        Falsch{{"--table", "1:2:1", "--table=3:4:1"}, "--table given twice"},
        Falsch{{"--progression", "5000", "--progression", "6000", "1"},
               "--progression given twice"},
        Falsch{{"--children=1", "1", "--children=2"}, "--children given twice"},
        Falsch{{"--extraordinary=1", "--extraordinary", "2", "3"}, "--extraordinary given twice"},
        // the extraordinary income: an amount to the cent, not negative, and
        // only in the years of the fifth rule
        Falsch{{"--extraordinary", "-1", "5"},
               "--extraordinary '-1': the extraordinary income is not negative"},
        Falsch{{"--extraordinary", "1e5", "5"}, "--extraordinary '1e5' is not a number"},
        Falsch{{"-y", "1998", "--extraordinary", "1", "5"},
               "--extraordinary: the fifth rule applies from 1999 on (1998 taxed"},
        Falsch{{"-y", "2000", "--extraordinary", "50000000000000000", "5"},
               "--extraordinary '50000000000000000' is beyond the supported range"},
        Falsch{{"--church-tax=8", "--church-tax=8", "1"}, "--church-tax given twice"},
        // a text longer than any amount, refused before it is looked at
        Falsch{{std::string(40000, '0') + "5"},
               "income '" + std::string(50, '0') + "…' is longer than 32767 characters"},
        // the progression income: refused as an income is, and kept to the cent
        Falsch{{"--progression", "1e5", "1"}, "--progression '1e5' is not a number"},
        Falsch{{"--progression", "50.000", "1"}, "--progression '50.000' is ambiguous: write"},
        Falsch{{"--progression", "1,234", "1"}, "'1,234' has more than two decimals"},
        Falsch{{"--progression", "99999999999999999999", "1"}, "'99999999999999999999' is beyond"},
        Falsch{{"--progression=", "1"}, "--progression '' is not a number"},
        Falsch{{"1", "--progression"}, "--progression needs a value"},
        Falsch{{"1", "--partner-income", "30.000"}, "--partner-income '30.000' is ambiguous"},
        // church tax: 8 or 9 percent, as typed; none is no rate to give
        Falsch{{"--church-tax", "0", "1"}, "--church-tax '0'"},
        Falsch{{"--church-tax", "7", "1"}, "'7'"}, Falsch{{"--church-tax=10", "1"}, "'10'"},
        Falsch{{"--church-tax", "8.0", "1"}, "'8.0'"}, Falsch{{"--church-tax", "9%", "1"}, "'9%'"},
        Falsch{{"--church-tax", "acht", "1"}, "'acht'"},
        Falsch{{"--children", "16", "1"}, "--children '16': the number of children is 0 to 15"},
        Falsch{{"--children", "-1", "1"}, "'-1'"}, Falsch{{"--children=2.5", "1"}, "'2.5'"},
        Falsch{{"--children", "zwei", "1"}, "'zwei'"}, Falsch{{"--children=", "1"}, "''"},
        Falsch{{"1", "--children"}, "--children needs a value"},
        Falsch{{"--church-tax=", "1"}, "--church-tax ''"},
        Falsch{{"1", "--church-tax"}, "--church-tax needs a value"},
        // the message stays one line and does nothing to the terminal
        Falsch{{"12\n3"}, "income '12\\n3' is"}, Falsch{{"1\r\t2"}, "'1\\r\\t2'"},
        Falsch{{"1\x1B[2J"}, "'1\\x1B[2J'"},
        Falsch{{"1\x7F\xC2\x9B"
                "2J"},
               "'1\\x7F\\xC2\\x9B2J'"},
        Falsch{{"--year", "20\\24", "1"}, "'20\\\\24'"},
        // a long argument is cut short after 50 characters
        Falsch{{std::string(200, '7') + "x"}, "'" + std::string(50, '7') + "…' is not"},
        Falsch{{"ä" + std::string(60, 'x')}, "'ä" + std::string(49, 'x') + "…'"}));

// ---- the shared table of amounts as text ----------------------------------

// The income JSON writes: the amount as rvest-cli read it, written plainly.
std::string Einkommen(const std::string& json) {
    const std::size_t anfang = json.find("\"income\":");
    if (anfang == std::string::npos) return "";
    const std::size_t von = anfang + 9;
    return json.substr(von, json.find(',', von) - von);
}

// What the message of a refused amount says of the reason.
std::string Grund(const std::string& erwartet) {
    if (erwartet == "mehrdeutig") return "' is ambiguous: write ";
    if (erwartet == "mehrAlsCent") return "' has more than two decimals (cents)\n";
    if (erwartet == "ausserhalb") return "' is beyond the supported range\n";
    return "' is not a number\n";  // keineZahl, leer
}

class Betragsfaelle : public testing::TestWithParam<rvest::test::Betragsfall> {};

// Each text as an income after "--", as a line of standard input, and as
// --progression: the amount of the table's column of rvest-cli, or its
// refusal, and to the cent what the table says.
TEST_P(Betragsfaelle, RvestCliLiestWieDieTabelle) {
    const rvest::test::Betragsfall& fall = GetParam();
    std::vector<Lauf> laeufe;
    // "-" among the incomes stands for standard input.
    if (fall.text != "-") laeufe.push_back(Starte({"--json", "--", fall.text}));
    // A line that is blank or holds a line break is no line of its own.
    if (fall.text.find('\n') == std::string::npos &&
        fall.text.find_first_not_of(" \t\r\v\f") != std::string::npos)
        laeufe.push_back(Starte({"--json"}, De, Kanal(fall.text + "\n")));
    for (const Lauf& lauf : laeufe) {
        if (!rvest::test::IstBetrag(fall.skript)) {
            EXPECT_EQ(lauf.status, 2);
            EXPECT_TRUE(lauf.fehler.ends_with(Grund(fall.skript)) ||
                        lauf.fehler.find(Grund(fall.skript)) != std::string::npos)
                << lauf.fehler;
        } else if (std::strtod(fall.skript.c_str(), nullptr) > 1887707671) {
            EXPECT_NE(lauf.fehler.find("' is above 1887707671"), std::string::npos) << lauf.fehler;
        } else {
            EXPECT_EQ(lauf.status, 0) << lauf.fehler;
            EXPECT_EQ(Einkommen(lauf.aus), fall.skript);
        }
    }

    // To the cent: refused for the reading's reason or the cents', else the
    // same results as the amount written plainly in hundredths.
    const Lauf progression = Starte({"--json", "--progression=" + fall.text, "40000"});
    const std::string& cent = rvest::test::IstBetrag(fall.skript) ? fall.cent : fall.skript;
    if (!rvest::test::IstBetrag(cent)) {
        EXPECT_EQ(progression.status, 2);
        EXPECT_NE(progression.fehler.find(Grund(cent)), std::string::npos) << progression.fehler;
        return;
    }
    const long long hundertstel = std::stoll(cent);
    const long long betrag = hundertstel < 0 ? -(hundertstel / 100) : hundertstel / 100;
    const int rest = static_cast<int>(hundertstel < 0 ? -(hundertstel % 100) : hundertstel % 100);
    const std::string schlicht = (hundertstel < 0 ? "-" : "") + std::to_string(betrag) + "." +
                                 (rest < 10 ? "0" : "") + std::to_string(rest);
    const Lauf gleich = Starte({"--json", "--progression=" + schlicht, "40000"});
    EXPECT_EQ(progression.status, gleich.status);
    EXPECT_EQ(progression.aus, gleich.aus);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Betragsfaelle, testing::ValuesIn(rvest::test::Betragsfaelle()),
                         [](const testing::TestParamInfo<rvest::test::Betragsfall>& info) {
                             return "Zeile" + std::to_string(info.param.zeile);
                         });

// ---- the largest income with exact results --------------------------------

// At the limit every tax printed is the law's to the cent, in every year, both
// tables and both entry currencies: the tariff evaluated exactly at the
// stepped income (a euro income converted to whole DM at the legal rate), and
// in euro the DM tax divided at the legal rate and rounded to the cent. The
// next euro, and any fraction above the limit, is refused.
TEST(GroessteExakteEinkommen, AnDerGrenzeExaktDarueberAbgelehnt) {
    const std::string grenze(rvest::calc::GroessteExakteEinkommen);
    const std::int64_t wert = std::stoll(grenze);
    const auto cent = [](std::int64_t dm) {
        const std::int64_t c = (2 * dm * 10000000 + 195583) / (2 * 195583);
        return std::to_string(c / 100) + "." + (c % 100 < 10 ? "0" : "") + std::to_string(c % 100);
    };
    for (const rvest::selection::Steuerjahr& jahr : rvest::selection::Steuerjahre()) {
        for (const bool dm : {false, true}) {
            if (dm && !jahr.istDmJahr()) continue;
            SCOPED_TRACE(std::to_string(jahr.vonJahr) + (dm ? " DM" : " EUR"));
            const bool umrechnen = jahr.istDmJahr() && !dm;
            const std::int64_t einkommen =
                umrechnen ? static_cast<std::int64_t>(__int128{wert} * 195583 / 100000) : wert;
            const std::int64_t schritt = jahr.zeile.schritt;
            const auto* referenz = rvest::test::ReferenzFuer(jahr.zeile.tarif);
            ASSERT_TRUE(referenz);
            const std::int64_t grund =
                referenz->steuer(static_cast<double>(einkommen / schritt * schritt));
            const std::int64_t splitting =
                2 * referenz->steuer(static_cast<double>(einkommen / (2 * schritt) * schritt));

            std::vector<std::string> argumente{"--csv", "--year", std::to_string(jahr.vonJahr)};
            if (dm) argumente.push_back("--dm");
            argumente.push_back(grenze);
            const Lauf lauf = Starte(argumente);
            ASSERT_EQ(lauf.status, 0) << lauf.fehler;
            const std::vector<std::string> zeile = Spalten(lauf.aus.substr(
                lauf.aus.find('\n') + 1, lauf.aus.size() - 1 - lauf.aus.find('\n') - 1));
            ASSERT_GE(zeile.size(), 5u);
            EXPECT_EQ(zeile[3], umrechnen ? cent(grund) : std::to_string(grund));
            EXPECT_EQ(zeile[4], umrechnen ? cent(splitting) : std::to_string(splitting));

            for (const std::string& darueber :
                 {std::to_string(wert + 1), grenze + ".01", grenze + ",000001"}) {
                argumente.back() = darueber;
                const Lauf abgelehnt = Starte(argumente);
                EXPECT_EQ(abgelehnt.status, 2) << darueber;
                EXPECT_EQ(abgelehnt.aus, "");
                EXPECT_NE(abgelehnt.fehler.find("'" + darueber + "' is above " + grenze +
                                                ", the largest income with exact results"),
                          std::string::npos)
                    << abgelehnt.fehler;
            }
        }
    }
}

// ---- output that cannot be written --------------------------------------

enum class Senke { VollesGeraet, GeschlossenerKanal };

struct Unschreibbar {
    std::vector<std::string> argumente;
    Senke senke;
    std::string was;  // "results", "help" or "version"
};

void PrintTo(const Unschreibbar& fall, std::ostream* os) {
    *os << (fall.senke == Senke::VollesGeraet ? ">/dev/full " : "| (closed) ");
    PrintTo(fall.argumente, os);
}

// Runs rvest-cli with its standard output on /dev/full, where every write
// fails, or on a pipe that nobody reads, with SIGPIPE ignored as a shell's
// "trap '' PIPE" leaves it, or (sigpipe) at its default action as a shell
// leaves it otherwise. A run ended by a signal gets the status a shell shows,
// 128 + the signal. Its CPU time is bounded: a run that computes on after
// the first failed write is killed by SIGXCPU.
Lauf StarteOhneLeser(const std::vector<std::string>& argumente, Senke senke, bool sigpipe = false) {
    constexpr rlim_t Sekunden = 20;  // a whole table of 10^9 rows takes minutes
    std::vector<char*> argv{const_cast<char*>(RVEST_CLI)};
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::array<char*, 3> env{const_cast<char*>("LANG=de_DE.UTF-8"),
                             const_cast<char*>("LANGUAGE=en"), nullptr};

    int aus = -1;
    if (senke == Senke::VollesGeraet) {
        aus = open("/dev/full", O_WRONLY | O_CLOEXEC);
    } else {
        int kanal[2];
        if (pipe2(kanal, O_CLOEXEC) == 0) {
            close(kanal[0]);
            aus = kanal[1];
        }
    }
    int fehler[2];
    if (aus < 0 || pipe2(fehler, O_CLOEXEC) != 0) return {};
    const auto vorher = std::signal(SIGPIPE, SIG_IGN);  // inherited through exec
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit grenze{Sekunden, Sekunden};
        setrlimit(RLIMIT_CPU, &grenze);
        if (sigpipe) {
            std::signal(SIGPIPE, SIG_DFL);
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            sigprocmask(SIG_UNBLOCK, &pipeSignal, nullptr);
        }
        dup2(aus, STDOUT_FILENO);
        dup2(fehler[1], STDERR_FILENO);
        execve(RVEST_CLI, argv.data(), env.data());
        _exit(127);
    }
    std::signal(SIGPIPE, vorher);
    close(aus);
    close(fehler[1]);
    Lauf lauf;
    char puffer[4096];
    for (ssize_t n; (n = read(fehler[0], puffer, sizeof puffer)) > 0;)
        lauf.fehler.append(puffer, static_cast<std::size_t>(n));
    close(fehler[0]);
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid)
        lauf.status = WIFEXITED(status)     ? WEXITSTATUS(status)
                      : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                            : -1;
    return lauf;
}

class Unschreibbare : public testing::TestWithParam<Unschreibbar> {};

// Stops at the first block that cannot be written, with status 1 and one
// line that says what could not be written and why.
TEST_P(Unschreibbare, EndetMitStatus1UndEinerZeile) {
    const Lauf lauf = StarteOhneLeser(GetParam().argumente, GetParam().senke);
    const std::string grund =
        std::strerror(GetParam().senke == Senke::VollesGeraet ? ENOSPC : EPIPE);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, "rvest-cli: writing the " + GetParam().was + ": " + grund + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Ausgabefehler, Unschreibbare,
    testing::Values(
        Unschreibbar{{"--csv", "--table", "0:999999999:1"}, Senke::VollesGeraet, "results"},
        Unschreibbar{{"--csv", "--table", "0:999999999:1"}, Senke::GeschlossenerKanal, "results"},
        Unschreibbar{{"--json", "--table", "0:999999999:1"}, Senke::GeschlossenerKanal, "results"},
        Unschreibbar{{"--table", "0:999999999:1"}, Senke::VollesGeraet, "results"},
        // less than a block: the error shows when the rest is flushed
        Unschreibbar{{"50000"}, Senke::VollesGeraet, "results"},
        Unschreibbar{{"--json", "1", "2"}, Senke::GeschlossenerKanal, "results"},
        Unschreibbar{{"--help"}, Senke::VollesGeraet, "help"},
        Unschreibbar{{"--help"}, Senke::GeschlossenerKanal, "help"},
        Unschreibbar{{"--version"}, Senke::VollesGeraet, "version"}));

// Where SIGPIPE keeps its default action, as a shell leaves it without
// "trap '' PIPE", a closed pipe (rvest-cli ... | head) ends the program by
// that signal, as any writer in a pipeline, without a message: the shell
// shows the status 141.
TEST(UnschreibbareOhneTrap, GeschlossenerKanalEndetDurchSigpipe) {
    for (const std::vector<std::string>& argumente :
         {std::vector<std::string>{"--csv", "--table", "0:999999999:1"},
          std::vector<std::string>{"--json", "1", "2"}}) {
        const Lauf lauf = StarteOhneLeser(argumente, Senke::GeschlossenerKanal, true);
        EXPECT_EQ(lauf.status, 128 + SIGPIPE) << argumente.front();
        EXPECT_EQ(lauf.fehler, "") << argumente.front();
    }
}

// ---- help and version ---------------------------------------------------

TEST(CliHilfe, NenntJedesSteuerjahr) {
    const Lauf lauf = Starte({"--help"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_TRUE(lauf.aus.starts_with("Usage: rvest-cli "));
    for (const rvest::selection::Steuerjahr& jahr : rvest::selection::Steuerjahre())
        EXPECT_NE(lauf.aus.find(jahr.fensterTitel), std::string::npos) << jahr.fensterTitel;
}

// ---- the messages' language ---------------------------------------------

// Help and messages follow the language of the messages' locale as the C
// library chooses it (LC_ALL, then LC_MESSAGES, then LANG; LANGUAGE before
// them where the locale is not C), whether or not that locale is generated
// on the machine: German for de_*, English otherwise. The German texts are
// written here as a German user reads them.
struct SprachFall {
    const char* name;
    std::vector<std::string> umgebung;
    bool deutsch;
};

void PrintTo(const SprachFall& f, std::ostream* os) {
    *os << f.name;
}

class CliSprache : public testing::TestWithParam<SprachFall> {};

TEST_P(CliSprache, HilfeUndMeldungen) {
    const SprachFall& f = GetParam();
    const Lauf hilfe = StarteIn(f.umgebung, {"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_TRUE(hilfe.aus.starts_with(
        f.deutsch
            ? "Aufruf: rvest-cli [-y JAHR] [--dm] [--church-tax SATZ] [--progression BETRAG]\n"
            : "Usage: rvest-cli [-y YEAR] [--dm] [--church-tax RATE] [--progression AMOUNT]\n"))
        << hilfe.aus.substr(0, 80);

    // a message of one piece, and one put together of three
    const Lauf jahr = StarteIn(f.umgebung, {"--year", "1", "5"});
    EXPECT_EQ(jahr.status, 2);
    EXPECT_TRUE(jahr.fehler.starts_with(f.deutsch ? "rvest-cli: unbekanntes Jahr '1' (--year nimmt "
                                                  : "rvest-cli: unknown year '1' (--year takes "))
        << jahr.fehler;
    const Lauf mehrdeutig = StarteIn(f.umgebung, {"50.000"});
    EXPECT_EQ(mehrdeutig.fehler,
              f.deutsch ? "rvest-cli: Einkommen '50.000' ist mehrdeutig: schreiben Sie 50000 oder "
                          "50.000,00, wenn '.' Tausender trennt, 50 oder 50,0, wenn er ein "
                          "Dezimalpunkt ist\n"
                        : "rvest-cli: income '50.000' is ambiguous: write 50000 or 50.000,00 if "
                          "'.' groups thousands, 50 or 50,0 if it is a decimal point\n");
    const Lauf tabelle = StarteIn(f.umgebung, {"--table", "5:1:1"});
    EXPECT_EQ(tabelle.fehler, f.deutsch ? "rvest-cli: --table '5:1:1': VON ist größer als BIS\n"
                                        : "rvest-cli: --table '5:1:1': FROM is greater than TO\n");

    // the wage tax's: its help beside an option, a refusal with the value
    // placed, and a wage's own name within the amount reader's message
    EXPECT_NE(
        hilfe.aus.find(f.deutsch ? "  --class N                   Steuerklasse N, 1 bis 6 "
                                   "(STKL; Vorgabe 1)\n"
                                 : "  --class N                   tax class (Steuerklasse) N, "
                                   "1 to 6 (STKL; default\n"),
        std::string::npos);
    const Lauf klasse = StarteIn(f.umgebung, {"--wage", "--class", "7", "1000"});
    EXPECT_EQ(klasse.status, 2);
    EXPECT_EQ(klasse.fehler, f.deutsch ? "rvest-cli: --class '7': die Steuerklasse ist 1 bis 6\n"
                                       : "rvest-cli: --class '7': the tax class is 1 to 6\n");
    const Lauf lohn = StarteIn(f.umgebung, {"--wage", "--csv"}, Kanal("1000\n5000.123\n"));
    EXPECT_EQ(lohn.fehler,
              f.deutsch
                  ? "rvest-cli: Zeile 2: Lohn '5000.123' hat mehr als zwei Nachkommastellen "
                    "(Cent)\n"
                  : "rvest-cli: line 2: wage '5000.123' has more than two decimals (cents)\n");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CliSprache,
    testing::Values(
        SprachFall{"LangDeutsch", {"LANG=de_DE.UTF-8"}, true},
        SprachFall{"LangOesterreich", {"LANG=de_AT.UTF-8"}, true},
        SprachFall{"LcAllDeutsch", {"LANG=en_US.UTF-8", "LC_ALL=de_CH.UTF-8"}, true},
        SprachFall{"LcMessagesVorLang", {"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE"}, true},
        SprachFall{"LangEnglisch", {"LANG=en_US.UTF-8"}, false},
        SprachFall{"OhneLocale", {}, false},
        SprachFall{"LcAllCVorLcMessages", {"LC_ALL=C", "LC_MESSAGES=de_DE.UTF-8"}, false},
        SprachFall{"LangFranzoesisch", {"LANG=fr_FR.UTF-8"}, false},
        SprachFall{"LanguageVorLang", {"LANG=de_DE.UTF-8", "LANGUAGE=en"}, false}),
    [](const testing::TestParamInfo<SprachFall>& info) { return std::string(info.param.name); });

// The language of the messages touches no result: the readable block, the
// CSV and JSON are the same bytes in German and in English.
TEST(CliSprache, ErgebnisseBleiben) {
    for (const std::vector<std::string>& argumente :
         {std::vector<std::string>{"--children", "2", "--progression", "5000", "60000"},
          std::vector<std::string>{"--csv", "--church-tax", "9", "--table", "0:100000:25000"},
          std::vector<std::string>{"--json", "--year", "2001", "--dm", "50000"}}) {
        const Lauf deutsch = StarteIn({"LANG=de_DE.UTF-8"}, argumente);
        const Lauf englisch = StarteIn({"LANG=de_DE.UTF-8", "LANGUAGE=en"}, argumente);
        EXPECT_EQ(deutsch.status, 0) << deutsch.fehler;
        EXPECT_NE(deutsch.aus, "");
        EXPECT_EQ(deutsch.aus, englisch.aus) << argumente.front();
    }
}

// The German help stays within 80 columns and names every option the
// English one names.
TEST(CliSprache, DeutscheHilfeVollstaendig) {
    const Lauf deutsch = StarteIn({"LANG=de_DE.UTF-8"}, {"--help"});
    const Lauf englisch = StarteIn({"LANG=C"}, {"--help"});
    std::istringstream zeilen(deutsch.aus);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::size_t spalten = 0;
        for (const char c : zeile) spalten += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(spalten, 80u) << zeile;
    }
    std::istringstream woerter(englisch.aus);
    for (std::string wort; woerter >> wort;) {
        if (!wort.starts_with("--") || wort.size() < 4) continue;
        const std::string option =
            wort.substr(0, wort.find_first_not_of("-abcdefghijklmnopqrstuvwxyz", 2));
        EXPECT_NE(deutsch.aus.find(option), std::string::npos) << option;
    }
    // The wage tax's inputs keep the procedure's names in their brackets,
    // wherever the lines break.
    const std::regex zwischenraum(R"(\s+)");
    // only the wage tax's part: elsewhere capitals in brackets are values
    // (INCOME), not the procedure's names
    const std::string_view lohnteil = "With --wage each WAGE";
    ASSERT_NE(englisch.aus.find(lohnteil), std::string::npos);
    const std::string englischFliesstext =
        std::regex_replace(englisch.aus.substr(englisch.aus.find(lohnteil)), zwischenraum, " ");
    const std::string deutschFliesstext = std::regex_replace(deutsch.aus, zwischenraum, " ");
    const std::regex papName(R"([(,] ?([A-Z][A-Z0-9]+( [0-9])?|f)[;,)])");
    std::vector<std::string> namen;
    for (std::sregex_iterator i(englischFliesstext.begin(), englischFliesstext.end(), papName),
         ende;
         i != ende; ++i)
        namen.push_back((*i)[1]);
    for (const char* name : {"KVZ", "ALTER1", "KRV 1"})
        EXPECT_NE(std::find(namen.begin(), namen.end(), name), namen.end()) << name;
    for (const std::string& name : namen) {
        const std::regex inKlammern("[(,] ?" + name + "[;,)]");
        EXPECT_TRUE(std::regex_search(deutschFliesstext, inKlammern)) << name;
    }
}

// The short options do what their long forms do.
TEST(CliKurzoptionen, WieDieLangen) {
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> paare{
        {{"-h"}, {"--help"}},
        {{"-V"}, {"--version"}},
        {{"--csv", "-y", "1997", "25000"}, {"--csv", "--year", "1997", "25000"}},
        // as getopt_long reads them: a value joined on, a long name cut
        // short, options after the incomes
        {{"-y1997", "--cs", "25000"}, {"--csv", "--year", "1997", "25000"}},
        {{"25000", "--chu=9", "--prog", "5000", "--chil=2", "--csv", "--ger"},
         {"--csv", "--german", "--church-tax", "9", "--progression", "5000", "--children", "2",
          "25000"}}};
    for (const auto& [kurz, lang] : paare) {
        SCOPED_TRACE(kurz.front() + " ... " + kurz.back());
        const Lauf k = Starte(kurz), l = Starte(lang);
        EXPECT_EQ(k.status, 0);
        EXPECT_NE(k.aus, "");
        EXPECT_EQ(k.aus, l.aus);
    }
}

// The surcharges and their limits are stated where the options are.
TEST(CliHilfe, BeschreibtDieKirchensteuer) {
    const Lauf lauf = Starte({"--help"});
    for (const char* text :
         {"--church-tax RATE", "solidarity surcharge", "no capping", "limit of two persons",
          "--children N", "half the Kindergeld", "less all the allowances"})
        EXPECT_NE(lauf.aus.find(text), std::string::npos) << text;
}

// The incomes from which the allowances of the youngest of one, two and
// three children win for good, as the door's test states them: just below
// only the older children's allowances come off, at and above all of them.
struct KinderSchwelle {
    const char* name;
    std::vector<std::string> jahr;  // --year and --dm
    int kinder;
    std::int64_t grund, splitting;           // break-even incomes
    std::int64_t grundJeKind, splittJeKind;  // allowances per child
};

void PrintTo(const KinderSchwelle& f, std::ostream* os) {
    *os << f.name;
}

class KinderSchwellen : public testing::TestWithParam<KinderSchwelle> {};

TEST_P(KinderSchwellen, KnappDarunterDaraufDarueber) {
    const KinderSchwelle& f = GetParam();
    std::vector<std::string> argumente = f.jahr;
    for (const char* a : {"--csv", "--children"}) argumente.push_back(a);
    argumente.push_back(std::to_string(f.kinder));
    for (const std::int64_t schwelle : {f.grund, f.splitting})
        for (const std::int64_t abstand : {-1, 0, 1})
            argumente.push_back(std::to_string(schwelle + abstand));
    const Lauf lauf = Starte(argumente, De);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;

    // the allowance columns of the six rows
    std::istringstream zeilen(lauf.aus);
    std::string zeile;
    std::getline(zeilen, zeile);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(std::getline(zeilen, zeile));
        std::vector<std::string> spalten;
        std::istringstream felder(zeile);
        for (std::string feld; std::getline(felder, feld, ',');) spalten.push_back(feld);
        ASSERT_EQ(spalten.size(), 23u) << zeile;
        const bool splitting = i >= 3;
        const int mit = i % 3 == 0 ? f.kinder - 1 : f.kinder;
        const std::int64_t jeKind = splitting ? f.splittJeKind : f.grundJeKind;
        EXPECT_EQ(spalten[splitting ? 12 : 11], std::to_string(mit * jeKind)) << zeile;
        EXPECT_EQ(spalten[splitting ? 14 : 13], std::to_string(mit)) << zeile;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Jahre, KinderSchwellen,
    testing::Values(
        KinderSchwelle{"Dm2000Ein", {"-y", "2000", "--dm"}, 1, 48492, 96984, 4968, 9936},
        KinderSchwelle{"Dm2000Zwei", {"-y", "2000", "--dm"}, 2, 53460, 106920, 4968, 9936},
        KinderSchwelle{"Dm2000Drei", {"-y", "2000", "--dm"}, 3, 71928, 143856, 4968, 9936},
        KinderSchwelle{"Jahr2009Ein", {"-y", "2009"}, 1, 37359, 74718, 3012, 6024},
        KinderSchwelle{"Jahr2009Zwei", {"-y", "2009"}, 2, 40371, 80742, 3012, 6024},
        KinderSchwelle{"Jahr2009Drei", {"-y", "2009"}, 3, 45989, 91978, 3012, 6024},
        KinderSchwelle{"Jahr2019Ein", {"-y", "2019"}, 1, 33254, 66508, 3810, 7620},
        KinderSchwelle{"Jahr2019Zwei", {"-y", "2019"}, 2, 37064, 74128, 3810, 7620},
        KinderSchwelle{"Jahr2019Drei", {"-y", "2019"}, 3, 43054, 86108, 3810, 7620},
        KinderSchwelle{"Jahr2026Ein", {"-y", "2026"}, 1, 43068, 86136, 4878, 9756},
        KinderSchwelle{"Jahr2026Zwei", {"-y", "2026"}, 2, 47946, 95892, 4878, 9756},
        KinderSchwelle{"Jahr2026Drei", {"-y", "2026"}, 3, 52824, 105648, 4878, 9756}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on
// --progression 0 writes the special rates' columns, as 0, and every other
// number as without the option, for rows of arguments, of a table and of
// standard input, in a DM and a euro year; only the two columns of each row
// set the outputs apart.
TEST(CliProgression, NullWieOhneOption) {
    const std::vector<std::vector<std::string>> aufrufe{
        {"--csv", "-y", "1998", "--church-tax", "8", "50000", "--table", "0:100000:25000"},
        {"--json", "-y", "2002", "10007,99", "-"},
        {"--csv", "-y", "1997", "--dm", "-"}};
    for (const auto& aufruf : aufrufe) {
        SCOPED_TRACE(aufruf.front() + " " + aufruf[2]);
        std::vector<std::string> mitNull = aufruf;
        mitNull.insert(mitNull.begin() + 1, {"--progression", "0"});
        const Lauf ohne = Starte(aufruf, De, Kanal("12345\n"));
        Lauf null = Starte(mitNull, De, Kanal("12345\n"));
        ASSERT_EQ(ohne.status, 0);
        ASSERT_EQ(null.status, 0);
        const bool json = aufruf.front() == "--json";
        const std::string zeilenSpalten =
            json ? ",\"basic_special_rate\":0.0000,\"splitting_special_rate\":0.0000"
                 : ",0.0000,0.0000";
        std::size_t zeilen = 0;
        for (std::size_t stelle = 0;
             (stelle = null.aus.find(zeilenSpalten, stelle)) != null.aus.npos; ++zeilen)
            null.aus.erase(stelle, zeilenSpalten.size());
        EXPECT_EQ(zeilen, json ? 2u : Zeilenzahl(ohne.aus) - 1);
        if (!json) {
            ASSERT_TRUE(null.aus.starts_with(CsvKopfProgression));
            null.aus.replace(0, CsvKopfProgression.size(), CsvKopf);
        }
        EXPECT_EQ(null.aus, ohne.aus);
    }
}

// Both household options: the special rates' columns, then the children's.
// 2026, 100,000 with 20,000 under the clause and one child, the basic
// table: less the allowances of 4,878 the income is 95,122 and the sum
// 115,122, taxed 37,215 by the table: 32.3265 %, 30,749 on 95,122; the
// saving against 32,720 without them beats half the Kindergeld, 1,554, so
// the tax is 30,749 + 1,554, and the surcharge 11.9 % of 30,749 - 20,350.
TEST(CliHaushalt, ProgressionUndKinder) {
    const Lauf lauf =
        Starte({"--csv", "-y", "2026", "--progression", "20000", "--children", "1", "100000"}, En);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string kopf =
        "year,entry_currency,income,basic_tax,splitting_tax,basic_average_rate,"
        "splitting_average_rate,basic_marginal_rate,splitting_marginal_rate,basic_special_rate,"
        "splitting_special_rate,basic_child_benefit,splitting_child_benefit,basic_allowances,"
        "splitting_allowances,basic_children_with_allowances,splitting_children_with_allowances,"
        "basic_soli,splitting_soli,basic_church_tax,splitting_church_tax,basic_total,"
        "splitting_total,basic_burden_after_child_benefit,splitting_burden_after_child_benefit\n";
    ASSERT_TRUE(lauf.aus.starts_with(kopf)) << lauf.aus;
    std::vector<std::string> spalten;
    std::istringstream felder(lauf.aus.substr(kopf.size()));
    for (std::string feld; std::getline(felder, feld, ',');) spalten.push_back(feld);
    ASSERT_EQ(spalten.size(), 25u) << lauf.aus;
    EXPECT_EQ(spalten[3], "32303");
    EXPECT_EQ(spalten[9], "32.3265");
    EXPECT_EQ(spalten[11], "1554.00");
    EXPECT_EQ(spalten[13], "4878");
    EXPECT_EQ(spalten[15], "1");
    EXPECT_EQ(spalten[17], "1237.48");
    EXPECT_EQ(spalten[21], "33540.48");
    // the burden less the basic table's half of the Kindergeld
    EXPECT_EQ(spalten[23], "31986.48");
}

TEST(CliHilfe, BeschreibtDieProgression) {
    const Lauf lauf = Starte({"--help"});
    for (const char* text : {"--progression AMOUNT", "section 32b EStG", "basic_special_rate",
                             "negative for repaid benefits"})
        EXPECT_NE(lauf.aus.find(text), std::string::npos) << text;
}

TEST(CliVersion, IstDieVersionDesProjekts) {
    const Lauf lauf = Starte({"--version"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus, "rvest-cli " RVEST_VERSION "\n");
}

// --wage: the wage tax withheld. The figures are those of the BMF's test
// table for 2026 (a yearly wage, the care surcharge of the childless, the
// average add-on rate); the surcharge by its law: 5.5 % of 23248, or 11.9 %
// of what exceeds 20350, 344.862, cut to the cent; the church tax 9 % of
// the tax, as no child allowance is given.
TEST(CliLohn, SpaltenDerLohnsteuer) {
    const Lauf csv = Starte({"--wage", "--csv", "--church-tax", "9", "--period", "year",
                             "--childless", "20000", "50000", "100000"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.fehler, "");
    EXPECT_EQ(csv.aus,
              "year,tax_class,period,wage,wage_tax,wage_soli,church_tax_base,wage_church_tax\n"
              "2026,1,year,20000.00,380.00,0.00,380.00,34.20\n"
              "2026,1,year,50000.00,6788.00,0.00,6788.00,610.92\n"
              "2026,1,year,100000.00,23248.00,344.86,23248.00,2092.32\n");
    // class III of the same table, without church tax
    const Lauf json =
        Starte({"--wage", "--json", "--class", "3", "--period", "year", "--childless", "50000"});
    EXPECT_EQ(json.aus,
              "[\n  {\"year\":2026,\"tax_class\":3,\"period\":\"year\",\"wage\":50000.00,"
              "\"wage_tax\":2810.00,\"wage_soli\":0.00,\"church_tax_base\":0.00,"
              "\"wage_church_tax\":0.00}\n]\n");
    // the German CSV, and the readable block with the locale's separators
    const Lauf deutsch =
        Starte({"--wage", "--csv", "--german", "--period", "year", "--childless", "50000"});
    EXPECT_NE(deutsch.aus.find("2026;1;year;50000,00;6788,00;0,00;0,00;0,00\n"), std::string::npos)
        << deutsch.aus;
    const Lauf lesbar = Starte({"--wage", "--period", "year", "--childless", "50000"});
    EXPECT_TRUE(lesbar.aus.starts_with("Lohnsteuer 2026, Steuerklasse I, Jahr\n")) << lesbar.aus;
    EXPECT_NE(lesbar.aus.find("6.788,00 €"), std::string::npos) << lesbar.aus;
}

// A month of 5000 euro is 60000 a year, 9389 euro by the table: a twelfth
// of it, the cent cut off; from standard input and from --table alike.
TEST(CliLohn, MonateAusEingabeUndTabelle) {
    const std::string erwartet =
        "year,tax_class,period,wage,wage_tax,wage_soli,church_tax_base,wage_church_tax\n"
        "2026,1,month,5000.00,782.41,0.00,0.00,0.00\n";
    EXPECT_EQ(Starte({"--wage", "--csv", "--childless", "5000"}).aus, erwartet);
    EXPECT_EQ(Starte({"--wage", "--csv", "--childless"}, De, Kanal("\n 5000,00 \n")).aus, erwartet);
    EXPECT_EQ(Starte({"--wage", "--csv", "--childless", "--table", "5000:5999:1000"}).aus,
              erwartet);
}

// The earlier version of a revised year by its name, and its December
// version by the year: 2024 class I, 5000 euro a month (worked by hand in
// the door's tests): 822.25 up to November, 788.25 in December.
TEST(CliLohn, FassungenEinesJahres) {
    EXPECT_NE(Starte({"--wage", "--csv", "--year", "2024 bis November", "--childless", "5000"})
                  .aus.find("2024,1,month,5000.00,822.25,"),
              std::string::npos);
    EXPECT_NE(Starte({"--wage", "--csv", "--year", "2024", "--childless", "5000"})
                  .aus.find("2024,1,month,5000.00,788.25,"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    LohnAufrufe, Abgelehnt,
    testing::Values(Falsch{{"--wage", "--year", "2005", "1000"}, "starts with 2006"},
                    Falsch{{"--wage", "--year", "2009", "1000"}, "2009 is not built yet"},
                    Falsch{{"--wage", "--year", "2014", "--health-addon", "1", "1000"},
                           "--health-addon: not in 2014"},
                    Falsch{{"--wage", "--year", "2023", "--care-discounts", "1", "1000"},
                           "--care-discounts: not in 2023"},
                    Falsch{{"--wage", "--year", "2024 bis Mai", "1000"}, "'2024 bis Mai'"},
                    Falsch{{"--class", "3", "1000"}, "--class needs --wage"},
                    Falsch{{"--wage", "--class", "7", "1000"}, "1 to 6"},
                    Falsch{{"--wage", "--period", "fortnight", "1000"}, "'fortnight'"},
                    Falsch{{"--wage", "--child-allowances", "0.3", "1000"}, "in halves"},
                    Falsch{{"--wage", "--factor", "0.9", "1000"}, "class 4"},
                    Falsch{{"--wage", "--dm", "1000"}, "--dm is for incomes"},
                    Falsch{{"--wage", "--extraordinary", "500", "1000"},
                           "--extraordinary is for incomes"},
                    Falsch{{"--wage", "--church-tax", "7", "1000"}, "8 or 9"},
                    Falsch{{"--wage", "5000.123"}, "wage '5000.123' has more than two decimals"},
                    Falsch{{"--wage", "--pension-east", "1000"}, "one pension ceiling"},
                    Falsch{{"--wage", "--csv"}, "line 2: wage 'x'", Kanal("1000\nx\n")}));

TEST(CliHilfe, BeschreibtDieLohnsteuer) {
    const Lauf lauf = Starte({"--help"});
    for (const char* text : {"--wage", "--class N", "STKL", "(LZZ)", "ZKF)", "KVZ)", "(PVZ)",
                             "(PVA)", "(PVS)", "(PKPV)", "(KRV)", "(ALV)", "(f)", "(AJAHR)",
                             "(LZZFREIB)", "(LZZHINZU)", "2024 bis November", "wage_church_tax"})
        EXPECT_NE(lauf.aus.find(text), std::string::npos) << text;
}

// ---- the fifth rule -------------------------------------------------------

// The value of a key in the first object of --json output.
std::string JsonWert(const std::string& json, const std::string& schluessel) {
    const std::size_t stelle = json.find("\"" + schluessel + "\":");
    if (stelle == std::string::npos) return "(none)";
    const std::size_t anfang = stelle + schluessel.size() + 3;
    return json.substr(anfang, json.find_first_of(",}", anfang) - anfang);
}

// The worked examples of the guidance (H 34.2 EStH 2025) through
// rvest-cli: the assessed tax as printed, the relief the tax without the
// option less it, the notice's rows never a column.
struct Fuenftelaufruf {
    const char* name;
    std::vector<std::string> argumente;  // without --extraordinary and --json
    std::string ausserordentlich;
    std::string schluessel;
    std::string steuer;
};

void PrintTo(const Fuenftelaufruf& f, std::ostream* os) {
    *os << f.name;
}

class Fuenftelregel : public testing::TestWithParam<Fuenftelaufruf> {};

TEST_P(Fuenftelregel, SteuerWieGedrucktUndEntlastung) {
    const Fuenftelaufruf& f = GetParam();
    std::vector<std::string> ohne = f.argumente;
    ohne.insert(ohne.begin(), {"--json", "-y", "2025"});
    std::vector<std::string> mit = ohne;
    mit.insert(mit.begin() + 1, {"--extraordinary", f.ausserordentlich});
    const Lauf l = Starte(mit), o = Starte(ohne);
    ASSERT_EQ(l.status, 0) << l.fehler;
    ASSERT_EQ(o.status, 0) << o.fehler;
    const std::string tabelle = f.schluessel.substr(0, f.schluessel.find('_') + 1);
    EXPECT_EQ(JsonWert(l.aus, f.schluessel), f.steuer);
    EXPECT_EQ(JsonWert(l.aus, tabelle + "fifth_rule_relief"),
              std::to_string(std::stoll(JsonWert(o.aus, f.schluessel)) - std::stoll(f.steuer)));
    EXPECT_EQ(JsonWert(o.aus, tabelle + "fifth_rule_relief"), "(none)");
    EXPECT_EQ(JsonWert(l.aus, tabelle + "remaining_income"), "(none)");
}

INSTANTIATE_TEST_SUITE_P(
    EStH2025, Fuenftelregel,
    testing::Values(
        Fuenftelaufruf{"Beispiel1", {"72150"}, "25000", "splitting_tax", "11742"},
        // the extraordinary income written as a German amount, beyond the income
        Fuenftelaufruf{"Beispiel2", {"182150"}, "225.000,00", "splitting_tax", "12010"},
        Fuenftelaufruf{
            "Beispiel3", {"--progression", "20000", "96800"}, "30000", "basic_tax", "31443"},
        Fuenftelaufruf{
            "Beispiel4", {"15000", "--progression", "40000"}, "30000", "basic_tax", "2000"},
        // spouse 1's extraordinary income beside spouse 2's 20,000 (the door's
        // test restates both by hand): spouse 1 alone, and the couple jointly
        Fuenftelaufruf{
            "Ehegatte1", {"--partner-income", "20000", "72150"}, "25000", "basic_tax", "18534"},
        Fuenftelaufruf{
            "Ehepaar", {"--partner-income", "20000", "72150"}, "25000", "splitting_tax", "18212"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
