#include "cli/aufruf.h"

#include <charconv>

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

// An argument in quotes, as a message names it. The message stays one line
// that does nothing to the terminal: line breaks, escape sequences and the
// other control characters (those of Latin-1's upper half too) are written
// as "\n", "\r", "\t" or "\xHH", a backslash as "\\".
std::string Zitat(std::string_view text) {
    std::string zitat(1, '\'');
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool folgebyte = (byte & 0xC0) == 0x80;
        // Bytes that are no UTF-8 count at most four to a character.
        if ((!folgebyte && zeichen++ == LaengsteZitierteZeichen) ||
            i == 4 * LaengsteZitierteZeichen) {
            zitat += "…";
            break;
        }
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (byte == '\n') {
            zitat += "\\n";
        } else if (byte == '\r') {
            zitat += "\\r";
        } else if (byte == '\t') {
            zitat += "\\t";
        } else if (byte == '\\') {
            zitat += "\\\\";
        } else if (c1) {
            HexByte(zitat, byte);
            HexByte(zitat, static_cast<unsigned char>(text[++i]));
        } else if (byte < 0x20 || byte == 0x7F) {
            HexByte(zitat, byte);
        } else {
            zitat += static_cast<char>(byte);
        }
    }
    zitat += '\'';
    return zitat;
}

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

}  // namespace

std::variant<Aufruf, std::string> LeseAufruf(std::span<const char* const> argumente) {
    Aufruf aufruf;
    std::vector<std::string_view> eingetippt;  // the incomes as typed, for the messages
    std::optional<std::string_view> jahrText, tabellenText, kirchensteuerText;
    bool dm = false, csv = false, json = false, nurEinkommen = false;

    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view arg = argumente[i];
        if (nurEinkommen || arg.size() < 2 || arg.front() != '-') {
            std::optional<Einkommen> e = LeseEinkommen(arg, nurEinkommen);
            if (!e) return "income " + Zitat(arg) + " is not a number";
            aufruf.einkommen.push_back(std::move(*e));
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
        if (name == "--help") {
            aufruf.art = Aufruf::Art::Hilfe;
            return aufruf;
        } else if (name == "--version") {
            aufruf.art = Aufruf::Art::Version;
            return aufruf;
        } else if (name == "--year") {
            gut = mitWert(jahrText);
        } else if (name == "--table") {
            // One range per call: a second one would silently replace the first.
            if (tabellenText) return "--table given twice (one range per call)";
            gut = mitWert(tabellenText);
        } else if (name == "--church-tax") {
            gut = mitWert(kirchensteuerText);
        } else if (name == "--dm") {
            gut = ohneWert(dm);
        } else if (name == "--csv") {
            gut = ohneWert(csv);
        } else if (name == "--json") {
            gut = ohneWert(json);
        } else if (LeseEinkommen(arg, true)) {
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
    if (dm) {
        if (!aufruf.jahr->istDmJahr())
            return "--dm: " + std::to_string(aufruf.kalenderjahr) +
                   " is a euro year (DM entry only for " + DmJahre() + ")";
        aufruf.euroEingabe = false;
    }

    if (kirchensteuerText) {
        // 8 or 9 as typed; none is the default, not a rate to give.
        const std::string_view rate = *kirchensteuerText;
        if (rate != "8" && rate != "9")
            return "--church-tax " + Zitat(rate) + ": the rate is 8 or 9 (percent)";
        aufruf.kirchensteuer = rate == "8" ? calc::Kirchensteuer::Acht : calc::Kirchensteuer::Neun;
    }

    if (tabellenText) {
        std::string grund;
        aufruf.tabelle = LeseTabelle(*tabellenText, grund);
        if (!aufruf.tabelle) return "--table " + Zitat(*tabellenText) + ": " + grund;
    }
    if (aufruf.einkommen.empty() && !aufruf.tabelle) return "no income given (see --help)";

    // Every income must have a result; the table's rows lie between its
    // first and last row, so those two stand for all of them.
    auto rechenbar = [&aufruf](double einkommen) {
        aufruf.grenzhinweis = aufruf.grenzhinweis || calc::BrauchtGrenzhinweis(einkommen);
        return selection::BerechneErgebnis(einkommen, aufruf.jahr->index, aufruf.euroEingabe)
            .has_value();
    };
    for (std::size_t i = 0; i < aufruf.einkommen.size(); ++i)
        if (!rechenbar(aufruf.einkommen[i].wert))
            return "income " + Zitat(eingetippt[i]) + " is beyond the supported range";
    if (const auto& t = aufruf.tabelle) {
        char puffer[32];
        for (const std::int64_t zeile : {t->von, t->letzteZeile()}) {
            const std::string_view text = ZeilenText(zeile, t->stellen, puffer);
            if (!rechenbar(ZeilenWert(text, zeile, t->stellen)))
                return "--table " + Zitat(*tabellenText) + ": " + std::string(text) +
                       " is beyond the supported range";
        }
    }
    return aufruf;
}

std::string Hilfetext() {
    std::string text =
        "Usage: rvest-cli [--year YEAR] [--dm] [--church-tax RATE] [--csv | --json]\n"
        "                 [--table FROM:TO:STEP] [--] [INCOME ...]\n"
        "\n"
        "Computes the German income tax of the basic and the splitting table, with the\n"
        "average rates and the marginal rates for an income 10% higher, for each taxable\n"
        "INCOME. An income is written with digits and at most one \".\" or \",\" as decimal\n"
        "separator; a negative income must follow \"--\". Incomes are in euro; in the DM\n"
        "years a euro income is converted to whole DM and the taxes are shown in euro.\n"
        "\n"
        "With each table's tax come the solidarity surcharge, the church tax (none unless\n"
        "--church-tax is given) and the total, to the cent: the surcharges are computed\n"
        "on the table's tax in the tariff's currency (DM up to 2001), the splitting\n"
        "table's with the limit of two persons; no capping, no child allowances.\n"
        "\n"
        "  --year YEAR           the tariff of this calendar year (default: the newest)\n";
    text += "  --dm                  incomes in DM (only for " + DmJahre() + ")\n";
    text +=
        "  --church-tax RATE     church tax of RATE percent, 8 or 9 (default: none)\n"
        "  --csv                 comma-separated values with a header line\n"
        "  --json                an array of JSON objects\n"
        "  --table FROM:TO:STEP  the incomes FROM, FROM+STEP, ... up to TO, after any INCOME;\n"
        "                        one --table per call, a second one is refused\n"
        "  --help                show this text\n"
        "  --version             show the version\n"
        "\n"
        "The readable output writes numbers with the separators of the locale in\n"
        "LC_ALL / LC_NUMERIC / LANG, the German ones under the C locale or a locale\n"
        "that is not known; --csv and --json always write \".\" as decimal point.\n"
        "\n"
        "Exit status: 0 when all was written, 1 when the output could not be written\n"
        "(a full disk, a closed pipe), 2 for a call that is refused.\n"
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
