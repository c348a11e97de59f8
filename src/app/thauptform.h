// Thauptform: the one window of RV ESt.
//
// The user types an income into Eingabe; every change runs EingabeChange,
// which reads the entry's value, its tag (the year index) and the tag of
// EuBtn (1 = euro entry), has the core compute the results and shows them
// in the six result labels (ZeigeErgebnis). The year is chosen on the page
// "Jahr", in the year submenu or by its key (RadioGroup1Click, JahrClick),
// the entry currency with EuBtn (EuBtnClick), the euro mark with mnuEUZ
// (mnuEUZClick); each of them ends in a recalculation.
//
// The window holds no results of its own: they live in the label texts. Its
// state is the selected year (JahrIndex, the radio group, the entry's tag),
// the euro mark (Waehrung) and what its controls show.
//
// The constructor builds the window area by area: thauptform.cpp the entry
// and results, thauptform_seiten.cpp the page control, thauptform_menues.cpp
// the context menus and their keys; thauptform_auswahl.cpp holds the year
// and currency handlers.
#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "calc/ergebnis.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QHelpEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace rvest::app {

class AnalogUhr;
class RegisterSeiten;
class Steuerkurven;
class Zahleingabe;

class Thauptform : public QWidget {
    Q_OBJECT

public:
    // The application title: the caption of the settings file's error boxes.
    static constexpr const char* Anwendungstitel = "RV Est";

    explicit Thauptform(QWidget* parent = nullptr);

    int jahrIndex() const { return JahrIndex; }
    const std::string& waehrung() const { return Waehrung; }

    // Stay on top: switches the window flag and keeps the window where it
    // stands. Message boxes switch it off before and on after they show.
    void SetzeImmerSichtbar(bool an);
    bool istImmerSichtbar() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    // Showing the window places it first (FormShow).
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // building, one helper per area
    void baueErgebnisbereich();
    void baueEingabe();
    void baueSeiten();
    void baueJahrSeite(QWidget* seite);
    void baueInfoSeite(QWidget* seite);
    void baueMenues();
    void baueJahrMenue();

    // start and activation
    void FormCreate();
    void FormActivate();

    // recalculation and display
    void EingabeChange();
    void ZeigeErgebnis(const rvest::calc::Ergebnis& ergebnis);
    void ZeigeGrenzhinweis();

    // year and currency
    void RadioGroup1Click(int jahrIndex);
    void JahrClick(int jahrIndex);  // J1995Click .. J2026Click, bound to their year index
    void setzeRadioAuswahl(int jahrIndex);
    void EuBtnClick();
    void mnuEUZClick();
    void zeigeEuro();
    void faerbeEuBtn();

    // start, placement and shutdown (thauptform_start.cpp)
    void FormShow();
    void FormClose();
    void rausClick();
    // folge: what the error means for the user, below the message
    void ZeigeFehler(const QString& meldung, const QString& folge = {});
    QPoint aussenEcke() const;

    // window behaviour (thauptform_verhalten.cpp)
    void grossClick();
    void Ontop1Click();
    bool ZeigeHinweis(QWidget* widget, const QHelpEvent* frage);

    // folding, keys and menus (thauptform.cpp, thauptform_menues.cpp)
    void SpeedButton1Click();
    bool Tastendruck(QKeyEvent* event);
    void oeffneMenue(QMenu* menue, QPoint abstand);
    bool istBetragsLabel(const QWidget* widget) const;

    // the curves window, created at its first opening (thauptform_kurven.cpp)
    void Steuerkurven1Click();
    void aktualisiereKurven();

    // clipboard, help, about and the web link (thauptform_zwischenablage.cpp,
    // thauptform_hilfe.cpp)
    void verbindeZwischenablageUndHilfe();
    void kopiereEinkommen2Click();
    void kopiereGrundtabelle2Click();
    void kopiereSplittingtabelle2Click();
    void kopiere(const QString& text);
    void Einfgen2Click();
    void Hilfe1Click();
    void ber1Click();
    void Label7Click();
    void ZeigeInformation(const QString& text);

    // module state: the selected year and the euro mark
    int JahrIndex = 0;
    std::string Waehrung;
    bool ersteAktivierung = true;
    // the window's outer top-left corner, where FormShow puts it
    int FensterLinks = 0;
    int FensterOben = 0;
    QString Einstellungsdatei;           // brisolt.ini, read at creation, written at close
    bool EinstellungenSchreiben = true;  // false: the file is no settings file of ours

    // entry and results
    QLabel* SplittGrenz = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* GrundGrenz = nullptr;
    QLabel* GrundMitt = nullptr;
    QLabel* SplittMitt = nullptr;
    QToolButton* EuBtn = nullptr;
    QLineEdit* Edit1 = nullptr;
    Zahleingabe* Eingabe = nullptr;

    // pages
    RegisterSeiten* PageControl1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Knoepfe = nullptr;
    AnalogUhr* JvAnalogClock1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Button1 = nullptr;

    // menus
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QMenu* Steuerjahr1 = nullptr;
    QAction* mnuEUZ = nullptr;
    QAction* Ontop1 = nullptr;
    QAction* gross = nullptr;
    QAction* Tooltips1 = nullptr;
    QAction* raus = nullptr;
    QAction* N4 = nullptr;
    QAction* Einfgen1 = nullptr;
    std::vector<QAction*> Jahreintraege;  // J1995 .. J2026, in year index order

    Steuerkurven* Kurvenfenster = nullptr;  // none until F6 or its menu item
};

}  // namespace rvest::app
