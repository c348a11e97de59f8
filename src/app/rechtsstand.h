// SPDX-License-Identifier: MIT
// The legal status as the window writes it, from the date beside the year table.
#pragma once

#include <QDate>
#include <QString>

#include "selection/jahre.h"

namespace rvest::app {

inline QDate Rechtsstand() {
    const rvest::selection::Datum& stand = rvest::selection::Rechtsstand;
    return QDate(stand.jahr, stand.monat, stand.tag);
}

// "1.1.2026": within a sentence (the year selector's hint, the help).
inline QString RechtsstandKurz() {
    return Rechtsstand().toString(QStringLiteral("d.M.yyyy"));
}

// "01.01.2026": a date standing by itself (the page "Info", the about message).
inline QString RechtsstandDatum() {
    return Rechtsstand().toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace rvest::app
