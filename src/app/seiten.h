// SPDX-License-Identifier: MIT
// Seiten: the page control of the unfolded window with its pages "Jahr",
// "Uhr", "Info", "Gesamt" and "Haushalt", each a part of its own.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/eingabeweg.h"

class QWidget;

namespace rvest::selection {
class Sitzung;
}

namespace rvest::app {

class AnalogUhr;
class Ergebnisbindung;
class GesamtSeite;
class HaushaltSeite;
class InfoSeite;
class JahrSeite;
class RegisterSeiten;

class Seiten {
public:
    struct Handler {
        std::function<void(int)> jahr;   // a radio item chosen: its year index
        std::function<void()> webseite;  // the maker's address clicked
        std::function<void()> ueber;     // the about button
        Eingabeweg eingaben;             // the inputs the pages hold
        std::function<void()> bescheid;  // the page "Haushalt"'s button to the assessment
    };

    Seiten(QWidget* fenster, Handler handler);
    ~Seiten();

    void zeige(const rvest::selection::Sitzung& sitzung) const;
    // The tabs' height at normal or double size; the pages placed by hand
    // are scaled with the window's controls, the others follow their layouts.
    void zeigeGroesse(bool doppelt) const;
    // Folded, the pages lie beyond the window's edge: hidden, they take
    // neither the focus nor keys.
    void zeigeFalte(bool aufgeklappt) const;
    void zeigeGesamt() const;  // the page "Gesamt" in front

    // The result labels of the pages "Gesamt" and "Haushalt".
    std::vector<const Ergebnisbindung*> bindungen() const;
    // The value a label of those pages shows, for a copy; none for their
    // other labels and the other pages'.
    std::optional<QString> betrag(const QWidget* widget) const;

    RegisterSeiten* PageControl1 = nullptr;
    AnalogUhr* JvAnalogClock1 = nullptr;
    std::unique_ptr<JahrSeite> jahr;
    std::unique_ptr<InfoSeite> info;
    std::unique_ptr<GesamtSeite> gesamt;
    std::unique_ptr<HaushaltSeite> haushalt;
};

}  // namespace rvest::app
