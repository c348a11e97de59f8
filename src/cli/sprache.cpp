// SPDX-License-Identifier: MIT
#include "cli/sprache.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#if RVEST_GETTEXT
#include <libintl.h>
#endif

namespace rvest::cli {
namespace {

#if RVEST_GETTEXT
// The locale that names the messages' language, as the C library chooses it.
std::string_view GewaehlteLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* wert = std::getenv(variable); wert && *wert) return wert;
    return {};
}

// The catalogs' folder: "locale" beside the program in the build tree,
// where the tests run it uninstalled; the installed folder, found from the
// program's own, otherwise (beside an installed program in bin stands no
// folder of that name).
std::string Katalogordner() {
    std::error_code fehler;
    const std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (fehler) return {};
    const std::filesystem::path neben = programm.parent_path() / "locale";
    if (std::filesystem::is_directory(neben, fehler)) return neben.string();
    return (programm.parent_path() / RVEST_KATALOG_VON_BIN).lexically_normal().string();
}
#endif

}  // namespace

void WaehleSprache() {
#if RVEST_GETTEXT
    // Only the messages follow the locale: numbers are written by the
    // program's own rules, whatever LC_NUMERIC says.
    if (!std::setlocale(LC_MESSAGES, "")) {
        // A locale the C library has not generated (a fresh machine has
        // few) leaves it at "C", where gettext translates nothing. Its name
        // still says the language: C.UTF-8, built into the C library, lets
        // gettext take it from LANGUAGE, unless the user set that already.
        const std::string_view name = GewaehlteLocale();
        const std::string_view sprache = name.substr(0, name.find_first_of(".@"));
        if (!sprache.empty() && sprache != "C" && sprache != "POSIX" &&
            std::setlocale(LC_MESSAGES, "C.UTF-8")) {
            const char* language = std::getenv("LANGUAGE");
            if (!language || !*language) setenv("LANGUAGE", std::string(sprache).c_str(), 1);
        }
    }
    if (const std::string ordner = Katalogordner(); !ordner.empty())
        bindtextdomain(Textdomaene, ordner.c_str());
    // The catalogs are UTF-8, and so is everything else the program writes.
    bind_textdomain_codeset(Textdomaene, "UTF-8");
#endif
}

const char* Uebersetzt(const char* englisch) {
#if RVEST_GETTEXT
    return dgettext(Textdomaene, englisch);
#else
    return englisch;
#endif
}

std::string Meldung(const char* englisch, std::initializer_list<std::string_view> teile) {
    const std::string_view muster = Uebersetzt(englisch);
    const std::vector<std::string_view> teil(teile);
    std::string text;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        // "{n}" with n from 1 to 9 and a part of that number; anything else as it stands
        if (muster[i] == '{' && i + 2 < muster.size() && muster[i + 2] == '}' &&
            muster[i + 1] >= '1' && muster[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(muster[i + 1] - '1');
            if (n < teil.size()) {
                text += teil[n];
                i += 2;
                continue;
            }
        }
        text += muster[i];
    }
    return text;
}

}  // namespace rvest::cli
