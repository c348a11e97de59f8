// SPDX-License-Identifier: MIT
#include "app/hilfe.h"

#include <QAction>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

#include "app/handbuch.h"
#include "app/hersteller.h"
#include "app/menues.h"
#include "app/rechtsstand.h"

namespace rvest::app {

namespace {

QStringList Hilfetext() {
    return {
        QStringLiteral("Bedienung:"),
        QStringLiteral("Menüs mit F5 oder rechter Maus"),
        QStringLiteral("oder Doppelklick aufs Formular,"),
        QStringLiteral("Auswahl über markierte Tasten,"),
        QStringLiteral("ShortCuts, Tabulator."),
        QString(),
        QStringLiteral("Seite Gesamt: Solidaritätszuschlag,"),
        QStringLiteral("Kirchensteuer und Gesamtbelastung;"),
        QStringLiteral("Kirchensteuer ohne Kappung."),
        QStringLiteral("Seite Haushalt: Progressions-"),
        QStringLiteral("einkünfte und Kinder; Zuschläge"),
        QStringLiteral("nach Abzug aller Kinderfreibeträge."),
        QStringLiteral("F3: Steuerberechnung wie im"),
        QStringLiteral("Bescheid; Strg+H: Haushalt zurück."),
        QStringLiteral("F4: Lohnsteuer vom Arbeitslohn."),
        QString(),
        QStringLiteral("Angaben ohne Gewähr und unter"),
        QStringLiteral("Ausschluß jeglicher Haftung!"),
        QString(),
        QStringLiteral("Stand ") + RechtsstandKurz() + u'!',
    };
}

QString Webseite(const char* schema) {
    return QString::fromLatin1(schema) + QStringLiteral("://") +
           QString::fromUtf8(HerstellerWebseite);
}

// The project's own data; a distributor's address, where the build was given
// one, below it.
QStringList UeberText() {
    QStringList zeilen{
        QStringLiteral("RV ESt  -  Einkommensteuerrechner"),
        QStringLiteral("Version " RVEST_VERSION_KURZ "  -  ") + RechtsstandDatum(),
        QString(),
        QStringLiteral("Copyright (c) ") + QString::fromUtf8(Urheber),
        QStringLiteral("Lizenz: ") + QString::fromUtf8(Lizenz),
    };
    if (!HerstellerAngaben.empty()) {
        zeilen << QString() << QStringLiteral("Hersteller:");
        for (const char* zeile : HerstellerAngaben) zeilen << QString::fromUtf8(zeile);
    }
    zeilen << Webseite("https");
    return zeilen;
}

}  // namespace

Hilfe::Hilfe(QWidget* fenster, const Menues& menues, Meldung zeige)
    : fenster_(fenster), zeige_(std::move(zeige)) {
    QObject::connect(menues.eintrag("Hilfe1"), &QAction::triggered, fenster,
                     [this] { Hilfe1Click(); });
    // hidden and disabled: never runs from there
    QObject::connect(menues.eintrag("ber1"), &QAction::triggered, fenster, [this] { ber1Click(); });
}

// The short help, and from its button the manual.
void Hilfe::Hilfe1Click() const {
    if (zeige_(Hilfetext().join(u'\n'), QStringLiteral("&Handbuch"))) ZeigeHandbuch(fenster_);
}

void Hilfe::ber1Click() const {
    zeige_(UeberText().join(u'\n'), {});
}

// The browser opens the site; whether it could is of no concern here.
void Hilfe::Label7Click() const {
    QDesktopServices::openUrl(QUrl(Webseite("http")));
}

}  // namespace rvest::app
