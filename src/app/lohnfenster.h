// SPDX-License-Identifier: MIT
// Lohnfenster: the wage tax an employer withholds, in a window of its own.
//
// On the left the employee's inputs under the terms of the payroll
// procedure, one row each, in their Tab order; on the right what is withheld
// for the pay period and for the year: the wage tax, the solidarity
// surcharge, the base of the church tax and the church tax. The window holds
// its inputs as the door's order (selection::LohnAuftrag), sets them from
// its controls and has every number from the door selection::Lohnsteuer; a
// refusal, or an amount that cannot be read, shows its message in place of
// the results. Nothing here computes.
//
// Its inputs travel to and from the settings file as
// einstellungen::Lohneinstellungen (section [Lohnsteuer], which keeps its
// place too, app/nebenfenster.h). Escape closes it.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "app/einstellungen/einstellungen.h"
#include "selection/lohnsteuer.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace rvest::app {

class Lohnfenster : public QWidget {
    Q_OBJECT

public:
    explicit Lohnfenster(QWidget* parent = nullptr);

    // The inputs as the settings file keeps them; setzeEinstellungen also
    // sets the controls and draws the results.
    einstellungen::Lohneinstellungen einstellungen() const;
    void setzeEinstellungen(const einstellungen::Lohneinstellungen& werte);

    // The order the results come from.
    const selection::LohnAuftrag& auftrag() const { return auftrag_; }

    einstellungen::Kurvenfensterlage lage() const;
    void setzeLage(const einstellungen::Kurvenfensterlage& lage);

signals:
    // Closed by Escape, its close box or Alt+F4, not with the main window.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // An amount typed in a field: the field, where its cents go, and its
    // name in the message when it cannot be read.
    struct Betragseingabe {
        QLineEdit* feld;
        std::int64_t calc::LohnEingaben::*ziel;
        const char* name;
        bool lesbar = true;
    };

    void baueEingaben(QGridLayout* raster);
    void baueErgebnisse(QGridLayout* raster);
    QLineEdit* betragsfeld(QGridLayout* raster, int zeile, const char* name,
                           const char* beschriftung, std::int64_t calc::LohnEingaben::*ziel,
                           const char* inMeldung);
    void zeigeEingaben();
    void zeige();

    selection::LohnAuftrag auftrag_;
    std::vector<Betragseingabe> betraege_;

    QComboBox* LohnJahr = nullptr;
    QComboBox* LohnZeitraum = nullptr;
    QComboBox* LohnKlasse = nullptr;
    QDoubleSpinBox* LohnFaktor = nullptr;
    QDoubleSpinBox* LohnKinderfreibetraege = nullptr;
    QComboBox* LohnKirchensteuer = nullptr;
    QDoubleSpinBox* LohnZusatzbeitrag = nullptr;
    QCheckBox* LohnKinderlos = nullptr;
    QSpinBox* LohnKinderabschlaege = nullptr;
    QCheckBox* LohnSachsen = nullptr;
    QComboBox* LohnVersicherung = nullptr;
    QCheckBox* LohnKeineRente = nullptr;
    QCheckBox* LohnOst = nullptr;
    QCheckBox* LohnKeineArbeitslosen = nullptr;
    QCheckBox* LohnAltersentlastung = nullptr;
    QSpinBox* LohnAltersjahr = nullptr;
    QLabel* LohnZeitraumKopf = nullptr;
    QLabel* Lohnhinweis = nullptr;
    // per result row the amount of the period and of the year
    std::vector<QLabel*> zeilen_;
    std::vector<QLabel*> werte_[2];
    bool groesseGemerkt_ = false;
};

}  // namespace rvest::app
