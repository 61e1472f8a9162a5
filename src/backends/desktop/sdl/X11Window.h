#pragma once

#include <SDL.h>

#include <optional>

#include "platform/graphics/Geometry.h"

namespace velmora::desktop {

// Under X11 without a window manager, nobody acts on SDL's request for the full screen, yet SDL takes it for done: it
// gives the window the size of the screen, and keeps that size after the full screen is left. Elsewhere these functions
// answer nothing and do nothing.

/// Where the X server has the window, on its screen.
std::optional<platform::PixelRect> x11Place(SDL_Window* window);
/// Whether the window is an X11 one, with no window manager to answer its requests.
bool isBareX11(SDL_Window* window);
/// Moves and sizes the window, which only works at once without a window manager.
void x11Move(SDL_Window* window, platform::PixelRect place);

}  // namespace velmora::desktop
