#include "platform/render/OpaqueInterior.h"

#include <algorithm>

namespace platform {
namespace {

/// Smaller images hide too little to be worth reading back.
constexpr int SMALLEST_INTERIOR_PIXELS = 20000;
/// Rows are added to the interior while it keeps this share of the middle row's width.
constexpr double KEPT_WIDTH = 0.75;

bool isOpaque(std::uint32_t pixel) {
    return pixel >> 24 == 0xFF;
}

}  // namespace

std::size_t OpaqueInterior::advance(const Canvas& image, std::size_t pixels) {
    if (phase_ == Phase::MIDDLE) return readMiddle(image);
    if (phase_ == Phase::DONE) return 0;

    const int width = image.width();
    const int height = image.height();
    const int rows = std::max(1, static_cast<int>(pixels / static_cast<std::size_t>(width)));
    const bool up = phase_ == Phase::UP;
    const int first = up ? std::max(0, top_ - rows) : bottom_;
    const int last = up ? top_ : std::min(bottom_ + rows, height);
    const Pixels band = image.readRows(first, last - first);
    const auto rowAt = [&](int y) { return &band.values[static_cast<std::size_t>(y - first) * band.width]; };
    if (up) {
        while (top_ > first && grow(rowAt(top_ - 1))) --top_;
        if (top_ > first || top_ == 0) phase_ = bottom_ < height ? Phase::DOWN : Phase::DONE;
    } else {
        while (bottom_ < last && grow(rowAt(bottom_))) ++bottom_;
        if (bottom_ < last || bottom_ == height) phase_ = Phase::DONE;
    }
    return static_cast<std::size_t>(last - first) * static_cast<std::size_t>(width);
}

std::size_t OpaqueInterior::readMiddle(const Canvas& image) {
    phase_ = Phase::DONE;
    if (image.width() * image.height() < SMALLEST_INTERIOR_PIXELS) return 0;
    const int middleY = image.height() / 2;
    const Pixels middle = image.readRows(middleY, 1);
    const auto read = static_cast<std::size_t>(image.width());
    // The widest opaque run of the row, which need not pass through its middle: a wall with a window in it.
    const auto opaqueAt = [&](int x) { return isOpaque(middle.values[static_cast<std::size_t>(x)]); };
    for (int x = 0; x < image.width();) {
        if (!opaqueAt(x)) {
            ++x;
            continue;
        }
        const int from = x;
        while (x < image.width() && opaqueAt(x)) ++x;
        if (x - from > right_ - left_) {
            left_ = from;
            right_ = x;
        }
    }
    if (right_ == left_) return read;
    middleX_ = (left_ + right_) / 2;
    narrowest_ = static_cast<int>(KEPT_WIDTH * (right_ - left_));
    top_ = middleY;
    bottom_ = middleY + 1;
    phase_ = top_ > 0 ? Phase::UP : bottom_ < image.height() ? Phase::DOWN : Phase::DONE;
    return read;
}

bool OpaqueInterior::grow(const std::uint32_t* row) {
    if (std::all_of(row + left_, row + right_, isOpaque)) return true;
    // The run narrows to the row's own, about the middle, unless that is too narrow. Rows taken before at the wider run
    // still hold the narrower one.
    if (!isOpaque(row[middleX_])) return false;
    int from = middleX_;
    int to = middleX_ + 1;
    while (from > left_ && isOpaque(row[from - 1])) --from;
    while (to < right_ && isOpaque(row[to])) ++to;
    if (to - from < narrowest_) return false;
    left_ = from;
    right_ = to;
    return true;
}

}  // namespace platform
