#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "platform/graphics/Geometry.h"
#include "platform/ports/Canvas.h"
#include "platform/render/OpaqueInterior.h"

namespace platform {

/// Keeps rasterised images by key, and drops those unused for longest when they take too much room.
class ImageCache {
public:
    /// Null when it is not kept.
    const Canvas* find(std::uint64_t key);
    const Canvas& add(std::uint64_t key, std::unique_ptr<Canvas> image);
    /// A rectangle of the image, in its own pixels, that is wholly opaque; empty when it is not kept or has none. Read
    /// from the image's pixels when asked for, within what `allowReading` allows, and kept with the image.
    PixelRect opaqueInterior(std::uint64_t key);
    /// Sets how many pixels the search for opaque interiors may read, until it is called again.
    void allowReading(std::size_t pixels) { readable_ = pixels; }
    void shrinkTo(std::size_t pixels);

private:
    struct Entry {
        std::uint64_t key = 0;
        std::unique_ptr<Canvas> image;
        OpaqueInterior interior;
    };

    std::list<Entry> byRecency_;
    std::unordered_map<std::uint64_t, std::list<Entry>::iterator> byKey_;
    std::size_t pixels_ = 0;
    std::size_t readable_ = 0;
};

}  // namespace platform
