/*
 * Turns a gradient element into a Gradient for one particular outline. readGeometry works out the
 * points and the matrix that carries them onto the outline's bounds, and readGradient adds the
 * stops. The opacity of the paint is multiplied into the stops, so a result fits only the bounds
 * and opacity it was read for.
 */
#include "platform/symbols/svg/Gradients.h"

#include <algorithm>

namespace platform::svg {
namespace {

double shareOf(const XmlElement& element, std::string_view attribute, double absent) {
    const std::string* text = element.findAttribute(attribute);
    return text ? readShare(*text) : absent;
}

Gradient readGeometry(const XmlElement& element, const Rect& bounds) {
    const auto share = [&](std::string_view attribute, double absent) { return shareOf(element, attribute, absent); };
    Gradient gradient{.radial = element.name == "radialGradient"};
    if (gradient.radial) {
        gradient.to = {share("cx", 0.5), share("cy", 0.5)};
        // The focus defaults to the centre, so `to` has to be set before this line.
        gradient.from = {share("fx", gradient.to.x), share("fy", gradient.to.y)};
        gradient.radius = std::max(share("r", 0.5), 0.0);
    } else {
        gradient.from = {share("x1", 0), share("y1", 0)};
        gradient.to = {share("x2", 1), share("y2", 0)};
    }
    // Maps shares of the bounds to coordinates: with x at 10 and a width of 200, a share of 0.5
    // lands on 110. `gradientTransform` is the right factor below, so it acts first, while points
    // are still shares.
    const Matrix overBounds{bounds.width, 0, 0, bounds.height, bounds.x, bounds.y};
    gradient.matrix =
        readKeyword<Matrix>(element.attribute("gradientUnits"),
                            {{"", overBounds}, {"objectBoundingBox", overBounds}, {"userSpaceOnUse", {}}}) *
        readTransform(element.attribute("gradientTransform"));
    return gradient;
}

}  // namespace

std::shared_ptr<const Gradient> readGradient(const XmlElement& element, const Rect& bounds, double opacity,
                                             const Document& document) {
    if (!element.name.ends_with("Gradient")) throw FormatError("not a gradient:", element.attribute("id"));
    return document.reading(element, [&] {
        Gradient gradient = readGeometry(element, bounds);
        double offset = 0;
        for (const XmlElement& stop : element.children) {
            // Offsets never run backwards: a stop at 0.4 after one at 0.6 is moved to 0.6. As
            // `offset` stays within 0 and 1, the lower bound of the clamp cannot pass the upper
            // one.
            offset = std::clamp(shareOf(stop, "offset", 0), offset, 1.0);
            const Rgb color = stop.findAttribute("stop-color") ? readColor(stop.attribute("stop-color")) : 0;
            gradient.stops.push_back({offset, {color, opacityOf(stop, "stop-opacity") * opacity}});
        }
        return std::make_shared<const Gradient>(std::move(gradient));
    });
}

}  // namespace platform::svg
