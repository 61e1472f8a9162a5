/*
 * Scales the stage by the tighter of the two canvas ratios and centres it in what is left over.
 */
#include "platform/render/Viewport.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"

namespace platform {

Viewport Viewport::fitting(int canvasWidth, int canvasHeight) {
    // An empty canvas counts as one pixel, because toStage() divides by the scale.
    const double scale = std::min(std::max(canvasWidth, 1) / Stage::WIDTH, std::max(canvasHeight, 1) / Stage::HEIGHT);
    // Rounded down, so that no half-covered pixel shows along an edge.
    const int width = toIntBetween(Stage::WIDTH * scale + 1e-6, 0, canvasWidth);
    // The 1e-6 keeps a product just under a whole number from losing a pixel.
    const int height = toIntBetween(Stage::HEIGHT * scale + 1e-6, 0, canvasHeight);
    return {{0, 0, canvasWidth, canvasHeight},
            {(canvasWidth - width) / 2, (canvasHeight - height) / 2, width, height},
            scale};
}

}  // namespace platform
