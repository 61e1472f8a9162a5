/*
 * Asks the X server itself for a window's size, and answers nothing under another display system
 * or when a query fails.
 */
#include "backends/desktop/sdl/ShownSize.h"

#include <SDL_syswm.h>

namespace velmora::desktop {

std::optional<WindowSize> shownSize(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo system;
    // SDL checks this version before it fills the structure.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes)) return std::nullopt;
    return WindowSize{attributes.width, attributes.height};
#else
    (void)window;
    return std::nullopt;
#endif
}

}  // namespace velmora::desktop
