#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/graphics/Paint.h"
#include "platform/graphics/Path.h"

namespace platform {

/// Rows of pixels, each 0xAARRGGBB with the colours premultiplied by the alpha.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> values;
};

/// Something to paint on: the window, or an image off the screen.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    /// Keep and bring back the transform and the clip.
    virtual void save() = 0;
    virtual void restore() = 0;
    /// Applies to paths and texts. It can always be inverted.
    virtual void setTransform(const Matrix& matrix) = 0;
    /// Narrows the clip to the inside of the path.
    virtual void clip(const Path& path) = 0;

    virtual void fill(const Path& path, const Paint& paint, FillRule rule) = 0;
    virtual void stroke(const Path& path, const Stroke& stroke) = 0;
    /// One line, starting at `origin` on its baseline.
    virtual void drawText(std::string_view text, const Font& font, Color color, Point origin) = 0;

    /// Blends an image of the same back end pixel for pixel, whatever the transform.
    virtual void drawImage(const Canvas& image, int x, int y, double alpha) = 0;
    /// Lays the colour over all that is painted, leaving its transparency as it is.
    virtual void tint(Color color) = 0;

    Pixels readPixels() const { return readRows(0, height()); }
    /// Whole rows, from `first`, which lie in the image.
    virtual Pixels readRows(int first, int count) const = 0;
    /// Replaces the whole image by pixels of the same size.
    virtual void writePixels(const Pixels& pixels) = 0;
};

/// Makes images off the screen.
class ImagePort {
public:
    virtual ~ImagePort() = default;

    /// Transparent, and at least one pixel each way.
    virtual std::unique_ptr<Canvas> createImage(int width, int height) = 0;
    /// Whether its canvases blend an image of a broad flat area faster than they fill its figures. When they do, such
    /// an area gets an image too, for the frames after the one where it first shows.
    virtual bool blendsBroadAreasFaster() const { return false; }
    /// How many times the pixels that two overlapping changes cover a painting may paint to paint them as one
    /// rectangle. Each rectangle is a pass over the images that cross it: where blending an image costs much besides
    /// its pixels, fewer and larger rectangles paint faster.
    virtual double mergingAllowance() const { return 1.1; }
};

}  // namespace platform
