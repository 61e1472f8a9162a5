/*
 * Connects the window, sound, text and files to the runtime and drives it at up to 60 frames a
 * second. Each round of `run` passes the waiting events on, ticks the runtime, starts decoded
 * sounds and paints. Painting goes straight into the pixels of the window through a short-lived
 * canvas, after which the changed rectangles are presented.
 */
#include "backends/desktop/sdl/DesktopHost.h"

#include <algorithm>
#include <random>
#include <thread>
#include <utility>

#include "backends/desktop/sdl/AppIcon.h"

namespace velmora::desktop {
namespace {

using Clock = std::chrono::steady_clock;

// Whole microseconds: 1000000 / 60 gives 16666.
constexpr auto FRAME = std::chrono::microseconds(1'000'000 / 60);
/// Local files come in at once, and the game is ready after this many frames.
constexpr int START_UP_FRAMES = 3;

}  // namespace

DesktopHost::DesktopHost(std::filesystem::path assets)
    : files_(std::move(assets)),
      runtime_({window_, images_, text_, xml_, files_, audio_, noPage_, noWebSocial_, noMobileSocial_},
               std::random_device()()) {
    // Done in the body, because painting the icon needs the ports of the finished runtime.
    window_.setIcon(paintAppIcon(runtime_.ports()));
}

void DesktopHost::run() {
    // Not painted: the preloader would only flash by, and delay the menu.
    for (int frame = 0; frame < START_UP_FRAMES; ++frame) runtime_.tick(0);
    // The flag is read after the sleep, so the round that receives the quit event is still
    // completed. Reading it also resets it, which lets `run` be called again. When a frame due at
    // 100 ms ends at 130 ms, the next is due at 130 ms, and the one after that keeps its usual
    // distance.
    for (Clock::time_point due = Clock::now(); !std::exchange(closed_, false); std::this_thread::sleep_until(due)) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        // Milliseconds since the host was made, from a clock that never goes backwards.
        runtime_.tick(std::chrono::duration<double, std::milli>(Clock::now() - start_).count());
        // After the tick, so that a sound asked for in it is considered in the same frame.
        audio_.update();
        paint();
        // A late frame is not made up for.
        due = std::max(due + FRAME, Clock::now());
    }
}

void DesktopHost::handle(const SDL_Event& event) {
    // SDL reports a finger on a touch screen as the mouse too.
    platform::PointerRouter& pointer = runtime_.pointer();
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_MOUSEMOTION: pointer.move(window_.toStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) pointer.down(window_.toStage(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) pointer.up(window_.toStage(event.button.x, event.button.y));
            // A lifted finger hovers nowhere, unlike a mouse. The release comes first, so that it
            // still counts at its place.
            if (event.button.which == SDL_TOUCH_MOUSEID) pointer.leave();
            break;
        default: break;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime_.setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: runtime_.setActive(false); break;
        case SDL_WINDOWEVENT_LEAVE: runtime_.pointer().leave(); break;
        // The window may have lost what it showed, so painting just the changes would not do.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: runtime_.repaintAll(); break;
        default: break;
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event) {
    // Without this, holding F11 would switch back and forth.
    if (event.repeat) return;
    if (event.keysym.sym == SDLK_F11) window_.setFullScreen(!window_.isFullScreen());
    if (event.keysym.sym == SDLK_ESCAPE) window_.setFullScreen(false);
}

void DesktopHost::paint() {
    const SDL_Surface* pixels = window_.isMinimized() ? nullptr : window_.surface();
    // With nowhere to paint, the frame is skipped, but the runtime has had its tick.
    if (!pixels) return;
    // Made for each frame, since SDL may replace the pixels between two.
    const platform::PixelRect shown = window_.shownPixels(*pixels);
    // Cairo draws into SDL's memory without a copy. The shown part may be narrower than the
    // surface, yet the step from row to row remains that of the whole surface.
    CairoCanvas screen(text_, CairoCanvas::Surface(cairo_image_surface_create_for_data(
                                  static_cast<unsigned char*>(pixels->pixels), CAIRO_FORMAT_RGB24, shown.width,
                                  shown.height, pixels->pitch)));
    const std::vector<platform::PixelRect> painted = runtime_.paint(screen);
    // Cairo may hold drawing back; it must be in memory before SDL reads the pixels.
    cairo_surface_flush(screen.surface());
    window_.present(painted);
}

}  // namespace velmora::desktop
