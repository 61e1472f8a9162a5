/*
 * Works out how a child looks on a given frame: keyed properties are interpolated between their
 * neighbouring keys, then handed to the display object as a size, a matrix and an opacity.
 */
#include "platform/symbols/Motion.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace platform {
namespace {

// Holds the first value before the first key and the last value after the last one. With 0 on
// frame 1 and 50 on frame 11, frame 6 gives time 0.5 and, eased linearly, 25. There must be at
// least one key.
double interpolate(const Motion::ValuesByFrame& values, int frame, Easing ease) {
    const auto after = values.upper_bound(frame);
    if (after == values.begin()) return after->second;
    const auto before = std::prev(after);
    if (after == values.end()) return before->second;
    const double time = static_cast<double>(frame - before->first) / (after->first - before->first);
    return before->second + (after->second - before->second) * ease(time);
}

}  // namespace

int Motion::length() const {
    int last = 1;
    for (const auto& [property, values] : keys) last = std::max(last, values.rbegin()->first);
    return last;
}

void Motion::apply(int frame, DisplayObject& object) const {
    const auto value = [&](Property property, double atRest) {
        const auto found = keys.find(property);
        return found == keys.end() ? atRest : interpolate(found->second, frame, ease);
    };
    // Set only when keyed, as the fallback of 0 would otherwise become the size.
    if (keys.contains(Property::WIDTH)) object.setWidth(value(Property::WIDTH, 0));
    if (keys.contains(Property::HEIGHT)) object.setHeight(value(Property::HEIGHT, 0));

    const double scale = value(Property::SCALE, 1);
    // Applied from right to left: the pivot goes to the origin, the object is scaled, then
    // rotated, then moved back along with the keyed shift.
    const Matrix matrix = Matrix::translation(pivot.x + value(Property::X, 0), pivot.y + value(Property::Y, 0)) *
                          Matrix::rotation(value(Property::ROTATE, 0)) *
                          Matrix::scaling(scale * value(Property::SCALE_X, 1), scale * value(Property::SCALE_Y, 1)) *
                          Matrix::translation(-pivot.x, -pivot.y);
    object.setMotion(matrix, value(Property::OPACITY, 1));
}

}  // namespace platform
