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
// last digit. Ansage also says which page comes to the front ("Seite
// Gesamt"): a reader says nothing of its own when the focus stays put. Edit1, the hidden conduit of
// the clipboard and parking place of the focus, is no control for the user and stays out of the
// tree.
//
// The spoken results come from the Sitzung's texts and the result list's
// captions, never from the labels' texts.
#pragma once

#include <QString>
#include <functional>

class QTabWidget;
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

// Qt's interfaces for the window without Edit1 and for Edit1 itself, the
// short descriptions of every window as it shows, and an entry's focus
// announced before its caret; part of the application's set-up, once for
// the process.
void InstalliereZugangsfabrik();

// A description as a reader says it after the control's name, once: its
// first sentence, on one line, without the name again at its start
// ("Zahl der Kinder, 0 bis 15; jedes Kind ..." after the name "Zahl der
// Kinder" goes on "0 bis 15; jedes Kind ...").
QString KurzeBeschreibung(const QString& beschreibung, const QString& name);
// Every control of a window described that way (its hint where it has no
// description), and a label that names a control speaking the control's own
// name, which a reader then says once.
void KuerzeBeschreibungen(QWidget* fenster);

class Zugaenglichkeit {
public:
    // Names and describes the controls. angesagt runs for every control whose
    // name changed and was announced, and for Ansage when it shows.
    Zugaenglichkeit(QWidget* fenster, const Ergebnisbereich& ergebnisse,
                    const Eingabebereich& eingabe, const Seiten& seiten,
                    std::function<void(QWidget*)> angesagt);

    // Every result label's name, spoken whole; the first amount of each table
    // speaks for the table with its rates. The short descriptions. The
    // settled announcement: the taxes of both tables, and where their inputs
    // are given the special rates and the Kindergeld, announced when they
    // have settled.
    void zeige(const rvest::selection::Sitzung& sitzung);
    // The window's start is over: what it shows now is no news, and changes
    // from here on are announced.
    void beginneAnsagen();

private:
    void benenne(QWidget* teil, const QString& name) const;
    // Ansage shows with this text: readers speak it wherever the focus is.
    void sageAn(const QString& text);
    // A page of a page control came to the front: its tab's caption is said,
    // unless the focus is on the tabs, which say it themselves.
    void seiteGezeigt(const QTabWidget* seiten, int index);

    const Ergebnisbereich& ergebnisse_;
    const Eingabebereich& eingabe_;
    const Seiten& seiten_;
    std::function<void(QWidget*)> angesagt_;
    QWidget* fenster_;
    QWidget* Ansage;
    QTimer* Ansagepause;       // runs from a change of the results until they settle
    QString ansagetext_;       // the results to announce once they settle
    QString zuletztAngesagt_;  // the results when they were last announced
    bool ansagen_ = false;     // from the end of the start on
};

}  // namespace rvest::app
