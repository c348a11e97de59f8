// SPDX-License-Identifier: MIT
// fensterstart: how long a program takes from its start to its first window
// on the X server, and how much memory it has used by then.
//
//   fensterstart [-w MS] PROGRAM [ARGUMENT...]
//
// Listens on the root window of $DISPLAY for the mapping of a top-level
// window, starts PROGRAM, and prints one line
//
//   <ms from fork to the first top-level window mapped> <peak RSS in KiB> <CPU ms by then>
//
// The CPU time is what the program's threads have run until the mapping
// (from /proc/PID/task/*/schedstat); on a machine shared with other work it
// is the steadier figure, as it leaves out the time spent waiting for a core.
// The peak resident memory is the kernel's high-water mark (VmHWM, the
// figure /usr/bin/time -v reports as "Maximum resident set size"), read MS
// milliseconds (default 500) after the mapping, so that the first paint is
// counted; then the program is ended with SIGTERM. Without a window manager
// every top-level window is a child of the root window; windows that bypass
// the window manager (menus, tooltips) do not count.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Uhr = std::chrono::steady_clock;

constexpr int FristSekunden = 30;  // a program that shows nothing by then has failed

// VmHWM of a process in KiB, or -1.
long Spitzenspeicher(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0) return std::strtol(zeile.c_str() + 6, nullptr, 10);
    return -1;
}

// The CPU time of all threads of a process so far, in milliseconds.
double Rechenzeit(pid_t pid) {
    double ns = 0;
    std::error_code fehler;
    const std::filesystem::path aufgaben = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& aufgabe : std::filesystem::directory_iterator(aufgaben, fehler)) {
        std::ifstream schedstat(aufgabe.path() / "schedstat");
        double laufzeit = 0;  // the first field: nanoseconds on a CPU
        if (schedstat >> laufzeit) ns += laufzeit;
    }
    return ns / 1e6;
}

// Waits for the mapping of a top-level window that the window manager would
// manage; false when the deadline passes or the program ends first (then
// beendet says whether it has ended).
bool WarteAufFenster(Display* anzeige, Window wurzel, pid_t pid, Uhr::time_point frist,
                     bool& beendet) {
    const int verbindung = ConnectionNumber(anzeige);
    for (;;) {
        while (XPending(anzeige)) {
            XEvent ereignis;
            XNextEvent(anzeige, &ereignis);
            if (ereignis.type == MapNotify && ereignis.xmap.event == wurzel &&
                !ereignis.xmap.override_redirect)
                return true;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            beendet = true;
            return false;
        }
        const auto rest = frist - Uhr::now();
        if (rest <= Uhr::duration::zero()) return false;
        // Short slices, so that a program that dies is noticed soon.
        timeval warte{0, 20000};
        fd_set lesbar;
        FD_ZERO(&lesbar);
        FD_SET(verbindung, &lesbar);
        select(verbindung + 1, &lesbar, nullptr, nullptr, &warte);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    int ersteArgument = 1;
    long nachlaufMs = 500;
    if (argc > 2 && std::strcmp(argv[1], "-w") == 0) {
        nachlaufMs = std::strtol(argv[2], nullptr, 10);
        ersteArgument = 3;
    }
    if (ersteArgument >= argc) {
        std::fprintf(stderr, "usage: fensterstart [-w MS] PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige) {
        std::fprintf(stderr, "fensterstart: cannot open the display \"%s\"\n",
                     XDisplayName(nullptr));
        return 2;
    }
    const Window wurzel = DefaultRootWindow(anzeige);
    XSelectInput(anzeige, wurzel, SubstructureNotifyMask);
    XSync(anzeige, False);  // listening before the program starts

    const Uhr::time_point start = Uhr::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(anzeige));
        execvp(argv[ersteArgument], argv + ersteArgument);
        std::perror(argv[ersteArgument]);
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    bool beendet = false;
    const bool gezeigt =
        WarteAufFenster(anzeige, wurzel, pid, start + std::chrono::seconds(FristSekunden), beendet);
    const Uhr::time_point gemappt = Uhr::now();
    int ergebnis = 0;
    if (gezeigt) {
        const double cpuMs = Rechenzeit(pid);
        usleep(static_cast<useconds_t>(nachlaufMs * 1000));
        const double ms = std::chrono::duration<double, std::milli>(gemappt - start).count();
        std::printf("%.2f %ld %.2f\n", ms, Spitzenspeicher(pid), cpuMs);
    } else {
        std::fprintf(stderr, "fensterstart: %s showed no window\n", argv[ersteArgument]);
        ergebnis = 1;
    }
    if (!beendet) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(anzeige);
    return ergebnis;
}
