// SPDX-License-Identifier: MIT
#include "app/einstellungen/dateiersetzung.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace rvest::einstellungen {
namespace {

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

bool ErsetzeDatei(const QString& pfad, QByteArrayView inhalt, const Dateiaufrufe& aufrufe) {
    const QByteArray ziel = QFile::encodeName(pfad);
    QByteArray name;
    const int fd = NeueDatei(ziel, name);
    if (fd < 0) return false;

    // The old file's permissions, so that a private file stays private.
    struct stat alt {};
    bool gut = ::stat(ziel.constData(), &alt) != 0 || ::fchmod(fd, alt.st_mode & 07777) == 0;
    gut = gut && SchreibeAlles(fd, inhalt, aufrufe);
    // A full disk may show only here, when the written pages are put on it.
    gut = gut && aufrufe.sichern(fd) == 0;
    // The descriptor is gone after close, whatever it returns.
    gut = aufrufe.schliessen(fd) == 0 && gut;
    gut = gut && aufrufe.umbenennen(name.constData(), ziel.constData()) == 0;
    if (!gut) {
        ::unlink(name.constData());
        return false;
    }
    SichereOrdner(ziel, aufrufe);
    return true;
}

}  // namespace rvest::einstellungen
