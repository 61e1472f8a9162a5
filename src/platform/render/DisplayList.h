#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/display/Filters.h"
#include "platform/graphics/Path.h"
#include "platform/render/Viewport.h"

namespace platform {

class DisplayObject;
class Drawing;
class TextField;
struct FilteredGroup;

/// The outlines, in canvas pixels, inside all of which an item shows.
struct ClipChain {
    Path outline;
    std::shared_ptr<const ClipChain> outer;
    PixelRect bounds;
    std::uint64_t fingerprint = 0;
};

/// One image to blend onto the canvas, with the recipe for making it. It points into the display tree, and is only
/// valid until that changes.
struct PaintItem {
    std::variant<const Drawing*, const TextField*, std::shared_ptr<const FilteredGroup>> source;
    Matrix toImage;
    std::optional<Rgb> tint;
    bool shaded = false;
    std::uint64_t contentKey = 0;  ///< Equal for equal drawings or texts, at any scale.
    std::uint64_t imageKey = 0;    ///< Equal for equal images, wherever they are put.

    PixelRect area;
    /// Pixels of the canvas that its vectors are known to paint opaque, without a look at its image; often empty.
    PixelRect drawnOpaque;
    double alpha = 1;
    std::shared_ptr<const ClipChain> clip;

    PixelRect visibleArea() const { return clip ? area.intersected(clip->bounds) : area; }
    /// Equal for items that leave the same pixels.
    std::uint64_t fingerprint() const;
};

/// What is to be painted, bottom first.
using DisplayList = std::vector<PaintItem>;

/// Items that are painted together, then filtered. Sizes are in canvas pixels.
struct FilteredGroup {
    DisplayList items;
    int radiusX = 0;
    int radiusY = 0;
    std::optional<GlowFilter> glow;  ///< When set, only the halo is made: the items are painted over it as usual.
    std::optional<ColorMatrixFilter> colorMatrix;
};

/// Flattens a tree. Each object's origin is put on a whole pixel, so that its image serves wherever it moves.
DisplayList buildDisplayList(const DisplayObject& root, const Viewport& viewport);

}  // namespace platform
