/*
 * Turns still elements into drawings. read() works down the tree, giving each element a figure
 * with its own outline and the drawings of its children; the target of a `use` is read once per
 * inherited style and then shared.
 */
#include "platform/symbols/svg/DrawingReader.h"

#include "platform/symbols/svg/Outlines.h"
#include "platform/symbols/svg/Schema.h"

namespace platform::svg {
namespace {

constexpr std::uint64_t MAX_ELEMENTS = 200000;
constexpr std::uint64_t MAX_WEIGHT = 200000;

}  // namespace

void Budget::spend(const XmlElement& element, std::uint64_t weight) {
    // The elements add up over all calls, while each weight is held against the limit alone.
    // Exactly 200000 still passes.
    if (++elements_ > MAX_ELEMENTS || weight > MAX_WEIGHT) throw FormatError("too much is drawn by", element.name);
}

Matrix matrixOf(const XmlElement& element) {
    const Matrix matrix = readTransform(element.attribute("transform"));
    // x and y apply before the transform: with a scale of 2, an x of 10 moves the content by 20.
    return element.name == "use" ? matrix * Matrix::translation(numberOf(element, "x"), numberOf(element, "y"))
                                 : matrix;
}

DrawingPtr DrawingReader::read(const XmlElement& element, const Style& inherited) {
    return document_.reading(element, [&] {
        const Style style = inherited.appliedTo(element);
        Figure figure = isShape(element) ? paint(element, style) : Figure{};
        if (element.name == "use") figure.parts.push_back(readShared(document_.targetOf(element), style));
        for (const XmlElement& child : element.children) {
            if (isDrawn(child)) figure.parts.push_back(read(child, style));
        }
        figure.matrix = matrixOf(element);
        figure.clip = document_.clipPathOf(element);
        figure.opacity = opacityOf(element, "opacity");
        DrawingPtr drawing = Drawing::of(std::move(figure));
        budget_.spend(element, drawing->weight());
        return drawing;
    });
}

Figure DrawingReader::paint(const XmlElement& shape, const Style& style) const {
    Path path = outlineOf(shape);
    const Rect bounds = path.bounds();
    // The bounds are taken above because the path is moved away here. A line encloses nothing, so
    // it gets no fill.
    return {.path = std::move(path),
            .fill = shape.name == "line" ? std::nullopt : style.fill(bounds, document_),
            .fillRule = style.fillRule(),
            .stroke = style.stroke(bounds, document_)};
}

DrawingPtr DrawingReader::readShared(const XmlElement& element, const Style& inherited) {
    DrawingPtr& drawing = shared_[{&element, inherited.fingerprint()}];
    // Without this, uses within uses would be read again for every path that leads to them, and
    // spend the budget each time.
    if (!drawing) drawing = read(element, inherited);
    return drawing;
}

}  // namespace platform::svg
