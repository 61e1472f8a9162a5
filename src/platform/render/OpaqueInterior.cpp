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
    const int width = image.width();
    const int height = image.height();
    if (phase_ == Phase::MIDDLE) {
        readMiddle(image);
        return static_cast<std::size_t>(width);
    }
    if (phase_ == Phase::DONE) return 0;

    const int rows = std::max(1, static_cast<int>(pixels / static_cast<std::size_t>(std::max(width, 1))));
    const bool up = phase_ == Phase::UP;
    const int first = up ? std::max(0, top_ - rows) : bottom_;
    const int count = up ? top_ - first : std::min(rows, height - bottom_);
    const Pixels band = image.readRows(first, count);
    const auto rowAt = [&](int y) { return &band.values[static_cast<std::size_t>(y - first) * band.width]; };
    bool ended = false;
    if (up) {
        while (top_ > first && !ended) {
            if (grow(rowAt(top_ - 1)))
                --top_;
            else
                ended = true;
        }
        if (ended || top_ == 0) phase_ = bottom_ < height ? Phase::DOWN : Phase::DONE;
    } else {
        while (bottom_ < first + count && !ended) {
            if (grow(rowAt(bottom_)))
                ++bottom_;
            else
                ended = true;
        }
        if (ended || bottom_ == height) phase_ = Phase::DONE;
    }
    // Narrowing below may come after rows above were taken at the wider run; they still hold it, being wider.
    return static_cast<std::size_t>(count) * static_cast<std::size_t>(width);
}

void OpaqueInterior::readMiddle(const Canvas& image) {
    phase_ = Phase::DONE;
    if (image.width() * image.height() < SMALLEST_INTERIOR_PIXELS) return;
    const int middleY = image.height() / 2;
    const Pixels middle = image.readRows(middleY, 1);
    middleX_ = image.width() / 2;
    if (!isOpaque(middle.values[static_cast<std::size_t>(middleX_)])) return;
    left_ = middleX_;
    right_ = middleX_ + 1;
    while (left_ > 0 && isOpaque(middle.values[static_cast<std::size_t>(left_ - 1)])) --left_;
    while (right_ < image.width() && isOpaque(middle.values[static_cast<std::size_t>(right_)])) ++right_;
    narrowest_ = static_cast<int>(KEPT_WIDTH * (right_ - left_));
    top_ = middleY;
    bottom_ = middleY + 1;
    phase_ = top_ > 0 ? Phase::UP : bottom_ < image.height() ? Phase::DOWN : Phase::DONE;
}

bool OpaqueInterior::grow(const std::uint32_t* row) {
    if (std::all_of(row + left_, row + right_, isOpaque)) return true;
    // The run narrows to the row's own, about the middle, unless that is too narrow.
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
