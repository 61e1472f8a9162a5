#pragma once

#include <map>

#include "platform/graphics/Geometry.h"
#include "platform/time/Easing.h"

namespace platform {

class DisplayObject;

/// The key frames of one child of a clip.
struct Motion {
    enum class Property { X, Y, SCALE, SCALE_X, SCALE_Y, ROTATE, OPACITY, WIDTH, HEIGHT };
    using ValuesByFrame = std::map<int, double>;

    /// The frame of the last key.
    int length() const;
    /// Gives the object the look it has on that frame.
    void apply(int frame, DisplayObject& object) const;

    std::map<Property, ValuesByFrame> keys;
    Point pivot;
    Easing ease = easing::linear;
    bool loops = false;  ///< Runs on a timeline of its own instead of the clip's.
};

}  // namespace platform
