// SPDX-License-Identifier: MIT
#include "calc/fuenftel.h"

#include <algorithm>
#include <limits>

#include "tariffs/exakt.h"

namespace rvest::calc {
namespace {

using tariffs::Abgerundet;
using tariffs::Int128;

constexpr Int128 Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr Int128 Int64Max = std::numeric_limits<std::int64_t>::max();

// A whole amount that may leave 64 bits only far below zero, where every
// tax is 0: it stops at the lowest value.
std::int64_t Begrenzt(Int128 betrag) {
    return static_cast<std::int64_t>(std::clamp(betrag, Int64Min, Int64Max));
}

// One table's tax on a whole income: the recalculation's, or under the
// clause with P that of its special rate.
std::int64_t Tabellensteuer(const TarifZeile& zeile, std::int64_t einkommen, std::int64_t p,
                            bool splitting) {
    if (p != 0) {
        const Progressionssteuer mit(zeile, p);
        return splitting ? mit.splitting(einkommen) : mit.grund(einkommen);
    }
    return splitting ? SplittingsteuerGestuft(zeile, einkommen)
                     : GrundsteuerGestuft(zeile, einkommen);
}

}  // namespace

Fuenftelrechnung Fuenftelsteuer::rechne(std::int64_t einkommen, bool splittingTabelle) const {
    Fuenftelrechnung r;
    // V in hundredths, exact: the income is whole, A carries its cents.
    const Int128 verbleibendHundertstel = Int128{einkommen} * 100 - ausserordentlich_;
    r.verbleibend = Begrenzt(Abgerundet<Int128>(verbleibendHundertstel, 100));
    if (einkommen <= 0) return r;
    r.ohneRegel = Tabellensteuer(zeile_, einkommen, progression_, splittingTabelle);

    if (verbleibendHundertstel >= 0) {
        // V + A/5 = (5 V + A) / 5, brought down from the exact hundredths;
        // it lies between V and x.
        const auto mitFuenftel = static_cast<std::int64_t>(
            Abgerundet<Int128>(5 * verbleibendHundertstel + ausserordentlich_, 500));
        r.steuerVerbleibend = Tabellensteuer(zeile_, r.verbleibend, progression_, splittingTabelle);
        r.steuerMitFuenftel = Tabellensteuer(zeile_, mitFuenftel, progression_, splittingTabelle);
        r.fuenffacherUnterschied = 5 * (r.steuerMitFuenftel - r.steuerVerbleibend);
    } else {
        // The whole income is extraordinary. The progression income counts
        // only by what it exceeds the negative remaining income with.
        const std::int64_t rest =
            progression_ > 0 ? Begrenzt(std::max(Int128{0}, progression_ + verbleibendHundertstel))
                             : 0;
        r.steuerMitFuenftel = Tabellensteuer(zeile_, einkommen / 5, rest, splittingTabelle);
        r.fuenffacherUnterschied = 5 * r.steuerMitFuenftel;
    }
    const std::int64_t mitRegel = r.steuerVerbleibend + r.fuenffacherUnterschied;
    r.angewandt = mitRegel < r.ohneRegel;
    r.steuer = r.angewandt ? mitRegel : r.ohneRegel;
    return r;
}

Fuenftelrechnung Fuenftelsteuer::grundRechnung(std::int64_t einkommen) const {
    return rechne(einkommen, false);
}

Fuenftelrechnung Fuenftelsteuer::splittingRechnung(std::int64_t einkommen) const {
    return rechne(einkommen, true);
}

}  // namespace rvest::calc
