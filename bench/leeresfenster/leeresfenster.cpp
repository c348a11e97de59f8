// SPDX-License-Identifier: MIT
// The smallest Qt Widgets program that shows a window: one label. bench/run-all
// starts it beside rvest and the peers, so that the table shows how much of
// rvest's start-up time and memory Qt itself takes before any of its own
// work: libraries, the platform plugin, the font database.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("0 €"));
    label.show();
    return app.exec();
}
