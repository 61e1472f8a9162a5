#include "backends/headless/host/Host.h"

#include <cmath>
#include <stdexcept>

#include "backends/desktop/ports/CairoCanvas.h"
#include "platform/core/Numbers.h"

namespace velmora::headless {
namespace {

constexpr int MAX_SCREEN_SIDE = 8192;

}  // namespace

std::filesystem::path shippedAssets() {
    return VELMORA_ASSETS_DIR;
}

// A port from the options takes the place of the host's own. The ports are members declared before
// runtime_, so they exist when it is built and are destroyed after it.
Host::Host(HostOptions options)
    : window_(std::move(options.operatingSystem)),
      images_(std::make_unique<desktop::CairoImages>(text_)),
      files_(std::move(options.assets), std::move(options.files)),
      runtime_({window_, *images_, options.text ? *options.text : text_, xml_, files_, audio_,
                options.page ? *options.page : page_, options.webSocial ? *options.webSocial : noWebSocial_,
                options.mobileSocial ? *options.mobileSocial : noMobileSocial_},
               options.seed) {}

void Host::run(int frames, double frameMs) {
    for (int frame = 0; frame < frames; ++frame) {
        nowMs_ += frameMs;
        runtime_.tick(nowMs_);
    }
}

void Host::up(platform::Point point) {
    runtime_.pointer().up(point);
    // A lifted finger hovers over nothing, unlike a mouse.
    runtime_.pointer().leave();
}

void Host::tap(platform::Point point) {
    down(point);
    up(point);
}

platform::SymbolLibrary Host::loadLibrary(std::string_view svg, std::string_view file) {
    return runtime_.symbols().load(xml_.parse(svg), file);
}

platform::SymbolLibrary Host::loadLibraryFile(const std::filesystem::path& file) {
    const auto svg = desktop::readFile(file);
    if (!svg) throw std::runtime_error("cannot read " + file.string());
    return loadLibrary(*svg, file.string());
}

const platform::Canvas& Host::paint(double scale) {
    // Rounding up keeps the last, partly covered column: a width of 100.2 needs 101 pixels.
    const int width = platform::toIntBetween(std::ceil(platform::Stage::WIDTH * scale), 1, MAX_SCREEN_SIDE);
    const int height = platform::toIntBetween(std::ceil(platform::Stage::HEIGHT * scale), 1, MAX_SCREEN_SIDE);
    if (!screen_ || screen_->width() != width || screen_->height() != height) {
        screen_ = images_->createImage(width, height);
        // A new image holds nothing of the stage yet, so parts that have not changed must be
        // painted too.
        runtime_.repaintAll();
    }
    runtime_.paint(*screen_);
    return *screen_;
}

void Host::shot(const std::filesystem::path& file, double scale) {
    dynamic_cast<const desktop::CairoCanvas&>(paint(scale)).writePng(file);
}

}  // namespace velmora::headless
