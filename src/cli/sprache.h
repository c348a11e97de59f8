// SPDX-License-Identifier: MIT
// rvest-cli's messages in the user's language: each text is written in
// English where it is used, marked by Uebersetzt or Meldung, and gettext
// finds its translation in the catalog of the locale's language
// (po/de.po, compiled at build time). The results' texts, the CSV columns
// and the JSON keys are no messages and stay as they are.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rvest::cli {

// The name of rvest-cli's catalogs: <dir>/<language>/LC_MESSAGES/rvest-cli.mo.
inline constexpr const char* Textdomaene = "rvest-cli";

// Sets the language of the messages from LC_ALL / LC_MESSAGES / LANG (and
// LANGUAGE) and binds the catalogs' folder: the folder "locale" beside the
// program where the build put it, the installed one otherwise. A locale the
// C library has not generated still chooses its language.
void WaehleSprache();

// Marks a message for the catalog where it is written, for Uebersetzt or
// Meldung to translate where it is used.
constexpr const char* ZuUebersetzen(const char* englisch) {
    return englisch;
}

// The message in the user's language, or itself where there is no catalog.
const char* Uebersetzt(const char* englisch);

// The message in the user's language with its {1}, {2}, ... filled by the
// parts in that order: a translation may place them differently.
std::string Meldung(const char* englisch, std::initializer_list<std::string_view> teile);

}  // namespace rvest::cli
