#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/Geometry.h"

namespace platform {

/// A colour written 0xRRGGBB.
using Rgb = std::uint32_t;

struct Color {
    Rgb rgb = 0;
    double alpha = 1;

    bool operator==(const Color&) const = default;
};

/// Colours that change along the line from `from` to `to`, or, when radial, from the focus `from` to the circle of
/// `radius` around `to`.
struct Gradient {
    struct Stop {
        double offset = 0;
        Color color;
    };

    bool radial = false;
    Point from;
    Point to;
    double radius = 0;
    Matrix matrix;  ///< From the gradient's coordinates to those of the path.
    std::vector<Stop> stops;
};

/// What a path is filled or stroked with: the gradient if there is one, otherwise the colour.
struct Paint {
    Color color;
    std::shared_ptr<const Gradient> gradient;
};

enum class LineCap { BUTT, ROUND, SQUARE };
enum class LineJoin { MITER, ROUND, BEVEL };

struct Stroke {
    static constexpr double MITER_LIMIT = 4;

    Paint paint;
    double width = 1;
    LineCap cap = LineCap::BUTT;
    LineJoin join = LineJoin::MITER;
    std::vector<double> dashes;
};

/// A size and weight of the game's one typeface.
struct Font {
    static constexpr const char* FAMILY = "Cabin";
    static constexpr int NORMAL = 400;
    static constexpr int BOLD = 700;

    double size = 16;
    int weight = NORMAL;
    double letterSpacing = 0;

    bool operator==(const Font&) const = default;
};

}  // namespace platform
