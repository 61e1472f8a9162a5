#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/Paint.h"
#include "platform/graphics/Path.h"

namespace platform {

class Drawing;
using DrawingPtr = std::shared_ptr<const Drawing>;

/// What a drawing is made of: a painted path, other drawings above it, or both.
struct Figure {
    Path path;
    std::optional<Paint> fill;
    FillRule fillRule = FillRule::NON_ZERO;
    std::optional<Stroke> stroke;
    std::vector<DrawingPtr> parts;

    Matrix matrix;  ///< Applies to the path, the parts and the clip.
    std::optional<Path> clip;
    double opacity = 1;
};

/// A still vector picture. It never changes, so it is shared freely and rasterised once per scale.
class Drawing {
public:
    static DrawingPtr of(Figure figure) { return std::make_shared<const Drawing>(std::move(figure)); }

    explicit Drawing(Figure figure);

    const Figure& figure() const { return figure_; }
    /// The extent of the outlines and their strokes.
    const Rect& bounds() const { return bounds_; }
    /// Wider than bounds() where a pointed corner may stick out.
    const Rect& inkBounds() const { return inkBounds_; }
    /// A rectangle that it paints wholly opaque, in the same coordinates as bounds(); empty when it has none. It is the
    /// largest among its upright rectangles filled with an opaque paint, which is all a backdrop needs.
    const Rect& opaqueRect() const { return opaqueRect_; }
    /// Equal for drawings that look the same.
    std::uint64_t fingerprint() const { return fingerprint_; }
    /// How many figures painting it goes through.
    std::uint64_t weight() const { return weight_; }

    /// Whether a fill or a stroke lies under the point, however transparent.
    bool hits(Point point) const;
    /// Appends all its paths, to serve as a mask.
    void appendOutline(Path& outline, const Matrix& matrix) const;

private:
    Figure figure_;
    Rect bounds_;
    Rect inkBounds_;
    Rect opaqueRect_;
    std::uint64_t fingerprint_ = 0;
    std::uint64_t weight_ = 1;
};

}  // namespace platform
