// SPDX-License-Identifier: MIT
#include "selection/lohnsteuer.h"

#include <array>
#include <cctype>
#include <string>

namespace rvest::selection {
namespace {

using calc::Altersentlastung;
using calc::Dezimal;
using calc::LohnParameter;
using calc::PvSaetze;
using calc::Vorsorgeform;
using tariffs::D;

consteval Dezimal Z(std::string_view text) {
    return Dezimal::Text(text);
}

// The versions of the procedure, each as the Federal Ministry of Finance
// published it for payroll programs. The tariff's columns as in tariffs::FuenfZonen.

// 2023 from July: the letter of 19 June 2023 for the care insurance's new
// rates of 1 July (Pflegeunterstützungs- und -entlastungsgesetz); a yearly
// pay period takes the year's average of the old and the new rates, and
// the discount for children is not yet part of it.
constexpr LohnParameter k2023{
    .name = "2023",
    .jahr = 2023,
    .vorsorge = Vorsorgeform::MitMindestpauschale,
    .bbgRv = 87600,
    .bbgRvOst = 85200,
    .bbgKvPv = 59850,
    .rvSatz = Z("0.093"),
    .rvAnteil = 1,
    .avSatz = 0,
    .kvSatz = Z("0.07"),
    .kvSatzAg = Z("0.07"),
    .mitZusatzbeitrag = true,
    .kvzHalb = true,
    .kvZusatzAg = Z("0.008"),
    .pv = {Z("0.017"), Z("0.022"), Z("0.017"), Z("0.012"), Z("0.006")},
    .pvJahr = PvSaetze{Z("0.016125"), Z("0.021125"), Z("0.016125"), Z("0.011125"), Z("0.00475")},
    .pvAbschlag = 0,
    .kvzDurchschnitt = Z("1.6"),
    .arbeitnehmerPauschbetrag = 1230,
    .arbeitnehmerPauschbetragDezember = 0,
    .sonderausgabenPauschbetrag = 36,
    .entlastungsbetrag = 4260,
    .kinderfreibetrag = 8952,
    .alter = Altersentlastung::Bis2040,
    // clang-format off
    .tarif = {10908, D("979.18"), 1400, 16000, 15999, D("192.59"), 2397, D("966.53"), 62810, D("0.42"), D("9972.98"), 277826, D("0.45"), D("18307.73"), 0},
    // clang-format on
    .w1 = 12485,
    .w2 = 31404,
    .w3 = 222260,
    .stellenKlasse56 = 2,
    .soliFreigrenze = 17543,
    .soliMilderung = Z("11.9"),
};

// 2023 up to June: the letter of 13 February 2023, the care rates before
// July. The procedure adds the
// employer's health rates as binary floating point numbers, 0.008 + 0.07,
// which gives 0.07800000000000001; kept, so that a private subsidy comes
// out as the procedure's.
constexpr LohnParameter k2023BisJuni = [] {
    LohnParameter p = k2023;
    p.name = "2023 bis Juni";
    p.kvZusatzAg = Z("0.00800000000000001");
    p.pv = {Z("0.01525"), Z("0.02025"), Z("0.01525"), Z("0.01025"), Z("0.0035")};
    p.pvJahr = std::nullopt;
    return p;
}();

// 2016. Up to 2018 the employee pays the
// whole add-on to the health rate, the employer none of it; up to 2017 the
// pension rate is 9.35 %.
constexpr LohnParameter k2016 = [] {
    LohnParameter p = k2023BisJuni;
    p.name = "2016";
    p.jahr = 2016;
    p.bbgRv = 74400;
    p.bbgRvOst = 64800;
    p.bbgKvPv = 50850;
    p.rvSatz = Z("0.0935");
    p.rvAnteil = Z("0.64");
    p.kvzHalb = false;
    p.kvZusatzAg = 0;
    p.pv = {Z("0.01175"), Z("0.01675"), Z("0.01175"), Z("0.00675"), Z("0.0025")};
    p.kvzDurchschnitt = Z("1.1");
    p.arbeitnehmerPauschbetrag = 1000;
    p.entlastungsbetrag = 1908;
    p.kinderfreibetrag = 7248;
    // clang-format off
    p.tarif = {8652, D("993.62"), 1400, 13670, 13669, D("225.4"), 2397, D("952.48"), 53666, D("0.42"), D("8394.14"), 254447, D("0.45"), D("16027.52"), 0};
    // clang-format on
    p.w1 = 10070;
    p.w2 = 26832;
    p.w3 = 203557;
    p.soliFreigrenze = 972;
    p.soliMilderung = 20;
    return p;
}();

// 2010: the first version with the provision for the health and care
// insurance; 40 % of the pension part counts, the health rate is 7.6 %.
constexpr LohnParameter k2010 = [] {
    LohnParameter p = k2016;
    p.name = "2010";
    p.jahr = 2010;
    p.bbgRv = 66000;
    p.bbgRvOst = 55800;
    p.bbgKvPv = 45000;
    p.rvSatz = Z("0.0995");
    p.rvAnteil = Z("0.4");
    p.kvSatz = Z("0.076");
    p.kvSatzAg = Z("0.067");
    p.mitZusatzbeitrag = false;
    p.pv = {Z("0.00975"), Z("0.01475"), Z("0.00975"), Z("0.00475"), Z("0.0025")};
    p.kvzDurchschnitt = 0;
    p.arbeitnehmerPauschbetrag = 920;
    p.entlastungsbetrag = 1308;
    p.kinderfreibetrag = 7008;
    // clang-format off
    p.tarif = {8004, D("912.17"), 1400, 13470, 13469, D("228.74"), 2397, 1038, 52882, D("0.42"), 8172, 250731, D("0.45"), 15694, 0};
    // clang-format on
    p.w1 = 9429;
    p.w2 = 26441;
    p.w3 = 200584;
    return p;
}();

// 2011 up to November: 44 % of the pension part, the health rates 7.9 and
// 7 %.
constexpr LohnParameter k2011BisNovember = [] {
    LohnParameter p = k2010;
    p.name = "2011 bis November";
    p.jahr = 2011;
    p.bbgRvOst = 57600;
    p.bbgKvPv = 44550;
    p.rvAnteil = Z("0.44");
    p.kvSatz = Z("0.079");
    p.kvSatzAg = Z("0.07");
    return p;
}();

// 2011 from December: the allowance for expenses raised from 920 to 1000
// euro back to January; a shorter pay period than the year takes the rise
// of the eleven months before in December, up to 1880 euro.
constexpr LohnParameter k2011 = [] {
    LohnParameter p = k2011BisNovember;
    p.name = "2011";
    p.arbeitnehmerPauschbetrag = 1000;
    p.arbeitnehmerPauschbetragDezember = 1880;
    return p;
}();

// 2012: the tariff of 2010 still. Up to 2014 no add-on is an input: the
// employee's health rate is 7.9 %, the employer's 7 %.
constexpr LohnParameter k2012 = [] {
    LohnParameter p = k2011;
    p.name = "2012";
    p.jahr = 2012;
    p.bbgRv = 67200;
    p.bbgKvPv = 45900;
    p.rvSatz = Z("0.098");
    p.rvAnteil = Z("0.48");
    p.arbeitnehmerPauschbetragDezember = 0;
    return p;
}();

// 2013: the pension rate 9.45 %.
constexpr LohnParameter k2013 = [] {
    LohnParameter p = k2012;
    p.name = "2013";
    p.jahr = 2013;
    p.bbgRv = 69600;
    p.bbgRvOst = 58800;
    p.bbgKvPv = 47250;
    p.rvSatz = Z("0.0945");
    p.rvAnteil = Z("0.52");
    p.pv = {Z("0.01025"), Z("0.01525"), Z("0.01025"), Z("0.00525"), Z("0.0025")};
    // clang-format off
    p.tarif = {8130, D("933.7"), 1400, 13470, 13469, D("228.74"), 2397, 1014, 52882, D("0.42"), 8196, 250731, D("0.45"), 15718, 0};
    // clang-format on
    p.w1 = 9550;
    return p;
}();

constexpr LohnParameter k2014 = [] {
    LohnParameter p = k2013;
    p.name = "2014";
    p.jahr = 2014;
    p.bbgRv = 71400;
    p.bbgRvOst = 60000;
    p.bbgKvPv = 48600;
    p.rvAnteil = Z("0.56");
    // clang-format off
    p.tarif = {8354, D("974.58"), 1400, 13470, 13469, D("228.74"), 2397, 971, 52882, D("0.42"), 8239, 250731, D("0.45"), 15761, 0};
    // clang-format on
    p.w1 = 9763;
    return p;
}();

// 2015 up to November: the income tax's tariff of 2014 still, the relief
// of single parents 1308 euro.
constexpr LohnParameter k2015BisNovember = [] {
    LohnParameter p = k2016;
    p.name = "2015 bis November";
    p.jahr = 2015;
    p.bbgRv = 72600;
    p.bbgRvOst = 62400;
    p.bbgKvPv = 49500;
    p.rvAnteil = Z("0.6");
    p.kvzDurchschnitt = Z("0.9");
    p.entlastungsbetrag = 1308;
    p.kinderfreibetrag = 7008;
    // clang-format off
    p.tarif = {8354, D("974.58"), 1400, 13470, 13469, D("228.74"), 2397, 971, 52882, D("0.42"), 8239, 250731, D("0.45"), 15761, 0};
    // clang-format on
    p.w1 = 9763;
    p.w2 = 26441;
    p.w3 = 200584;
    return p;
}();

// 2015 from December: the act of 16 July 2015 raised the basic and the
// child allowance and the relief of single parents back to January;
// December catches up on the months before, as in 2024.
constexpr LohnParameter k2015 = [] {
    LohnParameter p = k2015BisNovember;
    p.name = "2015";
    p.entlastungsbetrag = 1908;
    p.kinderfreibetrag = 7152;
    // clang-format off
    p.tarif = {8472, D("997.6"), 1400, 13470, 13469, D("228.74"), 2397, D("948.68"), 52882, D("0.42"), D("8261.29"), 250731, D("0.45"), D("15783.19"), 0};
    // clang-format on
    p.w1 = 9873;
    p.nachholungVon = &k2015BisNovember;
    return p;
}();

// 2017.
constexpr LohnParameter k2017 = [] {
    LohnParameter p = k2016;
    p.name = "2017";
    p.jahr = 2017;
    p.bbgRv = 76200;
    p.bbgRvOst = 68400;
    p.bbgKvPv = 52200;
    p.rvAnteil = Z("0.68");
    p.pv = {Z("0.01275"), Z("0.01775"), Z("0.01275"), Z("0.00775"), Z("0.0025")};
    p.kinderfreibetrag = 7356;
    // clang-format off
    p.tarif = {8820, D("1007.27"), 1400, 13770, 13769, D("223.76"), 2397, D("939.57"), 54058, D("0.42"), D("8475.44"), 256304, D("0.45"), D("16164.53"), 0};
    // clang-format on
    p.w1 = 10240;
    p.w2 = 27029;
    p.w3 = 205043;
    return p;
}();

// 2018: the pension rate 9.3 %.
constexpr LohnParameter k2018 = [] {
    LohnParameter p = k2017;
    p.name = "2018";
    p.jahr = 2018;
    p.bbgRv = 78000;
    p.bbgRvOst = 69600;
    p.bbgKvPv = 53100;
    p.rvSatz = Z("0.093");
    p.rvAnteil = Z("0.72");
    p.kvzDurchschnitt = Z("1.0");
    p.kinderfreibetrag = 7428;
    // clang-format off
    p.tarif = {9000, D("997.8"), 1400, 13997, 13996, D("220.13"), 2397, D("948.49"), 54950, D("0.42"), D("8621.75"), 260533, D("0.45"), D("16437.7"), 0};
    // clang-format on
    p.w1 = 10440;
    p.w2 = 27475;
    p.w3 = 208426;
    return p;
}();

// 2019: the letter of 12 November 2018. Up to 2020 the surcharge's limit
// is 972 euro and the relief zone takes at most 20 % of the excess.
constexpr LohnParameter k2019 = [] {
    LohnParameter p = k2023BisJuni;
    p.name = "2019";
    p.jahr = 2019;
    p.bbgRv = 80400;
    p.bbgRvOst = 73800;
    p.bbgKvPv = 54450;
    p.rvAnteil = Z("0.76");
    p.kvZusatzAg = Z("0.00450000000000001");
    p.pv.zuschlag = Z("0.0025");
    p.kvzDurchschnitt = Z("0.9");
    p.arbeitnehmerPauschbetrag = 1000;
    p.entlastungsbetrag = 1908;
    p.kinderfreibetrag = 7620;
    // clang-format off
    p.tarif = {9168, D("980.14"), 1400, 14255, 14254, D("216.16"), 2397, D("965.58"), 55961, D("0.42"), D("8780.9"), 265327, D("0.45"), D("16740.68"), 0};
    // clang-format on
    p.w1 = 10635;
    p.w2 = 27980;
    p.w3 = 212261;
    p.soliFreigrenze = 972;
    p.soliMilderung = 20;
    return p;
}();

// 2020: the letter of 13 November 2019.
constexpr LohnParameter k2020 = [] {
    LohnParameter p = k2019;
    p.name = "2020";
    p.jahr = 2020;
    p.bbgRv = 82800;
    p.bbgRvOst = 77400;
    p.bbgKvPv = 56250;
    p.rvAnteil = Z("0.8");
    p.kvZusatzAg = Z("0.00550000000000001");
    p.kvzDurchschnitt = Z("1.1");
    p.kinderfreibetrag = 7812;
    // clang-format off
    p.tarif = {9408, D("972.87"), 1400, 14533, 14532, D("212.02"), 2397, D("972.79"), 57052, D("0.42"), D("8963.74"), 270501, D("0.45"), D("17078.74"), 0};
    // clang-format on
    p.w1 = 10898;
    p.w2 = 28526;
    p.w3 = 216400;
    return p;
}();

// 2021: the version of November 2020. The raised relief of single
// parents stands in the procedure at 1908 euro, the rest of it comes as an
// allowance.
constexpr LohnParameter k2021 = [] {
    LohnParameter p = k2023BisJuni;
    p.name = "2021";
    p.jahr = 2021;
    p.bbgRv = 85200;
    p.bbgRvOst = 80400;
    p.bbgKvPv = 58050;
    p.rvAnteil = Z("0.84");
    p.kvZusatzAg = Z("0.00650000000000001");
    p.pv.zuschlag = Z("0.0025");
    p.kvzDurchschnitt = Z("1.3");
    p.arbeitnehmerPauschbetrag = 1000;
    p.entlastungsbetrag = 1908;
    p.kinderfreibetrag = 8388;
    // clang-format off
    p.tarif = {9744, D("995.21"), 1400, 14754, 14753, D("208.85"), 2397, D("950.96"), 57919, D("0.42"), D("9136.63"), 274613, D("0.45"), D("17374.99"), 0};
    // clang-format on
    p.w1 = 11237;
    p.w2 = 28959;
    p.w3 = 219690;
    p.soliFreigrenze = 16956;
    return p;
}();

// 2022 from June: the letter of 20 May 2022 for the tax relief act 2022,
// which raised the basic allowance and the allowance for expenses back to
// January. The procedure adds the employer's health rates
// as binary floating point numbers, as in 2023 up to June.
constexpr LohnParameter k2022 = [] {
    LohnParameter p = k2023BisJuni;
    p.name = "2022";
    p.jahr = 2022;
    p.bbgRv = 84600;
    p.bbgRvOst = 81000;
    p.bbgKvPv = 58050;
    p.rvAnteil = Z("0.88");
    p.kvZusatzAg = Z("0.00650000000000001");
    p.kvzDurchschnitt = Z("1.3");
    p.arbeitnehmerPauschbetrag = 1200;
    p.entlastungsbetrag = 4008;
    p.kinderfreibetrag = 8388;
    // clang-format off
    p.tarif = {10347, D("1088.67"), 1400, 14927, 14926, D("206.43"), 2397, D("869.32"), 58597, D("0.42"), D("9336.45"), 277826, D("0.45"), D("17671.2"), 0};
    // clang-format on
    p.w1 = 11793;
    p.w2 = 29298;
    p.soliFreigrenze = 16956;
    return p;
}();

// 2024 up to November: the version of 23 February 2024 (the first of
// November 2023 with the care discount for children added), with the
// income tax's tariff of the inflation compensation act of 2022.
constexpr LohnParameter k2024BisNovember = [] {
    LohnParameter p = k2023;
    p.name = "2024 bis November";
    p.jahr = 2024;
    p.bbgRv = 90600;
    p.bbgRvOst = 89400;
    p.bbgKvPv = 62100;
    p.kvZusatzAg = Z("0.0085");
    p.pvJahr = std::nullopt;
    p.pvAbschlag = Z("0.0025");
    p.kvzDurchschnitt = Z("1.7");
    p.kinderfreibetrag = 9312;
    // clang-format off
    p.tarif = {11604, D("922.98"), 1400, 17006, 17005, D("181.19"), 2397, D("1025.38"), 66761, D("0.42"), D("10602.13"), 277826, D("0.45"), D("18936.88"), 0};
    // clang-format on
    p.w1 = 13279;
    p.w2 = 33380;
    p.soliFreigrenze = 18130;
    return p;
}();

// 2024 from December: the letter of 18 October 2024 for the act on the tax
// exemption of the subsistence minimum 2024, which raised the basic and the
// child allowance back to January; December catches up on the months before.
constexpr LohnParameter k2024 = [] {
    LohnParameter p = k2024BisNovember;
    p.name = "2024";
    p.kinderfreibetrag = 9540;
    // clang-format off
    p.tarif = {11784, D("954.8"), 1400, 17006, 17005, D("181.19"), 2397, D("991.21"), 66761, D("0.42"), D("10636.31"), 277826, D("0.45"), D("18971.06"), 0};
    // clang-format on
    p.w1 = 13432;
    p.nachholungVon = &k2024BisNovember;
    return p;
}();

// 2025: the letter of 22 January 2025, to be applied back to January, with
// the tariff, the child allowance and the surcharge's limit of the tax
// development act of 23 December 2024. One pension ceiling for all states.
constexpr LohnParameter k2025 = [] {
    LohnParameter p = k2024BisNovember;
    p.name = "2025";
    p.jahr = 2025;
    p.bbgRv = 96600;
    p.bbgRvOst = 0;
    p.bbgKvPv = 66150;
    p.kvZusatzAg = Z("0.0125");
    p.pv = {Z("0.018"), Z("0.023"), Z("0.018"), Z("0.013"), Z("0.006")};
    p.kvzDurchschnitt = Z("2.5");
    p.kinderfreibetrag = 9600;
    p.alter = Altersentlastung::Bis2058;
    // clang-format off
    p.tarif = {12096, D("932.3"), 1400, 17444, 17443, D("176.64"), 2397, D("1015.13"), 68481, D("0.42"), D("10911.92"), 277826, D("0.45"), D("19246.67"), 0};
    // clang-format on
    p.w1 = 13785;
    p.w2 = 34240;
    p.soliFreigrenze = 19950;
    return p;
}();

// 2026: the letter of 12 November 2025. The provision for the social
// insurance takes the unemployment insurance's part, private insurance
// comes less the employer's subsidy as given, and classes V and VI cut
// their multiples of the income to whole euro.
constexpr LohnParameter k2026 = [] {
    LohnParameter p = k2025;
    p.name = "2026";
    p.jahr = 2026;
    p.vorsorge = Vorsorgeform::MitArbeitslosenversicherung;
    p.bbgRv = 101400;
    p.bbgKvPv = 69750;
    p.avSatz = Z("0.013");
    p.kvZusatzAg = 0;
    p.pv.ag = p.pv.agSachsen = 0;
    p.kvzDurchschnitt = Z("2.9");
    p.kinderfreibetrag = 9756;
    // clang-format off
    p.tarif = {12348, D("914.51"), 1400, 17800, 17799, D("173.1"), 2397, D("1034.87"), 69879, D("0.42"), D("11135.63"), 277826, D("0.45"), D("19470.38"), 0};
    // clang-format on
    p.w1 = 14071;
    p.w2 = 34939;
    p.stellenKlasse56 = 0;
    p.soliFreigrenze = 20350;
    return p;
}();

constexpr std::array Fassungen{k2010,
                               k2011BisNovember,
                               k2011,
                               k2012,
                               k2013,
                               k2014,
                               k2015BisNovember,
                               k2015,
                               k2016,
                               k2017,
                               k2018,
                               k2019,
                               k2020,
                               k2021,
                               k2022,
                               k2023BisJuni,
                               k2023,
                               k2024BisNovember,
                               k2024,
                               k2025,
                               k2026};

// A name compared without the case of its letters and with any run of
// blanks as one.
std::string Normiert(std::string_view name) {
    std::string n;
    for (char c : name) {
        if (c == ' ' || c == '\t') {
            if (!n.empty() && n.back() != ' ') n += ' ';
        } else {
            n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (!n.empty() && n.back() == ' ') n.pop_back();
    return n;
}

}  // namespace

std::span<const LohnParameter> Lohnfassungen() {
    return Fassungen;
}

const LohnParameter& NeuesteLohnfassung() {
    return Fassungen.back();
}

const LohnParameter* LohnfassungNachName(std::string_view name) {
    const std::string gesucht = Normiert(name);
    for (const LohnParameter& p : Fassungen)
        if (Normiert(p.name) == gesucht) return &p;
    return nullptr;
}

Lohnfehler PruefeLohnauftrag(const LohnAuftrag& auftrag) {
    const calc::LohnEingaben& e = auftrag.eingaben;
    if (e.stkl < 1 || e.stkl > 6) return Lohnfehler::Steuerklasse;
    for (const std::int64_t betrag : {e.re4, e.lzzfreib, e.lzzhinzu, e.pkpv, e.pkpvagz})
        if (betrag < 0 || betrag > HoechsterLohn) return Lohnfehler::Lohn;
    if (e.faktor != 1000 && (e.stkl != 4 || e.faktor < 1 || e.faktor > 999))
        return Lohnfehler::Faktor;
    if (e.zkf < 0 || e.zkf > 200 || e.zkf % 5 != 0) return Lohnfehler::Kinderfreibetraege;
    if (auftrag.kvz && (*auftrag.kvz < 0 || *auftrag.kvz > 1000)) return Lohnfehler::Zusatzbeitrag;
    if (e.pva < 0 || e.pva > 4) return Lohnfehler::Kinderabschlaege;
    if (auftrag.kirchensteuersatz != 0 && auftrag.kirchensteuersatz != 8 &&
        auftrag.kirchensteuersatz != 9)
        return Lohnfehler::Kirchensteuer;
    if (e.alter1 && e.ajahr < 2005) return Lohnfehler::Altersjahr;
    return Lohnfehler::Keiner;
}

std::variant<LohnWerte, Lohnfehler> Lohnsteuer(const LohnAuftrag& auftrag) {
    if (const Lohnfehler fehler = PruefeLohnauftrag(auftrag); fehler != Lohnfehler::Keiner)
        return fehler;
    const LohnParameter& fassung = auftrag.fassung ? *auftrag.fassung : NeuesteLohnfassung();
    calc::LohnEingaben e = auftrag.eingaben;
    e.kirche = auftrag.kirchensteuersatz != 0;
    e.kvz =
        auftrag.kvz && fassung.mitZusatzbeitrag
            ? *auftrag.kvz
            : static_cast<int>(fassung.kvzDurchschnitt.Gerundet(2, calc::Rundung::Ab).Zaehler());
    LohnWerte w;
    w.ergebnis = calc::BerechneLohnsteuer(fassung, e);
    w.kirchensteuer = calc::Kirchenlohnsteuer(w.ergebnis.bk, auftrag.kirchensteuersatz);
    w.kirchensteuerJahr = calc::Kirchenlohnsteuer(w.ergebnis.bkJahr, auftrag.kirchensteuersatz);
    return w;
}

}  // namespace rvest::selection
