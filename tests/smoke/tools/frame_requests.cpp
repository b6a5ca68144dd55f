// Stands in for a window manager that says it tells a window's frame
// before the window is shown (_NET_REQUEST_FRAME_EXTENTS) but never does:
// it counts the requests, a line each on standard output, until killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    const Window root = DefaultRootWindow(display);
    Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&request), 1);
    // The requests go to the root window for whoever listens there.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::printf("listening\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage && event.xclient.message_type == request) {
            std::printf("request\n");
            std::fflush(stdout);
        }
    }
}
