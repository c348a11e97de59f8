// SPDX-License-Identifier: MIT
// Zwischenablage: copy and paste of amounts, the commands of both menus.
//
// Every copy of one amount goes out through the hidden edit Edit1: the text
// is written there, selected and copied as an edit copies its selection. So
// the clipboard receives exactly the amount the label shows, grouping and
// cents included, taken from the Sitzung's texts; the currency mark stands
// in a label of its own and stays behind. An empty text selects nothing and
// copies nothing, and the clipboard keeps what it had. The whole result goes
// to the clipboard directly, as a table for a spreadsheet.
#pragma once

#include <vector>

#include "app/eingabeweg.h"

namespace rvest::selection {
class Sitzung;
}

namespace rvest::app {

class Eingabebereich;
class Ergebnisbindung;
class Menues;

class Zwischenablage {
public:
    // Connects the menus' copy and paste items. bindungen: the window's
    // result labels, whose results the whole copy holds where they show; a
    // pasted income goes its way as the Eingaben's field.
    Zwischenablage(const Menues& menues, const rvest::selection::Sitzung& sitzung,
                   const Eingabebereich& eingabe, std::vector<const Ergebnisbindung*> bindungen,
                   Eingabeweg eingaben);

    void kopiereEinkommen2Click() const;
    void kopiereGrundtabelle2Click() const;
    void kopiereSplittingtabelle2Click() const;
    void Einfgen2Click() const;
    void ErgebnisKopieren2Click() const;

private:
    const rvest::selection::Sitzung& sitzung_;
    const Eingabebereich& eingabe_;
    std::vector<const Ergebnisbindung*> bindungen_;
    Eingabeweg eingaben_;
};

}  // namespace rvest::app
