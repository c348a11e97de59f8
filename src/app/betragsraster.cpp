// SPDX-License-Identifier: MIT
#include "app/betragsraster.h"

#include <QGridLayout>
#include <QLabel>
#include <string>

#include "app/gestaltung.h"
#include "selection/rechnung.h"

namespace rvest::app {

namespace {

// The heads of the two tables' columns, in their colours.
const struct {
    const char* name;
    const char* text;
    const char* kurz;
    const QColor& farbe;
} Koepfe[] = {{"GrundKopf", "Grundtabelle", "Grund", gestaltung::Blau},
              {"SplittKopf", "Splittingtabelle", "Splitting", gestaltung::Marineblau}};

}  // namespace

QLabel* Rasterlabel(const char* name, const QString& text, const QString& zugaenglich,
                    Qt::Alignment ausrichtung) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAccessibleName(zugaenglich);
    label->setAlignment(ausrichtung | Qt::AlignVCenter);
    return label;
}

Betragsraster::Betragsraster(QWidget* seite, int rand, int abstand)
    : raster_(new QGridLayout(seite)) {
    raster_->setContentsMargins(rand, 0, rand, 0);
    raster_->setHorizontalSpacing(abstand);
    raster_->setVerticalSpacing(0);
}

QLabel* Betragsraster::kopf(const char* vorsilbe, int zeile, int waehrungsZeile,
                            int waehrungsSpalte, bool kurz) {
    QLabel* waehrung = Rasterlabel((std::string(vorsilbe) + "Waehrung").c_str(), {},
                                   QStringLiteral("Währung der Beträge"),
                                   waehrungsSpalte > 0 ? Qt::AlignRight : Qt::AlignLeft);
    raster_->addWidget(waehrung, waehrungsZeile, waehrungsSpalte);
    for (int spalte = 0; spalte < 2; ++spalte) {
        const QString text = QString::fromUtf8(Koepfe[spalte].text);
        QLabel* kopf =
            Rasterlabel((std::string(vorsilbe) + Koepfe[spalte].name).c_str(),
                        kurz ? QString::fromUtf8(Koepfe[spalte].kurz) : text, text, Qt::AlignRight);
        gestaltung::Faerbe(kopf, QPalette::WindowText, Koepfe[spalte].farbe);
        raster_->addWidget(kopf, zeile, spalte + 1);
    }
    return waehrung;
}

void Betragsraster::zeilen(std::initializer_list<Rasterzeile> zeilen, bool fuellend) {
    for (const Rasterzeile& z : zeilen) {
        const int zeile = raster_->rowCount();
        const QString text = QString::fromUtf8(z.text);
        Zeile neu{z.bedingung, Rasterlabel(z.name, text, text), {}};
        raster_->addWidget(neu.beschriftung, zeile, 0);
        if (z.eng) {
            QFont enger = neu.beschriftung->font();
            enger.setLetterSpacing(QFont::PercentageSpacing, 98);
            neu.beschriftung->setFont(enger);
        }
        for (int spalte = 0; spalte < 2; ++spalte) {
            const Rasterwert& w = spalte == 0 ? z.grund : z.splitt;
            QLabel* wert = Rasterlabel(
                w.name, {}, text + QLatin1Char(' ') + QString::fromUtf8(Koepfe[spalte].text),
                Qt::AlignRight);
            gestaltung::Faerbe(wert, QPalette::WindowText, Koepfe[spalte].farbe);
            // Not in bold: a font of its own would cost the start-up a font
            // engine.
            if (z.summe) {
                wert->setAutoFillBackground(true);
                gestaltung::Faerbe(wert, QPalette::Window, gestaltung::Betragsgrund);
            }
            if (z.hinweis) wert->setToolTip(QString::fromUtf8(z.hinweis));
            if (w.ablage) *w.ablage = wert;
            if (w.ergebnis) bindung_.binde(wert, w.ergebnis);
            neu.werte[spalte] = wert;
            raster_->addWidget(wert, zeile, spalte + 1);
        }
        zeilen_.push_back(neu);
    }
    raster_->setColumnStretch(1, 1);
    raster_->setColumnStretch(2, 1);
    if (fuellend) raster_->setRowStretch(raster_->rowCount(), 1);
}

void Betragsraster::zeige(const std::vector<std::string>& texte,
                          const rvest::selection::Eingaben& eingaben) const {
    bindung_.zeige(texte, {});
    for (const Zeile& z : zeilen_) {
        const bool gilt = rvest::selection::Gilt(z.bedingung, eingaben);
        for (QLabel* label : {z.beschriftung, z.werte[0], z.werte[1]}) label->setVisible(gilt);
    }
}

std::optional<QString> Betragsraster::wert(const QWidget* widget) const {
    for (const Zeile& z : zeilen_)
        for (const QLabel* label : z.werte)
            if (label == widget) return label->text();
    return std::nullopt;
}

}  // namespace rvest::app
