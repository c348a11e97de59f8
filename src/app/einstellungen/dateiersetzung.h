// SPDX-License-Identifier: MIT
// Replacing a file whole: afterwards it holds either all of its new text or
// its old text byte for byte, never a part of the new one, even when the disk
// runs full or the machine stops halfway.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <QByteArrayView>
#include <QString>
#include <cstdio>
#include <optional>

namespace rvest::einstellungen {

// The system calls that decide whether the new text reached the disk and
// stays its owner's. A test puts calls in their place that fail as a full or
// broken disk, or a system that refuses a change of owner, would.
struct Dateiaufrufe {
    ssize_t (*schreiben)(int, const void*, size_t) = ::write;
    int (*sichern)(int) = ::fsync;
    int (*schliessen)(int) = ::close;
    int (*umbenennen)(const char*, const char*) = ::rename;
    int (*eigentuemer)(int, uid_t, gid_t) = ::fchown;
};

enum class Ersetzung {
    Ersetzt,
    Fehlgeschlagen,
    // The old file belongs to another user or group, which the new one could
    // not be given (only root may give a file away): it was not replaced.
    FremderEigentuemer,
};

// The file a write reaches: a symbolic link is followed to its end, so that
// the link stays. Nothing when the links run in a circle.
std::optional<QString> Schreibziel(const QString& pfad);

// Writes inhalt to a new file beside the file pfad leads to (Schreibziel:
// "ziel.XXXXXX", with the old file's owner, group and permissions) and
// renames it over that file once every byte was written and synced to the
// disk and the file closed without error. When any of these fails, the new
// file is removed and the old one stays as it was; so it does when the old
// file is no plain file (a device, a folder) or its owner or group cannot be
// kept. The folder is synced after the rename, so that the new name lasts; a
// folder that cannot be synced still holds one whole file, the old or the
// new, and is not counted as a failure.
Ersetzung ErsetzeDatei(const QString& pfad, QByteArrayView inhalt,
                       const Dateiaufrufe& aufrufe = {});

// What the error box says for Ersetzung::FremderEigentuemer, naming the file.
QString FremderEigentuemerMeldung(const QString& pfad);

}  // namespace rvest::einstellungen
