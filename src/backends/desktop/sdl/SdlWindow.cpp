/*
 * Opens the game's window with SDL and gives access to its pixels. `Video` starts the display
 * system, after which the window is created and its pixel format checked; a failure in any of
 * these steps throws `NoDisplayError`. A frame is drawn into `surface`, within `shownPixels`, and
 * shown by `present`. `toStage` uses the same two methods to lead the mouse back to the stage, so
 * input and picture agree on the visible area.
 */
#include "backends/desktop/sdl/SdlWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "backends/common/WebAddress.h"
#include "backends/desktop/sdl/MutedStandardError.h"
#include "backends/desktop/sdl/X11Window.h"
#include "platform/display/Stage.h"
#include "platform/render/Viewport.h"

namespace velmora::desktop {
namespace {

using platform::Stage;

constexpr double FIRST_SCALE = 2;
constexpr double SMALLEST_SCALE = 0.5;
constexpr double LARGEST_SHARE_OF_SCREEN = 0.9;

bool usesDriver(std::string_view name) {
    return SDL_GetCurrentVideoDriver() == name;
}

// Picks the largest scale that fits, but no more than `FIRST_SCALE`. If 0.9 of the screen holds
// 1.5 stages across and 1.2 down, the result is 1.2.
double firstScale() {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return 1;
    return std::min({FIRST_SCALE, screen.w * LARGEST_SHARE_OF_SCREEN / Stage::WIDTH,
                     screen.h * LARGEST_SHARE_OF_SCREEN / Stage::HEIGHT});
}

SDL_Window* openWindow() {
    const double scale = firstScale();
    SDL_Window* window = SDL_CreateWindow(
        "Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(Stage::WIDTH * scale),
        static_cast<int>(Stage::HEIGHT * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw NoDisplayError(SDL_GetError());
    SDL_SetWindowMinimumSize(window, static_cast<int>(Stage::WIDTH * SMALLEST_SCALE),
                             static_cast<int>(Stage::HEIGHT * SMALLEST_SCALE));
    return window;
}

}  // namespace

SdlWindow::Video::Video() {
    // The press that gives the window its focus counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    {
        // Each display system that is tried in vain has its own complaint.
        const MutedStandardError muted;
        // The message is copied into the exception before anything else can change SDL's error.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError(SDL_GetError());
    }
    // As a last resort SDL takes a driver that shows nothing.
    if ((usesDriver("offscreen") || usesDriver("dummy")) && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run for an object whose constructor throws, so the subsystem is
        // given back here. A driver that the user has named through the hint is accepted, even one
        // without a display.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError("no display was found");
    }
    // X11 takes single rectangles straight from memory; OpenGL would redraw the whole window for each.
    if (usesDriver("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL may begin text input along with video, and the keys here are used as plain keys.
    SDL_StopTextInput();
}

SdlWindow::SdlWindow() : window_(openWindow()), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    // This first request shows at start-up whether painting can work at all.
    if (!surface()) throw NoDisplayError("the display does not offer 24-bit colour");
}

bool SdlWindow::isFullScreen() const {
    return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
}

void SdlWindow::setFullScreen(bool fullScreen) {
    // Read before the switch, which may change the place.
    const std::optional<platform::PixelRect> place = x11Place(window_.get());
    SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!isBareX11(window_.get())) return;
    SDL_Rect screen;
    // A second request for full screen must not overwrite the remembered place with that of the
    // full screen.
    if (fullScreen && place && !placeBeforeFullScreen_ &&
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &screen) == 0) {
        placeBeforeFullScreen_ = place;
        x11Move(window_.get(), {screen.x, screen.y, screen.w, screen.h});
    } else if (!fullScreen && placeBeforeFullScreen_) {
        // Taking the place out also clears it, so that the next switch to full screen remembers a
        // new one.
        x11Move(window_.get(), *std::exchange(placeBeforeFullScreen_, std::nullopt));
    }
}

void SdlWindow::setHandCursor(bool shown) {
    SDL_SetCursor(shown ? hand_.get() : SDL_GetDefaultCursor());
}

void SdlWindow::openLink(std::string_view url, std::string_view /*windowName*/) {
    // Other kinds of address are ignored, since the system might open a file or start a program
    // for them.
    if (backends::isWebAddress(url)) SDL_OpenURL(std::string(url).c_str());
}

void SdlWindow::setIcon(const platform::Pixels& icon) {
    // SDL wants pixels it could write to, hence the copy. The image merely points into it, and so
    // is freed before the copy goes.
    std::vector<std::uint32_t> values = icon.values;
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(values.data(), icon.width, icon.height, 32, icon.width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window_.get(), image);
    SDL_FreeSurface(image);
}

bool SdlWindow::isMinimized() const {
    return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
}

SDL_Surface* SdlWindow::surface() const {
    SDL_Surface* pixels = SDL_GetWindowSurface(window_.get());
    // Other depths are refused, because the pixels are painted as 4 bytes each.
    return pixels && pixels->format->BytesPerPixel == 4 ? pixels : nullptr;
}

platform::PixelRect SdlWindow::shownPixels(const SDL_Surface& pixels) const {
    // The surface may differ in size from the window on the X server. Both sides stay between 1
    // and the size of the surface, so painting never runs past its memory.
    const std::optional<platform::PixelRect> shown = x11Place(window_.get());
    if (!shown) return {0, 0, pixels.w, pixels.h};
    return {0, 0, std::clamp(shown->width, 1, pixels.w), std::clamp(shown->height, 1, pixels.h)};
}

void SdlWindow::present(const std::vector<platform::PixelRect>& parts) const {
    std::vector<SDL_Rect> rects;
    for (const platform::PixelRect& part : parts) rects.push_back({part.x, part.y, part.width, part.height});
    // With no rectangles there is nothing to update, and the call is spared.
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

platform::Point SdlWindow::toStage(int x, int y) const {
    // Starts at 1, so that the division below holds if SDL leaves it unset.
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    const SDL_Surface* pixels = surface();
    if (!pixels) return {};
    // Mouse positions come in window units, which can be larger than pixels. With 1600 pixels over
    // a width of 800 the density is 2, and x = 100 becomes pixel 200.
    const double density = static_cast<double>(pixels->w) / width;
    const platform::PixelRect shown = shownPixels(*pixels);
    return platform::Viewport::fitting(shown.width, shown.height).toStage({x * density, y * density});
}

}  // namespace velmora::desktop
