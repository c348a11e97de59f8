// SPDX-License-Identifier: MIT
// The user's separators for the readable form, from LC_ALL / LC_NUMERIC /
// LANG. A build with Qt reads them through QLocale; a build without Qt (the
// arm64 cross build of the core and the command line) has the German ones,
// which a C locale gives with Qt too. CSV and JSON use neither.
#pragma once

#include "calc/zahlformat.h"

namespace rvest::cli {

calc::Trennzeichen OrtsTrennzeichen();

}  // namespace rvest::cli
