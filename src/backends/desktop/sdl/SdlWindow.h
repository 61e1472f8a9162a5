#pragma once

#include <SDL.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "backends/desktop/ports/Owned.h"
#include "platform/graphics/Geometry.h"
#include "platform/ports/Canvas.h"
#include "platform/ports/WindowPort.h"

namespace velmora::desktop {

/// There is nowhere to show a window.
struct NoDisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A resizable window whose pixels, at the display's own density, are painted in place.
class SdlWindow final : public platform::WindowPort {
public:
    /// Throws NoDisplayError.
    SdlWindow();

    std::string operatingSystemName() const override { return SDL_GetPlatform(); }
    bool isFullScreen() const override;
    void setFullScreen(bool fullScreen) override;
    void setHandCursor(bool shown) override;
    void openLink(std::string_view url, std::string_view windowName) override;

    void setIcon(const platform::Pixels& icon);
    bool isMinimized() const;

    /// The pixels to paint on, 32 bits each. A resize replaces them. Null while the system has none to give.
    SDL_Surface* surface() const;
    /// How many of the surface's pixels show, from its top left corner: all of them, unless SDL is wrong about the
    /// window's size. Asked of the display system each time, since SDL may not tell when it learns better.
    platform::PixelRect shownPixels(const SDL_Surface& pixels) const;
    void present(const std::vector<platform::PixelRect>& parts) const;
    /// The point of the stage under a position that the system gives for the mouse.
    platform::Point toStage(int x, int y) const;

private:
    /// SDL's video system. It comes first, so that it is closed last.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    /// Where the window was before it covered the screen by itself, for want of a window manager.
    std::optional<platform::PixelRect> placeBeforeFullScreen_;
};

}  // namespace velmora::desktop
