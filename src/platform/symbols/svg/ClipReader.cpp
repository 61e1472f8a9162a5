/*
 * Turns a symbol or a group into a clip definition by walking its drawn children. Still ones
 * become drawings, and neighbours on the same frames are merged. Groups that only group are
 * dissolved, handing style, matrix and frames down in a Scope. The rest become placements, and a
 * group or `use` among them leads to a clip of its own, built the same way. Finished clips are
 * kept per element and inherited style, and the budget is shared with the drawing reader.
 */
#include "platform/symbols/svg/ClipReader.h"

#include <algorithm>

#include "platform/symbols/svg/Frames.h"
#include "platform/symbols/svg/Outlines.h"
#include "platform/symbols/svg/Schema.h"
#include "platform/symbols/svg/Texts.h"

namespace platform::svg {
namespace {

// Tells whether a group can be dissolved into the clip around it. Opacity, a clip path, `display`
// and the `data-` attributes other than `data-frames` concern the group as a whole and would be
// lost if its children were taken out one by one.
bool onlyGroups(const XmlElement& element) {
    const auto setsApart = [](const auto& attribute) {
        const std::string& name = attribute.first;
        return (name.starts_with("data-") && name != "data-frames") || name == "opacity" || name == "clip-path" ||
               name == "display";
    };
    return element.name == "g" && std::none_of(element.attributes.begin(), element.attributes.end(), setsApart);
}

// An explicit `data-class` wins. Otherwise a symbol gets what follows the last dot of its id:
// "panel.Box" gives "Box". An id without a dot is taken whole, since npos + 1 wraps round to 0.
// Other elements get an empty name.
std::string classNameOf(const XmlElement& element) {
    if (const std::string* name = element.findAttribute("data-class")) return *name;
    const std::string_view id = element.name == "symbol" ? element.attribute("id") : "";
    return std::string(id.substr(id.rfind('.') + 1));
}

/// The point of the element's coordinates that becomes the origin of its display object.
Point originOf(const XmlElement& element) {
    if (element.name == "text") return textOriginOf(element);
    return element.name == "rect" ? Point{numberOf(element, "x"), numberOf(element, "y")} : Point{};
}

}  // namespace

/// Collects the children of one clip, merging neighbouring still drawings that stand on the same frames.
class ClipReader::Builder {
public:
    explicit Builder(const XmlElement& element) {
        definition_.className = classNameOf(element);
        definition_.isButton = element.findAttribute("data-button") != nullptr;
        // Needed before any child is added, because frames and motions of the children are read
        // against this timeline.
        definition_.timeline = readTimeline(element, definition_.isButton);
    }

    const Timeline& timeline() const { return definition_.timeline; }

    void addStill(DrawingPtr drawing, const Scope& scope) {
        // A change of frames ends the run of stills; merged drawings share one placement and so
        // one set of frames.
        if (scope.frames != stillFrames_) mergeStills();
        stillFrames_ = scope.frames;
        // Under the identity matrix the drawing is taken as it is, without another one wrapped
        // around it.
        stills_.push_back(scope.matrix == Matrix{} ? std::move(drawing)
                                                   : Drawing::of({.parts = {drawing}, .matrix = scope.matrix}));
    }

    void add(Placement placement) {
        // The stills collected so far come before this child in the file, so they must enter the
        // list first to keep the order.
        mergeStills();
        definition_.placements.push_back(std::move(placement));
    }

    // Moves the definition out, so the builder is spent afterwards. The last run of stills has to
    // be merged first, or it would be missing from both the list and the weight. A drawing of
    // weight 5 adds 6, a text or a box adds 1.
    Symbol finish() && {
        mergeStills();
        for (const Placement& placement : definition_.placements) {
            checkMask(placement);
            const auto* drawing = std::get_if<DrawingPtr>(&placement.content);
            const auto* clip = std::get_if<Symbol>(&placement.content);
            definition_.weight += 1 + (drawing ? (*drawing)->weight() : 0) + (clip ? (*clip)->weight : 0);
        }
        return std::make_shared<const ClipDefinition>(std::move(definition_));
    }

private:
    void mergeStills() {
        if (stills_.empty()) return;
        // The exchange leaves the run empty, so that merging again adds nothing.
        definition_.placements.push_back({Drawing::of({.parts = std::exchange(stills_, {})}), stillFrames_});
    }

    /// A mask that is masked in turn could be part of a circle.
    void checkMask(const Placement& masked) const {
        if (masked.maskName.empty()) return;
        bool found = false;
        for (const Placement& sibling : definition_.placements) {
            if (sibling.name != masked.maskName) continue;
            // This also refuses a child that names itself as its mask.
            if (!sibling.maskName.empty()) throw FormatError("a mask cannot have a mask:", sibling.name);
            found = true;
        }
        if (!found) throw FormatError("data-mask names no sibling:", masked.maskName);
    }

    ClipDefinition definition_;
    std::vector<DrawingPtr> stills_;
    FrameSet stillFrames_;
};

Symbol ClipReader::read(const XmlElement& element, const Style& inherited) {
    // The style belongs to the key because the same element looks different under another one. The
    // reference outlasts the nested reads below, as inserting into a std::map does not move its
    // entries. If reading throws, the entry stays null.
    Symbol& symbol = shared_[{&element, inherited.fingerprint()}];
    if (symbol) return symbol;
    document_.reading(element, [&] {
        Builder clip(element);
        addChildren(element, {inherited.appliedTo(element)}, clip);
        symbol = std::move(clip).finish();
        budget_.spend(element, symbol->weight);
    });
    return symbol;
}

void ClipReader::addChildren(const XmlElement& element, const Scope& scope, Builder& clip) {
    for (const XmlElement& child : element.children) {
        if (isDrawn(child)) add(child, scope, clip);
    }
}

void ClipReader::add(const XmlElement& element, const Scope& scope, Builder& clip) {
    document_.reading(element, [&] {
        budget_.spend(element, 1);
        // Frames can only narrow on the way down: a child that asks for 5 to 20 inside a group on
        // 1 to 10 stands on 5 to 10.
        const Scope own{scope.style, scope.matrix, scope.frames.intersected(readFrames(element, clip.timeline()))};
        // Asked before onlyGroups(), so that a wholly still group becomes one drawing instead of
        // being taken apart.
        if (document_.isStill(element)) {
            // Passes the style without the element's own part, which the drawing reader applies
            // itself.
            clip.addStill(drawings_.read(element, own.style), own);
        } else if (onlyGroups(element)) {
            addChildren(element, {own.style.appliedTo(element), own.matrix * matrixOf(element), own.frames}, clip);
        } else {
            clip.add(place(element, own, clip.timeline()));
        }
    });
}

Placement ClipReader::place(const XmlElement& element, const Scope& scope, const Timeline& timeline) {
    const Point origin = originOf(element);
    Placement placement{
        .frames = scope.frames,
        .name = std::string(element.attribute("data-name")),
        .matrix = scope.matrix * matrixOf(element) * Matrix::translation(origin.x, origin.y),
        .alpha = opacityOf(element, "opacity"),
        .visible = readKeyword<bool>(element.attribute("display"), {{"", true}, {"inline", true}, {"none", false}}),
        .maskName = std::string(element.attribute("data-mask")),
        .motion = readMotion(element, timeline, origin)};
    // The outline is in the element's coordinates, but the object's begin at `origin`. For a box
    // at x 30 it therefore moves 30 to the left.
    if (const auto outline = document_.clipPathOf(element)) {
        placement.clipPath =
            std::make_shared<const Path>(outline->transformed(Matrix::translation(-origin.x, -origin.y)));
    }
    // Keyed opacity replaces the drawn one, which then only serves viewers.
    if (placement.motion && placement.motion->keys.contains(Motion::Property::OPACITY)) placement.alpha = 1;

    const Style style = scope.style.appliedTo(element);
    if (element.name == "g") {
        // Gets the outer style rather than `style`, because read() applies the group's own; it
        // would otherwise be applied twice.
        placement.content = read(element, scope.style);
    } else if (element.name == "use") {
        placement.content = readUse(element, style);
    } else if (element.name == "text") {
        placement.content = readText(element, style);
    } else if (element.name == "rect") {
        placement.content = readBox(element, style);
    } else {
        placement.content = Drawing::of(drawings_.paint(element, style));
    }
    return placement;
}

Symbol ClipReader::readUse(const XmlElement& use, const Style& style) {
    const XmlElement& target = document_.targetOf(use);
    // A target that is no symbol becomes the content of a new clip, whose class, button flag and
    // timeline come from the `use`.
    if (target.name != "symbol") {
        Builder clip(use);
        add(target, {style}, clip);
        return std::move(clip).finish();
    }
    Symbol symbol = read(target, style);
    if (!use.findAttribute("data-button") && !use.findAttribute("data-class")) return symbol;

    // The symbol is shared with its other uses, so the changes go into a copy.
    ClipDefinition variant = *symbol;
    if (use.findAttribute("data-button")) variant.isButton = true;
    if (use.findAttribute("data-class")) variant.className = classNameOf(use);
    return std::make_shared<const ClipDefinition>(std::move(variant));
}

BoxStyle ClipReader::readBox(const XmlElement& rect, const Style& style) const {
    // Starts at 0, 0 because place() has already put x and y into the matrix.
    const Rect bounds{0, 0, numberOf(rect, "width"), numberOf(rect, "height")};
    const Point radii = cornerRadiiOf(rect);
    return {
        bounds.width, bounds.height, radii.x, radii.y, style.fill(bounds, document_), style.stroke(bounds, document_)};
}

}  // namespace platform::svg
