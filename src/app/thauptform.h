// SPDX-License-Identifier: MIT
// Thauptform: the one window of RV ESt, composed of parts.
//
// The user types an income into Eingabe, chooses the year on the page "Jahr",
// in the year submenu or by its key, the entry currency with EuBtn and the
// euro mark with mnuEUZ. Each handler hands the change to the window's
// Sitzung (src/selection), which holds the whole state of the calculation
// and its outcome, or to the Fensterzustand, which holds the window's own
// (folded, double size, hints), and then aktualisiere() has every part draw
// itself from both. No handler reads a control's state back to decide.
//
// The parts, each in its own file pair: Ergebnisbereich (captions, amounts,
// rates, EuBtn, the fold button), Eingabebereich (the entry and the hidden
// Edit1), Seiten with JahrSeite, the clock, InfoSeite, GesamtSeite and
// HaushaltSeite, Menues (the context menus and their keys), Zwischenablage
// (copy and paste), Hilfe (help, about, the web link), Bedienung (how keys,
// the mouse and hints reach the commands) and Zugaenglichkeit (what screen
// readers hear). The parts change an input through the Eingabeweg the window
// gives them, and none of them knows the window. Thauptform builds them in
// the designed order, holds the handlers named as designed, and carries the
// start-up, the settings file and the shutdown (thauptform_start.cpp).
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "app/eingabeweg.h"
#include "app/fensterzustand.h"
#include "selection/sitzung.h"

namespace rvest::app {

class Bedienung;
class Eingabebereich;
class Ergebnisbereich;
class Hilfe;
class Lohnfenster;
class Menues;
class Seiten;
class Steuerberechnung;
class Steuerkurven;
class Zugaenglichkeit;
class Zwischenablage;

class Thauptform : public QWidget {
    Q_OBJECT

public:
    // The sizes of the window's icon, in pixels.
    static constexpr int SymbolGroessen[] = {16, 24, 32, 48, 64};

    // The application title: the caption of the settings file's error boxes.
    static constexpr const char* Anwendungstitel = "RV Est";

    explicit Thauptform(QWidget* parent = nullptr);
    ~Thauptform() override;

    int jahrIndex() const { return sitzung_.jahrIndex(); }
    const rvest::selection::Sitzung& sitzung() const { return sitzung_; }

    // Stay on top: switches the window flag and keeps the window where it
    // stands. Message boxes switch it off before and on after they show.
    void setzeImmerSichtbar(bool an);
    bool istImmerSichtbar() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    // Showing the window places it first (FormShow).
    void setVisible(bool visible) override;

    // The application's filter hands over every event of a control of this
    // window: keys, tooltips, context menus of disabled controls and the
    // mouse over the amounts.
    bool eventFilter(QObject* objekt, QEvent* event) override;

signals:
    // A control's spoken name changed and was announced to screen readers, or
    // the notification Ansage showed with the new taxes; for whoever wants to
    // hear it where no reader runs.
    void angesagt(QWidget* teil);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void verbindeMenues();
    // The way of the parts' inputs into the Sitzung: set, then shown.
    Eingabeweg eingabeweg();

    // start and activation
    void FormCreate();
    void FormActivate();

    // recalculation and display (thauptform_auswahl.cpp): every part draws
    // itself, then the limit notice shows once for each of the change's
    // recalculations where it is due, or a notice where the change left the
    // window without a result.
    void aktualisiere(int neuberechnungen);
    void zeigeGrenzhinweis();
    void zeigeHinweisbox(const char* text);
    void EingabeChange();

    // year and currency
    void RadioGroup1Click(int jahrIndex);
    void JahrClick(int jahrIndex);  // J1995Click .. J2026Click, bound to their year index
    void EuBtnClick();
    void mnuEUZClick();

    // start, placement and shutdown (thauptform_start.cpp)
    void FormShow();
    void FormClose();
    void rausClick();
    // folge: what the error means for the user, below the message
    void zeigeFehler(const QString& meldung, const QString& folge = {});
    QPoint aussenEcke() const;

    // window behaviour (thauptform_verhalten.cpp)
    void SpeedButton1Click();
    void grossClick();
    void Ontop1Click();
    void Tooltips1Click();
    void Gesamtbelastung1Click();
    // A modal information box; true when its second button closed it.
    bool zeigeInformation(const QString& text, const QString& zusatzknopf = {});

    // the curves window, created at its first opening (thauptform_kurven.cpp)
    void Steuerkurven1Click();
    void aktualisiereKurven();
    void merkeKurvenfensterlage();

    // the calculation's state and outcome: the year, the entry currency, the
    // euro mark, the entry value, the church tax and the household's inputs
    rvest::selection::Sitzung sitzung_;
    Fensterzustand zustand_;
    QString einstellungsdatei_;          // brisolt.ini, read at creation, written at close
    bool EinstellungenSchreiben = true;  // false: the file is no settings file of ours
    bool bereit_ = false;                // every part is built

    // the parts, in the order they are built
    std::unique_ptr<Ergebnisbereich> ergebnisse_;
    std::unique_ptr<Seiten> seiten_;
    std::unique_ptr<Eingabebereich> eingabe_;
    std::unique_ptr<Menues> menues_;
    std::unique_ptr<Zwischenablage> zwischenablage_;
    std::unique_ptr<Hilfe> hilfe_;
    std::unique_ptr<Bedienung> bedienung_;
    std::unique_ptr<Zugaenglichkeit> zugaenglichkeit_;

    // the assessment's window, created at its first opening
    // (thauptform_bescheid.cpp); HaushaltZuruecksetzen1Click resets the
    // household's inputs, from the menu or by its key
    void Steuerberechnung1Click();
    void HaushaltZuruecksetzen1Click();
    void aktualisiereBescheid();
    void merkeBescheidfensterlage();

    Steuerkurven* Kurvenfenster = nullptr;        // none until F6 or its menu item
    Steuerberechnung* Bescheidfenster = nullptr;  // none until F3, its item or its button

    // the wage tax's window, created at its first opening
    // (thauptform_lohn.cpp); its inputs and place are kept in [Lohnsteuer]
    void Lohnsteuer1Click();
    void merkeLohnsteuerfenster();
    Lohnfenster* Lohnsteuerfenster = nullptr;  // none until F4 or its item
};

}  // namespace rvest::app
