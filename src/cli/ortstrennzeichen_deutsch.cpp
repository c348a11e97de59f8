// SPDX-License-Identifier: MIT
#include "cli/ortstrennzeichen.h"

namespace rvest::cli {

// Without Qt there is no reading of the locale: the readable block keeps the
// separators its German captions are written with.
calc::Trennzeichen OrtsTrennzeichen() {
    return {".", ","};
}

}  // namespace rvest::cli
