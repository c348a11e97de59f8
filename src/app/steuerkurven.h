// SPDX-License-Identifier: MIT
// Steuerkurven: the curves window.
//
// A separate, resizable window that draws the tariff of the main window's
// year: the marginal rate of the basic table and the average rates of the
// basic and the splitting table and the whole burden's average rate over
// the income, the current income marked with its figures, and, on request,
// the same curves of a second year dashed. The main window hands it the
// inputs of its calculation whole, with one setter; the comparison year is
// the window's own choice. The picture is saved as PNG or SVG and copied to
// the clipboard with Ctrl+C; Escape closes the window.
#pragma once

#include <QImage>
#include <QMargins>
#include <QSize>
#include <QWidget>
#include <optional>

#include "app/einstellungen/dateiersetzung.h"
#include "app/einstellungen/einstellungen.h"
#include "app/kurvenbild.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace rvest::app {

class Steuerkurven : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize Anfangsgroesse{640, 400};

    explicit Steuerkurven(QWidget* parent = nullptr);

    // The inputs of the main window's calculation, whole, and its euro mark.
    void setze(const selection::Eingaben& eingaben, const QString& euroZeichen);
    void setzeVergleichsjahr(int jahrIndex);  // Kurvenbild::KeinVergleich: none

    const Kurvenbild& bild() const { return bild_; }

    // The picture at a size, as the screen shows it but without the pointer.
    QImage alsBild(QSize groesse) const;
    // Writes the picture as the settings file is written: whole into a new
    // file beside it that replaces it only once every byte is on the disk
    // (einstellungen::ErsetzeDatei), so a full disk keeps the old file byte
    // for byte. Nothing on success, else the message for the error box (for
    // SVG also when the SVG module is missing or broken: app/svgmodul.h).
    std::optional<QString> speicherePng(const QString& datei, QSize groesse,
                                        const einstellungen::Dateiaufrufe& aufrufe = {}) const;
    std::optional<QString> speichereSvg(const QString& datei, QSize groesse,
                                        const einstellungen::Dateiaufrufe& aufrufe = {}) const;
    // The save dialog's name, settled before anything is written: a name
    // without ".png" or ".svg" gets the chosen filter's suffix, and a file
    // of the settled name that exists already is replaced only when the
    // user says so. Then the picture is written at the drawing's size, and a
    // failure is shown in the error box.
    void speichereUnter(QString datei, const QString& filter);
    // The file name the save dialog proposes: "Steuerkurven-2026.png".
    QString vorschlagsname() const;

    // The window's place as the settings file keeps it, kept on the screen
    // as every window beside the main window is (app/nebenfenster.h).
    einstellungen::Kurvenfensterlage lage() const;
    void setzeLage(const einstellungen::Kurvenfensterlage& lage);

signals:
    // Closed by Escape, its close box or Alt+F4, not with the main window.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SpeichernClick();
    void KopierenClick();
    void VergleichsjahrChange(int eintrag);
    void geaendert(bool ja);

    Kurvenbild bild_;
    QComboBox* Vergleichsjahr = nullptr;
    QPushButton* Speichern = nullptr;
    QPushButton* Kopieren = nullptr;
    QWidget* Zeichenflaeche = nullptr;
    QLabel* Zeigerwerte = nullptr;
};

}  // namespace rvest::app
