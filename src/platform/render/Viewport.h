#pragma once

#include "platform/graphics/Geometry.h"

namespace platform {

/// Where the stage lies on a canvas: as large as fits, centred between bars.
struct Viewport {
    static Viewport fitting(int canvasWidth, int canvasHeight);

    PixelRect canvas;
    PixelRect stage;
    double scale = 1;

    Matrix stageToCanvas() const { return {scale, 0, 0, scale, stage.toRect().x, stage.toRect().y}; }
    Point toStage(Point onCanvas) const { return {(onCanvas.x - stage.x) / scale, (onCanvas.y - stage.y) / scale}; }

    bool operator==(const Viewport&) const = default;
};

}  // namespace platform
