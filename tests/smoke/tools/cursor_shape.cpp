// Prints what the X server shows as the cursor now: its name, if it has
// one, and a digest of its image, so two shapes can be told apart with any
// cursor theme or none.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>
#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    XFixesCursorImage* cursor = XFixesGetCursorImage(display);
    if (!cursor) return 1;
    std::uint64_t digest = 1469598103934665603u; // FNV-1a over the pixels
    for (int i = 0; i < int(cursor->width) * int(cursor->height); ++i) {
        digest ^= std::uint64_t(cursor->pixels[i]);
        digest *= 1099511628211u;
    }
    std::printf("%s %ux%u %016llx\n", cursor->name ? cursor->name : "-", unsigned(cursor->width),
                unsigned(cursor->height), static_cast<unsigned long long>(digest));
    XFree(cursor);
    XCloseDisplay(display);
    return 0;
}
