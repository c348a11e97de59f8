// SPDX-License-Identifier: MIT
#include "app/rechner.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

namespace rvest::app {

namespace {

constexpr QChar Gleich = u'=';
constexpr QChar Loeschen = u'C';
constexpr QChar Uebernehmen = u'U';

struct Knopf {
    QChar zeichen;
    const char* text;
    int zeile, spalte, breite;
};

constexpr Knopf Knoepfe[] = {
    {u'7', "7", 1, 0, 1}, {u'8', "8", 1, 1, 1},     {u'9', "9", 1, 2, 1},
    {u'/', "/", 1, 3, 1}, {u'4', "4", 2, 0, 1},     {u'5', "5", 2, 1, 1},
    {u'6', "6", 2, 2, 1}, {u'*', "*", 2, 3, 1},     {u'1', "1", 3, 0, 1},
    {u'2', "2", 3, 1, 1}, {u'3', "3", 3, 2, 1},     {u'-', "-", 3, 3, 1},
    {u'0', "0", 4, 0, 1}, {u',', ",", 4, 1, 1},     {Gleich, "=", 4, 2, 1},
    {u'+', "+", 4, 3, 1}, {Loeschen, "C", 5, 0, 1}, {Uebernehmen, "Übernehmen", 5, 1, 3},
};

}  // namespace

Rechner::Rechner(QWidget* parent) : QFrame(parent, Qt::Popup) {
    setObjectName("Rechner");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(3, 3, 3, 3);
    raster->setSpacing(2);

    anzeige_ = new QLabel(this);
    anzeige_->setObjectName("RechnerAnzeige");
    anzeige_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    anzeige_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    anzeige_->setAutoFillBackground(true);
    anzeige_->setBackgroundRole(QPalette::Base);
    raster->addWidget(anzeige_, 0, 0, 1, 4);

    for (const Knopf& k : Knoepfe) {
        auto* knopf = new QToolButton(this);
        knopf->setText(QString::fromUtf8(k.text));
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setMinimumSize(26, 22);
        knopf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        const QChar zeichen = k.zeichen;
        connect(knopf, &QToolButton::clicked, this, [this, zeichen] { taste(zeichen); });
        raster->addWidget(knopf, k.zeile, k.spalte, 1, k.breite);
    }
}

void Rechner::oeffne(double startwert, const QPoint& obenRechts) {
    werk_.setzeWert(startwert);
    zeigeAn();
    adjustSize();
    move(obenRechts.x() - width(), obenRechts.y());
    show();
}

void Rechner::taste(QChar zeichen) {
    if (zeichen.isDigit()) {
        werk_.ziffer(zeichen.digitValue());
    } else if (zeichen == u',') {
        werk_.komma();
    } else if (zeichen == Gleich) {
        werk_.gleich();
    } else if (zeichen == Loeschen) {
        werk_.loeschen();
    } else if (zeichen == Uebernehmen) {
        werk_.gleich();
        if (werk_.fehler()) return;
        // Closed first: taking the value over recalculates, and that may
        // bring up a message box.
        hide();
        emit uebernommen(werk_.wert());
        return;
    } else {
        werk_.rechenart(zeichen.toLatin1());
    }
    zeigeAn();
}

void Rechner::zeigeAn() {
    const QString dezimal = QLocale().decimalPoint();
    QString text;
    if (werk_.fehler())
        text = tr("Fehler");
    else if (!werk_.eingabe().empty())
        text = QString::fromStdString(werk_.eingabe());
    else
        text = QString::number(werk_.wert(), 'g', 15);
    anzeige_->setText(text.replace(u'.', dezimal));
}

void Rechner::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    switch (event->key()) {
        case Qt::Key_Escape:
            hide();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            taste(Uebernehmen);
            return;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            taste(Loeschen);
            return;
        default:
            break;
    }
    if (text.size() == 1) {
        const QChar c = text.at(0);
        if (c.isDigit() || QStringLiteral(",+-*/=").contains(c)) return taste(c);
        if (c == u'.') return taste(u',');
        if (c.toUpper() == Loeschen) return taste(Loeschen);
    }
    QFrame::keyPressEvent(event);
}

}  // namespace rvest::app
