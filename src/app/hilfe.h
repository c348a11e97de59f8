// SPDX-License-Identifier: MIT
// Hilfe: the short help (F1) with its way into the manual, the about
// message, and the maker's web address on the page "Info".
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace rvest::app {

class Menues;

class Hilfe {
public:
    // Connects the menus' items Hilfe1 and ber1. zeige shows a message in
    // the window's information box, with a second button where one is named,
    // and says whether that button closed it.
    using Meldung = std::function<bool(const QString& text, const QString& zusatzknopf)>;
    Hilfe(QWidget* fenster, const Menues& menues, Meldung zeige);

    void Hilfe1Click() const;
    void ber1Click() const;
    void Label7Click() const;

private:
    QWidget* fenster_;
    Meldung zeige_;
};

}  // namespace rvest::app
