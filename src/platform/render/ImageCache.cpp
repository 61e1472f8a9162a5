/*
 * Stores images in a list ordered by last use, with a map from key to list position, and evicts
 * from the back while their summed cost exceeds the limit given.
 */
#include "platform/render/ImageCache.h"

#include <algorithm>

namespace platform {
namespace {

/// An image costs more than its pixels, so a crowd of tiny ones is bounded too.
constexpr std::size_t OVERHEAD_PIXELS = 4096;

std::size_t costOf(const Canvas& image) {
    return static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) + OVERHEAD_PIXELS;
}

}  // namespace

const Canvas* ImageCache::find(std::uint64_t key) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return nullptr;
    // Splicing keeps list iterators valid, so the map needs no update.
    byRecency_.splice(byRecency_.begin(), byRecency_, found->second);
    return found->second->image.get();
}

const Canvas& ImageCache::add(std::uint64_t key, std::unique_ptr<Canvas> image) {
    pixels_ += costOf(*image);
    byRecency_.push_front({key, std::move(image)});
    byKey_[key] = byRecency_.begin();
    return *byRecency_.front().image;
}

PixelRect ImageCache::opaqueInterior(std::uint64_t key) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return {};
    OpaqueInterior& interior = found->second->interior;
    while (!interior.isComplete() && readable_ > 0) {
        // An advance reads at least one row, which may exceed the allowance: with 100 left and a
        // row of 300, the minimum brings the unsigned count to 0 instead of wrapping it.
        readable_ -= std::min(readable_, interior.advance(*found->second->image, readable_));
    }
    return interior.found();
}

void ImageCache::shrinkTo(std::size_t pixels) {
    while (pixels_ > pixels) {
        // Cost and key are read from the entry, so it is popped last; references to its image end
        // there.
        pixels_ -= costOf(*byRecency_.back().image);
        byKey_.erase(byRecency_.back().key);
        byRecency_.pop_back();
    }
}

}  // namespace platform
