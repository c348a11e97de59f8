// SPDX-License-Identifier: MIT
// Zugaenglichkeit: what the window tells a screen reader. A German name and
// description for every control, the results spoken whole
// ("Einkommensteuer nach der Grundtabelle: 12.950 Euro, relativer Steuersatz
// 26 Prozent, ..."), and after every recalculation the name changes a reader
// announces. Readers speak a name change only for the object that has the
// focus, not for labels; so the taxes of both tables are also announced
// through Ansage, a notification that never shows on screen and that readers
// speak wherever the focus is. It is announced once the results have stayed
// the same for a moment: typing a number speaks its taxes once, after the
// last digit. Edit1, the hidden conduit of the clipboard and parking place of
// the focus, is no control for the user and stays out of the tree.
//
// The spoken results come from the Sitzung's texts and the result list's
// captions, never from the labels' texts.
#pragma once

#include <QString>
#include <functional>

class QTimer;
class QWidget;

namespace rvest::selection {
class Sitzung;
}

namespace rvest::app {

class Eingabebereich;
class Ergebnisbereich;
class Seiten;

// The main window's object name, by which the interfaces below know the
// window and its hidden Edit1 and Ansage.
inline constexpr const char* Hauptformname = "hauptform";

// Qt's interfaces for the window without Edit1 and for Edit1 itself; part of
// the application's set-up, once for the process.
void InstalliereZugangsfabrik();

class Zugaenglichkeit {
public:
    // Names and describes the controls. angesagt runs for every control whose
    // name changed and was announced, and for Ansage when it shows.
    Zugaenglichkeit(QWidget* fenster, const Ergebnisbereich& ergebnisse,
                    const Eingabebereich& eingabe, const Seiten& seiten,
                    std::function<void(QWidget*)> angesagt);

    // Every result label's name, spoken whole; the first amount of each table
    // speaks for the table with its rates. Ansage's name: the taxes of both
    // tables, announced when they have settled.
    void zeige(const rvest::selection::Sitzung& sitzung);
    // The window's start is over: what it shows now is no news, and changes
    // from here on are announced.
    void beginneAnsagen();

private:
    void benenne(QWidget* teil, const QString& name) const;
    void sageAn();

    const Ergebnisbereich& ergebnisse_;
    const Eingabebereich& eingabe_;
    const Seiten& seiten_;
    std::function<void(QWidget*)> angesagt_;
    QWidget* Ansage;
    QTimer* Ansagepause;       // runs from a change of Ansage's name until the name settles
    QString zuletztAngesagt_;  // Ansage's name when it was last announced
    bool ansagen_ = false;     // from the end of the start on
};

}  // namespace rvest::app
