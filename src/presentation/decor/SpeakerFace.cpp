#include "presentation/decor/SpeakerFace.h"

#include "platform/display/Clip.h"

namespace velmora {

namespace {

// Measured on the figures of the decors, whose heads are all drawn to one scale.
constexpr double MOUTH_TO_CENTRE_X = 38;
constexpr double MOUTH_TO_CENTRE_Y = -26;
constexpr double FACE_WIDTH = 70;
constexpr double FACE_HEIGHT = 80;

}  // namespace

std::optional<platform::Rect> speakerFace(const platform::Clip& decor) {
    const auto bubble = decor.find<platform::Sprite>("bulle");
    const auto body = bubble ? bubble->find("edge") : nullptr;
    if (!body) return std::nullopt;
    const double away = body->boundsInParent().centre().x < 0 ? 1 : -1;
    const platform::Point centre = bubble->parent()->matrixToStage().map(
        platform::Point{bubble->x() + away * MOUTH_TO_CENTRE_X, bubble->y() + MOUTH_TO_CENTRE_Y});
    return platform::Rect{centre.x - FACE_WIDTH / 2, centre.y - FACE_HEIGHT / 2, FACE_WIDTH, FACE_HEIGHT};
}

}  // namespace velmora
