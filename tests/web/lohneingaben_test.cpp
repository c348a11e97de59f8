// SPDX-License-Identifier: MIT
// The section "Lohnsteuer"'s inputs as one object, read into the wage tax's
// LohnAuftrag: each member into the procedure's input, and each refused one
// with its message for beside its field.
#include "web/lohneingaben.h"

#include <gtest/gtest.h>

#include <string>

namespace rvest::web {
namespace {

std::string Meldungen(const Lohnseiteneingaben& s) {
    std::string text;
    for (const auto& [name, meldung] : s.meldungen)
        text += std::string(name) + ": " + meldung + "\n";
    return text;
}

TEST(LeseLohnseite, Vorgaben) {
    // Nothing given, and no object at all: the newest version, a month's
    // wage of 0 in class I, no church tax, the version's average add-on.
    for (const char* json : {"{}", "kein Objekt"}) {
        SCOPED_TRACE(json);
        const Lohnseiteneingaben s = LeseLohnseite(json);
        EXPECT_EQ(Meldungen(s), "");
        const selection::LohnAuftrag& a = s.auftrag;
        EXPECT_EQ(a.fassung, &selection::NeuesteLohnfassung());
        EXPECT_EQ(a.eingaben.lzz, calc::Lohnzeitraum::Monat);
        EXPECT_EQ(a.eingaben.re4, 0);
        EXPECT_EQ(a.eingaben.stkl, 1);
        EXPECT_EQ(a.eingaben.zkf, 0);
        EXPECT_EQ(a.kirchensteuersatz, 0);
        EXPECT_FALSE(a.kvz.has_value());
        EXPECT_FALSE(a.eingaben.pvz);
        EXPECT_EQ(a.eingaben.pva, 0);
    }
}

TEST(LeseLohnseite, JedesMitglied) {
    const Lohnseiteneingaben s = LeseLohnseite(
        R"({"fassung":"2024  bis november","zeitraum":3,"lohn":"3.500,07 €","klasse":3,)"
        R"("kinderfreibetraege":"1,5","kirche":9,"zusatzbeitrag":"2,45","kinderlos":1,)"
        R"("abschlaege":2})");
    EXPECT_EQ(Meldungen(s), "");
    const selection::LohnAuftrag& a = s.auftrag;
    ASSERT_NE(a.fassung, nullptr);
    EXPECT_EQ(a.fassung->name, "2024 bis November");
    EXPECT_EQ(a.eingaben.lzz, calc::Lohnzeitraum::Woche);
    EXPECT_EQ(a.eingaben.re4, 350007);
    EXPECT_EQ(a.eingaben.stkl, 3);
    EXPECT_EQ(a.eingaben.zkf, 15);  // tenths
    EXPECT_EQ(a.kirchensteuersatz, 9);
    EXPECT_EQ(a.kvz, 245);  // hundredths of a percent
    EXPECT_TRUE(a.eingaben.pvz);
    EXPECT_EQ(a.eingaben.pva, 2);

    // The page's lone "." groups thousands; the bounds are taken; a church
    // tax of another rate is none.
    const Lohnseiteneingaben g = LeseLohnseite(
        R"({"lohn":"1.000.000.000","kinderfreibetraege":"20","zusatzbeitrag":"10","kirche":7,)"
        R"("abschlaege":4,"klasse":6,"zeitraum":4})");
    EXPECT_EQ(Meldungen(g), "");
    EXPECT_EQ(g.auftrag.eingaben.re4, selection::HoechsterLohn);
    EXPECT_EQ(g.auftrag.eingaben.zkf, 200);
    EXPECT_EQ(g.auftrag.kvz, 1000);
    EXPECT_EQ(g.auftrag.kirchensteuersatz, 0);
    EXPECT_EQ(g.auftrag.eingaben.pva, 4);
    EXPECT_EQ(g.auftrag.eingaben.stkl, 6);
    EXPECT_EQ(g.auftrag.eingaben.lzz, calc::Lohnzeitraum::Tag);
}

// A version before the health fund's add-on (2015) or before the care
// discounts for children (from July 2023 on, in the procedure from 2024)
// leaves that field unread, whatever it holds.
TEST(LeseLohnseite, FassungOhneFeld) {
    struct Fall {
        const char* fassung;
        bool kvz, pva;
    };
    for (const Fall f :
         {Fall{"2010", false, false}, Fall{"2014", false, false}, Fall{"2015", true, false},
          Fall{"2023", true, false}, Fall{"2024 bis November", true, true}}) {
        SCOPED_TRACE(f.fassung);
        const Lohnseiteneingaben s = LeseLohnseite(std::string(R"({"fassung":")") + f.fassung +
                                                   R"(","zusatzbeitrag":"1,5","abschlaege":3})");
        EXPECT_EQ(Meldungen(s), "");
        EXPECT_EQ(s.auftrag.fassung->name, f.fassung);
        EXPECT_EQ(s.auftrag.kvz, f.kvz ? std::optional(150) : std::nullopt);
        EXPECT_EQ(s.auftrag.eingaben.pva, f.pva ? 3 : 0);
        const Lohnseiteneingaben falsch = LeseLohnseite(std::string(R"({"fassung":")") + f.fassung +
                                                        R"(","zusatzbeitrag":"x","abschlaege":5})");
        EXPECT_EQ(falsch.meldungen.size(), std::size_t{f.kvz} + std::size_t{f.pva});
    }
}

TEST(LeseLohnseite, Ablehnungen) {
    const std::string lohn =
        "Ein Lohn liegt zwischen 0 und 1.000.000.000 € und zählt auf den Cent.";
    const std::string halbe = "Kinderfreibeträge zählen in Halben, 0 bis 20 (0,5, 1, 1,5 …).";
    const std::string kvz =
        "Der Zusatzbeitrag liegt zwischen 0 und 10 %, auf zwei Nachkommastellen.";
    const std::string neueste = std::to_string(selection::NeuesteLohnfassung().jahr);
    struct Fall {
        std::string mitglied;  // as it stands in the object
        std::string erwartet;  // the member's name and its message
    };
    const Fall faelle[] = {
        {R"("lohn":"abc")", "lohn: „abc“ ist keine Zahl.\n"},
        {R"("lohn":"1e5")", "lohn: „1e5“ ist keine Zahl.\n"},
        {R"("lohn":"-1")", "lohn: „-1“: " + lohn + "\n"},
        {R"("lohn":"1.000.000.000,01")", "lohn: „1.000.000.000,01“: " + lohn + "\n"},
        {R"("lohn":"12,345")", "lohn: „12,345“: " + lohn + "\n"},
        {R"("lohn":"99999999999999999999")", "lohn: „99999999999999999999“: " + lohn + "\n"},
        {R"("kinderfreibetraege":"1,3")", "kinderfreibetraege: „1,3“: " + halbe + "\n"},
        {R"("kinderfreibetraege":"20,5")", "kinderfreibetraege: „20,5“: " + halbe + "\n"},
        {R"("kinderfreibetraege":"-0,5")", "kinderfreibetraege: „-0,5“: " + halbe + "\n"},
        {R"("kinderfreibetraege":"eins")", "kinderfreibetraege: „eins“ ist keine Zahl.\n"},
        {R"("zusatzbeitrag":"10,01")", "zusatzbeitrag: „10,01“: " + kvz + "\n"},
        {R"("zusatzbeitrag":"2,555")", "zusatzbeitrag: „2,555“: " + kvz + "\n"},
        {R"("zusatzbeitrag":"-1")", "zusatzbeitrag: „-1“: " + kvz + "\n"},
        {R"("fassung":"2009")",
         "fassung: „2009“: Die Lohnsteuer rechnet für die Jahre 2010 bis " + neueste + ".\n"},
        {R"("fassung":"")",
         "fassung: „“: Die Lohnsteuer rechnet für die Jahre 2010 bis " + neueste + ".\n"},
        {R"("klasse":7)", "klasse: Die Steuerklasse ist I bis VI.\n"},
        {R"("klasse":0)", "klasse: Die Steuerklasse ist I bis VI.\n"},
        {R"("zeitraum":5)", "zeitraum: Der Zeitraum ist Jahr, Monat, Woche oder Tag.\n"},
        {R"("abschlaege":-1)", "abschlaege: Beitragsabschläge gibt es 0 bis 4.\n"},
        // each input refused at once, in the members' order
        {R"("abschlaege":9,"lohn":"x","fassung":"1999","zusatzbeitrag":"11")",
         "fassung: „1999“: Die Lohnsteuer rechnet für die Jahre 2010 bis " + neueste +
             ".\nlohn: „x“ ist keine Zahl.\nzusatzbeitrag: „11“: " + kvz +
             "\nabschlaege: Beitragsabschläge gibt es 0 bis 4.\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.mitglied);
        EXPECT_EQ(Meldungen(LeseLohnseite("{" + f.mitglied + "}")), f.erwartet);
    }
}

}  // namespace
}  // namespace rvest::web
