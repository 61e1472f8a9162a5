#pragma once

#include <cstddef>

#include "platform/graphics/Geometry.h"
#include "platform/ports/Canvas.h"

namespace platform {

/// Finds a wholly opaque rectangle about the middle of an image: the widest opaque run of its middle row, then rows
/// above and below for as long as the run that they share stays wide. It reads the image a band of rows at a time,
/// since a browser takes several frames' time to read back a large one whole; what it has found so far is opaque
/// already.
class OpaqueInterior {
public:
    /// Reads at least one row, and whole rows up to `pixels`; answers the pixels read.
    std::size_t advance(const Canvas& image, std::size_t pixels);
    bool isComplete() const { return phase_ == Phase::DONE; }
    /// In the image's own pixels; empty until the middle row is read, and when there is none.
    PixelRect found() const { return {left_, top_, right_ - left_, bottom_ - top_}; }

private:
    enum class Phase { MIDDLE, UP, DOWN, DONE };

    /// Answers the pixels read.
    std::size_t readMiddle(const Canvas& image);
    /// Takes the row into the interior, narrowing the run if it must; false when the row ends the interior.
    bool grow(const std::uint32_t* row);

    Phase phase_ = Phase::MIDDLE;
    int middleX_ = 0;
    int narrowest_ = 0;
    int left_ = 0;
    int right_ = 0;
    int top_ = 0;
    int bottom_ = 0;
};

}  // namespace platform
