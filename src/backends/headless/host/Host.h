#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "backends/desktop/ports/PangoText.h"
#include "backends/desktop/ports/PugiXml.h"
#include "backends/headless/host/RecordedAudio.h"
#include "backends/headless/host/StandIns.h"
#include "platform/Runtime.h"
#include "platform/ports/Canvas.h"
#include "platform/ports/SocialPorts.h"

namespace velmora::headless {

/// The project's own assets folder.
std::filesystem::path shippedAssets();

struct HostOptions {
    std::filesystem::path assets = shippedAssets();
    FileOverrides files;
    std::uint32_t seed = 1;
    std::string operatingSystem = "Linux";

    // Stand-ins of the caller's own, which must outlive the host.
    platform::PagePort* page = nullptr;
    platform::WebSocialPort* webSocial = nullptr;
    platform::MobileSocialPort* mobileSocial = nullptr;
    /// Lays out the game's texts; the canvas draws them with the host's own.
    platform::TextPort* text = nullptr;
};

/// The platform without a window: the desktop's canvas, text and XML on a virtual clock, with sound only recorded.
class Host {
public:
    static constexpr double FRAME_MS = 16;

    explicit Host(HostOptions options = {});

    platform::Runtime& runtime() { return runtime_; }
    platform::Stage& stage() { return runtime_.stage(); }
    FileOverrides& files() { return files_.overrides; }
    RecordedWindow& window() { return window_; }
    const RecordedPage& page() const { return page_; }
    const RecordedAudio& audio() const { return audio_; }

    /// Runs frames, with their loads, timers and tweens. Time passes nowhere else, and nothing is painted.
    void run(int frames = 1, double frameMs = FRAME_MS);

    // A finger on the stage.
    void down(platform::Point point) { runtime_.pointer().down(point); }
    void move(platform::Point point) { runtime_.pointer().move(point); }
    void up(platform::Point point);
    void tap(platform::Point point);

    /// Reads a library from its text. Throws XmlError or LibraryError.
    platform::SymbolLibrary loadLibrary(std::string_view svg, std::string_view file = "library.svg");
    /// Reads a library from its path on the disk, such as `shippedAssets() / "gfx/gui.svg"`.
    platform::SymbolLibrary loadLibraryFile(const std::filesystem::path& file);

    /// Brings an image of the stage up to date. It stays valid until the scale changes.
    const platform::Canvas& paint(double scale = 1);
    /// Paints the stage into a PNG file.
    void shot(const std::filesystem::path& file, double scale = 1);

private:
    double nowMs_ = 0;
    RecordedWindow window_;
    desktop::PangoText text_;
    std::unique_ptr<platform::ImagePort> images_;
    desktop::PugiXml xml_;
    OverlaidFiles files_;
    RecordedAudio audio_{nowMs_};
    RecordedPage page_;
    platform::WebSocialPort noWebSocial_;
    platform::MobileSocialPort noMobileSocial_;
    std::unique_ptr<platform::Canvas> screen_;
    platform::Runtime runtime_;
};

}  // namespace velmora::headless
