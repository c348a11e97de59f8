// SPDX-License-Identifier: MIT
// Start-up, placement and shutdown. The settings file brisolt.ini carries
// the year, the euro mark, the church-tax choice, the window's corner and
// its double size from one run to the next:
// it is read when the window is created and written when the window is
// closed by its close box, Alt+F4 or the system menu. "Schließen" in the
// menu ends the program without writing it. A close always closes: when the
// file cannot be written, the error box says that this run's settings are
// lost, and the window goes all the same.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include "app/einstellungen/einstellungen.h"
#include "app/einstellungen/fensterlage.h"
#include "app/ergebnisbereich.h"
#include "app/lohnfenster.h"
#include "app/seiten.h"
#include "app/steuerberechnung.h"
#include "app/steuerkurven.h"
#include "app/thauptform.h"

namespace rvest::app {

namespace calc = rvest::calc;
namespace einstellungen = rvest::einstellungen;

namespace {
// Below the write error at close, which no longer keeps the window open.
constexpr const char* VerloreneEinstellungen =
    "Das Fenster wird trotzdem geschlossen; Steuerjahr, Eurozeichen, Kirchensteuer, "
    "Fenstergröße und Fensterlage dieser Sitzung werden nicht gespeichert.";
}  // namespace

// What the window does at its creation, in this order.
void Thauptform::FormCreate() {
    // Collapsed: the client ends at the fold button.
    setFixedSize(ergebnisse_->breite(false), ergebnisse_->hoehe());
    seiten_->zeigeFalte(false);

    einstellungsdatei_ = einstellungen::Einstellungspfad();
    const einstellungen::GeleseneEinstellungen gelesen =
        einstellungen::LeseEinstellungen(einstellungsdatei_);
    // Said once, now: the close then leaves the file alone without a word.
    if (gelesen.zuGross) zeigeFehler(*gelesen.zuGross);
    EinstellungenSchreiben = !gelesen.zuGross;
    // A value that is no integer is reported and replaced by its key's
    // default; start-up goes on with the other values as read.
    for (const QString& meldung : gelesen.fehler) zeigeFehler(meldung);
    sitzung_.merkeJahr(gelesen.werte.jahr);  // put in force at the first activation
    zustand_.FensterLinks = gelesen.werte.links;
    zustand_.FensterOben = gelesen.werte.oben;
    sitzung_.setzeEurStattSymbol(gelesen.werte.zeichenEur);
    // Read as none where the file holds no valid rate.
    sitzung_.setzeKirchensteuer(calc::KirchensteuerNachProzent(gelesen.werte.kirchensteuer)
                                    .value_or(calc::Kirchensteuer::Keine));
    sitzung_.merke(&selection::Eingaben::progression, gelesen.werte.progression);
    sitzung_.merke(&selection::Eingaben::kinder, gelesen.werte.kinder);
    sitzung_.merke(&selection::Eingaben::partnerEinkommen, gelesen.werte.partner);
    sitzung_.merke(&selection::Eingaben::ausserordentlich, gelesen.werte.ausserordentlich);

    // Every run starts with euro entry; only the euro mark is remembered.
    aktualisiere(sitzung_.setzeEuroEingabe(true));

    // A window left at double size starts at double size.
    if (gelesen.werte.doppelt) grossClick();
}

// Placed before it becomes visible: a window that has not been shown yet
// takes its position as the corner of its frame, which the window manager
// adds only then. Restoring from the taskbar shows nothing anew.
void Thauptform::setVisible(bool visible) {
    if (visible && !isVisible()) FormShow();
    QWidget::setVisible(visible);
}

// The window goes to its remembered corner, pulled back onto the primary
// screen where it would stand beyond its edges. The remembered corner stays
// as it is: placed again once the frame is known, the window keeps the gap
// to the screen's edge exactly.
void Thauptform::FormShow() {
    const QPoint ecke = einstellungen::KorrigierteFensterlage(
        {zustand_.FensterLinks, zustand_.FensterOben}, QGuiApplication::primaryScreen()->size(),
        frameGeometry().size());
    // The corner is the frame's. A window that has a native window already
    // hands it to the window manager, which knows the frame best.
    if (QWindow* fenster = windowHandle())
        fenster->setFramePosition(ecke);
    else
        move(ecke);
}

void Thauptform::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void Thauptform::FormClose() {
    if (!EinstellungenSchreiben) return;
    // The curves window goes with the main window without a close of its own.
    if (Kurvenfenster && Kurvenfenster->isVisible()) merkeKurvenfensterlage();
    if (Bescheidfenster && Bescheidfenster->isVisible()) merkeBescheidfensterlage();
    if (Lohnsteuerfenster && Lohnsteuerfenster->isVisible()) merkeLohnsteuerfenster();
    einstellungen::Einstellungen werte;
    werte.jahr = sitzung_.auswahl();  // -1 when no year is selected
    werte.zeichenEur = sitzung_.eurStattSymbol();
    werte.kirchensteuer = static_cast<int>(sitzung_.kirchensteuer());
    werte.progression = sitzung_.eingaben().progression;
    werte.kinder = sitzung_.eingaben().kinder;
    werte.partner = sitzung_.eingaben().partnerEinkommen;
    werte.ausserordentlich = sitzung_.eingaben().ausserordentlich;
    const QPoint ecke = aussenEcke();
    werte.links = ecke.x();
    werte.oben = ecke.y();
    werte.doppelt = zustand_.doppelt;
    if (const std::optional<QString> fehler =
            einstellungen::SchreibeEinstellungen(werte, einstellungsdatei_)) {
        zeigeFehler(*fehler, QString::fromUtf8(VerloreneEinstellungen));
    }
}

void Thauptform::rausClick() {
    // exit, not quit: quit would close the window first, as the close box
    // does, and so write the settings.
    QCoreApplication::exit(0);
}

// The window's outer top-left corner in its normal state, also while it is
// minimised.
QPoint Thauptform::aussenEcke() const {
    const QPoint rahmen = geometry().topLeft() - frameGeometry().topLeft();
    return normalGeometry().topLeft() - rahmen;
}

// The error box of the settings file: a stop sign, the application title as
// caption and an OK button. Before the window is shown it stands in the
// middle of the screen, afterwards over the window.
void Thauptform::zeigeFehler(const QString& meldung, const QString& folge) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(Anwendungstitel), meldung,
                    QMessageBox::Ok, isVisible() ? this : nullptr);
    box.setInformativeText(folge);
    box.exec();
}

}  // namespace rvest::app
