// SPDX-License-Identifier: MIT
// Seiten: the page control of the unfolded window with its pages "Jahr",
// "Uhr", "Info", "Gesamt" and "Haushalt", each a part of its own ("Gesamt"
// and "Haushalt" one part).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace rvest::selection {
class Sitzung;
}

namespace rvest::app {

class AnalogUhr;
class GesamtSeite;
class InfoSeite;
class JahrSeite;
class RegisterSeiten;

class Seiten {
public:
    struct Handler {
        std::function<void(int)> jahr;                  // a radio item chosen: its year index
        std::function<void()> webseite;                 // the maker's address clicked
        std::function<void()> ueber;                    // the about button
        std::function<void(int)> kirchensteuer;         // 0, 8 or 9 chosen
        std::function<void(std::int64_t)> progression;  // the progression income typed, hundredths
        std::function<void(int)> kinder;                // the number of children, 0 to 15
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

    RegisterSeiten* PageControl1 = nullptr;
    AnalogUhr* JvAnalogClock1 = nullptr;
    std::unique_ptr<JahrSeite> jahr;
    std::unique_ptr<InfoSeite> info;
    std::unique_ptr<GesamtSeite> gesamt;
};

}  // namespace rvest::app
