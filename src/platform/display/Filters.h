#pragma once

#include <array>
#include <optional>

#include "platform/graphics/Paint.h"

namespace platform {

/// A halo around an object's silhouette. The default is no glow at all, from which a tween can grow one.
struct GlowFilter {
    Rgb color = 0xFFFFFF;
    double alpha = 0;
    double blurX = 0;
    double blurY = 0;
    double strength = 0;

    bool operator==(const GlowFilter&) const = default;
};

struct BlurFilter {
    double blurX = 0;
    double blurY = 0;

    bool operator==(const BlurFilter&) const = default;
};

/// Four rows (red, green, blue, alpha), each of four factors for the same channels and an offset from 0 to 255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    bool operator==(const ColorMatrixFilter&) const = default;
};

struct Filters {
    std::optional<GlowFilter> glow;
    std::optional<BlurFilter> blur;
    std::optional<ColorMatrixFilter> colorMatrix;

    bool isEmpty() const { return !glow && !blur && !colorMatrix; }
    bool operator==(const Filters&) const = default;
};

}  // namespace platform
