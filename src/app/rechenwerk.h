// SPDX-License-Identifier: MIT
// Rechenwerk: the arithmetic of the income entry's drop-down calculator.
//
// A pocket calculator that works from left to right, without precedence:
// "2 + 3 * 4 =" gives 20. The number being typed is kept as its digits, so
// that the display shows exactly what was typed; a division by zero puts the
// calculator into its error state until it is cleared.
#pragma once

#include <string>

namespace rvest::app {

class Rechenwerk {
public:
    void setzeWert(double wert);  // start from a number, as after "="
    void ziffer(int ziffer);      // 0..9
    void komma();
    void rechenart(char zeichen);  // '+', '-', '*' or '/'
    void gleich();
    void loeschen();

    double wert() const;  // the number on display
    // The number being typed, "." as its decimal point; empty while a
    // result is on display.
    const std::string& eingabe() const { return eingabe_; }
    bool fehler() const { return fehler_; }

private:
    void schliesseAb();  // applies the open operation to the typed number

    double ergebnis_ = 0;
    char offen_ = 0;  // the operation waiting for its second number
    std::string eingabe_;
    bool fehler_ = false;
};

}  // namespace rvest::app
