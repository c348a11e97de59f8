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

Kurvenfensterlage AufDemBildschirm(const Kurvenfensterlage& lage, QRect verfuegbar,
                                   QMargins rahmen) {
    const int rahmenBreite = rahmen.left() + rahmen.right();
    const int rahmenHoehe = rahmen.top() + rahmen.bottom();
    Kurvenfensterlage neu = lage;
    neu.breite = std::clamp(lage.breite, 1, std::max(1, verfuegbar.width() - rahmenBreite));
    neu.hoehe = std::clamp(lage.hoehe, 1, std::max(1, verfuegbar.height() - rahmenHoehe));
    // the outer corner: not before the area's, not so far that the frame ends beyond it
    const auto kante = [](int wert, int anfang, int platz, int aussen) {
        return std::max(anfang, std::min(wert, anfang + platz - aussen));
    };
    neu.links = kante(lage.links, verfuegbar.x(), verfuegbar.width(), neu.breite + rahmenBreite);
    neu.oben = kante(lage.oben, verfuegbar.y(), verfuegbar.height(), neu.hoehe + rahmenHoehe);
    return neu;
}

}  // namespace rvest::einstellungen
