#pragma once

#include <SDL.h>

#include <optional>

namespace velmora::desktop {

struct WindowSize {
    int width = 0;
    int height = 0;
};

/// The size that the display system gives the window, when it is one that SDL may be wrong about. Under X11 without a
/// window manager, SDL takes a full screen that nobody granted for done, and keeps that size after it is left.
std::optional<WindowSize> shownSize(SDL_Window* window);

}  // namespace velmora::desktop
