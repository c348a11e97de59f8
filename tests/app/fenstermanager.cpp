// SPDX-License-Identifier: MIT
// A window manager of the least kind for the window tests on a virtual X
// server: it frames each window it is asked to map as desktop window
// managers do, with a title bar and borders (reparented into a frame window,
// _NET_FRAME_EXTENTS set), after the window asked to be mapped, and places
// and sizes the frame as ICCCM's window gravity says (north-west: the frame's
// corner at the requested place; static: the window's inside there). So a
// program learns its frame only after its window is shown, as it does on a
// desktop. It prints "bereit" once it manages the screen, and runs until it
// is killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int Links = 4;
constexpr int Oben = 25;  // the title bar
constexpr int Rechts = 4;
constexpr int Unten = 4;

struct Gerahmt {
    Window fenster;
    Window rahmen;
};

Display* anzeige = nullptr;
std::vector<Gerahmt> gerahmte;

Gerahmt* Finde(Window fenster) {
    for (Gerahmt& g : gerahmte)
        if (g.fenster == fenster) return &g;
    return nullptr;
}

bool StatischeSchwerkraft(Window fenster) {
    XSizeHints hinweise{};
    long geliefert = 0;
    return XGetWMNormalHints(anzeige, fenster, &hinweise, &geliefert) &&
           (hinweise.flags & PWinGravity) && hinweise.win_gravity == StaticGravity;
}

// Tells the window where its inside now lies on the screen, as ICCCM asks
// of a window manager that moved it without its own ConfigureNotify.
void Melde(Window fenster, int x, int y, int breite, int hoehe) {
    XEvent ereignis{};
    XConfigureEvent& e = ereignis.xconfigure;
    e.type = ConfigureNotify;
    e.display = anzeige;
    e.event = fenster;
    e.window = fenster;
    e.x = x;
    e.y = y;
    e.width = breite;
    e.height = hoehe;
    e.above = None;
    XSendEvent(anzeige, fenster, False, StructureNotifyMask, &ereignis);
}

void Rahme(Window wurzel, Window fenster) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(anzeige, fenster, &a)) return;
    const bool statisch = StatischeSchwerkraft(fenster);
    const int x = a.x - (statisch ? Links : 0);
    const int y = a.y - (statisch ? Oben : 0);
    const Window rahmen =
        XCreateSimpleWindow(anzeige, wurzel, x, y, static_cast<unsigned>(a.width + Links + Rechts),
                            static_cast<unsigned>(a.height + Oben + Unten), 0, 0, 0x808080);
    XSelectInput(anzeige, rahmen, SubstructureRedirectMask | SubstructureNotifyMask);
    XAddToSaveSet(anzeige, fenster);
    XReparentWindow(anzeige, fenster, rahmen, Links, Oben);
    const long ausmasse[4] = {Links, Rechts, Oben, Unten};
    XChangeProperty(anzeige, fenster, XInternAtom(anzeige, "_NET_FRAME_EXTENTS", False),
                    XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(ausmasse), 4);
    gerahmte.push_back({fenster, rahmen});
    XMapWindow(anzeige, rahmen);
    Melde(fenster, x + Links, y + Oben, a.width, a.height);
}

void Konfiguriere(const XConfigureRequestEvent& wunsch) {
    Gerahmt* g = Finde(wunsch.window);
    if (!g) {
        XWindowChanges w{
            wunsch.x,     wunsch.y,     wunsch.width, wunsch.height, wunsch.border_width,
            wunsch.above, wunsch.detail};
        XConfigureWindow(anzeige, wunsch.window, static_cast<unsigned>(wunsch.value_mask), &w);
        return;
    }
    XWindowAttributes rahmen{};
    XWindowAttributes fenster{};
    XGetWindowAttributes(anzeige, g->rahmen, &rahmen);
    XGetWindowAttributes(anzeige, g->fenster, &fenster);
    int x = rahmen.x;
    int y = rahmen.y;
    int breite = fenster.width;
    int hoehe = fenster.height;
    if (wunsch.value_mask & CWWidth) breite = wunsch.width;
    if (wunsch.value_mask & CWHeight) hoehe = wunsch.height;
    const bool statisch = StatischeSchwerkraft(g->fenster);
    if (wunsch.value_mask & CWX) x = wunsch.x - (statisch ? Links : 0);
    if (wunsch.value_mask & CWY) y = wunsch.y - (statisch ? Oben : 0);
    XMoveResizeWindow(anzeige, g->rahmen, x, y, static_cast<unsigned>(breite + Links + Rechts),
                      static_cast<unsigned>(hoehe + Oben + Unten));
    XMoveResizeWindow(anzeige, g->fenster, Links, Oben, static_cast<unsigned>(breite),
                      static_cast<unsigned>(hoehe));
    Melde(g->fenster, x + Links, y + Oben, breite, hoehe);
}

void Vergiss(Window fenster, bool zerstoert) {
    for (auto g = gerahmte.begin(); g != gerahmte.end(); ++g) {
        if (g->fenster != fenster) continue;
        if (zerstoert) {
            XDestroyWindow(anzeige, g->rahmen);
            gerahmte.erase(g);
        } else {
            XUnmapWindow(anzeige, g->rahmen);
        }
        return;
    }
}

}  // namespace

int main() {
    anzeige = XOpenDisplay(nullptr);
    if (!anzeige) return 1;
    // A window gone between a request and the answer is no fault here.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window wurzel = DefaultRootWindow(anzeige);
    XSelectInput(anzeige, wurzel, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(anzeige, False);
    std::puts("bereit");
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(anzeige, &e);
        switch (e.type) {
            case MapRequest: {
                const Window fenster = e.xmaprequest.window;
                if (!Finde(fenster)) Rahme(wurzel, fenster);
                if (const Gerahmt* g = Finde(fenster)) XMapWindow(anzeige, g->rahmen);
                XMapWindow(anzeige, fenster);
                break;
            }
            case ConfigureRequest:
                Konfiguriere(e.xconfigurerequest);
                break;
            case UnmapNotify:
                // the window's own unmapping, not the one of its reparenting
                if (e.xunmap.event != wurzel) Vergiss(e.xunmap.window, false);
                break;
            case DestroyNotify:
                Vergiss(e.xdestroywindow.window, true);
                break;
            default:
                break;
        }
    }
}
