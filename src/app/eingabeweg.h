// SPDX-License-Identifier: MIT
// Eingabeweg: the one way by which a part of the window changes an input of
// the calculation. The part names the field of selection::Eingaben and its
// new value; the window sets it in its Sitzung, which recalculates, and then
// has every part draw itself anew (Thauptform::aktualisiere). So an input
// needs its control in one part and nothing in the parts between it and the
// window, nor in the window.
//
// The year and the entry currency keep handlers of their own in the window:
// their setters in the Sitzung keep the window's rules.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "selection/rechnung.h"
#include "selection/sitzung.h"

namespace rvest::app {

class Eingabeweg {
public:
    // A change of the Sitzung, returning how many recalculations it ran.
    using Aenderung = std::function<int(rvest::selection::Sitzung&)>;

    // aendere applies a change to the window's Sitzung and shows its outcome.
    explicit Eingabeweg(std::function<void(const Aenderung&)> aendere)
        : aendere_(std::move(aendere)) {}

    template <class T>
    void setze(T rvest::selection::Eingaben::*feld, std::type_identity_t<T> wert) const {
        aendere_(
            [feld, wert](rvest::selection::Sitzung& sitzung) { return sitzung.setze(feld, wert); });
    }

    // Any other change of the Sitzung: the year and the entry currency by
    // their own setters, which keep the window's rules, from a part that
    // offers them beside the window's own controls (the assessment's window).
    void aendere(const Aenderung& aenderung) const { aendere_(aenderung); }

private:
    std::function<void(const Aenderung&)> aendere_;
};

}  // namespace rvest::app
