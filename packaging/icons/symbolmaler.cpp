// SPDX-License-Identifier: MIT
// symbolmaler: renders the program's icon from its drawing as PNG files, one
// per size, for the window's title bar and task switchers.
//
//   symbolmaler DRAWING.svg FOLDER SIZE...
//
// writes FOLDER/rvest-SIZE.png for each SIZE (square, in pixels). The build
// runs it, so the pictures always follow the drawing and the program reads
// PNG at its start instead of loading Qt's SVG icon plugin.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: symbolmaler DRAWING.svg FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer zeichnung(QString::fromLocal8Bit(argv[1]));
    if (!zeichnung.isValid()) {
        std::fprintf(stderr, "symbolmaler: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int groesse = std::atoi(argv[i]);
        if (groesse <= 0) {
            std::fprintf(stderr, "symbolmaler: no size: %s\n", argv[i]);
            return 2;
        }
        QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        zeichnung.render(&maler);
        maler.end();
        const QString datei =
            QStringLiteral("%1/rvest-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(groesse);
        if (!bild.save(datei, "png")) {
            std::fprintf(stderr, "symbolmaler: cannot write %s\n", qPrintable(datei));
            return 1;
        }
    }
    return 0;
}
