#pragma once

#include <optional>

#include "platform/graphics/Geometry.h"

namespace platform {
class Clip;
}

namespace velmora {

/// Where the student's face is on the stage in the scene on show. By the decors' convention the tail of the speech
/// bubble points at the mouth, so the face lies beside the tail's tip, away from the bubble. Nothing when the scene
/// has no bubble.
std::optional<platform::Rect> speakerFace(const platform::Clip& decor);

}  // namespace velmora
