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
#include <cstring>
#include <string>
#include <vector>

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

Lauf Starte(const std::vector<std::string>& argumente, const char* locale = De,
            const Standardeingabe& eingabe = {}) {
    std::vector<char*> argv{const_cast<char*>(RVEST_CLI)};
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string lang = std::string("LANG=") + locale;
    const std::string lcAll = std::string("LC_ALL=") + locale;
    std::array<char*, 3> env{const_cast<char*>(lang.c_str()), const_cast<char*>(lcAll.c_str()),
                             nullptr};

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
    "Einkommensteuer Splittingtabelle: 30.383,01 €\n"
    "  relativer Steuersatz 30%, Grenzsteuersatz für + 10% 48%\n";

const std::string Json1995 =
    "[\n"
    "  {\"year\":1995,\"entry_currency\":\"EUR\",\"income\":20000,"
    "\"basic_tax\":3998.81,\"splitting_tax\":2910.27,\"basic_average_rate\":20,"
    "\"splitting_average_rate\":15,\"basic_marginal_rate\":29,"
    "\"splitting_marginal_rate\":23},\n"
    "  {\"year\":1995,\"entry_currency\":\"EUR\",\"income\":100000,"
    "\"basic_tax\":41307.78,\"splitting_tax\":30383.01,\"basic_average_rate\":41,"
    "\"splitting_average_rate\":30,\"basic_marginal_rate\":53,"
    "\"splitting_marginal_rate\":48}\n"
    "]\n";

const std::string CsvKopf =
    "year,entry_currency,income,basic_tax,splitting_tax,basic_average_rate,"
    "splitting_average_rate,basic_marginal_rate,splitting_marginal_rate\n";

INSTANTIATE_TEST_SUITE_P(
    Formen, Ausgabeform,
    testing::Values(
        // the newest year, 2026, without --year: 20000 in zone 2; at 50000
        // zone 2 for the basic table, zone 2 of 25000 twice for splitting
        Ausgabe{"lesbar_de",
                De,
                {"20000,5", "50000"},
                "RV ESt 2026\n"
                "Das zu versteuernde Einkommen:    20000,5 €\n"
                "Einkommensteuer Grundtabelle:       1.570 €\n"
                "  relativer Steuersatz 8%, Grenzsteuersatz für + 10% 25%\n"
                "Einkommensteuer Splittingtabelle:       0 €\n"
                "  relativer Steuersatz 0%, Grenzsteuersatz für + 10% 0%\n"
                "\n"
                "RV ESt 2026\n"
                "Das zu versteuernde Einkommen:     50000 €\n"
                "Einkommensteuer Grundtabelle:     10.548 €\n"
                "  relativer Steuersatz 21%, Grenzsteuersatz für + 10% 36%\n"
                "Einkommensteuer Splittingtabelle:  5.700 €\n"
                "  relativer Steuersatz 11%, Grenzsteuersatz für + 10% 27%\n"},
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
                "Einkommensteuer Splittingtabelle: 30,383.01 €\n"
                "  relativer Steuersatz 30%, Grenzsteuersatz für + 10% 48%\n"},
        Ausgabe{"lesbar_de_dm",
                De,
                {"--year", "1997", "--dm", "100008"},
                "RV ESt 1996+97\n"
                "Das zu versteuernde Einkommen:    100008 DM\n"
                "Einkommensteuer Grundtabelle:     30.768 DM\n"
                "  relativer Steuersatz 31%, Grenzsteuersatz für + 10% 48%\n"
                "Einkommensteuer Splittingtabelle: 22.160 DM\n"
                "  relativer Steuersatz 22%, Grenzsteuersatz für + 10% 33%\n"},
        // CSV and JSON keep "." as decimal point whatever the locale
        Ausgabe{"csv_dm",
                De,
                {"--csv", "--year", "1995", "--dm", "19980", "20000"},
                CsvKopf + "1995,DM,19980,2943,0,15,0,23,0\n"
                          "1995,DM,20000,2943,0,15,0,23,0\n"},
        Ausgabe{"csv_euro_im_dm_jahr",
                De,
                {"--csv", "--year", "1997", "10000"},
                CsvKopf + "1997,EUR,10000,1018.49,0.00,10,0,27,0\n"},
        Ausgabe{"csv_neuestes_jahr",
                De,
                {"--csv", "12345,99", "007", "1234567", "--", "-100"},
                CsvKopf + "2026,EUR,12345.99,0,0,0,0,15,0\n"
                          "2026,EUR,7,0,0,0,0,0,0\n"
                          "2026,EUR,1234567,536084,516612,43,42,45,45\n"
                          "2026,EUR,-100,0,0,0,0,0,0\n"},
        // 2024 as before the newer years: zone 1 at 12345, zone 4 at 1234567
        Ausgabe{"csv_2024",
                De,
                {"--csv", "--year", "2024", "12345,99", "1234567"},
                CsvKopf + "2024,EUR,12345.99,108,0,1,0,17,0\n"
                          "2024,EUR,1234567,536618,517680,43,42,45,45\n"},
        // 2025 at 100000: zone 3 for the basic table, 2 x zone 2 of 50000;
        // the half of 100001 is stepped to 50000 as well
        Ausgabe{"csv_2025",
                En,
                {"--csv", "--year", "2025", "100000", "100001"},
                CsvKopf + "2025,EUR,100000,31088,21382,31,21,42,36\n"
                          "2025,EUR,100001,31088,21382,31,21,42,36\n"},
        Ausgabe{"json", De, {"--json", "--year=1995", "20000", "100000"}, Json1995},
        // 12356 is the first income the 2026 tariff taxes
        Ausgabe{"tabelle_nach_einkommen",
                En,
                {"--csv", "20000", "--table", "12354:12359:2"},
                CsvKopf + "2026,EUR,20000,1570,0,8,0,25,0\n"
                          "2026,EUR,12354,0,0,0,0,15,0\n"
                          "2026,EUR,12356,1,0,0,0,15,0\n"
                          "2026,EUR,12358,1,0,0,0,15,0\n"},
        // 2026 at 150000: zone 3 for the basic table and for splitting
        Ausgabe{"json_2026",
                De,
                {"--json", "--year", "2026", "150000"},
                "[\n"
                "  {\"year\":2026,\"entry_currency\":\"EUR\",\"income\":150000,"
                "\"basic_tax\":51864,\"splitting_tax\":40728,\"basic_average_rate\":35,"
                "\"splitting_average_rate\":27,\"basic_marginal_rate\":42,"
                "\"splitting_marginal_rate\":42}\n"
                "]\n"},
        // 27.60 euro are 53 DM, below the first step: no rates; 27.61 are 54 DM
        Ausgabe{"tabelle_in_cent",
                De,
                {"--json", "--year", "1995", "--table=27.60:27.61:0.01"},
                "[\n"
                "  {\"year\":1995,\"entry_currency\":\"EUR\",\"income\":27.60,"
                "\"basic_tax\":0.00,\"splitting_tax\":0.00,\"basic_average_rate\":0,"
                "\"splitting_average_rate\":0,\"basic_marginal_rate\":0,"
                "\"splitting_marginal_rate\":0},\n"
                "  {\"year\":1995,\"entry_currency\":\"EUR\",\"income\":27.61,"
                "\"basic_tax\":0.00,\"splitting_tax\":0.00,\"basic_average_rate\":0,"
                "\"splitting_average_rate\":0,\"basic_marginal_rate\":0,"
                "\"splitting_marginal_rate\":0}\n"
                "]\n"},
        Ausgabe{"lesbar_c_kurzoption", "C", {"-y", "1995", "100000"}, LesbarDeutsch1995},
        // German grouped amounts read as written, the income column in the
        // plain form; "0.125" and "12.5" are no grouping and keep their reading
        Ausgabe{
            "gruppierte_betraege",
            En,
            {"--csv", "50.000,00", "1.234.567", "1.234.567,89", "0.125", "12.5", "--", "-1.234,5"},
            CsvKopf + "2026,EUR,50000.00,10548,5700,21,11,36,27\n"
                      "2026,EUR,1234567,536084,516612,43,42,45,45\n"
                      "2026,EUR,1234567.89,536084,516612,43,42,45,45\n"
                      "2026,EUR,0.125,0,0,0,0,0,0\n"
                      "2026,EUR,12.5,0,0,0,0,0,0\n"
                      "2026,EUR,-1234.5,0,0,0,0,0,0\n"},
        // standard input: blanks around an income, blank lines, "\r\n", a
        // negative income, a grouped one, a last line without "\n"
        Ausgabe{"eingabe_csv",
                De,
                {"--csv"},
                CsvKopf + "2026,EUR,50000,10548,5700,21,11,36,27\n"
                          "2026,EUR,20000.5,1570,0,8,0,25,0\n"
                          "2026,EUR,-100,0,0,0,0,0,0\n"
                          "2026,EUR,1234567,536084,516612,43,42,45,45\n",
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
                CsvKopf + "1997,EUR,25000,5477.47,3410.32,22,14,33,28\n"
                          "1997,EUR,30000,7135.59,4840.91,24,16,35,29\n"
                          "1997,EUR,35000,8926.64,6297.07,26,18,38,30\n"
                          "1997,EUR,40000,10866.49,7813.56,27,20,41,31\n",
                Kanal("30000\n35000\n")},
        // an empty input: the header alone, an empty array, nothing
        Ausgabe{"eingabe_leer_csv", De, {"--csv"}, CsvKopf, Kanal("\n \r\n")},
        Ausgabe{"eingabe_leer_json", De, {"--json"}, "[\n]\n", Kanal("")},
        Ausgabe{"eingabe_leer_lesbar", De, {}, "", Kanal("")},
        // an income or a table leaves standard input unread
        Ausgabe{"einkommen_ohne_eingabe",
                De,
                {"--csv", "007"},
                CsvKopf + "2026,EUR,7,0,0,0,0,0,0\n",
                Kanal("x\n")},
        Ausgabe{"tabelle_ohne_eingabe",
                De,
                {"--csv", "--table", "12356:12356:1"},
                CsvKopf + "2026,EUR,12356,1,0,0,0,15,0\n",
                Kanal("x\n")}),
    [](const testing::TestParamInfo<Ausgabe>& info) { return std::string(info.param.name); });

TEST(CliTabelle, StreamtVieleZeilenInDerRichtigenFolge) {
    const Lauf lauf = Starte({"--csv", "--table", "0:99999:1"});
    EXPECT_EQ(lauf.status, 0);
    ASSERT_EQ(Zeilenzahl(lauf.aus), 100001u);
    EXPECT_TRUE(lauf.aus.starts_with(CsvKopf + "2026,EUR,0,0,0,0,0,0,0\n"));
    EXPECT_TRUE(lauf.aus.ends_with("\n2026,EUR,99999,30863,21094,31,21,42,36\n"));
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
        Grenze{{"1000000000", "2000000000", "5"}, 3, true}, Grenze{{"999999999,99"}, 1, false},
        Grenze{{"--year", "1995", "--dm", "1000000000"}, 1, true},
        // the last row decides: 999999998 + 3 lies beyond TO
        Grenze{{"--table", "999999998:1000000000:3"}, 1, false},
        Grenze{{"--table", "999999998:1000000000:2"}, 2, true},
        // from standard input, once, also where the
        // income comes after the lines read ahead
        Grenze{{}, 2, true, Kanal("1000000000\n2000000000\n")},
        Grenze{{}, 1, false, Kanal("999999999,99\n")},
        Grenze{{}, 20001, true, Kanal(Zeilen(10000, 20000) + "1000000000\n")},
        Grenze{{"1000000000", "-"}, 20002, true, Kanal(Zeilen(10000, 20000) + "1000000000\n")}));

TEST(CliMilliarde, ErgebnisseDerMilliarde) {
    const Lauf lauf = Starte({"--csv", "1000000000"});
    EXPECT_EQ(lauf.aus, CsvKopf + "2026,EUR,1000000000,449980529,449961058,45,45,45,45\n");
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
               "line 1 of standard input: income '4800000000000000000' is beyond the supported "
               "range",
               Kanal("4800000000000000000")},
        Falsch{{}, "line 3 of standard input: income '1 2' is", Kanal("\n7\n1 2\n")},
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
        // one range per call
        Falsch{{"--table", "1:2:1", "--table=3:4:1"}, "--table given twice"},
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
// "trap '' PIPE" leaves it. Its CPU time is bounded: a run that computes on
// after the first failed write is killed, and its status is then -1.
Lauf StarteOhneLeser(const std::vector<std::string>& argumente, Senke senke) {
    constexpr rlim_t Sekunden = 20;  // a whole table of 10^9 rows takes minutes
    std::vector<char*> argv{const_cast<char*>(RVEST_CLI)};
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::array<char*, 2> env{const_cast<char*>("LANG=de_DE.UTF-8"), nullptr};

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
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        lauf.status = WEXITSTATUS(status);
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

// ---- help and version ---------------------------------------------------

TEST(CliHilfe, NenntJedesSteuerjahr) {
    const Lauf lauf = Starte({"--help"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_TRUE(lauf.aus.starts_with("Usage: rvest-cli "));
    for (const rvest::selection::Steuerjahr& jahr : rvest::selection::Steuerjahre())
        EXPECT_NE(lauf.aus.find(jahr.fensterTitel), std::string::npos) << jahr.fensterTitel;
}

// The short options do what their long forms do.
TEST(CliKurzoptionen, WieDieLangen) {
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> paare{
        {{"-h"}, {"--help"}},
        {{"-V"}, {"--version"}},
        {{"--csv", "-y", "1997", "25000"}, {"--csv", "--year", "1997", "25000"}}};
    for (const auto& [kurz, lang] : paare) {
        SCOPED_TRACE(kurz.front() + " " + kurz.back());
        const Lauf k = Starte(kurz), l = Starte(lang);
        EXPECT_EQ(k.status, 0);
        EXPECT_NE(k.aus, "");
        EXPECT_EQ(k.aus, l.aus);
    }
}

TEST(CliVersion, IstDieVersionDesProjekts) {
    const Lauf lauf = Starte({"--version"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus, "rvest-cli " RVEST_VERSION "\n");
}

}  // namespace
