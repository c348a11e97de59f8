// SPDX-License-Identifier: MIT
#include "app/einstellungen/fensterlage.h"

#include <algorithm>

namespace rvest::einstellungen {
namespace {

// One axis: the window's edge, its extent and the screen's extent.
int KorrigierteKante(int kante, int fenster, int bildschirm) {
    kante = std::max(kante, 0);
    if (bildschirm - fenster < kante) kante = bildschirm - fenster - AbstandZumRand;
    return kante;
}

}  // namespace

QPoint KorrigierteFensterlage(QPoint gemerkt, QSize bildschirm, QSize fenster) {
    return {KorrigierteKante(gemerkt.x(), fenster.width(), bildschirm.width()),
            KorrigierteKante(gemerkt.y(), fenster.height(), bildschirm.height())};
}

}  // namespace rvest::einstellungen
