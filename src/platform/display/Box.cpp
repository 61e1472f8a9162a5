/*
 * Rebuilds a rectangle's drawing from its style whenever the size changes, so radii and stroke are
 * never scaled.
 */
#include "platform/display/Box.h"

#include <algorithm>
#include <cmath>

namespace platform {

Box::Box(BoxStyle style) : style_(std::move(style)) {
    redraw();
}

void Box::resize(double width, double height) {
    // The sum is not finite as soon as either term is NaN or infinite, so one test covers both.
    if (!std::isfinite(width + height) || (width == style_.width && height == style_.height)) return;
    style_.width = std::max(width, 0.0);
    style_.height = std::max(height, 0.0);
    redraw();
}

void Box::redraw() {
    setDrawing(Drawing::of({.path = Path::rectangle(contentBounds(), style_.radiusX, style_.radiusY),
                            .fill = style_.fill,
                            .stroke = style_.stroke}));
}

}  // namespace platform
