// SPDX-License-Identifier: MIT
// The help and about messages, the manual and the web link on the page "Info".
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

#include "app/handbuch.h"
#include "app/hersteller.h"
#include "app/informationsbox.h"
#include "app/rechtsstand.h"
#include "app/thauptform.h"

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
        QStringLiteral("Kirchensteuer ohne Kappung und"),
        QStringLiteral("ohne Kinderfreibeträge."),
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

// The short help, and from its button the manual.
void Thauptform::Hilfe1Click() {
    if (zeigeInformation(Hilfetext().join(u'\n'), QStringLiteral("&Handbuch"))) ZeigeHandbuch(this);
}

void Thauptform::ber1Click() {
    zeigeInformation(UeberText().join(u'\n'));
}

// The browser opens the site; whether it could is of no concern here.
void Thauptform::Label7Click() {
    QDesktopServices::openUrl(QUrl(Webseite("http")));
}

// A modal information box. A window that stays on top leaves that for as long
// as the box is open, so that the box can stand above it; it keeps its place,
// and Ontop1 keeps its check mark. True when the box was closed with its
// second button.
bool Thauptform::zeigeInformation(const QString& text, const QString& zusatzknopf) {
    const QPoint ecke = frameGeometry().topLeft();
    zustand_.FensterLinks = ecke.x();
    zustand_.FensterOben = ecke.y();
    const bool obenauf = istImmerSichtbar();
    if (obenauf) setzeImmerSichtbar(false);
    Informationsbox box(text, this, zusatzknopf);
    box.exec();
    if (obenauf) setzeImmerSichtbar(true);
    // Back from the box, the window is the active one again (the window
    // manager would do it; offscreen and bare X servers do not).
    activateWindow();
    return box.zusatzGewaehlt();
}

}  // namespace rvest::app
