/*
 * Builds the geometry of the shape elements as a Path, leaving transform and style to the caller.
 * outlineOf does not check the name it is given, so isShape has to hold for the element first.
 */
#include "platform/symbols/svg/Outlines.h"

#include "platform/symbols/svg/PathData.h"
#include "platform/symbols/svg/Values.h"

namespace platform::svg {
namespace {

Path polyline(std::string_view points) {
    const std::vector<double> numbers = readNumbers(points);
    // An even count is also what keeps `numbers[i + 1]` below within the list.
    if (numbers.size() % 2 != 0) throw FormatError("a point lacks its y in", points);
    Path path;
    for (std::size_t i = 0; i < numbers.size(); i += 2) path.lineTo({numbers[i], numbers[i + 1]});
    return path;
}

}  // namespace

// A new shape needs a name here, a branch in outlineOf and a row in the schema's table.
bool isShape(const XmlElement& element) {
    const std::string_view name = element.name;
    return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
           name == "polyline" || name == "polygon";
}

// Each radius falls back to the other: `rx` of 4 alone gives (4, 4), while `rx` of 4 with `ry` of
// 2 gives (4, 2).
Point cornerRadiiOf(const XmlElement& rect) {
    return {numberOf(rect, "rx", numberOf(rect, "ry")), numberOf(rect, "ry", numberOf(rect, "rx"))};
}

Path outlineOf(const XmlElement& shape) {
    const auto number = [&](std::string_view attribute) { return numberOf(shape, attribute); };
    if (shape.name == "path") return readPathData(shape.attribute("d"));
    if (shape.name == "circle") return Path::ellipse({number("cx"), number("cy")}, number("r"), number("r"));
    if (shape.name == "ellipse") return Path::ellipse({number("cx"), number("cy")}, number("rx"), number("ry"));
    if (shape.name == "rect") {
        const Point radii = cornerRadiiOf(shape);
        return Path::rectangle({number("x"), number("y"), number("width"), number("height")}, radii.x, radii.y);
    }
    if (shape.name == "line") {
        Path line;
        line.moveTo({number("x1"), number("y1")});
        line.lineTo({number("x2"), number("y2")});
        return line;
    }
    // Any name not handled above ends up here and is read as a list of points; only a polygon is
    // closed.
    Path path = polyline(shape.attribute("points"));
    if (shape.name == "polygon") path.close();
    return path;
}

}  // namespace platform::svg
