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

namespace rvest::einstellungen {

// The system calls that decide whether the new text reached the disk. A test
// puts calls in their place that fail as a full or broken disk would.
struct Dateiaufrufe {
    ssize_t (*schreiben)(int, const void*, size_t) = ::write;
    int (*sichern)(int) = ::fsync;
    int (*schliessen)(int) = ::close;
    int (*umbenennen)(const char*, const char*) = ::rename;
};

// Writes inhalt to a new file beside pfad ("pfad.XXXXXX", with the old
// file's permissions) and renames it over pfad once every byte was written
// and synced to the disk and the file closed without error. When any of
// these fails, the new file is removed, pfad stays as it was and the result
// is false. The folder is synced after the rename, so that the new name
// lasts; a folder that cannot be synced still holds one whole file, the old
// or the new, and is not counted as a failure.
bool ErsetzeDatei(const QString& pfad, QByteArrayView inhalt, const Dateiaufrufe& aufrufe = {});

}  // namespace rvest::einstellungen
