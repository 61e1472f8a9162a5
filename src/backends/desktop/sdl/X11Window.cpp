/*
 * Goes past SDL to the X server, to read a window's place, to tell whether a window manager runs,
 * and to move the window. Each function first gets the display and window handles from SDL through
 * x11Of, and gives up quietly when the window is not an X11 one. A build without SDL's X11 driver
 * gets stubs instead.
 */
#include "backends/desktop/sdl/X11Window.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace velmora::desktop {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

std::optional<SDL_SysWMinfo> x11Of(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return system;
}

}  // namespace

std::optional<platform::PixelRect> x11Place(SDL_Window* window) {
    const std::optional<SDL_SysWMinfo> x11 = x11Of(window);
    XWindowAttributes attributes;
    if (!x11 || !XGetWindowAttributes(x11->info.x11.display, x11->info.x11.window, &attributes)) return std::nullopt;
    // Without a window manager the root window is the parent, so that the place is on the screen.
    return platform::PixelRect{attributes.x, attributes.y, attributes.width, attributes.height};
}

bool isBareX11(SDL_Window* window) {
    const std::optional<SDL_SysWMinfo> x11 = x11Of(window);
    if (!x11) return false;
    // A window manager that follows the usual conventions names its own window on the root window.
    Display* display = x11->info.x11.display;
    // True means look up only: None tells that no client has ever used this name on the server, so
    // no window manager can have set the property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return true;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    // Asks for one item of type WINDOW. A property that is missing, or of another type, gives zero
    // items.
    XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &items,
                       &left, &value);
    if (value) XFree(value);
    return items == 0;
}

void x11Move(SDL_Window* window, platform::PixelRect place) {
    const std::optional<SDL_SysWMinfo> x11 = x11Of(window);
    if (!x11) return;
    XMoveResizeWindow(x11->info.x11.display, x11->info.x11.window, place.x, place.y, static_cast<unsigned>(place.width),
                      static_cast<unsigned>(place.height));
    // Xlib buffers requests, so without the flush the move could wait for some later call.
    XFlush(x11->info.x11.display);
}

#else

std::optional<platform::PixelRect> x11Place(SDL_Window*) {
    return std::nullopt;
}

bool isBareX11(SDL_Window*) {
    return false;
}

void x11Move(SDL_Window*, platform::PixelRect) {}

#endif

}  // namespace velmora::desktop
