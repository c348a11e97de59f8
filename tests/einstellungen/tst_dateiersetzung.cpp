// SPDX-License-Identifier: MIT
// Replacing a file whole when the system calls fail on the way, as on a full
// or broken disk: every failure leaves the old file byte for byte and nothing
// beside it; only a replacement that reached the disk in full takes its place.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

#include "app/einstellungen/dateiersetzung.h"

using rvest::einstellungen::Dateiaufrufe;
using rvest::einstellungen::ErsetzeDatei;
using rvest::einstellungen::Ersetzung;

namespace {

enum class Aufruf { Schreiben, Sichern, Schliessen, Umbenennen, Eigentuemer };

// The fault of the running case: the call that fails, at its how-manieth
// use, with which error; a write before it may be cut short.
struct Stoerung {
    Aufruf aufruf = Aufruf::Schreiben;
    int beimAufruf = 1;
    int fehler = 0;                // 0: the call does its work after all (EINTR is retried)
    ssize_t hoechstensBytes = -1;  // a write takes at most this many bytes
    int gezaehlt = 0;
};
Stoerung stoerung;

// Whether this use of the call is the one that fails; errno is then set.
bool Trifft(Aufruf aufruf) {
    if (aufruf != stoerung.aufruf || ++stoerung.gezaehlt != stoerung.beimAufruf) return false;
    errno = stoerung.fehler;
    return stoerung.fehler != 0;
}

const Dateiaufrufe Gestoert{
    [](int fd, const void* daten, size_t laenge) -> ssize_t {
        if (Trifft(Aufruf::Schreiben)) return -1;
        if (stoerung.hoechstensBytes >= 0)
            laenge = std::min(laenge, static_cast<size_t>(stoerung.hoechstensBytes));
        return ::write(fd, daten, laenge);
    },
    [](int fd) { return Trifft(Aufruf::Sichern) ? -1 : ::fsync(fd); },
    [](int fd) {
        const int ergebnis = ::close(fd);
        return Trifft(Aufruf::Schliessen) ? -1 : ergebnis;
    },
    [](const char* alt, const char* neu) {
        return Trifft(Aufruf::Umbenennen) ? -1 : ::rename(alt, neu);
    },
    [](int fd, uid_t benutzer, gid_t gruppe) {
        return Trifft(Aufruf::Eigentuemer) ? -1 : ::fchown(fd, benutzer, gruppe);
    },
};

// The user and group "nobody" and "nogroup" of Debian.
constexpr uid_t Niemand = 65534;
constexpr gid_t Niemandsgruppe = 65534;

QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<nicht lesbar>");
}

const QByteArray Alt("[Tab]\r\nJahr=5\r\nZeichen=1\r\n\r\n[Notizen]\r\nwichtig=ja\r\n");
const QByteArray Neu("[Tab]\r\nJahr=23\r\nZeichen=0\r\n\r\n[Notizen]\r\nwichtig=ja\r\n");

}  // namespace

class TestDateiersetzung : public QObject {
    Q_OBJECT

private slots:
    void gestoert_data();
    void gestoert();
    void ziel_data();
    void ziel();
};

void TestDateiersetzung::gestoert_data() {
    QTest::addColumn<int>("aufruf");
    QTest::addColumn<int>("beimAufruf");
    QTest::addColumn<int>("fehler");
    QTest::addColumn<int>("hoechstensBytes");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<bool>("fremd");  // the old file is nobody's: as root only
    const auto zeile = [](const char* name, Aufruf aufruf, int beim, int fehler, int bytes,
                          bool gelingt, bool fremd = false) {
        QTest::newRow(name) << int(aufruf) << beim << fehler << bytes
                            << int(gelingt ? Ersetzung::Ersetzt : Ersetzung::Fehlgeschlagen)
                            << fremd;
    };

    zeile("ohne Störung", Aufruf::Schreiben, 1, 0, -1, true);
    zeile("Byte für Byte geschrieben", Aufruf::Schreiben, 1, 0, 1, true);
    zeile("unterbrochenes Schreiben wird wiederholt", Aufruf::Schreiben, 1, EINTR, -1, true);
    zeile("Platte voll beim ersten Schreiben", Aufruf::Schreiben, 1, ENOSPC, -1, false);
    zeile("ein Teil geschrieben, dann Platte voll", Aufruf::Schreiben, 2, ENOSPC, 10, false);
    zeile("Platte voll erst beim Sichern", Aufruf::Sichern, 1, ENOSPC, -1, false);
    zeile("Ein-/Ausgabefehler beim Sichern", Aufruf::Sichern, 1, EIO, -1, false);
    zeile("Fehler beim Schließen", Aufruf::Schliessen, 1, EIO, -1, false);
    zeile("Umbenennen misslingt", Aufruf::Umbenennen, 1, EXDEV, -1, false);
    // The second sync is the folder's, after the rename: the file is whole.
    zeile("der Ordner lässt sich nicht sichern", Aufruf::Sichern, 2, EIO, -1, true);
    // Another user's file keeps its owner and group; where the system
    // refuses to give the new file away, the old one is not replaced.
    zeile("fremde Datei behält Eigentümer und Gruppe", Aufruf::Eigentuemer, 1, 0, -1, true, true);
    QTest::newRow("fremder Eigentümer nicht zu halten")
        << int(Aufruf::Eigentuemer) << 1 << EPERM << -1 << int(Ersetzung::FremderEigentuemer)
        << true;
    zeile("eigene Datei: kein Wechsel des Eigentümers", Aufruf::Eigentuemer, 1, EPERM, -1, true);
}

void TestDateiersetzung::gestoert() {
    QFETCH(int, aufruf);
    QFETCH(int, beimAufruf);
    QFETCH(int, fehler);
    QFETCH(int, hoechstensBytes);
    QFETCH(int, ergebnis);
    QFETCH(bool, fremd);
    const bool gelingt = ergebnis == int(Ersetzung::Ersetzt);
    if (fremd && ::geteuid() != 0) QSKIP("a file of another user needs root to be made");
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("brisolt.ini"));
    {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(Alt), Alt.size());
    }
    QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray name = QFile::encodeName(pfad);
    if (fremd) QCOMPARE(::chown(name.constData(), Niemand, Niemandsgruppe), 0);
    struct stat vorher {};
    QCOMPARE(::stat(name.constData(), &vorher), 0);
    stoerung = {static_cast<Aufruf>(aufruf), beimAufruf, fehler, hoechstensBytes, 0};

    QCOMPARE(int(ErsetzeDatei(pfad, Neu, Gestoert)), ergebnis);

    QCOMPARE(Inhalt(pfad), gelingt ? Neu : Alt);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("brisolt.ini")});
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(pfad).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0600u);  // a private file stays private
    QCOMPARE(info.st_uid, vorher.st_uid);
    QCOMPARE(info.st_gid, vorher.st_gid);
}

void TestDateiersetzung::ziel_data() {
    QTest::addColumn<QString>("verweis");  // where the link leads; empty: no link
    QTest::addColumn<bool>("gelingt");
    QTest::addColumn<QString>("geschrieben");  // the file that holds the new text after it
    QTest::newRow("eine Datei") << QString() << true << QStringLiteral("ziel");
    QTest::newRow("Verknüpfung auf eine Datei")
        << QStringLiteral("ziel") << true << QStringLiteral("ziel");
    QTest::newRow("Verknüpfung ins Leere")
        << QStringLiteral("neu") << true << QStringLiteral("neu");
    QTest::newRow("Verknüpfung auf /dev/full") << QStringLiteral("/dev/full") << false << QString();
    QTest::newRow("Verknüpfung auf einen Ordner") << QStringLiteral(".") << false << QString();
    QTest::newRow("Verknüpfungen im Kreis") << QStringLiteral("bild") << false << QString();
}

// A symbolic link is followed and stays; where it leads to no plain file,
// nothing is written and nothing is left beside it.
void TestDateiersetzung::ziel() {
    QFETCH(QString, verweis);
    QFETCH(bool, gelingt);
    QFETCH(QString, geschrieben);
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("ziel"));
    {
        QFile datei(ziel);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(Alt), Alt.size());
    }
    const QString pfad = verweis.isEmpty() ? ziel : ordner.filePath(QStringLiteral("bild"));
    if (!verweis.isEmpty()) QVERIFY(QFile::link(verweis, pfad));
    const QStringList vorher =
        QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);

    QCOMPARE(ErsetzeDatei(pfad, Neu) == Ersetzung::Ersetzt, gelingt);

    if (!verweis.isEmpty()) QVERIFY(QFileInfo(pfad).isSymLink());
    if (gelingt) QCOMPARE(Inhalt(ordner.filePath(geschrieben)), Neu);
    if (geschrieben != QStringLiteral("ziel")) QCOMPARE(Inhalt(ziel), Alt);
    QStringList nachher = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (geschrieben == QStringLiteral("neu")) nachher.removeOne(geschrieben);
    QCOMPARE(nachher, vorher);
    struct stat geraet {};
    QCOMPARE(::stat("/dev/full", &geraet), 0);
    QVERIFY(S_ISCHR(geraet.st_mode));
}

QTEST_GUILESS_MAIN(TestDateiersetzung)
#include "tst_dateiersetzung.moc"
