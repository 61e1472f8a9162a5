#include "platform/render/ImageCache.h"

namespace platform {
namespace {

/// An image costs more than its pixels, so a crowd of tiny ones is bounded too.
constexpr std::size_t OVERHEAD_PIXELS = 4096;

/// Smaller images hide too little to be worth reading back.
constexpr int SMALLEST_INTERIOR_PIXELS = 20000;
/// Rows are added to the interior while it keeps this share of the middle row's width.
constexpr double KEPT_WIDTH = 0.75;

/// A wholly opaque rectangle about the middle of the pixels: the opaque run through the middle row, then rows above
/// and below for as long as the run that they share stays wide.
PixelRect interiorOf(const Pixels& pixels) {
    const auto opaque = [&](int x, int y) {
        return pixels.values[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width) +
                             static_cast<std::size_t>(x)] >>
                   24 ==
               0xFF;
    };
    const int middleX = pixels.width / 2;
    const int middleY = pixels.height / 2;
    if (pixels.width == 0 || pixels.height == 0 || !opaque(middleX, middleY)) return {};
    int left = middleX;
    int right = middleX + 1;
    while (left > 0 && opaque(left - 1, middleY)) --left;
    while (right < pixels.width && opaque(right, middleY)) ++right;
    const int narrowest = static_cast<int>(KEPT_WIDTH * (right - left));

    const auto rowHolds = [&](int y) {
        for (int x = left; x < right; ++x) {
            if (!opaque(x, y)) return false;
        }
        return true;
    };
    // Each row shares the run [left, right) when it is wholly opaque over it; else the run is narrowed to its own.
    const auto grow = [&](int y) {
        if (rowHolds(y)) return true;
        int from = middleX;
        int to = middleX + 1;
        if (!opaque(middleX, y)) return false;
        while (from > left && opaque(from - 1, y)) --from;
        while (to < right && opaque(to, y)) ++to;
        if (to - from < narrowest) return false;
        left = from;
        right = to;
        return true;
    };
    int top = middleY;
    int bottom = middleY + 1;
    while (top > 0 && grow(top - 1)) --top;
    while (bottom < pixels.height && grow(bottom)) ++bottom;
    // Narrowing below may have come after rows above were taken at the wider run; they still hold it, being wider.
    return {left, top, right - left, bottom - top};
}

std::size_t costOf(const Canvas& image) {
    return static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) + OVERHEAD_PIXELS;
}

}  // namespace

const Canvas* ImageCache::find(std::uint64_t key) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return nullptr;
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
    Entry& entry = *found->second;
    if (!entry.interior) {
        const bool large = entry.image->width() * entry.image->height() >= SMALLEST_INTERIOR_PIXELS;
        entry.interior = large ? interiorOf(entry.image->readPixels()) : PixelRect{};
    }
    return *entry.interior;
}

void ImageCache::shrinkTo(std::size_t pixels) {
    while (pixels_ > pixels) {
        pixels_ -= costOf(*byRecency_.back().image);
        byKey_.erase(byRecency_.back().key);
        byRecency_.pop_back();
    }
}

}  // namespace platform
