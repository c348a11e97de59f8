#include <QApplication>

#include "thauptform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RV Est"));
    Thauptform hauptform;
    hauptform.show();
    return app.exec();
}
