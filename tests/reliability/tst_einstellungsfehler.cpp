// SPDX-License-Identifier: MIT
// The settings file when several windows close, when a close is killed
// halfway, and when its folder may not be written. Each close is a process of
// its own (einstellungen_schreiber), writing through the real file code.
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/einstellungen/einstellungen.h"

using rvest::einstellungen::Einstellungen;
using rvest::einstellungen::LeseEinstellungen;

namespace {
QByteArray Text(const Einstellungen& e) {
    return QStringLiteral("{Jahr %1, Zeichen %2, links %3, oben %4}")
        .arg(e.jahr)
        .arg(e.zeichenEur)
        .arg(e.links)
        .arg(e.oben)
        .toUtf8();
}
}  // namespace

namespace QTest {
template <>
char* toString(const Einstellungen& e) {
    return qstrdup(Text(e).constData());
}
}  // namespace QTest

namespace {

const QString Schreiber = QStringLiteral(EINSTELLUNGEN_SCHREIBER);

// The user a root test run writes as, where file permissions hold.
constexpr uid_t Niemand = 65534;

const QByteArray AlteDatei(
    "; von Hand\r\n\r\n[Tab]\r\nJahr=3\r\nZeichen=0\r\n\r\n[Fremd]\r\na=1\r\n\r\n"
    "[Lage]\r\nlinks=100\r\noben=50\r\n");
const Einstellungen AlteWerte{3, false, 100, 50};
const Einstellungen WerteA{7, true, -20, 40};
const Einstellungen WerteB{23, false, 1500, 900};

QStringList Argumente(const QString& pfad, const Einstellungen& w) {
    return {pfad, QString::number(w.jahr), QString::number(w.zeichenEur ? 1 : 0),
            QString::number(w.links), QString::number(w.oben)};
}

QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<nicht lesbar>");
}

bool Anlegen(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

struct Lauf {
    int status = -1;  // the exit status, -1 when killed or hung
    QString ausgabe;
};

Lauf Schliesse(const QString& pfad, const Einstellungen& w, const QStringList& optionen = {}) {
    QProcess prozess;
    prozess.start(Schreiber, Argumente(pfad, w) + optionen);
    Lauf lauf;
    if (prozess.waitForFinished(60000) && prozess.exitStatus() == QProcess::NormalExit)
        lauf.status = prozess.exitCode();
    lauf.ausgabe = QString::fromUtf8(prozess.readAllStandardOutput()).trimmed();
    return lauf;
}

QStringList Eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Whether the process stops (SIGSTOP) rather than ends, within a minute: its
// state in /proc/PID/stat, the letter after the parenthesised name, becomes "T".
bool WartetAngehalten(QProcess& prozess) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(prozess.processId()));
    QDeadlineTimer frist(60000);
    while (prozess.state() != QProcess::NotRunning && !prozess.waitForFinished(1) &&
           !frist.hasExpired()) {
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray zeile = stat.readAll();
        stat.close();
        const qsizetype nachName = zeile.lastIndexOf(") ");
        if (nachName >= 0 && zeile.mid(nachName + 2, 1) == "T") return true;
    }
    return false;
}

}  // namespace

class TestEinstellungsfehler : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nacheinander();
    void gleichzeitig();
    void getoetet_data();
    void getoetet();
    void ordnerNichtBeschreibbar_data();
    void ordnerNichtBeschreibbar();
    void fremdeDatei();
    void plattenVoll();

private:
    QString pfad(const QString& name) const { return ordner->filePath(name); }

    std::unique_ptr<QTemporaryDir> ordner;
};

void TestEinstellungsfehler::init() {
    ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner->isValid());
}

void TestEinstellungsfehler::cleanup() {
    // A folder left read-only would keep its temporary folder from going.
    QFile::setPermissions(pfad(QStringLiteral("ESt")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ordner.reset();
}

// Two windows closed one after the other, with a third program adding a
// section of its own in between: the values of the window closed last stay,
// and nobody's foreign sections or comments are lost.
void TestEinstellungsfehler::nacheinander() {
    const QString datei = pfad(QStringLiteral("brisolt.ini"));
    QVERIFY(Anlegen(datei, AlteDatei));

    QCOMPARE(Schliesse(datei, WerteA).status, 0);
    QVERIFY(Anlegen(datei, Inhalt(datei) + "\r\n[Anderes]\r\nx=2\r\n"));
    QCOMPARE(Schliesse(datei, WerteB).status, 0);

    const auto gelesen = LeseEinstellungen(datei);
    QCOMPARE(gelesen.werte, WerteB);
    QCOMPARE(gelesen.fehler, QStringList());
    const QByteArray inhalt = Inhalt(datei);
    for (const char* teil : {"; von Hand\r\n", "[Fremd]\r\na=1\r\n", "[Anderes]\r\nx=2\r\n"})
        QVERIFY2(inhalt.contains(teil), teil);
    QCOMPARE(Eintraege(ordner->path()), QStringList{QStringLiteral("brisolt.ini")});
}

// Two windows closed at the same moment, again and again, while a third one
// starts and reads: every read finds one whole set of values, never a mix
// of two or a torn file, and the end holds the set of one of the two.
void TestEinstellungsfehler::gleichzeitig() {
    const QString datei = pfad(QStringLiteral("brisolt.ini"));
    for (int runde = 0; runde < 10; ++runde) {
        QVERIFY(Anlegen(datei, AlteDatei));
        QProcess a, b;
        a.start(Schreiber, Argumente(datei, WerteA));
        b.start(Schreiber, Argumente(datei, WerteB));
        int lesungen = 0;
        while (a.state() != QProcess::NotRunning || b.state() != QProcess::NotRunning) {
            const auto gelesen = LeseEinstellungen(datei);
            QCOMPARE(gelesen.fehler, QStringList());
            QVERIFY2(
                gelesen.werte == AlteWerte || gelesen.werte == WerteA || gelesen.werte == WerteB,
                Text(gelesen.werte).constData());
            ++lesungen;
            a.waitForFinished(1);
            b.waitForFinished(1);
        }
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        QVERIFY(lesungen > 0);

        const Einstellungen ende = LeseEinstellungen(datei).werte;
        QVERIFY2(ende == WerteA || ende == WerteB, Text(ende).constData());
        QVERIFY(Inhalt(datei).contains("[Fremd]\r\na=1\r\n"));
        QCOMPARE(Eintraege(ordner->path()), QStringList{QStringLiteral("brisolt.ini")});
    }
}

void TestEinstellungsfehler::getoetet_data() {
    QTest::addColumn<bool>("dateiDa");
    QTest::addColumn<QString>("haltenVor");

    // The new file is written under a temporary name, synced to the disk and
    // renamed over the old one.
    QTest::newRow("über einer Datei, vor dem Sichern") << true << QStringLiteral("fsync");
    QTest::newRow("über einer Datei, vor dem Umbenennen") << true << QStringLiteral("rename");
    QTest::newRow("die erste Datei, vor dem Umbenennen") << false << QStringLiteral("rename");
}

// A close killed after the new file was written whole, but before it took
// the old one's place: the old file stays as it was (a first one does not
// come into being), and the next close writes as usual. Killed before the
// rename, the close leaves its temporary file behind, which nobody reads.
void TestEinstellungsfehler::getoetet() {
    QFETCH(bool, dateiDa);
    QFETCH(QString, haltenVor);
    const QString datei = pfad(QStringLiteral("brisolt.ini"));
    if (dateiDa) QVERIFY(Anlegen(datei, AlteDatei));

    QProcess schreiber;
    schreiber.start(Schreiber, Argumente(datei, WerteA)
                                   << QStringLiteral("--halten-vor") << haltenVor);
    QVERIFY(schreiber.waitForStarted());
    const bool angehalten = WartetAngehalten(schreiber);
    QStringList temporaer = Eintraege(ordner->path());
    temporaer.removeOne(QStringLiteral("brisolt.ini"));
    if (angehalten) kill(static_cast<pid_t>(schreiber.processId()), SIGKILL);
    QVERIFY(schreiber.waitForFinished());
    QVERIFY2(angehalten, "the write ended without calling " + haltenVor.toUtf8());
    QCOMPARE(schreiber.exitStatus(), QProcess::CrashExit);

    // The new file stands whole beside the old one.
    QCOMPARE(temporaer.size(), 1);
    for (const QString& name : temporaer) {
        QVERIFY(name.startsWith(QStringLiteral("brisolt.ini.")));
        QCOMPARE(LeseEinstellungen(pfad(name)).werte, WerteA);
    }

    QCOMPARE(QFile::exists(datei), dateiDa);
    if (dateiDa) QCOMPARE(Inhalt(datei), AlteDatei);
    const auto gelesen = LeseEinstellungen(datei);
    QCOMPARE(gelesen.werte, dateiDa ? AlteWerte : Einstellungen{});
    QCOMPARE(gelesen.fehler, QStringList());

    QCOMPARE(Schliesse(datei, WerteB).status, 0);
    QCOMPARE(LeseEinstellungen(datei).werte, WerteB);
}

void TestEinstellungsfehler::ordnerNichtBeschreibbar_data() {
    QTest::addColumn<QString>("imOrdner");

    QTest::newRow("der Ordner der Datei") << QStringLiteral("brisolt.ini");
    QTest::newRow("der Ordner fehlt, der darüber ist schreibgeschützt")
        << QStringLiteral("ESt/brisolt.ini");
}

// A folder that its owner may not write to. Root writes anywhere, so a root
// test run lets the close run as the user nobody, who then owns the folder.
void TestEinstellungsfehler::ordnerNichtBeschreibbar() {
    QFETCH(QString, imOrdner);
    const QString schreibgeschuetzt = pfad(QStringLiteral("ESt"));
    const QString datei = schreibgeschuetzt + u'/' + imOrdner;
    const QString vorhanden = schreibgeschuetzt + QStringLiteral("/brisolt.ini");
    QVERIFY(QDir().mkpath(schreibgeschuetzt));
    QVERIFY(Anlegen(vorhanden, AlteDatei));

    QStringList optionen;
    if (geteuid() == 0) {
        QVERIFY(QFile::setPermissions(ordner->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther));
        QCOMPARE(chown(QFile::encodeName(schreibgeschuetzt).constData(), Niemand, Niemand), 0);
        QCOMPARE(chown(QFile::encodeName(vorhanden).constData(), Niemand, Niemand), 0);
        optionen = {QStringLiteral("--als-benutzer"), QString::number(Niemand)};
    }
    QVERIFY(QFile::setPermissions(schreibgeschuetzt, QFile::ReadOwner | QFile::ExeOwner));
    const QStringList vorher = Eintraege(schreibgeschuetzt);

    const Lauf lauf = Schliesse(datei, WerteA, optionen);
    if (lauf.status == 3) QSKIP("cannot run the close as an ordinary user here");

    QCOMPARE(lauf.status, 1);
    QCOMPARE(lauf.ausgabe,
             QStringLiteral("In ") + datei + QStringLiteral(" kann nicht geschrieben werden."));
    QCOMPARE(Eintraege(schreibgeschuetzt), vorher);
    QCOMPARE(Inhalt(vorhanden), AlteDatei);
}

// Root's settings file in a folder the user nobody may write to: nobody could
// put a file of his own in its place, but not give it to root. The close is
// refused with its reason, and the file stays root's, byte for byte.
void TestEinstellungsfehler::fremdeDatei() {
    if (geteuid() != 0) QSKIP("a file of another user needs root to be made");
    const QString est = pfad(QStringLiteral("ESt"));
    const QString datei = est + QStringLiteral("/brisolt.ini");
    QVERIFY(QDir().mkpath(est));
    QVERIFY(Anlegen(datei, AlteDatei));
    QVERIFY(QFile::setPermissions(ordner->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
    QCOMPARE(chown(QFile::encodeName(est).constData(), Niemand, Niemand), 0);
    QVERIFY(QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));

    const Lauf lauf =
        Schliesse(datei, WerteA, {QStringLiteral("--als-benutzer"), QString::number(Niemand)});
    if (lauf.status == 3) QSKIP("cannot run the close as an ordinary user here");

    QCOMPARE(lauf.status, 1);
    QCOMPARE(lauf.ausgabe, QStringLiteral("In ") + datei +
                               QStringLiteral(" wird nicht geschrieben: Die Datei gehört einem "
                                              "anderen Benutzer oder einer anderen Gruppe, und "
                                              "eine neue Datei an ihrer Stelle bekäme einen "
                                              "anderen Eigentümer."));
    QCOMPARE(Inhalt(datei), AlteDatei);
    QCOMPARE(Eintraege(est), QStringList{QStringLiteral("brisolt.ini")});
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(datei).constData(), &info), 0);
    QCOMPARE(info.st_uid, uid_t{0});
}

// A full disk: the new file does not fit. The write says so and leaves the
// old file byte for byte, its foreign section included, with nothing beside
// it; once there is room again, the next close writes as usual. On a small
// tmpfs of its own, where the test may mount one (as root).
void TestEinstellungsfehler::plattenVoll() {
    const QByteArray platte = QFile::encodeName(pfad(QStringLiteral("platte")));
    QVERIFY(QDir().mkpath(QFile::decodeName(platte)));
    if (mount("tmpfs", platte.constData(), "tmpfs", 0, "size=16k") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + qt_error_string(errno)));
    const auto aushaengen = qScopeGuard([&] { umount2(platte.constData(), MNT_DETACH); });
    const QString est = QFile::decodeName(platte) + QStringLiteral("/Marvold-Software/ESt");
    const QString datei = est + QStringLiteral("/brisolt.ini");
    const QString fueller = QFile::decodeName(platte) + QStringLiteral("/fueller");
    const QByteArray alt(
        "[Tab]\r\nJahr=5\r\nZeichen=1\r\n\r\n[Lage]\r\nlinks=333\r\noben=222\r\n\r\n"
        "[Notizen]\r\nwichtig=ja\r\n");
    QVERIFY(QDir().mkpath(est));
    QVERIFY(Anlegen(datei, alt));
    {
        QFile voll(fueller);
        QVERIFY(voll.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (voll.write(block) == block.size()) {
        }
    }

    const Lauf lauf = Schliesse(datei, WerteA);

    QCOMPARE(lauf.status, 1);
    QCOMPARE(lauf.ausgabe,
             QStringLiteral("In ") + datei + QStringLiteral(" kann nicht geschrieben werden."));
    QCOMPARE(Inhalt(datei), alt);
    QCOMPARE(Eintraege(est), QStringList{QStringLiteral("brisolt.ini")});

    QVERIFY(QFile::remove(fueller));
    QCOMPARE(Schliesse(datei, WerteB).status, 0);
    QCOMPARE(LeseEinstellungen(datei).werte, WerteB);
    QVERIFY(Inhalt(datei).contains("[Notizen]\r\nwichtig=ja\r\n"));
}

QTEST_GUILESS_MAIN(TestEinstellungsfehler)
#include "tst_einstellungsfehler.moc"
