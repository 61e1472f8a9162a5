#pragma once

#include "platform/display/Filters.h"
#include "platform/ports/Canvas.h"

namespace platform {

/// Spreads each pixel over twice the radii.
void blur(Pixels& pixels, int radiusX, int radiusY);

/// Replaces the picture by the halo of its silhouette, which reaches twice the radii.
void makeHalo(Pixels& pixels, int radiusX, int radiusY, Rgb color, double strength);

void applyColorMatrix(Pixels& pixels, const ColorMatrixFilter& filter);

}  // namespace platform
