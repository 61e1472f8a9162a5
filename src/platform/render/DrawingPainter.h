#pragma once

#include "platform/graphics/Drawing.h"
#include "platform/ports/Canvas.h"

namespace platform {

/// Paints drawings from their vectors.
struct DrawingPainter {
    void paint(const Drawing& drawing, const Matrix& matrix) const;

    Canvas& canvas;
    PixelRect wanted;   ///< Figures that lie outside this part of the canvas are skipped.
    ImagePort& images;  ///< Supplies the sheets that translucent groups are first painted on.
};

}  // namespace platform
