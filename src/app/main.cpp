#include <QApplication>

#include "app/qttexte.h"
#include "app/thauptform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(rvest::app::Thauptform::Anwendungstitel));
    rvest::app::LadeQtTexte(app);
    rvest::app::Thauptform hauptform;
    hauptform.show();
    // Window managers activate a new window; a bare X server does not, and
    // the start year comes into force at the first activation.
    hauptform.activateWindow();
    return app.exec();
}
