// SPDX-License-Identifier: MIT
#include <QApplication>

#include "app/anwendung.h"
#include "app/thauptform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    rvest::app::RichteAnwendungEin(app);
    rvest::app::Thauptform hauptform;
    hauptform.show();
    // Window managers activate a new window; a bare X server does not, and
    // the start year comes into force at the first activation.
    hauptform.activateWindow();
    return app.exec();
}
