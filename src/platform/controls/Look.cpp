/*
 * Builds the plates and arrow marks that the controls share.
 */
#include "platform/controls/Look.h"

#include <algorithm>

namespace platform::look {

std::shared_ptr<Box> plate(double width, double height, Rgb color) {
    constexpr double RADIUS = 6;
    return std::make_shared<Box>(BoxStyle{width, height, RADIUS, RADIUS, Paint{{color}}});
}

Figure chevron(const Rect& area, double direction, Rgb color) {
    // An area of 32 by 40 gives min(8, 10, 7) = 7: the arms reach 7 sideways and 3.5 up and down,
    // with a stroke 2.8 wide.
    const double reach = std::min({area.width / 4, area.height / 4, 7.0});
    const Point centre = area.centre();
    Path path;
    path.moveTo(centre + Point{-reach, -direction * reach / 2});
    path.lineTo(centre + Point{0, direction * reach / 2});
    path.lineTo(centre + Point{reach, -direction * reach / 2});
    return {.path = path, .stroke = Stroke{{{color}}, reach / 2.5, LineCap::ROUND, LineJoin::ROUND}};
}

}  // namespace platform::look
