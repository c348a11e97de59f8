// SPDX-License-Identifier: MIT
#include "app/seiten.h"

#include <QVBoxLayout>

#include "app/analoguhr.h"
#include "app/gesamtseite.h"
#include "app/gestaltung.h"
#include "app/haushaltseite.h"
#include "app/infoseite.h"
#include "app/jahrseite.h"
#include "app/registerseiten.h"
#include "selection/sitzung.h"

namespace rvest::app {

namespace {

constexpr int Reiterhoehe = 20;
constexpr int ReiterhoeheDoppelt = 30;

QWidget* NeueSeite(QTabWidget* seiten, const char* name, const QString& reiter) {
    auto* seite = new QWidget;
    seite->setObjectName(name);
    seiten->addTab(seite, reiter);
    return seite;
}

}  // namespace

Seiten::Seiten(QWidget* fenster, Handler handler) {
    PageControl1 = new RegisterSeiten(fenster);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(208, 1, 273, 128);
    PageControl1->setFont(gestaltung::Arial(11));
    PageControl1->setTabPosition(QTabWidget::South);
    PageControl1->setReiterHoehe(Reiterhoehe);

    jahr = std::make_unique<JahrSeite>(NeueSeite(PageControl1, "TabSheet1", QStringLiteral("Jahr")),
                                       std::move(handler.jahr));

    JvAnalogClock1 = new AnalogUhr;
    JvAnalogClock1->setObjectName("JvAnalogClock1");
    auto* rahmen = new QVBoxLayout(NeueSeite(PageControl1, "TabSheet2", QStringLiteral("Uhr")));
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(JvAnalogClock1);

    info = std::make_unique<InfoSeite>(NeueSeite(PageControl1, "TabSheet3", QStringLiteral("Info")),
                                       std::move(handler.webseite), std::move(handler.ueber));
    QWidget* gesamtSeite = NeueSeite(PageControl1, "TabSheet4", QStringLiteral("Gesamt"));
    QWidget* haushaltSeite = NeueSeite(PageControl1, "TabSheet5", QStringLiteral("Haushalt"));
    gesamt = std::make_unique<GesamtSeite>(gesamtSeite, handler.eingaben);
    haushalt = std::make_unique<HaushaltSeite>(haushaltSeite, handler.eingaben,
                                               std::move(handler.bescheid));
    PageControl1->setCurrentIndex(0);
}

Seiten::~Seiten() = default;

void Seiten::zeige(const rvest::selection::Sitzung& sitzung) const {
    jahr->zeige(sitzung.auswahl());
    gesamt->zeige(sitzung);
    haushalt->zeige(sitzung);
}

std::vector<const Ergebnisbindung*> Seiten::bindungen() const {
    return {&gesamt->bindung(), &haushalt->bindung()};
}

std::optional<QString> Seiten::betrag(const QWidget* widget) const {
    if (auto wert = gesamt->betrag(widget)) return wert;
    return haushalt->betrag(widget);
}

void Seiten::zeigeFalte(bool aufgeklappt) const {
    PageControl1->setVisible(aufgeklappt);
}

void Seiten::zeigeGesamt() const {
    PageControl1->setCurrentWidget(PageControl1->findChild<QWidget*>("TabSheet4"));
}

void Seiten::zeigeGroesse(bool doppelt) const {
    PageControl1->setReiterHoehe(doppelt ? ReiterhoeheDoppelt : Reiterhoehe);
}

}  // namespace rvest::app
