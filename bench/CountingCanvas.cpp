/*
 * Adds the area of each painting call to a total that the caller owns, then forwards the call to
 * the wrapped canvas. To know that area, it tracks the matrix and the clip in step with that
 * canvas. Bounds are mapped to canvas pixels, then cover() cuts them to the clip and the canvas,
 * so overlapping figures count each time.
 */
#include "CountingCanvas.h"

namespace velmora::bench {

void CountingCanvas::save() {
    saved_.push_back(state_);
    canvas_.save();
}

void CountingCanvas::restore() {
    // An unmatched restore keeps the tracked state, as back() needs a non-empty vector.
    if (!saved_.empty()) {
        state_ = saved_.back();
        saved_.pop_back();
    }
    canvas_.restore();
}

void CountingCanvas::setTransform(const platform::Matrix& matrix) {
    state_.matrix = matrix;
    canvas_.setTransform(matrix);
}

void CountingCanvas::clip(const platform::Path& path) {
    // The clip is kept as a box in canvas pixels, so a later setTransform does not move it.
    state_.clip = state_.clip.intersected(state_.matrix.map(path.bounds()));
    canvas_.clip(path);
}

void CountingCanvas::cover(const platform::Rect& onCanvas) {
    const platform::Rect covered = onCanvas.intersected(state_.clip).intersected({0, 0, 1.0 * width(), 1.0 * height()});
    covered_ += covered.width * covered.height;
}

void CountingCanvas::fill(const platform::Path& path, const platform::Paint& paint, platform::FillRule rule) {
    cover(state_.matrix.map(path.bounds()));
    canvas_.fill(path, paint, rule);
}

void CountingCanvas::stroke(const platform::Path& path, const platform::Stroke& stroke) {
    const double reach = stroke.width / 2;
    cover(state_.matrix.map(path.bounds().inflated(reach, reach)));
    canvas_.stroke(path, stroke);
}

void CountingCanvas::drawText(std::string_view text, const platform::Font& font, platform::Color color,
                              platform::Point origin) {
    // A line is counted as a box of its size's height and half its size a letter.
    const double length = font.size * 0.5 * static_cast<double>(text.size());
    cover(state_.matrix.map({origin.x, origin.y - font.size, length, font.size * 1.2}));
    canvas_.drawText(text, font, color, origin);
}

void CountingCanvas::drawImage(const platform::Canvas& image, int x, int y, double alpha) {
    cover({1.0 * x, 1.0 * y, 1.0 * image.width(), 1.0 * image.height()});
    // The wrapped canvas is given the wrapped image. An image of another class makes the cast
    // throw std::bad_cast.
    canvas_.drawImage(dynamic_cast<const CountingCanvas&>(image).canvas_, x, y, alpha);
}

void CountingCanvas::tint(platform::Color color) {
    cover({0, 0, 1.0 * width(), 1.0 * height()});
    canvas_.tint(color);
}

}  // namespace velmora::bench
