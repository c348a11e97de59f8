// SPDX-License-Identifier: MIT
// The two context menus and the keys that reach them.
//
// Every key that an item of the window's menu carries reaches the first such
// item in menu order (an item, then its submenu, then the next item), hidden
// items included, whatever control has the focus: so Ctrl+5 selects 2005+06
// although 2015 shows the same key, and Alt+8 selects 1998 rather than the
// radio item that underlines its 8. Qt lets neither a hidden action's
// shortcut fire nor two actions share one, so the window matches the keys
// itself (tastendruck) and the actions' shortcuts are there to be shown.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTranslator>

#include "app/thauptform.h"
#include "selection/jahre.h"

namespace rvest::app {

namespace {

// The menus show their keys as German keyboards label them.
class DeutscheTastennamen : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* kontext, const char* text, const char* = nullptr,
                      int = -1) const override {
        if (qstrcmp(kontext, "QShortcut") != 0) return {};
        if (qstrcmp(text, "Ctrl") == 0) return QStringLiteral("Strg");
        if (qstrcmp(text, "Shift") == 0) return QStringLiteral("Umsch");
        return {};
    }
    bool isEmpty() const override { return false; }
};

QAction* Eintrag(QMenu* menue, const char* name, const QString& text, const char* taste = nullptr,
                 bool sichtbar = true) {
    auto* eintrag = menue->addAction(text);
    eintrag->setObjectName(name);
    if (taste) {
        eintrag->setShortcut(QKeySequence(QString::fromLatin1(taste), QKeySequence::PortableText));
        // Only shown; the window dispatches the key (see above).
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

void Thauptform::baueMenues() {
    QCoreApplication::installTranslator(new DeutscheTastennamen(this));

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    PopupMenu2->setSeparatorsCollapsible(true);
    Eintrag(PopupMenu2, "Hilfe1", QStringLiteral("&Hilfe"), "F1");
    Ontop1 = Eintrag(PopupMenu2, "Ontop1", QStringLiteral("&immer sichtbar"), "F7");
    Ontop1->setCheckable(true);
    connect(Ontop1, &QAction::triggered, this, &Thauptform::Ontop1Click);
    Tooltips1 = Eintrag(PopupMenu2, "Tooltips1", QStringLiteral("&Tooltips"), "F9");
    Tooltips1->setCheckable(true);
    gross = Eintrag(PopupMenu2, "gross", QStringLiteral("&doppelte Größe"), "F12");
    gross->setCheckable(true);
    connect(gross, &QAction::triggered, this, &Thauptform::grossClick);
    connect(Eintrag(PopupMenu2, "Steuerkurven1", QStringLiteral("Steuer&kurven…"), "F6"),
            &QAction::triggered, this, &Thauptform::Steuerkurven1Click);
    mnuEUZ = Eintrag(PopupMenu2, "mnuEUZ", QStringLiteral("EUR statt Symbol"), "Ctrl+E");
    mnuEUZ->setCheckable(true);
    // The item flips its check mark before it reports the new one.
    connect(mnuEUZ, &QAction::triggered, this, &Thauptform::mnuEUZClick);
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
    raus = Eintrag(PopupMenu2, "raus", QString());
    connect(raus, &QAction::triggered, this, &Thauptform::rausClick);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->setSeparatorsCollapsible(true);
    Eintrag(PopupMenu1, "kopiereEinkommen1", QStringLiteral("kopiere &Einkommen"), "Ctrl+E");
    Eintrag(PopupMenu1, "kopiereGrundtabelle1", QStringLiteral("kopiere &Grundtabelle"), "Ctrl+G");
    Eintrag(PopupMenu1, "kopiereSplittingtabelle1", QStringLiteral("kopiere &Splittingtabelle"),
            "Ctrl+S");
    N4 = PopupMenu1->addSeparator();
    N4->setObjectName("N4");
    Einfgen1 = Eintrag(PopupMenu1, "Einfgen1", QStringLiteral("Einfügen"), "Ctrl+V");
}

// The year submenu, one item per row of the year table.
void Thauptform::baueJahrMenue() {
    Steuerjahr1 = PopupMenu2->addMenu(QStringLiteral("Steuer&jahr"));
    Steuerjahr1->setObjectName("Steuerjahr1");
    Steuerjahr1->menuAction()->setObjectName("Steuerjahr1");
    for (const rvest::selection::Steuerjahr& jahr : rvest::selection::Steuerjahre()) {
        const QByteArray name(jahr.menuName.data(), static_cast<qsizetype>(jahr.menuName.size()));
        const QByteArray taste(jahr.kuerzel.data(), static_cast<qsizetype>(jahr.kuerzel.size()));
        QAction* eintrag = Eintrag(Steuerjahr1, name.constData(), QString::fromUtf8(jahr.menuText),
                                   taste.isEmpty() ? nullptr : taste.constData());
        eintrag->setCheckable(true);
        // The click handlers J1995Click .. J2026Click: one pattern, bound to the row.
        connect(eintrag, &QAction::triggered, this, [this, k = jahr.index] { JahrClick(k); });
        jahreintraege_.push_back(eintrag);
        if (jahr.radioMarke) {
            // Drawn with a radio mark, alone in its group: it is checked and
            // cleared like all the others.
            auto* radioGruppe = new QActionGroup(Steuerjahr1);
            radioGruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            radioGruppe->addAction(eintrag);
        }
    }
}

bool Thauptform::eventFilter(QObject* objekt, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget || widget->window() != this) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Claimed before Qt's own shortcuts (the radio items' access
            // keys) see it; the key press follows and reaches tastendruck.
            auto* taste = static_cast<QKeyEvent*>(event);
            if (ErsterEintrag(PopupMenu2, TasteAus(taste), true).eintrag) {
                event->accept();
                return true;
            }
            return false;
        }
        case QEvent::KeyPress:
            // A key the focused control ignores travels on to its parents; it
            // is the window's once, where it starts.
            if (widget != (QApplication::focusWidget() ? QApplication::focusWidget() : this))
                return false;
            return tastendruck(static_cast<QKeyEvent*>(event));
        case QEvent::ToolTip:
            return zeigeHinweis(widget, static_cast<QHelpEvent*>(event));
        case QEvent::ContextMenu:
            // A disabled button (EuBtn in a euro year) would swallow the right
            // click; it opens the window's menu as over the free surface.
            if (widget != this && !widget->isEnabled()) {
                auto* klick = static_cast<QContextMenuEvent*>(event);
                QContextMenuEvent hier(klick->reason(), widget->mapTo(this, klick->pos()),
                                       klick->globalPos(), klick->modifiers());
                contextMenuEvent(&hier);
                return true;
            }
            return false;
        case QEvent::MouseMove:
            // Over the amounts the labels' menu loses its paste item for good.
            if (istBetragsLabel(widget)) {
                Einfgen1->setVisible(false);
                N4->setVisible(false);
            }
            return false;
        default:
            return false;
    }
}

bool Thauptform::tastendruck(QKeyEvent* event) {
    if (const Treffer treffer = ErsterEintrag(PopupMenu2, TasteAus(event), true); treffer.eintrag) {
        if (treffer.menuesAktiv) treffer.eintrag->trigger();
        return true;  // the key is the item's, whether it runs or not
    }
    if (event->key() == Qt::Key_F5) oeffneMenue(PopupMenu2, {10, 40});
    return false;  // F5 goes on to the focused control
}

}  // namespace rvest::app
