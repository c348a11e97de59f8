// SPDX-License-Identifier: MIT
// Eingabebereich: the income entry Eingabe and the hidden edit Edit1, the
// conduit of every copy and the parking place of the keyboard focus.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace rvest::selection {
class Sitzung;
}

namespace rvest::app {

class Zahleingabe;

class Eingabebereich {
public:
    // geaendert runs on every change of the entry's own text.
    Eingabebereich(QWidget* fenster, std::function<void()> geaendert);

    // The entry's tag (the row the recalculation uses), its display format
    // and what a screen reader hears of its currency.
    void zeige(const rvest::selection::Sitzung& sitzung) const;
    // The entry's font at normal or double size.
    void zeigeGroesse(bool doppelt) const;

    // Copies the text as an edit copies its selection; an empty text copies
    // nothing, and the clipboard keeps what it had.
    void kopiere(const QString& text) const;
    // The value the entry takes from a text, or nothing when the entry would
    // not take the text as its number.
    std::optional<double> wertFuer(QString text) const;
    // Replaces the entry's whole text as the user would paste it, without
    // raising its change: the caller recalculates. False when the text was
    // the entry's already.
    bool ersetzeText(const QString& text) const;
    void parke() const;  // the focus into Edit1
    // A key typed while the focus is parked in Edit1 is meant for the entry:
    // the focus goes back there and the key arrives in it. True when the key
    // was one of those.
    bool holeTaste(QKeyEvent* event) const;

    QLineEdit* Edit1 = nullptr;
    Zahleingabe* Eingabe = nullptr;
};

}  // namespace rvest::app
