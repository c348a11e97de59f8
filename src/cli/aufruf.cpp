// SPDX-License-Identifier: MIT
#include "cli/aufruf.h"

#include <charconv>

#include "calc/betragstext.h"
#include "cli/meldung.h"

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

// "-" marks where the lines of standard input go; it can be read once.
std::optional<std::string> MerkeEingabe(Aufruf& aufruf) {
    if (aufruf.eingabeStelle) return "'-' given twice (standard input is read once)";
    aufruf.eingabeStelle = aufruf.einkommen.size();
    return std::nullopt;
}

}  // namespace

std::optional<selection::Werte> BerechneFuer(const Aufruf& aufruf, double einkommen) {
    selection::Eingaben eingaben = aufruf.eingaben;
    eingaben.eingabe = einkommen;
    return selection::RechneWerte(eingaben);
}

std::variant<Aufruf, std::string> LeseAufruf(std::span<const char* const> argumente,
                                             bool eingabeIstTerminal) {
    Aufruf aufruf;
    std::vector<std::string_view> eingetippt;  // the incomes as typed, for the messages
    std::optional<std::string_view> jahrText, tabellenText, kirchensteuerText, progressionText,
        kinderText;
    bool dm = false, csv = false, json = false, nurEinkommen = false;

    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view arg = argumente[i];
        if (arg == "-") {
            if (std::optional<std::string> fehler = MerkeEingabe(aufruf)) return *fehler;
            continue;
        }
        if (nurEinkommen || arg.size() < 2 || arg.front() != '-') {
            std::variant<Einkommen, Lesefehler> e = LeseBetrag(arg, nurEinkommen);
            if (const Lesefehler* fehler = std::get_if<Lesefehler>(&e))
                return EinkommenAbgelehnt(arg, *fehler);
            aufruf.einkommen.push_back(std::get<Einkommen>(std::move(e)));
            eingetippt.push_back(arg);
            continue;
        }
        if (arg == "--") {
            nurEinkommen = true;
            continue;
        }

        // "--name value" or "--name=value"
        std::string_view name = arg;
        std::optional<std::string_view> wert;
        if (const std::size_t gleich = arg.find('='); arg.starts_with("--") && gleich != arg.npos) {
            name = arg.substr(0, gleich);
            wert = arg.substr(gleich + 1);
        }
        auto mitWert = [&](std::optional<std::string_view>& ziel) -> bool {
            if (!wert && i + 1 < argumente.size()) wert = argumente[++i];
            ziel = wert;
            return wert.has_value();
        };
        auto ohneWert = [&](bool& schalter) -> bool {
            schalter = true;
            return !wert.has_value();
        };

        bool gut = true;
        if (name == "--help" || name == "-h") {
            aufruf.art = Aufruf::Art::Hilfe;
            return aufruf;
        } else if (name == "--version" || name == "-V") {
            aufruf.art = Aufruf::Art::Version;
            return aufruf;
        } else if (name == "--year" || name == "-y") {
            gut = mitWert(jahrText);
        } else if (name == "--table") {
            // One range per call: a second one would silently replace the first.
            if (tabellenText) return "--table given twice (one range per call)";
            gut = mitWert(tabellenText);
        } else if (name == "--church-tax") {
            gut = mitWert(kirchensteuerText);
        } else if (name == "--progression") {
            gut = mitWert(progressionText);
        } else if (name == "--children") {
            gut = mitWert(kinderText);
        } else if (name == "--dm") {
            gut = ohneWert(dm);
        } else if (name == "--csv") {
            gut = ohneWert(csv);
        } else if (name == "--json") {
            gut = ohneWert(json);
        } else if (!std::holds_alternative<Lesefehler>(LeseBetrag(arg, true))) {
            return Zitat(arg) + ": a negative income must follow '--'";
        } else {
            return "unknown option " + Zitat(arg) + " (see --help)";
        }
        if (!gut) return std::string(name) + (wert ? " takes no value" : " needs a value");
    }

    if (csv && json) return "--csv and --json exclude each other";
    aufruf.form = csv ? Form::Csv : json ? Form::Json : Form::Lesbar;

    if (jahrText) {
        aufruf.jahr = LeseJahr(*jahrText, aufruf.kalenderjahr);
        if (!aufruf.jahr)
            return "unknown year " + Zitat(*jahrText) + " (--year takes " + AlleJahre() + ")";
    } else {
        aufruf.jahr = &selection::NeuestesJahr();
        aufruf.kalenderjahr = aufruf.jahr->bisJahr;
    }
    aufruf.eingaben.jahrIndex = aufruf.jahr->index;
    if (dm) {
        if (!aufruf.jahr->istDmJahr())
            return "--dm: " + std::to_string(aufruf.kalenderjahr) +
                   " is a euro year (DM entry only for " + DmJahre() + ")";
        aufruf.eingaben.euroEingabe = false;
    }

    if (kirchensteuerText) {
        // 8 or 9 as typed; none is the default, not a rate to give.
        const std::string_view rate = *kirchensteuerText;
        if (rate != "8" && rate != "9")
            return "--church-tax " + Zitat(rate) + ": the rate is 8 or 9 (percent)";
        aufruf.eingaben.kirchensteuer =
            rate == "8" ? calc::Kirchensteuer::Acht : calc::Kirchensteuer::Neun;
    }

    if (kinderText) {
        // A whole number in digits, nothing before or after it.
        const std::string_view n = *kinderText;
        int kinder = -1;
        const auto [ende, fehler] = std::from_chars(n.data(), n.data() + n.size(), kinder);
        if (fehler != std::errc{} || ende != n.data() + n.size() || kinder < 0 ||
            kinder > calc::KinderHoechstens)
            return "--children " + Zitat(n) + ": the number of children is 0 to 15";
        aufruf.eingaben.kinder = kinder;
        aufruf.kinderGegeben = true;
    }
    if (progressionText) {
        // Read as an income is, a negative amount (repaid benefits) too, and
        // kept exact in cents.
        const std::string_view text = *progressionText;
        std::variant<Einkommen, Lesefehler> p = LeseBetrag(text, true);
        if (const Lesefehler* fehler = std::get_if<Lesefehler>(&p))
            return EinkommenAbgelehnt(text, *fehler, "--progression");
        const std::string& schlicht = std::get<Einkommen>(p).text;
        const std::optional<std::int64_t> hundertstel = calc::SchlichtInHundertstel(schlicht);
        if (!hundertstel) {
            const std::size_t punkt = schlicht.find('.');
            const bool mehrAlsCent =
                punkt != std::string::npos &&
                schlicht.find_first_not_of('0', punkt + 3) != std::string::npos;
            return "--progression " + Zitat(text) +
                   (mehrAlsCent ? " has more than two decimals (cents)"
                                : " is beyond the supported range");
        }
        aufruf.eingaben.progression = *hundertstel;
        aufruf.progressionGegeben = true;
        // With no income at all the amount must still have a result.
        if (!BerechneFuer(aufruf, 0).has_value())
            return "--progression " + Zitat(text) + " is beyond the supported range";
    }

    if (tabellenText) {
        std::string grund;
        aufruf.tabelle = LeseTabelle(*tabellenText, grund);
        if (!aufruf.tabelle) return "--table " + Zitat(*tabellenText) + ": " + grund;
    }
    if (aufruf.einkommen.empty() && !aufruf.tabelle && !aufruf.eingabeStelle) {
        if (eingabeIstTerminal) return "no income given (see --help)";
        aufruf.eingabeStelle = 0;
    }

    // Every income must have a result; the table's rows lie between its
    // first and last row, so those two stand for all of them.
    auto rechenbar = [&aufruf](double einkommen) {
        aufruf.grenzhinweis = aufruf.grenzhinweis || calc::BrauchtGrenzhinweis(einkommen);
        return BerechneFuer(aufruf, einkommen).has_value();
    };
    for (std::size_t i = 0; i < aufruf.einkommen.size(); ++i) {
        if (UeberGrenze(aufruf.einkommen[i].text))
            return "income " + UeberGrenzeAbgelehnt(eingetippt[i]);
        if (!rechenbar(aufruf.einkommen[i].wert))
            return "income " + Zitat(eingetippt[i]) + " is beyond the supported range";
    }
    if (const auto& t = aufruf.tabelle) {
        char puffer[32];
        for (const std::int64_t zeile : {t->von, t->letzteZeile()}) {
            const std::string_view text = ZeilenText(zeile, t->stellen, puffer);
            if (UeberGrenze(text))
                return "--table " + Zitat(*tabellenText) + ": " + UeberGrenzeAbgelehnt(text);
            if (!rechenbar(ZeilenWert(text, zeile, t->stellen)))
                return "--table " + Zitat(*tabellenText) + ": " + std::string(text) +
                       " is beyond the supported range";
        }
    }
    return aufruf;
}

std::string Hilfetext() {
    std::string text =
        "Usage: rvest-cli [-y YEAR] [--dm] [--church-tax RATE] [--progression AMOUNT]\n"
        "                 [--children N] [--csv | --json] [--table FROM:TO:STEP]\n"
        "                 [--] [INCOME ...]\n"
        "\n"
        "Computes the German income tax of the basic and the splitting table, with the\n"
        "average rates and the marginal rates for an income 10% higher, for each taxable\n"
        "INCOME. An income is written with digits and at most one \".\" or \",\" as decimal\n"
        "separator, or grouped as German amounts are (\"50.000,00\", \"1.234.567\"); a lone\n"
        "\".\" followed by exactly three digits (\"50.000\") is refused as ambiguous. A\n"
        "negative income must follow \"--\". Incomes are in euro; in the DM years a euro\n"
        "income is converted to whole DM and the taxes are shown in euro. An income above\n"
        "" +
        std::string(GroessteExakteEinkommen) +
        " is refused: every number printed is exact up\n"
        "to it, in every year and currency.\n"
        "\n"
        "Without INCOME and --table, and where an INCOME is \"-\", the incomes are read\n"
        "from standard input, one to a line; blank lines and the blanks around an income\n"
        "are ignored. The first 64 KiB are checked before anything is written; in a\n"
        "longer input a bad line stops the run at once, and rows before it may have\n"
        "been written.\n"
        "\n"
        "With each table's tax come the solidarity surcharge, the church tax (none unless\n"
        "--church-tax is given) and the total, to the cent: the surcharges are computed\n"
        "on the table's tax in the tariff's currency (DM up to 2001), the splitting\n"
        "table's with the limit of two persons; no capping.\n"
        "\n"
        "With --children N each of the N children counts for the whole year. Per table\n"
        "and child, from the oldest, the tax saved by the child's allowances is weighed\n"
        "against its Kindergeld: where the saving is larger, the allowances come off the\n"
        "income and the Kindergeld is added to the tax. The splitting table is a married\n"
        "couple with both parents' allowances and the whole Kindergeld, the basic table\n"
        "one parent with one parent's allowances and half the Kindergeld. The surcharges\n"
        "are levied on the tax of the income less all the allowances; tax, rates,\n"
        "surcharges and total follow the assessed tax, and the columns\n"
        "basic_child_benefit, splitting_child_benefit (the Kindergeld of the year\n"
        "counted for the table) and basic_allowances, splitting_allowances (what came\n"
        "off the income, 0 where the Kindergeld sufficed) follow the rates. In 1995\n"
        "allowance and Kindergeld stood side by side: only the Kindergeld is shown.\n"
        "With --progression as well, the comparison and the surcharges' base take the\n"
        "special rates of the incomes less the allowances, the AMOUNT unchanged.\n"
        "\n"
        "  -y, --year YEAR       the tariff of this calendar year (default: the newest)\n";
    text += "  --dm                  incomes in DM (only for " + DmJahre() + ")\n";
    text +=
        "  --church-tax RATE     church tax of RATE percent, 8 or 9 (default: none)\n"
        "  --progression AMOUNT  income under the progression clause (section 32b EStG:\n"
        "                        wage replacement benefits, exempt foreign income), in\n"
        "                        the currency of the incomes, written as an income, to\n"
        "                        the cent; negative for repaid benefits. It raises the\n"
        "                        rate: each table's tax on INCOME + AMOUNT over that\n"
        "                        sum, cut to four decimals of a percent, taxes INCOME.\n"
        "                        Adds basic_special_rate and splitting_special_rate\n"
        "                        (percent, four decimals) after the marginal rates; the\n"
        "                        taxes, rates, surcharges and totals follow the clause.\n"
        "  --children N          N children, 0 to 15 (default: none, and no child columns)\n"
        "  --csv                 comma-separated values with a header line\n"
        "  --json                an array of JSON objects\n"
        "  --table FROM:TO:STEP  the incomes FROM, FROM+STEP, ... up to TO, after any INCOME;\n"
        "                        one --table per call, a second one is refused\n"
        "  -h, --help            show this text\n"
        "  -V, --version         show the version\n"
        "\n"
        "The readable output writes numbers with the separators of the locale in\n"
        "LC_ALL / LC_NUMERIC / LANG, the German ones under the C locale or a locale\n"
        "that is not known; --csv and --json always write \".\" as decimal point.\n"
        "\n"
        "Exit status: 0 when all was written, 1 when the output could not be written\n"
        "(a full disk, a closed pipe) or the input could not be read, 2 for a call or\n"
        "a line of input that is refused.\n"
        "\n"
        "Years:\n";
    for (const selection::Steuerjahr& j : selection::Steuerjahre()) {
        std::string zeile = "  " + JahreText(j.vonJahr, j.bisJahr);
        zeile.resize(14, ' ');
        zeile += j.fensterTitel;
        zeile.resize(33, ' ');
        zeile += j.istDmJahr() ? "DM tariff\n" : "euro tariff\n";
        text += zeile;
    }
    return text;
}

}  // namespace rvest::cli
