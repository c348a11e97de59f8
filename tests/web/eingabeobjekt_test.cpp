// SPDX-License-Identifier: MIT
// The page's inputs as one object: the JSON the page writes with
// JSON.stringify, and the Eingaben read from it.
#include "web/eingabeobjekt.h"

#include <gtest/gtest.h>

#include <string>

#include "selection/jahre.h"

namespace rvest::web {
namespace {

TEST(LeseObjekt, ZeichenkettenUndZahlen) {
    const std::optional<Objekt> o = LeseObjekt(
        R"( { "jahr" : 33, "text":"a\"b\\c\/d\b\f\n\r\t", "euro":-1.5e3,)"
        R"("sonne":"\u2600\u20ac", "gesicht":"\ud83d\ude00", "leer":"", "wahr":true } )");
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->at("jahr"), "33");
    EXPECT_EQ(o->at("text"), "a\"b\\c/d\b\f\n\r\t");
    EXPECT_EQ(o->at("euro"), "-1.5e3");
    EXPECT_EQ(o->at("sonne"), "☀€");
    EXPECT_EQ(o->at("gesicht"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(o->at("leer"), "");
    EXPECT_EQ(o->at("wahr"), "true");
    EXPECT_EQ(LeseObjekt("{}"), Objekt{});
    // the last of a member given twice
    EXPECT_EQ(LeseObjekt(R"({"a":"1","a":"2"})")->at("a"), "2");
}

// JSON.stringify writes a lone surrogate as its escape: it is no character,
// and reads as the replacement character, the one beside it as itself.
TEST(LeseObjekt, EinzelnesSurrogat) {
    EXPECT_EQ(LeseObjekt(R"({"a":"\ud800"})")->at("a"), "\uFFFD");
    EXPECT_EQ(LeseObjekt(R"({"a":"\udc00x"})")->at("a"), "\uFFFDx");
    EXPECT_EQ(LeseObjekt(R"({"a":"\ud800\u0041"})")->at("a"), "\uFFFDA");
    EXPECT_EQ(LeseObjekt(R"({"a":"\ud800\ud800"})")->at("a"), "\uFFFD\uFFFD");
}

TEST(LeseObjekt, KeinObjekt) {
    for (const char* text : {"", "[]", "{", R"({"a":1)", R"({"a":1}x)", R"({"a" 1})", R"({a:1})",
                             R"({"a":{"b":1}})", R"({"a":[1]})", R"({"a":"x)", "{\"a\":\"\x01\"}",
                             R"({"a":"\x"})", R"({"a":"\u12"})", R"({"a":1,})", R"({"a":})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LeseObjekt(text).has_value());
    }
}

int Index(int kalenderjahr) {
    return selection::JahrNachKalenderjahr(kalenderjahr)->index;
}

std::string Objekttext(int jahr, int euro, int kirche, const std::string& einkommen,
                       const std::string& progression, int kinder) {
    return "{\"jahr\":" + std::to_string(jahr) + ",\"euro\":" + std::to_string(euro) +
           ",\"kirche\":" + std::to_string(kirche) + ",\"einkommen\":\"" + einkommen +
           "\",\"progression\":\"" + progression + "\",\"kinder\":" + std::to_string(kinder) + "}";
}

// The form of the page in the door's Eingaben, its amounts read as the
// German window reads them.
TEST(LeseSeiteneingaben, FuelltDieEingaben) {
    const Seiteneingaben s =
        LeseSeiteneingaben(Objekttext(Index(2025), 1, 9, "60.000 €", "15.000", 2));
    EXPECT_TRUE(s.jahrGefunden);
    EXPECT_EQ(s.eingaben.jahrIndex, Index(2025));
    EXPECT_TRUE(s.eingaben.euroEingabe);
    EXPECT_EQ(s.eingaben.kirchensteuer, calc::Kirchensteuer::Neun);
    EXPECT_EQ(s.eingaben.eingabe, 60000);
    EXPECT_EQ(std::get<calc::Betrag>(s.einkommen).schlicht, "60000");
    EXPECT_EQ(s.eingaben.progression, 1500000);
    EXPECT_FALSE(s.progressionFehler.has_value());
    EXPECT_EQ(s.eingaben.kinder, 2);

    // DM entry in a DM year only; a rate other than 8 or 9 is none; too
    // many children none; empty entries an income of 0 and no progression
    // income.
    const Seiteneingaben dm = LeseSeiteneingaben(Objekttext(Index(1998), 0, 7, "", "", 16));
    EXPECT_FALSE(dm.eingaben.euroEingabe);
    EXPECT_EQ(dm.eingaben.kirchensteuer, calc::Kirchensteuer::Keine);
    EXPECT_EQ(dm.eingaben.kinder, 0);
    EXPECT_EQ(std::get<calc::Betrag>(dm.einkommen).schlicht, "0");
    EXPECT_EQ(dm.eingaben.progression, 0);
    EXPECT_FALSE(dm.progressionFehler.has_value());
    EXPECT_TRUE(LeseSeiteneingaben(Objekttext(Index(2025), 0, 0, "1", "", 0)).eingaben.euroEingabe);
}

TEST(LeseSeiteneingaben, AbgelehnteEingaben) {
    EXPECT_FALSE(LeseSeiteneingaben("{}").jahrGefunden);
    EXPECT_FALSE(LeseSeiteneingaben("kein Objekt").jahrGefunden);
    EXPECT_FALSE(LeseSeiteneingaben(Objekttext(-1, 1, 0, "1", "", 0)).jahrGefunden);

    const auto fehler = [](const std::string& einkommen, const std::string& progression,
                           int jahr = 2025) {
        const Seiteneingaben s =
            LeseSeiteneingaben(Objekttext(Index(jahr), 1, 0, einkommen, progression, 0));
        EXPECT_EQ(s.eingaben.progression, 0);
        const auto* e = std::get_if<calc::Lesefehler>(&s.einkommen);
        return std::pair{e ? std::optional(*e) : std::nullopt, s.progressionFehler};
    };
    using calc::Lesefehler;
    EXPECT_EQ(fehler("1e5", ""),
              std::pair(std::optional(Lesefehler::KeineZahl), std::optional<Lesefehler>()));
    EXPECT_EQ(fehler(std::string(40000, '1'), "0,001"),
              std::pair(std::optional(Lesefehler::ZuLang), std::optional(Lesefehler::MehrAlsCent)));
    EXPECT_EQ(fehler("1", "1e5"),
              std::pair(std::optional<Lesefehler>(), std::optional(Lesefehler::KeineZahl)));
    // 5e16 euro are beyond 64 bits of pfennig in 1998, not in 2025
    EXPECT_EQ(fehler("1", "50.000.000.000.000.000", 1998),
              std::pair(std::optional<Lesefehler>(), std::optional(Lesefehler::Ausserhalb)));
    EXPECT_EQ(LeseSeiteneingaben(Objekttext(Index(2025), 1, 0, "1", "50.000.000.000.000.000", 0))
                  .eingaben.progression,
              5'000'000'000'000'000'000);
}

// The extraordinary income: read to the cent as the progression income,
// empty none; refused with a German reason where negative, in a year before
// the fifth rule, or not an amount, and then none.
TEST(LeseSeiteneingaben, AusserordentlicheEinkuenfte) {
    const auto lies = [](int jahr, const std::string& text) {
        return LeseSeiteneingaben("{\"jahr\":" + std::to_string(Index(jahr)) +
                                  ",\"einkommen\":\"72.150\",\"ausserordentlich\":\"" + text +
                                  "\"}");
    };
    const struct {
        int jahr;
        std::string text;
        std::int64_t hundertstel;
        std::string meldung;  // its start; empty where accepted
    } faelle[] = {
        {2025, "25.000,50", 2500050, ""},
        {2025, "", 0, ""},
        {1999, "1", 100, ""},
        {2025, "-1", 0, "Außerordentliche Einkünfte sind nicht negativ."},
        {1998, "1", 0, "Die Fünftelregelung gilt ab 1999"},
        {2025, "0,001", 0, "„0,001“"},
        {2025, "x", 0, "„x“"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.jahr) + " " + f.text);
        const Seiteneingaben s = lies(f.jahr, f.text);
        EXPECT_EQ(s.eingaben.ausserordentlich, f.hundertstel);
        EXPECT_EQ(s.ausserordentlichMeldung.substr(0, f.meldung.size()), f.meldung);
        EXPECT_EQ(s.ausserordentlichMeldung.empty(), f.meldung.empty());
        EXPECT_EQ(s.eingaben.eingabe, 72150);
    }
}

// Spouse 2's income: read as an income is, to the cent; empty none, 0 a
// partner without income; refused, and then none, where it is no amount,
// has more than cents, or lies above the largest income with exact results.
TEST(LeseSeiteneingaben, Partner) {
    struct Fall {
        const char* text;
        std::optional<std::int64_t> partner;
        std::optional<calc::Lesefehler> fehler;
        bool ueberGrenze = false;
    };
    using calc::Lesefehler;
    const Fall faelle[] = {
        {"", std::nullopt, std::nullopt},
        {"0", 0, std::nullopt},
        {"30.000", 3000000, std::nullopt},  // the page's lone "." groups thousands
        {"-1.234,5 €", -123450, std::nullopt},
        {"1887707671", 188770767100, std::nullopt},
        {"1887707671,01", std::nullopt, std::nullopt, true},
        {"1e5", std::nullopt, Lesefehler::KeineZahl},
        {"0,001", std::nullopt, Lesefehler::MehrAlsCent},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const Seiteneingaben s =
            LeseSeiteneingaben("{\"jahr\":" + std::to_string(Index(2026)) +
                               ",\"einkommen\":\"50000\",\"partner\":\"" + f.text + "\"}");
        EXPECT_EQ(s.eingaben.partnerEinkommen, f.partner);
        EXPECT_EQ(s.partnerFehler, f.fehler);
        EXPECT_EQ(s.partnerUeberGrenze, f.ueberGrenze);
        EXPECT_EQ(s.partnerText, f.text);
    }
}

}  // namespace
}  // namespace rvest::web
