// SPDX-License-Identifier: MIT
#include "app/menues.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>

#include "app/fensterzustand.h"
#include "selection/jahre.h"
#include "selection/sitzung.h"

namespace rvest::app {

namespace {

QAction* Eintrag(QMenu* menue, const char* name, const QString& text, const char* taste = nullptr,
                 bool sichtbar = true) {
    auto* eintrag = menue->addAction(text);
    eintrag->setObjectName(name);
    if (taste) {
        eintrag->setShortcut(QKeySequence(QString::fromLatin1(taste), QKeySequence::PortableText));
        // Only shown; the window dispatches the key (see menues.h).
        eintrag->setShortcutContext(Qt::WidgetShortcut);
    }
    eintrag->setVisible(sichtbar);
    return eintrag;
}

void Trenner(QMenu* menue, const char* name) {
    menue->addSeparator()->setObjectName(name);
}

struct Treffer {
    QAction* eintrag = nullptr;
    bool menuesAktiv = false;  // all menus above the item are enabled
};

// The item's own enabled state is left to QAction::trigger, which heeds
// only an explicit setEnabled(false): isEnabled() is false for every hidden
// action, and the hidden items take their keys.
Treffer ErsterEintrag(const QMenu* menue, const QKeySequence& taste, bool menuesAktiv) {
    for (QAction* eintrag : menue->actions()) {
        if (!eintrag->isSeparator() && eintrag->shortcut() == taste) return {eintrag, menuesAktiv};
        if (const QMenu* unter = eintrag->menu())
            if (Treffer t = ErsterEintrag(unter, taste, menuesAktiv && eintrag->isEnabled());
                t.eintrag)
                return t;
    }
    return {};
}

QKeySequence TasteAus(const QKeyEvent* event) {
    // The keypad's digits are keys of their own, as they are on the keyboard.
    const Qt::KeyboardModifiers umschalter =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                              Qt::MetaModifier | Qt::KeypadModifier);
    return QKeySequence(QKeyCombination(umschalter, Qt::Key(event->key())));
}

}  // namespace

Menues::Menues(QWidget* fenster) : fenster_(fenster) {
    PopupMenu2 = new QMenu(fenster);
    PopupMenu2->setObjectName("PopupMenu2");
    PopupMenu2->setSeparatorsCollapsible(true);
    Eintrag(PopupMenu2, "Hilfe1", QStringLiteral("&Hilfe"), "F1");
    Ontop1 = Eintrag(PopupMenu2, "Ontop1", QStringLiteral("&immer sichtbar"), "F7");
    Ontop1->setCheckable(true);
    Tooltips1 = Eintrag(PopupMenu2, "Tooltips1", QStringLiteral("&Tooltips"), "F9");
    Tooltips1->setCheckable(true);
    gross = Eintrag(PopupMenu2, "gross", QStringLiteral("&doppelte Größe"), "F12");
    gross->setCheckable(true);
    Eintrag(PopupMenu2, "Steuerkurven1", QStringLiteral("Steuer&kurven…"), "F6");
    Eintrag(PopupMenu2, "Gesamtbelastung1", QStringLiteral("&Gesamtbelastung"), "F8");
    mnuEUZ = Eintrag(PopupMenu2, "mnuEUZ", QStringLiteral("EUR statt Symbol"), "Ctrl+E");
    mnuEUZ->setCheckable(true);
    Eintrag(PopupMenu2, "ErgebnisKopieren2", QStringLiteral("E&rgebnis kopieren"), "Ctrl+Shift+C");
    Eintrag(PopupMenu2, "Steuerberechnung1", QStringLiteral("Steuer&berechnung…"), "F3");
    Eintrag(PopupMenu2, "HaushaltZuruecksetzen1", QStringLiteral("Haushalt &zurücksetzen"),
            "Ctrl+H");
    Eintrag(PopupMenu2, "Lohnsteuer1", QStringLiteral("L&ohnsteuer…"), "F4");
    Trenner(PopupMenu2, "N3");
    baueJahrMenue();
    Trenner(PopupMenu2, "N2");
    Eintrag(PopupMenu2, "ber1", QStringLiteral("&über"), nullptr, false)->setEnabled(false);
    Eintrag(PopupMenu2, "kopiereGrundtabelle2", QStringLiteral("kopiere &Grundtabelle"), "Ctrl+G",
            false);
    Eintrag(PopupMenu2, "kopiereSplittingtabelle2", QStringLiteral("kopiere &Splittingtabelle"),
            "Ctrl+S", false);
    Eintrag(PopupMenu2, "kopiereEinkommen2", QStringLiteral("kopiere &Einkommen"), "Ctrl+E", false);
    Eintrag(PopupMenu2, "Einfgen2", QStringLiteral("Einfügen"), "Ctrl+V", false);
    Trenner(PopupMenu2, "N1");
    raus = Eintrag(PopupMenu2, "raus", QStringLiteral("Sch&ließen\tAlt+F4"));

    PopupMenu1 = new QMenu(fenster);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->setSeparatorsCollapsible(true);
    Eintrag(PopupMenu1, "kopiereEinkommen1", QStringLiteral("kopiere &Einkommen"), "Ctrl+E");
    Eintrag(PopupMenu1, "kopiereGrundtabelle1", QStringLiteral("kopiere &Grundtabelle"), "Ctrl+G");
    Eintrag(PopupMenu1, "kopiereSplittingtabelle1", QStringLiteral("kopiere &Splittingtabelle"),
            "Ctrl+S");
    N4 = PopupMenu1->addSeparator();
    N4->setObjectName("N4");
    Einfgen1 = Eintrag(PopupMenu1, "Einfgen1", QStringLiteral("Einfügen"), "Ctrl+V");

    ohneFremdeTasten(PopupMenu2, false);
    ohneFremdeTasten(PopupMenu1, true);
}

// An item shows a key only where the key reaches it: Ctrl+5 is 2005+06's,
// not 2015's too, and Ctrl+E switches the euro mark rather than copying the
// income. An item of the labels' menu, which no key reaches itself, shows
// the key of its twin in the window's menu, the item that runs the same
// command ("kopiereGrundtabelle1" and "kopiereGrundtabelle2"). The keys'
// way does not change: the first item that carries a key keeps it.
void Menues::ohneFremdeTasten(QMenu* menue, bool zwillinge) const {
    for (QAction* eintrag : menue->actions()) {
        if (QMenu* unter = eintrag->menu()) ohneFremdeTasten(unter, zwillinge);
        if (eintrag->shortcut().isEmpty()) continue;
        const QAction* erreicht = ErsterEintrag(PopupMenu2, eintrag->shortcut(), true).eintrag;
        QString name = eintrag->objectName();
        if (zwillinge && name.endsWith(u'1')) name.back() = u'2';
        if (!erreicht || erreicht->objectName() != name) eintrag->setShortcut({});
    }
}

// The year submenu, one item per row of the year table.
void Menues::baueJahrMenue() {
    Steuerjahr1 = PopupMenu2->addMenu(QStringLiteral("Steuer&jahr"));
    Steuerjahr1->setObjectName("Steuerjahr1");
    Steuerjahr1->menuAction()->setObjectName("Steuerjahr1");
    for (const rvest::selection::Steuerjahr& jahr : rvest::selection::Steuerjahre()) {
        const QByteArray name(jahr.menuName.data(), static_cast<qsizetype>(jahr.menuName.size()));
        const QByteArray taste(jahr.kuerzel.data(), static_cast<qsizetype>(jahr.kuerzel.size()));
        QAction* eintrag = Eintrag(Steuerjahr1, name.constData(), QString::fromUtf8(jahr.menuText),
                                   taste.isEmpty() ? nullptr : taste.constData());
        eintrag->setCheckable(true);
        jahreintraege.push_back(eintrag);
        if (jahr.radioMarke) {
            // Drawn with a radio mark, alone in its group: it is checked and
            // cleared like all the others.
            auto* radioGruppe = new QActionGroup(Steuerjahr1);
            radioGruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            radioGruppe->addAction(eintrag);
        }
    }
}

void Menues::zeige(const rvest::selection::Sitzung& sitzung, const Fensterzustand& zustand) const {
    const int auswahl = sitzung.auswahl();
    for (std::size_t i = 0; i < jahreintraege.size(); ++i)
        jahreintraege[i]->setChecked(static_cast<int>(i) == auswahl);
    mnuEUZ->setChecked(sitzung.eurStattSymbol());
    gross->setChecked(zustand.doppelt);
    Tooltips1->setChecked(zustand.hinweise);
}

bool Menues::kenntTaste(const QKeyEvent* event) const {
    return ErsterEintrag(PopupMenu2, TasteAus(event), true).eintrag != nullptr;
}

bool Menues::tastendruck(const QKeyEvent* event) const {
    const Treffer treffer = ErsterEintrag(PopupMenu2, TasteAus(event), true);
    if (!treffer.eintrag) return false;
    if (treffer.menuesAktiv) treffer.eintrag->trigger();
    return true;  // the key is the item's, whether it runs or not
}

void Menues::ohneEinfuegen() const {
    Einfgen1->setVisible(false);
    N4->setVisible(false);
}

QAction* Menues::eintrag(const char* name) const {
    auto* gefunden = fenster_->findChild<QAction*>(QString::fromLatin1(name));
    Q_ASSERT(gefunden);
    return gefunden;
}

}  // namespace rvest::app
