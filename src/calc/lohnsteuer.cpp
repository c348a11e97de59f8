// SPDX-License-Identifier: MIT
#include "calc/lohnsteuer.h"

#include <algorithm>

namespace rvest::calc {
namespace {

constexpr Rundung Ab = Rundung::Ab;
constexpr Rundung Auf = Rundung::Auf;

// The year's amount of an amount of the period, cut to the cent: twelve
// months, 360/7 weeks, 360 days.
Dezimal Jahresbetrag(std::int64_t cent, Lohnzeitraum lzz) {
    const Dezimal betrag = cent;
    switch (lzz) {
        case Lohnzeitraum::Jahr:
            return betrag.Geteilt(100, 2, Ab);
        case Lohnzeitraum::Monat:
            return (betrag * 12).Geteilt(100, 2, Ab);
        case Lohnzeitraum::Woche:
            return (betrag * 360).Geteilt(700, 2, Ab);
        case Lohnzeitraum::Tag:
            return (betrag * 360).Geteilt(100, 2, Ab);
    }
    return 0;
}

// The period's share of a yearly amount in cents, cut to the cent.
std::int64_t Anteil(Dezimal jahresCent, Lohnzeitraum lzz) {
    switch (lzz) {
        case Lohnzeitraum::Jahr:
            return jahresCent.Gerundet(0, Ab).Zaehler();
        case Lohnzeitraum::Monat:
            return jahresCent.Geteilt(12, 0, Ab).Zaehler();
        case Lohnzeitraum::Woche:
            return (jahresCent * 7).Geteilt(360, 0, Ab).Zaehler();
        case Lohnzeitraum::Tag:
            return jahresCent.Geteilt(360, 0, Ab).Zaehler();
    }
    return 0;
}

Dezimal Kleiner(Dezimal a, Dezimal b) {
    return b < a ? b : a;
}

// The age relief's percentage and highest amount for the year after the
// 64th birthday (section 24a EStG): 40 % and 1,900 euro for 2005, then
// 1.6 points and 76 euro less a year up to 2020; from 2021 0.8 points and
// 38 euro less a year, and from 2023 on, as amended in 2024, 0.4 points and
// 19 euro less a year.
struct Altersanteil {
    Dezimal satz;
    std::int64_t hoechstbetrag;
};
Altersanteil AltersanteilFuer(int ajahr, Altersentlastung form) {
    const int letztes = form == Altersentlastung::Bis2040 ? 2040 : 2058;
    const int k = std::clamp(ajahr, 2005, letztes) - 2005;  // years after 2005
    if (k <= 15) return {Dezimal::Mit(400 - 16 * k, 3), 1900 - 76 * k};
    if (form == Altersentlastung::Bis2040 || k <= 17)
        return {Dezimal::Mit(160 - 8 * (k - 15), 3), 760 - 38 * (k - 15)};
    return {Dezimal::Mit(1400 - 40 * (k - 18), 4), 665 - 19 * (k - 18)};
}

// One run of the procedure over one version's parameters. The names of the
// members are the procedure's, so that each step can be held against it.
class Lauf {
public:
    Lauf(const LohnParameter& p, const LohnEingaben& e) : p_(p), e_(e) {}

    LohnErgebnis rechne() {
        parameter();
        zre4j_ = Jahresbetrag(e_.re4, e_.lzz);
        jlfreib_ = Jahresbetrag(e_.lzzfreib, e_.lzz);
        jlhinzu_ = Jahresbetrag(e_.lzzhinzu, e_.lzz);
        altersentlastung();
        abzuege();

        tabellenfreibetraege();
        lohnsteuerJahr();
        const std::int64_t lstjahr = MitFaktor(st_);
        // The surcharge and the church tax are levied on the tax that the
        // child allowances leave (the wage tax itself knows only Kindergeld).
        std::int64_t jbmg = lstjahr;
        if (e_.zkf > 0) {
            ztabfb_ = ztabfb_ + kfb_;
            abzuege();
            lohnsteuerJahr();
            jbmg = MitFaktor(st_);
        }
        LohnErgebnis r;
        r.lstJahr = lstjahr * 100;
        r.lstlzz = Anteil(r.lstJahr, e_.lzz);
        const std::int64_t freigrenze = p_.soliFreigrenze * kztab_;
        if (jbmg > freigrenze) {
            const Dezimal solzj =
                Kleiner((Dezimal(jbmg) * Dezimal::Text("5.5")).Geteilt(100, 2, Ab),
                        (Dezimal(jbmg - freigrenze) * p_.soliMilderung).Geteilt(100, 2, Ab));
            r.solzJahr = (solzj * 100).Gerundet(0, Ab).Zaehler();
            r.solzlzz = Anteil(r.solzJahr, e_.lzz);
        }
        if (e_.kirche) {
            r.bkJahr = jbmg * 100;
            r.bk = Anteil(r.bkJahr, e_.lzz);
        }
        return r;
    }

private:
    const LohnParameter& p_;
    const LohnEingaben& e_;

    Dezimal kvsatzan_, kvsatzag_, pvsatzan_, pvsatzag_;
    Dezimal zre4j_, jlfreib_, jlhinzu_, alte_;
    Dezimal zre4_, zre4vp_;
    Dezimal anp_, kfb_, ztabfb_;
    int kztab_ = 1;
    Dezimal vsp_, zve_;
    std::int64_t st_ = 0;

    std::int64_t MitFaktor(std::int64_t st) const {
        return (Dezimal(st) * Dezimal::Mit(e_.faktor, 3)).Gerundet(0, Ab).Zaehler();
    }

    // The rates of the insurance, by the employee's inputs.
    void parameter() {
        // Up to 2018 the employee paid the whole add-on, from 2019 half of it.
        const Dezimal zusatz =
            p_.mitZusatzbeitrag ? Dezimal::Mit(e_.kvz, 2).DurchZehnHoch(2) : Dezimal(0);
        kvsatzan_ = (p_.kvzHalb ? zusatz.Geteilt(2, 5, Ab) : zusatz) + p_.kvSatz;
        kvsatzag_ = p_.kvZusatzAg + p_.kvSatzAg;
        const PvSaetze& pv = e_.lzz == Lohnzeitraum::Jahr && p_.pvJahr ? *p_.pvJahr : p_.pv;
        pvsatzan_ = e_.pvs ? pv.anSachsen : pv.an;
        pvsatzag_ = e_.pvs ? pv.agSachsen : pv.ag;
        if (e_.pvz)
            pvsatzan_ = pvsatzan_ + pv.zuschlag;
        else
            pvsatzan_ = pvsatzan_ - Dezimal(e_.pva) * p_.pvAbschlag;
    }

    void altersentlastung() {
        alte_ = 0;
        if (!e_.alter1) return;
        const Altersanteil a = AltersanteilFuer(e_.ajahr, p_.alter);
        alte_ = Kleiner((zre4j_ * a.satz).Gerundet(0, Auf), a.hoechstbetrag);
    }

    // What is left of the year's wage, not below nothing; the provision
    // for the social insurance starts from the whole wage.
    void abzuege() {
        zre4_ = (zre4j_ - alte_ - jlfreib_ + jlhinzu_).Gerundet(2, Ab);
        if (zre4_.Negativ()) zre4_ = 0;
        zre4vp_ = zre4j_;
    }

    void tabellenfreibetraege() {
        anp_ = 0;
        Dezimal efa = 0, sap = 0;
        const std::int64_t anp = e_.lzz != Lohnzeitraum::Jahr && p_.arbeitnehmerPauschbetragDezember
                                     ? p_.arbeitnehmerPauschbetragDezember
                                     : p_.arbeitnehmerPauschbetrag;
        if (e_.stkl < 6 && zre4_.Positiv()) anp_ = Kleiner(zre4_.Gerundet(0, Auf), anp);
        kztab_ = e_.stkl == 3 ? 2 : 1;
        if (e_.stkl <= 5) sap = p_.sonderausgabenPauschbetrag;
        if (e_.stkl == 2) efa = p_.entlastungsbetrag;
        const Dezimal zkf = Dezimal::Mit(e_.zkf, 1);
        const std::int64_t kfbJeKind = e_.stkl == 4 ? p_.kinderfreibetrag / 2 : p_.kinderfreibetrag;
        kfb_ = e_.stkl <= 4 ? (zkf * kfbJeKind).Gerundet(0, Ab) : Dezimal(0);
        ztabfb_ = (efa + anp_ + sap).Gerundet(2, Ab);
    }

    void lohnsteuerJahr() {
        vorsorgepauschale();
        zve_ = zre4_ - ztabfb_ - vsp_;
        Dezimal x = 0;
        if (zve_ < 1)
            zve_ = 0;
        else
            x = zve_.Geteilt(kztab_, 0, Ab);
        st_ = e_.stkl < 5 ? Tarif(x) * kztab_ : Klasse56(x);
    }

    std::int64_t Tarif(Dezimal x) const {
        const tariffs::Exakt s = x.Stellen() == 0
                                     ? tariffs::Exakt(x.Zaehler())
                                     : tariffs::Exakt(x.Zaehler()).DurchZehnHoch(x.Stellen());
        return static_cast<std::int64_t>(tariffs::FuenfZonenSteuer(p_.tarif, s).AlsDouble());
    }

    // Classes V and VI: twice the tax that 1.25 times the income bears over
    // 0.75 times it, at least 14 % of it; beyond the bounds w1 to w3 the
    // income is taxed at 42 and 45 %.
    std::int64_t Klasse56(Dezimal zzx) const {
        const Dezimal r42 = Dezimal::Text("0.42"), r45 = Dezimal::Text("0.45");
        if (zzx > p_.w2) {
            Dezimal st = ZweimalDifferenz(p_.w2);
            if (zzx > p_.w3) {
                st = (st + Dezimal(p_.w3 - p_.w2) * r42).Gerundet(0, Ab);
                return (st + (zzx - p_.w3) * r45).Gerundet(0, Ab).Zaehler();
            }
            return (st + (zzx - p_.w2) * r42).Gerundet(0, Ab).Zaehler();
        }
        Dezimal st = ZweimalDifferenz(zzx);
        if (zzx > p_.w1) {
            const Dezimal hoch = (ZweimalDifferenz(p_.w1) + (zzx - p_.w1) * r42).Gerundet(0, Ab);
            st = Kleiner(hoch, st);
        }
        return st.Zaehler();
    }

    Dezimal ZweimalDifferenz(Dezimal zx) const {
        const int stellen = p_.stellenKlasse56;
        const std::int64_t st1 = Tarif((zx * Dezimal::Text("1.25")).Gerundet(stellen, Ab));
        const std::int64_t st2 = Tarif((zx * Dezimal::Text("0.75")).Gerundet(stellen, Ab));
        const Dezimal diff = Dezimal(st1 - st2) * 2;
        const Dezimal mist = (zx * Dezimal::Text("0.14")).Gerundet(0, Ab);
        return mist > diff ? mist : diff;
    }

    void vorsorgepauschale() {
        if (p_.vorsorge == Vorsorgeform::MitMindestpauschale)
            vorsorgeMitMindestpauschale();
        else
            vorsorgeMitArbeitslosenversicherung();
    }

    Dezimal BbgRv() const { return e_.rvOst && p_.bbgRvOst != 0 ? p_.bbgRvOst : p_.bbgRv; }

    void vorsorgeMitMindestpauschale() {
        Dezimal vsp1 = 0;
        if (!e_.rvFrei) {
            zre4vp_ = Kleiner(zre4vp_, BbgRv());
            vsp1 = ((zre4vp_ * p_.rvAnteil).Gerundet(2, Ab) * p_.rvSatz).Gerundet(2, Ab);
        }
        const Dezimal vhb = e_.stkl == 3 ? 3000 : 1900;
        const Dezimal vsp2 = Kleiner((zre4vp_ * Dezimal::Text("0.12")).Gerundet(2, Ab), vhb);
        const Dezimal vspn = (vsp1 + vsp2).Gerundet(0, Auf);

        zre4vp_ = Kleiner(zre4vp_, p_.bbgKvPv);
        Dezimal vsp3;
        if (e_.pkv > 0) {
            if (e_.stkl == 6) {
                vsp3 = 0;
            } else {
                vsp3 = (Dezimal(e_.pkpv) * 12).DurchZehnHoch(2);
                if (e_.pkv == 2) vsp3 = (vsp3 - zre4vp_ * (kvsatzag_ + pvsatzag_)).Gerundet(2, Ab);
            }
        } else {
            vsp3 = (zre4vp_ * (kvsatzan_ + pvsatzan_)).Gerundet(2, Ab);
        }
        vsp_ = (vsp3 + vsp1).Gerundet(0, Auf);
        if (vspn > vsp_) vsp_ = vspn;
    }

    void vorsorgeMitArbeitslosenversicherung() {
        const Dezimal rvLohn = Kleiner(zre4vp_, p_.bbgRv);
        const Dezimal vspr = e_.rvFrei ? Dezimal(0) : (rvLohn * p_.rvSatz).Gerundet(2, Ab);
        Dezimal vspkvpv;
        if (e_.pkv > 0) {
            if (e_.stkl != 6) {
                const Dezimal zuschuss = (Dezimal(e_.pkpvagz) * 12).Geteilt(100, 2, Ab);
                vspkvpv = (Dezimal(e_.pkpv) * 12).Geteilt(100, 2, Ab) - zuschuss;
                if (vspkvpv.Negativ()) vspkvpv = 0;
            }
        } else {
            vspkvpv = (Kleiner(zre4vp_, p_.bbgKvPv) * (kvsatzan_ + pvsatzan_)).Gerundet(2, Ab);
        }
        vsp_ = (vspkvpv + vspr).Gerundet(0, Auf);
        if (e_.avFrei || e_.stkl == 6) return;
        const Dezimal vspalv = (p_.avSatz * rvLohn).Gerundet(2, Ab);
        const Dezimal vsphb = Kleiner((vspalv + vspkvpv).Gerundet(2, Ab), 1900);
        const Dezimal vspn = (vspr + vsphb).Gerundet(0, Auf);
        if (vspn > vsp_) vsp_ = vspn;
    }
};

}  // namespace

LohnErgebnis BerechneLohnsteuer(const LohnParameter& p, const LohnEingaben& e) {
    LohnErgebnis neu = Lauf(p, e).rechne();
    if (!p.nachholungVon || e.lzz == Lohnzeitraum::Jahr) return neu;
    // December catches up on what the months before withheld by the earlier
    // version beyond the year's new amounts: the period gets the share of
    // the new yearly amount less eleven times the difference, not below 0.
    const LohnErgebnis alt = Lauf(*p.nachholungVon, e).rechne();
    auto nachgeholt = [&](std::int64_t neuJahr, std::int64_t altJahr) -> std::int64_t {
        const std::int64_t jw = neuJahr - 11 * (altJahr - neuJahr);
        return jw < 0 ? 0 : Anteil(jw, e.lzz);
    };
    neu.lstlzz = nachgeholt(neu.lstJahr, alt.lstJahr);
    neu.solzlzz = nachgeholt(neu.solzJahr, alt.solzJahr);
    neu.bk = nachgeholt(neu.bkJahr, alt.bkJahr);
    return neu;
}

std::int64_t Kirchenlohnsteuer(std::int64_t basis, int satz) {
    return basis * satz / 100;
}

}  // namespace rvest::calc
