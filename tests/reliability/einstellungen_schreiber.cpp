// SPDX-License-Identifier: MIT
// A window closing, reduced to what it does to the settings file: one call
// of SchreibeEinstellungen, in a process of its own, so that the tests can
// run several at once, let one run as an ordinary user, or kill one halfway.
//
//   einstellungen_schreiber PATH JAHR ZEICHEN LINKS OBEN [OPTION...]
//     --als-benutzer UID   give up root first and write as that user (and
//                          the group of the same number)
//     --halten-vor FUNKTION
//                          stop (SIGSTOP) when the write calls FUNKTION of
//                          the C library, "fsync" or "rename", just before
//                          the call: the moments at which the new file was
//                          written and at which it takes the old file's place
//
// Exit status 0 when written; 1 with the message on stdout when not.
#include <dlfcn.h>
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/einstellungen/einstellungen.h"

namespace {

const char* haltenVor = "";

// Stops where asked to, then hands the call on to the C library's function.
template <typename Funktion, typename... Argumente>
int Weiter(const char* name, Argumente... argumente) {
    if (std::strcmp(name, haltenVor) == 0) std::raise(SIGSTOP);
    static const auto echt = reinterpret_cast<Funktion>(dlsym(RTLD_NEXT, name));
    return echt(argumente...);
}

}  // namespace

// The write puts its new file in place under a temporary name, syncs it to
// the disk and renames it over the old one. Defined here, in the executable,
// these two come before the C library's.
extern "C" int fsync(int fd) {
    return Weiter<int (*)(int)>("fsync", fd);
}

extern "C" int rename(const char* alt, const char* neu) {
    return Weiter<int (*)(const char*, const char*)>("rename", alt, neu);
}

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s PATH JAHR ZEICHEN LINKS OBEN [OPTION...]\n", argv[0]);
        return 2;
    }
    for (int i = 6; i < argc; ++i) {
        if (std::strcmp(argv[i], "--halten-vor") == 0 && i + 1 < argc) {
            haltenVor = argv[++i];
        } else if (std::strcmp(argv[i], "--als-benutzer") == 0 && i + 1 < argc) {
            const auto uid = static_cast<uid_t>(std::atol(argv[++i]));
            if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0) {
                std::perror("setuid");
                return 3;
            }
            // Giving up root makes a process undumpable, and the leak checker
            // of the sanitizer build could then not inspect its own threads.
            prctl(PR_SET_DUMPABLE, 1);
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }

    const rvest::einstellungen::Einstellungen werte{std::atoi(argv[2]), std::atoi(argv[3]) != 0,
                                                    std::atoi(argv[4]), std::atoi(argv[5])};
    const auto fehler =
        rvest::einstellungen::SchreibeEinstellungen(werte, QString::fromLocal8Bit(argv[1]));
    if (!fehler) return 0;
    std::printf("%s\n", fehler->toUtf8().constData());
    return 1;
}
