// SPDX-License-Identifier: MIT
#include <QLocale>

#include "cli/ortstrennzeichen.h"

namespace rvest::cli {

// The C locale, and a locale that Qt does not know, give no separators of
// their own: Qt then writes "10,548", which under the German captions of the
// readable block reads as ten euros. The block then takes the German ones.
calc::Trennzeichen OrtsTrennzeichen() {
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::German, QLocale::Germany);
    return {locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString()};
}

}  // namespace rvest::cli
