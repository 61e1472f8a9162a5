#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/render/DisplayList.h"

namespace platform {

/// Compares each display list with the one before, to find what must be painted again. As it goes by looks, an object
/// that was hidden and shown again, or rebuilt alike, costs nothing; nor does a change beneath something opaque that
/// has not changed, such as the halo of a glowing box behind the box itself.
class Damage {
public:
    /// For an item, a rectangle of the canvas that it covers with opaque pixels; asked only of items that stay as they
    /// were, and only where they lie over a change.
    using Interior = std::function<PixelRect(const PaintItem& item)>;

    /// Two overlapping changes are painted as one rectangle while it covers at most `mergingAllowance` times their
    /// pixels; beyond it, as for things that fly apart, the newer one is cut around the other.
    explicit Damage(double mergingAllowance) : mergingAllowance_(mergingAllowance) {}

    /// Rectangles inside `limit` that cover every difference and do not overlap.
    std::vector<PixelRect> update(const DisplayList& list, const PixelRect& limit, const Interior& interior = {});

private:
    struct Mark {
        std::uint64_t fingerprint = 0;
        PixelRect area;
        /// In the list before: the item that it was paired with in the new list. In the new one: whether it was.
        std::optional<std::size_t> twin;
    };

    double mergingAllowance_;
    std::vector<Mark> marks_;
};

}  // namespace platform
