#pragma once

#include "platform/graphics/Drawing.h"
#include "platform/ports/Canvas.h"

namespace platform {

/// Paints a drawing from its vectors. `images` supplies the sheets that translucent groups are first painted on.
void paintDrawing(const Drawing& drawing, const Matrix& matrix, Canvas& canvas, ImagePort& images);

}  // namespace platform
