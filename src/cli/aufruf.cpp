// SPDX-License-Identifier: MIT
#include "cli/aufruf.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "calc/fuenftel.h"
#include "cli/meldung.h"
#include "cli/sprache.h"

namespace rvest::cli {
namespace {

std::string JahreText(int von, int bis) {
    return von == bis ? std::to_string(von) : std::to_string(von) + "-" + std::to_string(bis);
}

std::string AlleJahre() {
    return JahreText(selection::Steuerjahre().front().vonJahr, selection::NeuestesJahr().bisJahr);
}

std::string DmJahre() {
    int von = 0, bis = 0;
    for (const selection::Steuerjahr& j : selection::Steuerjahre()) {
        if (!j.istDmJahr()) continue;
        if (von == 0) von = j.vonJahr;
        bis = j.bisJahr;
    }
    return JahreText(von, bis);
}

const selection::Steuerjahr* LeseJahr(std::string_view text, int& kalenderjahr) {
    const char* ende = text.data() + text.size();
    const auto [rest, fehler] = std::from_chars(text.data(), ende, kalenderjahr);
    if (fehler != std::errc{} || rest != ende) return nullptr;
    return selection::JahrNachKalenderjahr(kalenderjahr);
}

// What getopt_long gives back for each option: the letter of those with a
// short form, a number beyond every character for the others.
enum Kennung : int {
    KennungDm = 256,
    KennungKirchensteuer,
    KennungProgression,
    KennungKinder,
    KennungCsv,
    KennungDeutsch,
    KennungJson,
    KennungTabelle,
    KennungPartner,
    KennungAusserordentlich,
};

// The long options in the order --help lists them. A name may be cut short
// while it stays unambiguous ("--prog", "--chil=2"); a value follows as the
// next argument or after "=" ("--year 2024", "--year=2024", "-y 2024",
// "-y2024").
constexpr std::array<option, 13> Grundoptionen{{
    {"year", required_argument, nullptr, 'y'},
    {"dm", no_argument, nullptr, KennungDm},
    {"church-tax", required_argument, nullptr, KennungKirchensteuer},
    {"progression", required_argument, nullptr, KennungProgression},
    {"children", required_argument, nullptr, KennungKinder},
    {"partner-income", required_argument, nullptr, KennungPartner},
    {"extraordinary", required_argument, nullptr, KennungAusserordentlich},
    {"csv", no_argument, nullptr, KennungCsv},
    {"german", no_argument, nullptr, KennungDeutsch},
    {"json", no_argument, nullptr, KennungJson},
    {"table", required_argument, nullptr, KennungTabelle},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
}};

// The wage tax's options (cli/lohnaufruf.h) come back as KennungLohn plus
// their place in LohnOptionstexte.
constexpr int KennungLohn = 512;

// The options getopt_long reads: with --wage the wage tax's after the
// others, without it the others alone, so that a name cut short means what
// it always meant ("--chil" is --children, not --childless). The row of
// zeros ends the list.
const std::vector<option>& Optionen(bool mitLohn) {
    static const auto liste = [](bool lohn) {
        std::vector<option> o(Grundoptionen.begin(), Grundoptionen.end());
        for (std::size_t i = 0; lohn && i < LohnOptionstexte.size(); ++i)
            o.push_back({LohnOptionstexte[i].name.data(),
                         LohnOptionstexte[i].wert.empty() ? no_argument : required_argument,
                         nullptr, KennungLohn + static_cast<int>(i)});
        o.push_back({nullptr, 0, nullptr, 0});
        return o;
    };
    static const std::vector<option> ohne = liste(false), mit = liste(true);
    return mitLohn ? mit : ohne;
}

// Whether the call asks for the wage tax: --wage, or a start of it, before
// "--".
bool MitLohn(std::span<const char* const> argumente) {
    for (std::string_view arg : argumente) {
        if (arg == "--") return false;
        if (arg.size() > 2 && arg.starts_with("--") &&
            LohnOptionstexte[0].name.starts_with(arg.substr(2)))
            return true;
    }
    return false;
}

// "-": every argument that is no option comes back in its place, as 1, so
// that the incomes keep their order among the options; ":": a missing value
// comes back as ':' rather than a message of the C library's own.
constexpr const char* Kurzoptionen = "-:y:hV";

// The long options a name given after "--" stands for: itself, or every
// option it is the start of.
std::vector<const option*> Gemeint(std::string_view name, bool mitLohn) {
    std::vector<const option*> gemeint;
    if (name.empty()) return gemeint;
    for (const option& o : Optionen(mitLohn)) {
        if (!o.name || !std::string_view(o.name).starts_with(name)) continue;
        if (o.name == name) return {&o};
        gemeint.push_back(&o);
    }
    return gemeint;
}

// Why getopt_long stopped at the argument arg: an unknown or ambiguous
// option, a value where none belongs or none where one does, or a negative
// income before "--".
std::string Falsch(std::string_view arg, bool mitLohn) {
    if (arg.starts_with("--")) {
        std::string_view name = arg.substr(2);
        name = name.substr(0, name.find('='));
        const std::vector<const option*> gemeint = Gemeint(name, mitLohn);
        // an option of the wage tax without --wage
        if (gemeint.empty() && !mitLohn && !name.empty())
            for (const LohnOptionstext& o : LohnOptionstexte)
                if (o.name.starts_with(name))
                    return o.name == LohnOptionstexte[0].name
                               ? Meldung("{1} takes no value", {"--" + std::string(o.name)})
                               : Meldung("{1} needs --wage", {"--" + std::string(o.name)});
        if (gemeint.size() == 1) {
            const std::string option = "--" + std::string(gemeint.front()->name);
            return gemeint.front()->has_arg == no_argument ? Meldung("{1} takes no value", {option})
                                                           : Meldung("{1} needs a value", {option});
        }
        if (gemeint.empty()) return Meldung("unknown option {1} (see --help)", {Zitat(arg)});
        std::string moeglich = "--" + std::string(gemeint.front()->name);
        for (std::size_t i = 1; i + 1 < gemeint.size(); ++i)
            moeglich += ", --" + std::string(gemeint[i]->name);
        moeglich = Meldung("{1} or {2}", {moeglich, "--" + std::string(gemeint.back()->name)});
        return Meldung("ambiguous option {1}: could be {2}",
                       {Zitat(arg.substr(0, 2 + name.size())), moeglich});
    }
    if (!std::holds_alternative<calc::Lesefehler>(calc::LeseBetrag(arg, Punkt)))
        return Meldung("{1}: a negative income must follow '--'", {Zitat(arg)});
    // Only a short option's first letter can be at fault: those before it
    // in one argument would have ended the reading.
    for (const option& o : Optionen(mitLohn))
        if (o.name && o.has_arg != no_argument && arg.size() == 2 && arg[1] == o.val)
            return Meldung("{1} needs a value", {arg});
    return Meldung("unknown option {1} (see --help)", {Zitat(arg)});
}

// "-" marks where the lines of standard input go; it can be read once.
std::optional<std::string> MerkeEingabe(Aufruf& aufruf) {
    if (aufruf.eingabeStelle) return Uebersetzt("'-' given twice (standard input is read once)");
    aufruf.eingabeStelle = aufruf.einkommen.size();
    return std::nullopt;
}

}  // namespace

std::optional<selection::Werte> BerechneFuer(const Aufruf& aufruf, double einkommen) {
    return aufruf.rechner.werte(einkommen);
}

std::variant<Aufruf, std::string> LeseAufruf(std::span<const char* const> argumente,
                                             bool eingabeIstTerminal) {
    Aufruf aufruf;
    std::vector<std::string_view> eingetippt;  // the incomes as typed, for the messages
    std::optional<std::string_view> jahrText, tabellenText, kirchensteuerText, progressionText,
        kinderText, partnerText, ausserordentlichText;
    bool dm = false, csv = false, json = false;
    LohnTexte lohnTexte;  // the wage tax's options, read once --wage is known
    const bool mitLohn = MitLohn(argumente);

    // An income: before "--" getopt_long hands on no argument that starts
    // with "-" but "-" itself, so a negative one stands after "--".
    auto einkommen = [&](std::string_view arg) -> std::optional<std::string> {
        if (arg == "-") return MerkeEingabe(aufruf);
        std::variant<calc::Betrag, calc::Lesefehler> e = calc::LeseBetrag(arg, Punkt);
        if (const calc::Lesefehler* fehler = std::get_if<calc::Lesefehler>(&e))
            // with --wage the argument is a wage, and the message names it so
            return EinkommenAbgelehnt(arg, *fehler, mitLohn ? Uebersetzt("wage") : "");
        aufruf.einkommen.push_back(std::get<calc::Betrag>(std::move(e)));
        eingetippt.push_back(arg);
        return std::nullopt;
    };
    // An option that sets one input once: a second one would silently
    // replace the first.
    auto einmal = [](std::optional<std::string_view>& text, std::string_view wert,
                     std::string_view wiederholt) -> std::optional<std::string> {
        if (text) return std::string(wiederholt);
        text = wert;
        return std::nullopt;
    };

    // getopt_long takes the program's name first and may reorder what it is
    // given, so it gets an array of its own. Its state is global: optind = 0
    // starts it afresh, as every call must.
    std::vector<char*> argv{const_cast<char*>("rvest-cli")};
    for (const char* arg : argumente) argv.push_back(const_cast<char*>(arg));
    argv.push_back(nullptr);
    const int argc = static_cast<int>(argumente.size()) + 1;
    opterr = 0;
    optind = 0;
    for (;;) {
        // Each call starts on a new argument: only -h and -V can stand
        // before others in one, and they end the reading.
        const int stelle = std::max(optind, 1);
        const int kennung =
            getopt_long(argc, argv.data(), Kurzoptionen, Optionen(mitLohn).data(), nullptr);
        if (kennung == -1) {
            // The end, or "--", after which only incomes follow. Where the C
            // library stops at a lone "-" (musl, the browser edition's, does;
            // glibc gives it back as 1) it has consumed nothing: "-" is the
            // place of standard input, and the options go on after it.
            if (optind == stelle && optind < argc) {
                if (std::optional<std::string> fehler = einkommen(argv[optind++])) return *fehler;
                continue;
            }
            break;
        }
        const std::string_view wert = optarg ? optarg : "";
        std::optional<std::string> fehler;
        switch (kennung) {
            case 1:  // an argument that is no option, in its place among them
                fehler = einkommen(wert);
                break;
            case 'h':
                aufruf.art = Aufruf::Art::Hilfe;
                return aufruf;
            case 'V':
                aufruf.art = Aufruf::Art::Version;
                return aufruf;
            case 'y':
                fehler =
                    einmal(jahrText, wert, Uebersetzt("--year given twice (one year per call)"));
                break;
            case KennungTabelle:
                fehler = einmal(tabellenText, wert,
                                Uebersetzt("--table given twice (one range per call)"));
                break;
            case KennungKirchensteuer:
                fehler = einmal(kirchensteuerText, wert,
                                Uebersetzt("--church-tax given twice (one rate per call)"));
                break;
            case KennungProgression:
                fehler = einmal(progressionText, wert,
                                Uebersetzt("--progression given twice (one amount per call)"));
                break;
            case KennungKinder:
                fehler = einmal(kinderText, wert,
                                Uebersetzt("--children given twice (one number per call)"));
                break;
            case KennungPartner:
                fehler = einmal(partnerText, wert,
                                Uebersetzt("--partner-income given twice (one amount per call)"));
                break;
            case KennungAusserordentlich:
                fehler = einmal(ausserordentlichText, wert,
                                Uebersetzt("--extraordinary given twice (one amount per call)"));
                break;
            case KennungDm:
                dm = true;
                break;
            case KennungCsv:
                csv = true;
                break;
            case KennungDeutsch:
                aufruf.deutsch = true;
                break;
            case KennungJson:
                json = true;
                break;
            default:
                if (kennung >= KennungLohn &&
                    kennung < KennungLohn + static_cast<int>(LohnOptionstexte.size())) {
                    fehler = SetzeLohnoption(lohnTexte,
                                             static_cast<LohnOption>(kennung - KennungLohn), wert);
                    break;
                }
                // '?' or ':': the argument it stopped at says why
                return Falsch(argv[static_cast<std::size_t>(stelle)], mitLohn);
        }
        if (fehler) return *fehler;
    }
    for (int i = optind; i < argc; ++i)
        if (std::optional<std::string> fehler = einkommen(argv[static_cast<std::size_t>(i)]))
            return *fehler;

    if (csv && json) return Uebersetzt("--csv and --json exclude each other");
    // The readable form takes the locale's separators already, and JSON
    // numbers have a decimal point whatever the locale.
    if (aufruf.deutsch && !csv)
        return json ? Uebersetzt("--german applies to --csv only (JSON numbers keep '.')")
                    : Uebersetzt(
                          "--german applies to --csv only (the readable form writes the "
                          "locale's separators)");
    aufruf.form = csv ? Form::Csv : json ? Form::Json : Form::Lesbar;

    if (lohnTexte.gegeben(LohnOption::Lohn)) {
        // The wage tax: the income's own inputs have no place in it.
        if (dm || progressionText || kinderText || partnerText || ausserordentlichText)
            return Meldung("{1} is for incomes, not with --wage",
                           {dm                ? "--dm"
                            : progressionText ? "--progression"
                            : kinderText      ? "--children"
                            : partnerText     ? "--partner-income"
                                              : "--extraordinary"});
        int kirchensteuersatz = 0;
        if (kirchensteuerText) {
            if (*kirchensteuerText != "8" && *kirchensteuerText != "9")
                return Meldung("--church-tax {1}: the rate is 8 or 9 (percent)",
                               {Zitat(*kirchensteuerText)});
            kirchensteuersatz = *kirchensteuerText == "8" ? 8 : 9;
        }
        std::optional<std::size_t> stelle = aufruf.eingabeStelle;
        if (eingetippt.empty() && !tabellenText && !stelle) {
            if (eingabeIstTerminal) return Uebersetzt("no wage given (see --help)");
            stelle = 0;
        }
        std::variant<LohnAufruf, std::string> lohn = LeseLohnaufruf(
            lohnTexte, jahrText, kirchensteuersatz, eingetippt, stelle, tabellenText);
        if (const std::string* fehler = std::get_if<std::string>(&lohn)) return *fehler;
        aufruf.lohn = std::get<LohnAufruf>(std::move(lohn));
        return aufruf;
    }

    if (jahrText) {
        aufruf.jahr = LeseJahr(*jahrText, aufruf.kalenderjahr);
        if (!aufruf.jahr)
            return Meldung("unknown year {1} (--year takes {2})", {Zitat(*jahrText), AlleJahre()});
    } else {
        aufruf.jahr = &selection::NeuestesJahr();
        aufruf.kalenderjahr = aufruf.jahr->bisJahr;
    }
    aufruf.eingaben.jahrIndex = aufruf.jahr->index;
    aufruf.eingaben.kalenderjahr = aufruf.kalenderjahr;
    if (dm) {
        if (!aufruf.jahr->istDmJahr())
            return Meldung("--dm: {1} is a euro year (DM entry only for {2})",
                           {std::to_string(aufruf.kalenderjahr), DmJahre()});
        aufruf.eingaben.euroEingabe = false;
    }

    if (kirchensteuerText) {
        // 8 or 9 as typed; none is the default, not a rate to give.
        const std::string_view rate = *kirchensteuerText;
        if (rate != "8" && rate != "9")
            return Meldung("--church-tax {1}: the rate is 8 or 9 (percent)", {Zitat(rate)});
        aufruf.eingaben.kirchensteuer =
            rate == "8" ? calc::Kirchensteuer::Acht : calc::Kirchensteuer::Neun;
    }

    if (kinderText) {
        // A whole number in digits, nothing before or after it, within the
        // range the inputs' rules allow.
        const std::string_view n = *kinderText;
        int kinder = -1;
        const auto [ende, fehler] = std::from_chars(n.data(), n.data() + n.size(), kinder);
        aufruf.eingaben.kinder = kinder;
        if (fehler != std::errc{} || ende != n.data() + n.size() ||
            selection::PruefeEingaben(aufruf.eingaben) == selection::Eingabefehler::Kinder)
            return Meldung("--children {1}: the number of children is 0 to 15", {Zitat(n)});
        aufruf.kinderGegeben = true;
    }
    // An amount of a household input, read as an income is, a negative one
    // too, and kept exact in cents into its field of the inputs; a reason
    // where the reader or the inputs' rules refuse it.
    auto centbetrag = [&aufruf](std::string_view text, std::int64_t selection::Eingaben::*feld,
                                std::string_view option) -> std::optional<std::string> {
        const std::variant<std::int64_t, calc::Lesefehler> b = calc::LeseCentbetrag(text, Punkt);
        if (const calc::Lesefehler* fehler = std::get_if<calc::Lesefehler>(&b))
            return EinkommenAbgelehnt(text, *fehler, option);
        aufruf.eingaben.*feld = std::get<std::int64_t>(b);
        switch (selection::PruefeEingaben(aufruf.eingaben)) {
            case selection::Eingabefehler::Progression:
                if (feld == &selection::Eingaben::progression)
                    return EinkommenAbgelehnt(text, calc::Lesefehler::Ausserhalb, option);
                break;
            case selection::Eingabefehler::Ausserordentlich:
                if (aufruf.eingaben.ausserordentlich < 0)
                    return Meldung("{1} {2}: the extraordinary income is not negative",
                                   {option, Zitat(text)});
                return EinkommenAbgelehnt(text, calc::Lesefehler::Ausserhalb, option);
            case selection::Eingabefehler::FuenftelJahr:
                return Meldung(
                    "{1}: the fifth rule applies from {2} on ({3} taxed extraordinary income at "
                    "half the average rate)",
                    {option, std::to_string(calc::FuenftelAbJahr),
                     std::to_string(aufruf.kalenderjahr)});
            default:
                break;
        }
        return std::nullopt;
    };
    // Repaid benefits make the progression income negative.
    if (progressionText) {
        if (auto fehler =
                centbetrag(*progressionText, &selection::Eingaben::progression, "--progression"))
            return *fehler;
        aufruf.progressionGegeben = true;
    }
    if (ausserordentlichText) {
        if (auto fehler = centbetrag(*ausserordentlichText, &selection::Eingaben::ausserordentlich,
                                     "--extraordinary"))
            return *fehler;
        aufruf.ausserordentlichGegeben = true;
    }
    if (partnerText) {
        // Spouse 2's taxable income, read as an income is, to the cent, and
        // refused above the limit of exact results as an income is.
        const std::string_view text = *partnerText;
        const std::variant<std::int64_t, calc::Lesefehler> e2 = calc::LeseCentbetrag(text, Punkt);
        if (const calc::Lesefehler* fehler = std::get_if<calc::Lesefehler>(&e2))
            return EinkommenAbgelehnt(text, *fehler, "--partner-income");
        if (calc::UeberGrenze(std::get<calc::Betrag>(calc::LeseBetrag(text, Punkt)).schlicht))
            return "--partner-income " + UeberGrenzeAbgelehnt(Zitat(text));
        aufruf.eingaben.partnerEinkommen = std::get<std::int64_t>(e2);
        if (selection::PruefeEingaben(aufruf.eingaben) == selection::Eingabefehler::Partner)
            return EinkommenAbgelehnt(text, calc::Lesefehler::Ausserhalb, "--partner-income");
    }

    if (tabellenText) {
        std::string grund;
        aufruf.tabelle = LeseTabelle(*tabellenText, grund);
        if (!aufruf.tabelle) return Meldung("--table {1}: {2}", {Zitat(*tabellenText), grund});
    }
    if (aufruf.einkommen.empty() && !aufruf.tabelle && !aufruf.eingabeStelle) {
        if (eingabeIstTerminal) return Uebersetzt("no income given (see --help)");
        aufruf.eingabeStelle = 0;
    }

    aufruf.rechner = selection::Rechner(aufruf.eingaben);
    // Every income must have a result; the table's rows lie between its
    // first and last row, so those two stand for all of them.
    auto rechenbar = [&aufruf](double einkommen) {
        aufruf.grenzhinweis = aufruf.grenzhinweis || calc::BrauchtGrenzhinweis(einkommen);
        return BerechneFuer(aufruf, einkommen).has_value();
    };
    for (std::size_t i = 0; i < aufruf.einkommen.size(); ++i) {
        if (calc::UeberGrenze(aufruf.einkommen[i].schlicht))
            return UeberGrenzeAbgelehnt(EinkommenGenannt(eingetippt[i]));
        if (!rechenbar(aufruf.einkommen[i].wert))
            return EinkommenAbgelehnt(eingetippt[i], calc::Lesefehler::Ausserhalb);
    }
    if (const auto& t = aufruf.tabelle) {
        char puffer[32];
        for (const std::int64_t zeile : {t->von, t->letzteZeile()}) {
            const std::string_view text = ZeilenText(zeile, t->stellen, puffer);
            if (calc::UeberGrenze(text))
                return Meldung("--table {1}: {2}",
                               {Zitat(*tabellenText), UeberGrenzeAbgelehnt(Zitat(text))});
            if (!rechenbar(ZeilenWert(text, zeile, t->stellen)))
                return Meldung("--table {1}: {2} is beyond the supported range",
                               {Zitat(*tabellenText), text});
        }
    }
    return aufruf;
}

// Each paragraph and each option's lines are one message of the catalog, so
// that a translation keeps its lines and columns whole; a new option adds
// its lines as a message of its own.
std::string Hilfetext() {
    std::string text = Uebersetzt(
        "Usage: rvest-cli [-y YEAR] [--dm] [--church-tax RATE] [--progression AMOUNT]\n"
        "                 [--children N] [--partner-income AMOUNT]\n"
        "                 [--extraordinary AMOUNT] [--csv [--german] | --json]\n"
        "                 [--table FROM:TO:STEP] [--] [INCOME ...]\n"
        "       rvest-cli --wage [-y YEAR] [--class N] [--period PERIOD] [options of\n"
        "                 the wage tax] [--csv [--german] | --json]\n"
        "                 [--table FROM:TO:STEP] [--] [WAGE ...]\n"
        "\n");
    text += Meldung(
        "Computes the German income tax of the basic and the splitting table, with the\n"
        "average rates and the marginal rates for an income 10% higher, for each taxable\n"
        "INCOME. An income is written with digits and at most one \".\" or \",\" as decimal\n"
        "separator, or grouped as German amounts are (\"50.000,00\", \"1.234.567\").\n"
        "Blanks are ignored, and so is a currency mark (\"€\", \"EUR\" or \"DM\") before or\n"
        "after it, which makes it German: \"60.000 €\" is 60000. A lone \".\" followed by\n"
        "exactly three digits (\"50.000\") is refused as ambiguous; the window and the\n"
        "browser page, which read amounts with the same reader, take it as thousands.\n"
        "A text longer than {1} characters is refused. A negative income must follow\n"
        "\"--\". Incomes are in euro; in the DM years a euro income is converted to whole\n"
        "DM and the taxes are shown in euro. An income above {2} is refused: every\n"
        "number printed is exact up to it, in every year and currency.\n"
        "\n",
        {std::to_string(calc::LaengsterBetrag), calc::GroessteExakteEinkommen});
    text += Uebersetzt(
        "Without INCOME and --table, and where an INCOME is \"-\", the incomes are read\n"
        "from standard input, one to a line; blank lines and the blanks around an income\n"
        "are ignored. The first 64 KiB are checked before anything is written; in a\n"
        "longer input a bad line stops the run at once, and rows before it may have\n"
        "been written.\n"
        "\n");
    text += Uebersetzt(
        "With each table's tax come the solidarity surcharge, the church tax (none unless\n"
        "--church-tax is given) and the total, to the cent: the surcharges are computed\n"
        "on the table's tax in the tariff's currency (DM up to 2001), the splitting\n"
        "table's with the limit of two persons; no capping.\n"
        "\n");
    text += Uebersetzt(
        "With --children N each of the N children counts for the whole year. Per table\n"
        "and child, from the oldest, the tax saved by the child's allowances is weighed\n"
        "against its Kindergeld: where the saving is larger, the allowances come off the\n"
        "income and the Kindergeld is added to the tax. The splitting table is a married\n"
        "couple with both parents' allowances and the whole Kindergeld, the basic table\n"
        "one parent with one parent's allowances and half the Kindergeld. The surcharges\n"
        "are levied on the tax of the income less all the allowances; tax, rates,\n"
        "surcharges and total follow the assessed tax, and the columns\n"
        "basic_child_benefit, splitting_child_benefit (the Kindergeld of the year\n"
        "counted for the table), basic_allowances, splitting_allowances (what came\n"
        "off the income, 0 where the Kindergeld sufficed) and\n"
        "basic_children_with_allowances, splitting_children_with_allowances (for how\n"
        "many children) follow the rates; basic_burden_after_child_benefit and\n"
        "splitting_burden_after_child_benefit (the total less the Kindergeld) follow\n"
        "the totals. In 1995 allowance and Kindergeld stood side by side: the children\n"
        "change only the Kindergeld, and the allowances count for all of them.\n"
        "With --progression as well, the comparison and the surcharges' base take the\n"
        "special rates of the incomes less the allowances, the AMOUNT unchanged.\n"
        "\n");
    text += Uebersetzt(
        "With --partner-income AMOUNT, INCOME is spouse 1's taxable income and AMOUNT\n"
        "spouse 2's (sections 26, 26b and 32a (5) EStG). The basic table is then spouse 1\n"
        "assessed alone on INCOME, as without the option; spouse 2 is assessed alone\n"
        "on AMOUNT by the basic table, without the progression income, which is spouse\n"
        "1's, and with one parent's allowances and half the Kindergeld; the splitting\n"
        "columns are the couple's, assessed jointly on INCOME + AMOUNT with the\n"
        "progression income and both parents' allowances and the whole Kindergeld,\n"
        "their surcharges with the limit of two persons. After the other columns\n"
        "come partner_basic_tax (spouse 2's income tax alone) and splitting_advantage\n"
        "(the two separate income taxes less the joint one), in whole units.\n"
        "\n");
    text += Uebersetzt(
        "  -y, --year YEAR       the tariff of this calendar year (default: the newest)\n");
    text += Meldung("  --dm                  incomes in DM (only for {1})\n", {DmJahre()});
    text +=
        Uebersetzt("  --church-tax RATE     church tax of RATE percent, 8 or 9 (default: none)\n");
    text += Uebersetzt(
        "  --progression AMOUNT  income under the progression clause (section 32b EStG:\n"
        "                        wage replacement benefits, exempt foreign income), in\n"
        "                        the currency of the incomes, written as an income, to\n"
        "                        the cent; negative for repaid benefits. It raises the\n"
        "                        rate: each table's tax on INCOME + AMOUNT over that\n"
        "                        sum, cut to four decimals of a percent, taxes INCOME.\n"
        "                        Adds basic_special_rate and splitting_special_rate\n"
        "                        (percent, four decimals) after the marginal rates; the\n"
        "                        taxes, rates, surcharges and totals follow the clause.\n");
    text += Uebersetzt(
        "  --children N          N children, 0 to 15 (default: none, and no child columns)\n");
    text += Uebersetzt(
        "  --partner-income AMOUNT\n"
        "                        spouse 2's taxable income, written as an income, to the\n"
        "                        cent, negative allowed; the splitting columns become the\n"
        "                        couple's on INCOME + AMOUNT (see above)\n");
    text += Uebersetzt(
        "  --extraordinary AMOUNT\n"
        "                        extraordinary income taxed by the fifth rule (section 34\n"
        "                        (1) EStG: severance pay, back pay for several years), 0\n"
        "                        or more, from 1999 on; contained in INCOME, written\n"
        "                        as an income, to the cent. With V = INCOME - AMOUNT\n"
        "                        the tax is T(V) + 5 (T(V + AMOUNT/5) - T(V)), where V\n"
        "                        is negative 5 T(INCOME/5); each argument brought down\n"
        "                        to whole units and to the table step. The rule\n"
        "                        applies where it taxes less than T(INCOME), which is\n"
        "                        taken otherwise (the table steps, taken five times,\n"
        "                        can make it dearer). With --progression each T takes\n"
        "                        the special rate of its argument plus the progression\n"
        "                        AMOUNT; where V is negative that amount counts only by\n"
        "                        what it exceeds -V with. A negative progression AMOUNT\n"
        "                        is taken the same way: the comparison of the two\n"
        "                        rules' order the courts ask for there is not made.\n"
        "                        With --children the allowances come off V. With\n"
        "                        --partner-income it is spouse 1's: the couple's\n"
        "                        splitting columns follow the rule, spouse 2 alone has\n"
        "                        none. Adds basic_fifth_rule_relief and\n"
        "                        splitting_fifth_rule_relief (the tax without the rule\n"
        "                        less the tax with it, whole units, 0 where the rule\n"
        "                        does not pay) after the other columns; the taxes,\n"
        "                        rates, surcharges and totals follow the rule.\n");
    text += Uebersetzt("  --csv                 comma-separated values with a header line\n");
    text += Uebersetzt(
        "  --german              with --csv: \";\" between the fields and \",\" as decimal\n"
        "                        mark, as German spreadsheets read numbers; the\n"
        "                        header line keeps its column names\n");
    text += Uebersetzt("  --json                an array of JSON objects\n");
    text += Uebersetzt(
        "  --table FROM:TO:STEP  the incomes FROM, FROM+STEP, ... up to TO, after any INCOME;\n"
        "                        one --table per call, a second one is refused\n");
    text += Uebersetzt("  -h, --help            show this text\n");
    text += Uebersetzt("  -V, --version         show the version\n");
    text += LohnHilfetext();
    text += Uebersetzt(
        "\n"
        "Options may stand before, between and after the incomes, up to \"--\". A long\n"
        "option may be cut short while it stays unambiguous (--prog for --progression);\n"
        "a value follows as the next argument or after \"=\" (--year 2024, --year=2024,\n"
        "-y 2024, -y2024). --year, --church-tax, --progression, --children,\n"
        "--partner-income, --extraordinary and --table are given once each: a second\n"
        "is refused.\n"
        "\n");
    text += Uebersetzt(
        "The readable output writes numbers with the separators of the locale in\n"
        "LC_ALL / LC_NUMERIC / LANG, the German ones under the C locale or a locale\n"
        "that is not known. --json and --csv write \".\" as decimal point whatever the\n"
        "locale, --csv --german \",\".\n"
        "\n");
    text += Uebersetzt(
        "Messages and this text are in the language of LC_ALL / LC_MESSAGES / LANG\n"
        "(or LANGUAGE): German for de_*, English otherwise.\n"
        "\n");
    text += Uebersetzt(
        "Exit status: 0 when all was written, 1 when the output could not be written\n"
        "(a full disk, a closed pipe) or the input could not be read, 2 for a call or\n"
        "a line of input that is refused.\n"
        "\n");
    text += Uebersetzt("Years:\n");
    for (const selection::Steuerjahr& j : selection::Steuerjahre()) {
        std::string zeile = "  " + JahreText(j.vonJahr, j.bisJahr);
        zeile.resize(14, ' ');
        zeile += j.fensterTitel;
        zeile.resize(33, ' ');
        zeile += j.istDmJahr() ? Uebersetzt("DM tariff") : Uebersetzt("euro tariff");
        text += zeile + "\n";
    }
    return text;
}

}  // namespace rvest::cli
