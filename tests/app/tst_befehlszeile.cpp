// SPDX-License-Identifier: MIT
// rvest --help and --version print and end without a window. They run with
// no display at all: a program that opened its window there would fail.
#include <QProcess>
#include <QTest>

class TestBefehlszeile : public QObject {
    Q_OBJECT

private slots:
    void antworten_data();
    void antworten();
    void schreibfehler();
};

namespace {

// The program on the X11 platform with no display to reach.
void OhneBildschirm(QProcess& programm) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    programm.setProcessEnvironment(umgebung);
}

}  // namespace

void TestBefehlszeile::antworten_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("enthaelt");  // lines of the output, in this order
    const QStringList hilfe{
        QStringLiteral("Usage: " RVEST_PROGRAMM " [options]"),
        QStringLiteral("  -h, --help     Displays help on commandline options."),
        QStringLiteral("  -v, --version  Displays version information.")};
    const QStringList version{QStringLiteral("rvest " RVEST_VERSION)};
    QTest::newRow("--help") << QStringList{"--help"} << hilfe;
    QTest::newRow("-h") << QStringList{"-h"} << hilfe;
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    // Qt's own options are the window's; they do not hide the question.
    QTest::newRow("-reverse --version") << QStringList{"-reverse", "--version"} << version;
}

void TestBefehlszeile::antworten() {
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, enthaelt);

    QProcess programm;
    OhneBildschirm(programm);
    programm.start(QStringLiteral(RVEST_PROGRAMM), argumente);
    QVERIFY(programm.waitForFinished(30000));
    const QString fehler = QString::fromLocal8Bit(programm.readAllStandardError());
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QVERIFY2(programm.exitCode() == 0, qPrintable(fehler));
    QCOMPARE(fehler, QString());
    const QStringList zeilen =
        QString::fromLocal8Bit(programm.readAllStandardOutput()).split(u'\n');
    QCOMPARE(zeilen.back(), QString());  // ends with a line break
    qsizetype ab = 0;
    for (const QString& zeile : enthaelt) {
        ab = zeilen.indexOf(zeile, ab);
        QVERIFY2(ab >= 0, qPrintable(zeile + QStringLiteral(" fehlt in:\n") + zeilen.join(u'\n')));
    }
}

// An answer that cannot be written ends the program with status 1 and a line
// that says so.
void TestBefehlszeile::schreibfehler() {
    for (const char* frage : {"--help", "--version"}) {
        QProcess programm;
        OhneBildschirm(programm);
        programm.setStandardOutputFile(QStringLiteral("/dev/full"));
        programm.start(QStringLiteral(RVEST_PROGRAMM), {QString::fromLatin1(frage)});
        QVERIFY(programm.waitForFinished(30000));
        QCOMPARE(programm.exitCode(), 1);
        QVERIFY(programm.readAllStandardError().startsWith("rvest: writing the "));
    }
}

QTEST_GUILESS_MAIN(TestBefehlszeile)
#include "tst_befehlszeile.moc"
