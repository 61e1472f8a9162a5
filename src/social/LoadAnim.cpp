#include "social/LoadAnim.h"

namespace velmora {
namespace {

constexpr double STEP_MS = 70;
constexpr int SPOKES = 12;
constexpr int SPOKE_DEGREES = 360 / SPOKES;
constexpr platform::Point SPOKE[] = {{-1, -12}, {2, -12}, {1, -5}, {0, -5}};

}  // namespace

LoadAnim::LoadAnim(platform::Scheduler& scheduler, platform::Rgb color) : color_(color) {
    redraw();
    timer_ = scheduler.every(STEP_MS, [this] {
        offset_ = (offset_ + SPOKE_DEGREES) % 360;
        redraw();
    });
}

void LoadAnim::stopAnim() {
    timer_.stop();
    clear();
}

void LoadAnim::redraw() {
    clear();
    for (int spoke = 0; spoke <= SPOKES; ++spoke) {
        draw({.path = platform::Path::polygon(SPOKE),
              .fill = platform::Paint{{color_}},
              .matrix = platform::Matrix::rotation(spoke * SPOKE_DEGREES + offset_),
              .opacity = static_cast<double>(spoke) / SPOKES});
    }
}

}  // namespace velmora
