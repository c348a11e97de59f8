// SPDX-License-Identifier: MIT
#include "app/steuerkurven.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/nebenfenster.h"
#include "app/svgmodul.h"
#include "selection/jahre.h"

namespace rvest::app {

namespace {

const QString Titel = QStringLiteral("Steuerkurven");

// The drawing area: the picture at the area's size, and the values under the
// pointer in the line below it.
class Flaeche : public QWidget {
public:
    Flaeche(const Kurvenbild& bild, QLabel* zeigerwerte, QWidget* eltern)
        : QWidget(eltern), bild_(bild), zeigerwerte_(zeigerwerte) {
        setMouseTracking(true);
        setMinimumSize(240, 160);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        bild_.male(maler, rect());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const auto einkommen = bild_.einkommenBei(rect(), event->position());
        zeigerwerte_->setText(einkommen ? bild_.zeigertext(*einkommen) : QString());
    }
    void leaveEvent(QEvent*) override { zeigerwerte_->clear(); }

private:
    const Kurvenbild& bild_;
    QLabel* zeigerwerte_;
};

}  // namespace

Steuerkurven::Steuerkurven(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Steuerkurven");

    auto* leiste = new QHBoxLayout;
    auto* vergleichText = new QLabel(QStringLiteral("&Vergleich mit:"), this);
    Vergleichsjahr = new QComboBox(this);
    Vergleichsjahr->setObjectName("Vergleichsjahr");
    vergleichText->setBuddy(Vergleichsjahr);
    Vergleichsjahr->addItem(QStringLiteral("keins"), Kurvenbild::KeinVergleich);
    for (const selection::Steuerjahr& jahr : selection::Steuerjahre())
        Vergleichsjahr->addItem(Kurvenbild::Jahrestext(jahr.index), jahr.index);
    connect(Vergleichsjahr, &QComboBox::currentIndexChanged, this,
            &Steuerkurven::VergleichsjahrChange);
    Speichern = new QPushButton(QStringLiteral("&Speichern…"), this);
    Speichern->setObjectName("Speichern");
    connect(Speichern, &QPushButton::clicked, this, &Steuerkurven::SpeichernClick);
    Kopieren = new QPushButton(QStringLiteral("&Kopieren"), this);
    Kopieren->setObjectName("Kopieren");
    Kopieren->setToolTip(QStringLiteral("Bild in die Zwischenablage (Strg+C)"));
    connect(Kopieren, &QPushButton::clicked, this, &Steuerkurven::KopierenClick);
    leiste->addWidget(vergleichText);
    leiste->addWidget(Vergleichsjahr);
    leiste->addStretch();
    leiste->addWidget(Speichern);
    leiste->addWidget(Kopieren);

    Zeigerwerte = new QLabel(this);
    Zeigerwerte->setObjectName("Zeigerwerte");
    Zeigerwerte->setMinimumWidth(1);  // a long line must not widen the window
    Zeichenflaeche = new Flaeche(bild_, Zeigerwerte, this);
    Zeichenflaeche->setObjectName("Zeichenflaeche");

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(6, 6, 6, 4);
    spalte->setSpacing(4);
    spalte->addLayout(leiste);
    spalte->addWidget(Zeichenflaeche, 1);
    spalte->addWidget(Zeigerwerte);

    // Keys of this window: the main window's keys stay with the main window.
    auto* kopieren = new QAction(this);
    kopieren->setObjectName("KurvenKopieren");
    kopieren->setShortcut(QKeySequence::Copy);
    connect(kopieren, &QAction::triggered, this, &Steuerkurven::KopierenClick);
    auto* schliessen = new QAction(this);
    schliessen->setObjectName("KurvenSchliessen");
    schliessen->setShortcut(Qt::Key_Escape);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
    addActions({kopieren, schliessen});

    resize(Anfangsgroesse);
    geaendert(true);
}

void Steuerkurven::setze(const selection::Eingaben& eingaben, const QString& euroZeichen) {
    geaendert(bild_.setze(eingaben, euroZeichen));
}

void Steuerkurven::setzeVergleichsjahr(int jahrIndex) {
    // the choice runs VergleichsjahrChange, as a choice by the user does
    const int eintrag = Vergleichsjahr->findData(jahrIndex);
    Vergleichsjahr->setCurrentIndex(eintrag < 0 ? 0 : eintrag);
}

void Steuerkurven::VergleichsjahrChange(int eintrag) {
    geaendert(bild_.setzeVergleichsjahr(Vergleichsjahr->itemData(eintrag).toInt()));
}

void Steuerkurven::geaendert(bool ja) {
    if (!ja) return;
    setWindowTitle(Titel + QStringLiteral(" ") + Kurvenbild::Jahrestext(bild_.jahr()));
    Zeigerwerte->clear();
    Zeichenflaeche->update();
}

QImage Steuerkurven::alsBild(QSize groesse) const {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    bild_.male(maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
    return bild;
}

namespace {

// The bytes of a picture written to its file whole, or the box's message.
std::optional<QString> SchreibeBild(const QString& datei, const QByteArray& bytes,
                                    const einstellungen::Dateiaufrufe& aufrufe) {
    switch (einstellungen::ErsetzeDatei(datei, bytes, aufrufe)) {
        case einstellungen::Ersetzung::Ersetzt:
            return std::nullopt;
        case einstellungen::Ersetzung::FremderEigentuemer:
            return einstellungen::FremderEigentuemerMeldung(datei);
        case einstellungen::Ersetzung::Fehlgeschlagen:
            break;
    }
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.")
        .arg(QDir::toNativeSeparators(datei));
}

}  // namespace

std::optional<QString> Steuerkurven::speicherePng(
    const QString& datei, QSize groesse, const einstellungen::Dateiaufrufe& aufrufe) const {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    if (!puffer.open(QIODevice::WriteOnly) || !alsBild(groesse).save(&puffer, "PNG"))
        return QStringLiteral("Das Bild konnte nicht erzeugt werden.");
    return SchreibeBild(datei, bytes, aufrufe);
}

std::optional<QString> Steuerkurven::speichereSvg(
    const QString& datei, QSize groesse, const einstellungen::Dateiaufrufe& aufrufe) const {
    const SvgSchreiber schreibe = SvgModul();
    if (!schreibe) return SvgModulFehler();
    struct Auftrag {
        const Kurvenbild& bild;
        QRectF flaeche;
    } auftrag{bild_, QRectF(QPointF(0, 0), QSizeF(groesse))};
    QByteArray bytes;
    const bool gemalt = schreibe(
        bytes, groesse, windowTitle(),
        [](QPainter& maler, const void* kontext) {
            const auto& a = *static_cast<const Auftrag*>(kontext);
            a.bild.male(maler, a.flaeche);
        },
        &auftrag);
    if (!gemalt) return QStringLiteral("Das Bild konnte nicht erzeugt werden.");
    return SchreibeBild(datei, bytes, aufrufe);
}

QString Steuerkurven::vorschlagsname() const {
    return Titel + QStringLiteral("-") + Kurvenbild::Jahrestext(bild_.jahr()) +
           QStringLiteral(".png");
}

einstellungen::Kurvenfensterlage Steuerkurven::lage() const {
    return NebenfensterLage(*this);
}

void Steuerkurven::setzeLage(const einstellungen::Kurvenfensterlage& gemerkt) {
    SetzeNebenfensterLage(*this, gemerkt);
}

void Steuerkurven::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    HalteNebenfensterAufDemBildschirm(*this);
}

void Steuerkurven::closeEvent(QCloseEvent* event) {
    emit geschlossen();
    QWidget::closeEvent(event);
}

void Steuerkurven::SpeichernClick() {
    // The dialog does not ask about an existing file: the name it gives may
    // still lack its suffix, and the question belongs to the settled name.
    QString filter;
    const QString datei = QFileDialog::getSaveFileName(
        this, QStringLiteral("Steuerkurven speichern"), vorschlagsname(),
        QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"), &filter,
        QFileDialog::DontConfirmOverwrite);
    if (!datei.isEmpty()) speichereUnter(datei, filter);
}

void Steuerkurven::speichereUnter(QString datei, const QString& filter) {
    // The name's suffix decides; a name without one takes the chosen filter's.
    QString endung = QFileInfo(datei).suffix().toLower();
    if (endung != QLatin1String("png") && endung != QLatin1String("svg")) {
        endung =
            filter.contains(QLatin1String("*.svg")) ? QStringLiteral("svg") : QStringLiteral("png");
        datei += QLatin1Char('.') + endung;
    }
    const QFileInfo info(datei);
    if (info.exists() || info.isSymLink()) {
        const auto antwort = QMessageBox::question(
            this, Titel,
            QStringLiteral("„%1“ gibt es schon. Soll die Datei ersetzt werden?")
                .arg(QDir::toNativeSeparators(datei)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (antwort != QMessageBox::Yes) return;
    }
    const QSize groesse = Zeichenflaeche->size();
    const bool svg = endung == QLatin1String("svg");
    if (const auto fehler = svg ? speichereSvg(datei, groesse) : speicherePng(datei, groesse))
        QMessageBox::warning(this, Titel, *fehler);
}

void Steuerkurven::KopierenClick() {
    QApplication::clipboard()->setImage(alsBild(Zeichenflaeche->size()));
}

}  // namespace rvest::app
