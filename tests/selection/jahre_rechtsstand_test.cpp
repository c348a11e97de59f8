// SPDX-License-Identifier: MIT
// docs/rechtsstand.md and the year table in step: the page names the act
// behind every row, and a row changed without its line there (or the other
// way round) fails here. Read from the page: the legal status, each row's
// caption, years, tariff and basic allowance, every calendar year's amounts
// for children and its solidarity surcharge.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "selection/jahre.h"
#include "tariffs/tarife.h"

namespace rvest::selection {
namespace {

using Zeile = std::vector<std::string>;

std::vector<std::string> Seite() {
    std::ifstream datei(RVEST_RECHTSSTAND_MD);
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(datei, zeile);) zeilen.push_back(zeile);
    return zeilen;
}

std::string Getrimmt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// The rows of the Markdown table whose header line starts with kopf, each
// as its cells.
std::vector<Zeile> Tabelle(const std::vector<std::string>& seite, std::string_view kopf) {
    std::vector<Zeile> tabelle;
    std::size_t i = 0;
    while (i < seite.size() && !seite[i].starts_with(kopf)) ++i;
    for (i += 2; i < seite.size() && seite[i].starts_with('|'); ++i) {
        Zeile zellen;
        std::string_view rest(seite[i]);
        rest.remove_prefix(1);
        for (std::size_t ende; (ende = rest.find('|')) != std::string_view::npos;) {
            zellen.push_back(Getrimmt(rest.substr(0, ende)));
            rest.remove_prefix(ende + 1);
        }
        tabelle.push_back(zellen);
    }
    return tabelle;
}

// The numbers of a cell in order: "12,095 DM" is 12095 (a comma groups
// thousands), "7.5 %" is 75 tenths with zehntel.
std::vector<std::int64_t> Zahlen(std::string_view zelle, bool zehntel = false) {
    std::vector<std::int64_t> zahlen;
    std::size_t i = 0;
    const auto ziffer = [&](std::size_t k) {
        return k < zelle.size() && zelle[k] >= '0' && zelle[k] <= '9';
    };
    while (i < zelle.size()) {
        if (!ziffer(i)) {
            ++i;
            continue;
        }
        std::int64_t wert = 0;
        int nachkomma = -1;
        for (; i < zelle.size(); ++i) {
            if (ziffer(i)) {
                wert = wert * 10 + (zelle[i] - '0');
                if (nachkomma >= 0) ++nachkomma;
            } else if (zelle[i] == ',' && ziffer(i + 1) && nachkomma < 0) {
                continue;
            } else if (zehntel && zelle[i] == '.' && ziffer(i + 1) && nachkomma < 0) {
                nachkomma = 0;
            } else {
                break;
            }
        }
        if (zehntel)
            for (int n = nachkomma < 0 ? 0 : nachkomma; n < 1; ++n) wert *= 10;
        zahlen.push_back(wert);
    }
    return zahlen;
}

struct Jahre {
    int von, bis;
};

// "1996-1997" or "2024".
Jahre JahreDer(std::string_view zelle) {
    const std::vector<std::int64_t> z = Zahlen(zelle);
    if (z.empty()) return {0, -1};
    return {static_cast<int>(z.front()), static_cast<int>(z.back())};
}

std::string_view Waehrung(const Steuerjahr& jahr) {
    return jahr.istDmJahr() ? " DM" : " €";
}

// The row of a table covering a calendar year; it fails unless exactly one does.
std::optional<Zeile> ZeileFuer(const std::vector<Zeile>& tabelle, int kalenderjahr) {
    std::optional<Zeile> gefunden;
    for (const Zeile& z : tabelle) {
        if (z.empty()) continue;
        const Jahre j = JahreDer(z[0]);
        if (j.von > kalenderjahr || kalenderjahr > j.bis) continue;
        EXPECT_FALSE(gefunden) << kalenderjahr << " stands in two rows";
        gefunden = z;
    }
    EXPECT_TRUE(gefunden) << kalenderjahr << " stands in no row";
    return gefunden;
}

int ErstesJahr() {
    return Steuerjahre().front().vonJahr;
}

int LetztesJahr() {
    return NeuestesJahr().bisJahr;
}

class RechtsstandSeite : public testing::Test {
protected:
    std::vector<std::string> seite = Seite();
};

TEST_F(RechtsstandSeite, DatumWieDasProgramm) {
    ASSERT_FALSE(seite.empty()) << RVEST_RECHTSSTAND_MD;
    const std::string datum =
        std::string(Rechtsstand.tag < 10 ? "0" : "") + std::to_string(Rechtsstand.tag) + "." +
        (Rechtsstand.monat < 10 ? "0" : "") + std::to_string(Rechtsstand.monat) + "." +
        std::to_string(Rechtsstand.jahr);
    bool steht = false;
    for (const std::string& zeile : seite)
        steht = steht || zeile.starts_with("Legal status (Rechtsstand): **" + datum + "**");
    EXPECT_TRUE(steht) << datum;
}

// Every row in its order: caption, years, tariff; the basic allowance in the
// tariff's currency, one unit below the tariff's first zone (where the
// table evaluates the middle of its step, the zone starts less than a step
// below that). 1995's table starts taxing at 11,556 DM by § 32d, beyond the
// basic allowance, which its tariff therefore does not show.
TEST_F(RechtsstandSeite, TarifeWieDieJahrestabelle) {
    const std::vector<Zeile> tabelle = Tabelle(seite, "| Row | Years | Tariff |");
    ASSERT_EQ(tabelle.size(), Steuerjahre().size());
    for (const Steuerjahr& jahr : Steuerjahre()) {
        SCOPED_TRACE(jahr.fensterTitel);
        const Zeile& z = tabelle[static_cast<std::size_t>(jahr.index)];
        ASSERT_EQ(z.size(), 7u);
        EXPECT_EQ("RV ESt " + z[0], jahr.fensterTitel);
        const Jahre j = JahreDer(z[1]);
        EXPECT_EQ(j.von, jahr.vonJahr);
        EXPECT_EQ(j.bis, jahr.bisJahr);
        // the tariff's name in backticks
        EXPECT_TRUE(z[2].size() == jahr.tarifName.size() + 2 && z[2].front() == '`' &&
                    z[2].back() == '`' && z[2].find(jahr.tarifName) == 1)
            << z[2];
        EXPECT_TRUE(z[3].ends_with(Waehrung(jahr))) << z[3];
        const std::vector<std::int64_t> grundfreibetrag = Zahlen(z[3]);
        ASSERT_EQ(grundfreibetrag.size(), 1u);
        const std::vector<double> grenzen = tariffs::Zonengrenzen(jahr.zeile.tarif);
        ASSERT_FALSE(grenzen.empty());
        const double abstand = static_cast<double>(grundfreibetrag[0] + 1) - grenzen.front();
        if (jahr.vonJahr != 1995) {
            EXPECT_GE(abstand, 0);
            EXPECT_LT(abstand, jahr.zeile.schritt);
        }
        EXPECT_FALSE(z[4].empty());  // the act
        EXPECT_FALSE(z[5].empty());  // its place in the Bundesgesetzblatt
        EXPECT_TRUE(z[6] == "yes" || z[6] == "no") << z[6];
    }
}

// Each calendar year of the year table with the page's row that covers it,
// of so many cells: pruefe(kalenderjahr, zellen, its row of the year table).
template <class Pruefung>
void JedesKalenderjahr(const std::vector<Zeile>& tabelle, std::size_t zellen, Pruefung pruefe) {
    ASSERT_FALSE(tabelle.empty());
    for (int k = ErstesJahr(); k <= LetztesJahr(); ++k) {
        SCOPED_TRACE(k);
        const std::optional<Zeile> z = ZeileFuer(tabelle, k);
        if (!z) continue;
        ASSERT_EQ(z->size(), zellen);
        pruefe(k, *z, *JahrNachKalenderjahr(k));
    }
}

// Each calendar year's amounts as that year asked for computes with them,
// 1997 within 1996+97 included.
TEST_F(RechtsstandSeite, KinderbetraegeJedesKalenderjahres) {
    JedesKalenderjahr(Tabelle(seite, "| Years | Kinderfreibetrag |"), 8,
                      [](int k, const Zeile& z, const Steuerjahr& jahr) {
                          const calc::KinderRegel& regel = KinderregelFuer(jahr, k);
                          for (const std::size_t betrag : {1u, 2u, 4u})
                              EXPECT_TRUE(z[betrag].ends_with(Waehrung(jahr))) << z[betrag];
                          EXPECT_EQ(Zahlen(z[1]).front(), regel.kinderfreibetrag);
                          EXPECT_EQ(Zahlen(z[2]).front(), regel.bea);
                          EXPECT_EQ(Zahlen(z[4]).front(), regel.einmalbetrag);
                          // four amounts, or four, "from month" M and four more
                          const std::vector<std::int64_t> kindergeld = Zahlen(z[3]);
                          ASSERT_TRUE(kindergeld.size() == 4 || kindergeld.size() == 9) << z[3];
                          const bool neu = kindergeld.size() == 9;
                          for (std::size_t rang = 0; rang < 4; ++rang) {
                              EXPECT_EQ(kindergeld[rang], regel.kindergeld[rang]);
                              EXPECT_EQ(neu ? kindergeld[5 + rang] : 0, regel.kindergeldNeu[rang]);
                          }
                          EXPECT_EQ(neu ? kindergeld[4] : 0, regel.neuAbMonat);
                      });
}

TEST_F(RechtsstandSeite, SolidaritaetszuschlagJedesKalenderjahres) {
    JedesKalenderjahr(
        Tabelle(seite, "| Years | Rate |"), 6, [](int, const Zeile& z, const Steuerjahr& jahr) {
            EXPECT_EQ(Zahlen(z[1], true), std::vector<std::int64_t>{jahr.soli.satzPromille});
            EXPECT_EQ(Zahlen(z[2]), std::vector<std::int64_t>{jahr.soli.freigrenze});
            EXPECT_TRUE(z[2].ends_with(Waehrung(jahr))) << z[2];
            EXPECT_EQ(Zahlen(z[3], true), std::vector<std::int64_t>{jahr.soli.milderungPromille});
        });
}

}  // namespace
}  // namespace rvest::selection
