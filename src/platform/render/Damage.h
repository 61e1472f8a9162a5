#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/DisplayList.h"

namespace platform {

/// Compares each display list with the one before, to find what must be painted again. As it goes by looks, an object
/// that was hidden and shown again, or rebuilt alike, costs nothing.
class Damage {
public:
    /// Rectangles inside `limit` that cover every difference and do not overlap.
    std::vector<PixelRect> update(const DisplayList& list, const PixelRect& limit);

private:
    struct Mark {
        std::uint64_t fingerprint = 0;
        PixelRect area;
    };

    std::vector<Mark> marks_;
};

}  // namespace platform
