/*
 * Walks the display tree depth first and turns drawings, texts and filtered groups into paint
 * items. `add` folds an object's transform, opacity, tint and mask into a context of its own;
 * `addContent` then recurses into children or ends in `addLeaf`, while glows, blurs and colour
 * matrices go through `addGroup`, which collects the content in a separate list. Leaves and groups
 * both finish in `append`. Hashes build up on the way, from content to image to fingerprint, so
 * that items can be compared without looking at pixels.
 */
#include "platform/render/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Numbers.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform {
namespace {

constexpr int MAX_BLUR_RADIUS = 255;
constexpr double GLOW_BLUR_STEP = 2.5;
constexpr double GLOW_STRENGTH_STEP = 2;
/// A halo reaches further than a blur of the same size, to be seen on a phone.
constexpr double GLOW_SPREAD = 1.8;
/// An image is made whole, so that it can move, unless it is this many times larger than the stage.
constexpr double MAX_IMAGE_SHARE = 1.5;
constexpr int MAX_IMAGE_SIDE = 8192;

/// What an object takes over from its ancestors.
struct Context {
    Matrix matrix;
    double alpha = 1;
    std::optional<Rgb> tint;
    bool shaded = false;
    std::shared_ptr<const ClipChain> clip;
};

// The new link takes in the bounds and the fingerprint of the outer ones, so the innermost link
// alone answers for the whole chain in `visibleArea` and `fingerprint`.
std::shared_ptr<const ClipChain> narrowed(std::shared_ptr<const ClipChain> outer, Path outline) {
    Hash hash;
    outline.addTo(hash);
    PixelRect bounds = PixelRect::around(outline.bounds());
    if (outer) {
        hash.add(outer->fingerprint);
        bounds = bounds.intersected(outer->bounds);
    }
    return std::make_shared<const ClipChain>(ClipChain{std::move(outline), std::move(outer), bounds, hash.value()});
}

// Rounds only the translation, so an object that drifts from 10.1 to 10.4 keeps the same image.
// Scale and rotation stay exact.
Matrix snapped(Matrix matrix) {
    matrix.tx = std::round(matrix.tx);
    matrix.ty = std::round(matrix.ty);
    return matrix;
}

Hash hashOf(const TextField& field) {
    const TextLayout& layout = field.layout();
    Hash hash;
    hash.add(layout.font.size, layout.font.letterSpacing);
    hash.add(field.format().color.rgb, field.format().color.alpha);
    for (const auto& line : layout.lines)
        hash.add(std::string_view(line.text), line.font.weight, line.origin.x, line.origin.y);
    return hash;
}

/// A halo follows the outer parts of an object. Leaving out those that lie within another, such as a label or a gauge,
/// spares making it again each time they change.
DisplayList withoutInnerDetails(DisplayList items) {
    DisplayList outer;
    for (PaintItem& item : items) {
        const auto surrounds = [&](const PaintItem& below) {
            // The whole area must lie within what shows of one single item below; an item covered
            // only by several together is kept.
            return below.visibleArea().intersected(item.area) == item.area;
        };
        if (std::none_of(outer.begin(), outer.end(), surrounds)) outer.push_back(std::move(item));
    }
    return outer;
}

class Builder {
public:
    explicit Builder(const Viewport& viewport) : viewport_(viewport) {}

    void add(const DisplayObject& object, const Context& above, DisplayList& list) const {
        // Written as a negated comparison so that an opacity that is not a number is skipped too.
        if (!object.visible() || object.isMask() || !(object.opacity() > 0)) return;
        // The outermost tint wins over those further down, while shading anywhere above is enough
        // to shade.
        Context context{above.matrix * object.matrixToParent(), above.alpha * std::min(object.opacity(), 1.0),
                        above.tint ? above.tint : object.tint(), above.shaded || object.isShaded(), above.clip};
        // A scale of zero leaves nothing to see, and a canvas needs a transform that can be
        // inverted.
        if (!context.matrix.inverse()) return;
        if (object.mask()) {
            // The mask is already in stage coordinates, so it takes the stage's transform and not
            // the object's own.
            context.clip = narrowed(context.clip, object.maskOnStage().transformed(viewport_.stageToCanvas()));
        }

        const Filters& filters = object.filters();
        // The halo goes into the list before the object, and so lies beneath it.
        if (filters.glow) addGlow(object, *filters.glow, context, list);
        if (filters.blur || filters.colorMatrix) {
            const BlurFilter blur = filters.blur.value_or(BlurFilter{});
            addGroup(object, {{}, radius(blur.blurX), radius(blur.blurY), {}, filters.colorMatrix}, context, list);
        } else {
            addContent(object, context, list);
        }
    }

private:
    void addContent(const DisplayObject& object, Context context, DisplayList& list) const {
        if (const Path* outline = object.clipPath()) {
            // Snapped as the leaves are, so that an outline and a drawing under the same matrix
            // shift by the same fraction of a pixel.
            context.clip = narrowed(context.clip, outline->transformed(snapped(context.matrix)));
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const auto& child : sprite->children()) add(*child, context, list);
        } else if (const auto* shape = dynamic_cast<const Shape*>(&object); shape && shape->drawing()) {
            const Drawing& drawing = *shape->drawing();
            addLeaf({&drawing}, Hash().add(drawing.fingerprint()), drawing.inkBounds(), context, list);
        } else if (const auto* field = dynamic_cast<const TextField*>(&object); field && !field->text().empty()) {
            // Widens the layout's box by an eighth of the font size for ink that passes it: 3
            // units each way at size 24.
            const double overhang = field->layout().font.size / 8;
            addLeaf({field}, hashOf(*field), field->layout().bounds.inflated(overhang, overhang), context, list);
        }
    }

    void addLeaf(PaintItem item, Hash key, const Rect& ink, const Context& context, DisplayList& list) const {
        if (ink.isEmpty()) return;
        Matrix m = snapped(context.matrix);
        item.area = bounded(PixelRect::around(m.map(ink).inflated(1, 1)));
        // Only without rotation or skew does the opaque rectangle stay a rectangle along the pixel
        // rows.
        if (const auto* drawing = std::get_if<const Drawing*>(&item.source); drawing && m.b == 0 && m.c == 0) {
            item.drawnOpaque = PixelRect::within(m.map((*drawing)->opaqueRect())).intersected(item.area);
        }
        // From here on the matrix leads into the image: with a translation of 100 and an area that
        // starts at 95, it becomes 5. As both move by whole pixels, the 5 stays, and so does the
        // key, unless `bounded` cuts the area.
        m.tx -= item.area.x;
        m.ty -= item.area.y;
        // Taken before the matrix enters the hash, which would tie it to one scale.
        item.contentKey = key.value();
        item.toImage = m;
        item.tint = context.tint;
        item.shaded = context.shaded;
        key.add(m.a, m.b, m.c, m.d, m.tx, m.ty, item.tint.value_or(~Rgb{0}), int{item.shaded});
        append(std::move(item), key, context, list);
    }

    void addGlow(const DisplayObject& object, GlowFilter glow, Context context, DisplayList& list) const {
        if (!(glow.alpha > 0 && glow.strength > 0)) return;
        // A pulse goes through only a few halos, each made once; fading them makes up the steps between.
        const auto roundedUp = [](double value, double step) { return std::ceil(value / step) * step; };
        // A strength of 3 is made as 4, and the alpha is multiplied by 3/4 to make up for it. The
        // check above keeps the divisor from being zero.
        const double wanted = std::exchange(glow.strength, roundedUp(glow.strength, GLOW_STRENGTH_STEP));
        context.alpha *= std::min(glow.alpha, 1.0) * wanted / glow.strength;
        // A blur of 6 is rounded up to 7.5 and spread to 13.5, which at scale 1 gives a radius of
        // 7.
        const auto reach = [&](double blur) { return radius(roundedUp(blur, GLOW_BLUR_STEP) * GLOW_SPREAD); };
        addGroup(object, {{}, reach(glow.blurX), reach(glow.blurY), glow}, context, list);
    }

    void addGroup(const DisplayObject& object, FilteredGroup group, const Context& context, DisplayList& list) const {
        // The items start at full alpha and without the outer clip, because `append` puts both on
        // the finished group. Applied here as well, they would count twice, and overlapping parts
        // would show through each other.
        addContent(object, {context.matrix, 1, context.tint, context.shaded && !group.glow}, group.items);
        if (group.glow) group.items = withoutInnerDetails(std::move(group.items));
        PixelRect content;
        for (const PaintItem& item : group.items) content = content.united(item.visibleArea());
        if (content.isEmpty()) return;
        const PixelRect area =
            bounded(PixelRect::around(content.toRect().inflated(2 * group.radiusX, 2 * group.radiusY)));

        Hash key;
        key.add(group.radiusX, group.radiusY);
        if (group.glow) key.add(group.glow->color, group.glow->strength);
        if (group.colorMatrix) {
            for (const double factor : group.colorMatrix->matrix) key.add(factor);
        }
        for (const PaintItem& item : group.items) {
            // Positions count from the group's corner, so moving the group as a whole does not
            // change them.
            key.add(item.imageKey, item.area.x - area.x, item.area.y - area.y, item.alpha);
            if (item.clip) key.add(item.clip->fingerprint);
        }
        append({.source = std::make_shared<const FilteredGroup>(std::move(group)), .area = area}, key, context, list);
    }

    static void append(PaintItem item, Hash key, const Context& context, DisplayList& list) {
        // Alpha and clip stay out of the image key, so that a fading object keeps its image;
        // `fingerprint` adds them, so that the change is still painted.
        item.imageKey = key.add(item.area.width, item.area.height).value();
        item.alpha = context.alpha;
        item.clip = context.clip;
        if (!item.visibleArea().isEmpty()) list.push_back(std::move(item));
    }

    PixelRect bounded(const PixelRect& area) const {
        // On a stage of 1000 by 500, an area of 1000 by 800 exceeds the limit of 750,000 pixels
        // and is cut to the stage. The image of a cut object depends on where it lies, so moving
        // it may need a new one.
        const bool tooLarge = area.area() > MAX_IMAGE_SHARE * viewport_.stage.area() ||
                              std::max(area.width, area.height) > MAX_IMAGE_SIDE;
        return tooLarge ? area.intersected(viewport_.stage) : area;
    }

    // A blur is a full width in stage units, hence the half: 10 at scale 1.5 gives 7.5, rounded to
    // 8.
    int radius(double blur) const { return toIntBetween(std::round(blur * viewport_.scale / 2), 0, MAX_BLUR_RADIUS); }

    const Viewport& viewport_;
};

}  // namespace

std::uint64_t PaintItem::fingerprint() const {
    return Hash().add(imageKey, area.x, area.y, alpha, clip ? clip->fingerprint : std::uint64_t{0}).value();
}

DisplayList buildDisplayList(const DisplayObject& root, const Viewport& viewport) {
    DisplayList list;
    // The root starts with full alpha and no tint, shading or clip.
    Builder(viewport).add(root, {viewport.stageToCanvas()}, list);
    return list;
}

}  // namespace platform
