#pragma once

#include <chrono>
#include <filesystem>

#include "backends/desktop/ports/CairoCanvas.h"
#include "backends/desktop/ports/FolderFiles.h"
#include "backends/desktop/ports/PangoText.h"
#include "backends/desktop/ports/PugiXml.h"
#include "backends/desktop/sdl/SdlAudio.h"
#include "backends/desktop/sdl/SdlWindow.h"
#include "platform/Runtime.h"
#include "platform/ports/PagePort.h"
#include "platform/ports/SocialPorts.h"

namespace velmora::desktop {

/// The platform in a desktop window: it feeds the runtime with input and frames, and shows what it paints.
class DesktopHost {
public:
    /// Throws NoDisplayError.
    explicit DesktopHost(std::filesystem::path assets);

    platform::Runtime& runtime() { return runtime_; }

    /// Returns when the player closes the window.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void paint();

    SdlWindow window_;
    SdlAudio audio_;
    PangoText text_;
    CairoImages images_{text_};
    PugiXml xml_;
    FolderFiles files_;
    platform::PagePort noPage_;
    platform::WebSocialPort noWebSocial_;
    platform::MobileSocialPort noMobileSocial_;
    platform::Runtime runtime_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool closed_ = false;
};

}  // namespace velmora::desktop
