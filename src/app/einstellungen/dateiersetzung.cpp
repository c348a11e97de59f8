// SPDX-License-Identifier: MIT
#include "app/einstellungen/dateiersetzung.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace rvest::einstellungen {
namespace {

// Links followed in a row before they count as a circle, as the system counts them.
constexpr int LaengsteVerweiskette = 40;

// Tries at a free name for the new file before giving up.
constexpr int NamensVersuche = 100;

// A new file "pfad.XXXXXX" that did not exist before, opened for writing, or -1.
int NeueDatei(const QByteArray& pfad, QByteArray& name) {
    static constexpr char Zeichen[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int versuch = 0; versuch < NamensVersuche; ++versuch) {
        name = pfad + '.';
        for (int i = 0; i < 6; ++i)
            name += Zeichen[QRandomGenerator::global()->bounded(int(sizeof Zeichen) - 1)];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// All of inhalt, however the system divides it; false at the first error.
bool SchreibeAlles(int fd, QByteArrayView inhalt, const Dateiaufrufe& aufrufe) {
    const char* rest = inhalt.data();
    qsizetype offen = inhalt.size();
    while (offen > 0) {
        const ssize_t geschrieben = aufrufe.schreiben(fd, rest, static_cast<size_t>(offen));
        if (geschrieben < 0 && errno == EINTR) continue;
        if (geschrieben <= 0) return false;
        rest += geschrieben;
        offen -= geschrieben;
    }
    return true;
}

void SichereOrdner(const QByteArray& pfad, const Dateiaufrufe& aufrufe) {
    const QByteArray ordner = QFile::encodeName(QFileInfo(QFile::decodeName(pfad)).absolutePath());
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    aufrufe.sichern(fd);
    ::close(fd);
}

}  // namespace

std::optional<QString> Schreibziel(const QString& pfad) {
    QString ziel = pfad;
    for (int schritt = 0; schritt < LaengsteVerweiskette; ++schritt) {
        const QFileInfo info(ziel);
        if (!info.isSymLink()) return ziel;
        ziel = info.symLinkTarget();
    }
    return std::nullopt;
}

Ersetzung ErsetzeDatei(const QString& pfad, QByteArrayView inhalt, const Dateiaufrufe& aufrufe) {
    const std::optional<QString> zielpfad = Schreibziel(pfad);
    if (!zielpfad) return Ersetzung::Fehlgeschlagen;
    const QByteArray ziel = QFile::encodeName(*zielpfad);
    struct stat alt {};
    const bool gibtEs = ::stat(ziel.constData(), &alt) == 0;
    // A link to /dev/full or to a folder: nothing there to replace by a file.
    if (gibtEs && !S_ISREG(alt.st_mode)) return Ersetzung::Fehlgeschlagen;
    QByteArray name;
    const int fd = NeueDatei(ziel, name);
    if (fd < 0) return Ersetzung::Fehlgeschlagen;

    // The old file's owner and group, then its permissions (a change of owner
    // clears the set-id bits), so that a file written through a link for
    // another user stays that user's and a private file stays private.
    struct stat neu {};
    bool fremd = false;
    bool gut = true;
    if (gibtEs) {
        gut = ::fstat(fd, &neu) == 0;
        if (gut && (neu.st_uid != alt.st_uid || neu.st_gid != alt.st_gid) &&
            aufrufe.eigentuemer(fd, alt.st_uid, alt.st_gid) != 0) {
            fremd = true;
            gut = false;
        }
        gut = gut && ::fchmod(fd, alt.st_mode & 07777) == 0;
    }
    gut = gut && SchreibeAlles(fd, inhalt, aufrufe);
    // A full disk may show only here, when the written pages are put on it.
    gut = gut && aufrufe.sichern(fd) == 0;
    // The descriptor is gone after close, whatever it returns.
    gut = aufrufe.schliessen(fd) == 0 && gut;
    gut = gut && aufrufe.umbenennen(name.constData(), ziel.constData()) == 0;
    if (!gut) {
        ::unlink(name.constData());
        return fremd ? Ersetzung::FremderEigentuemer : Ersetzung::Fehlgeschlagen;
    }
    SichereOrdner(ziel, aufrufe);
    return Ersetzung::Ersetzt;
}

QString FremderEigentuemerMeldung(const QString& pfad) {
    return QStringLiteral(
               "In %1 wird nicht geschrieben: Die Datei gehört einem anderen Benutzer oder "
               "einer anderen Gruppe, und eine neue Datei an ihrer Stelle bekäme einen anderen "
               "Eigentümer.")
        .arg(QDir::toNativeSeparators(pfad));
}

}  // namespace rvest::einstellungen
