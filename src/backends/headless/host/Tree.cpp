/*
 * Turns the display tree into a flat list of what a player can make out, and finds points where a
 * press gets through. treeOf walks down from the stage with collect, which lets standsOut choose
 * the objects and describe record them. For an object that listens to presses, describe also asks
 * pointOn for a point, which tests the stage as it is at that moment.
 */
#include "backends/headless/host/Tree.h"

#include <cmath>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"

namespace velmora::headless {
namespace {

using platform::DisplayObject;
using platform::PointerEvent;

TreeObject describe(const std::shared_ptr<DisplayObject>& object, const std::string& path) {
    TreeObject seen{.object = object,
                    .path = path,
                    .bounds = object->boundsOnStage(),
                    .press = listensToPresses(*object) ? pointOn(*object) : std::nullopt,
                    .glowing = object->filters().glow.has_value()};
    if (const auto* clip = dynamic_cast<const platform::Clip*>(object.get())) {
        seen.frame = {clip->currentFrame(), std::string(clip->currentLabel())};
    } else if (const auto* field = dynamic_cast<const platform::TextField*>(object.get())) {
        // The size is scaled to the stage: a font of 20 in a field drawn at one and a half times
        // its size is reported as 30.
        seen.text = {field->text(), field->layout().font.size * field->matrixToStage().meanScale(), field->fits()};
    }
    return seen;
}

/// Whether a player can tell the object apart: by its name, its text, the label of its frame or its glow.
bool standsOut(const DisplayObject& object) {
    if (!object.name().empty() || object.filters().glow) return true;
    if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) return !field->text().empty();
    const auto* clip = dynamic_cast<const platform::Clip*>(&object);
    return clip && !clip->currentLabel().empty();
}

// Works depth first, and lists a parent before its children.
void collect(const platform::Sprite& parent, const std::string& prefix, std::vector<TreeObject>& objects) {
    for (std::size_t index = 0; index < parent.children().size(); ++index) {
        const auto& child = parent.children()[index];
        // An invisible object hides everything in it, so its children are not visited either.
        if (!child->visible()) continue;
        const bool named = !child->name().empty();
        const auto* sprite = dynamic_cast<const platform::Sprite*>(child.get());
        const bool listed = standsOut(*child);
        // A sprite that does not stand out is still searched, since something in it may.
        if (!listed && !sprite) continue;

        // The index counts all children, also those left out of the list, so "#2" is the third
        // child even when the first two are invisible.
        const std::string path = prefix + (named ? child->name() : "#" + std::to_string(index));
        if (listed) objects.push_back(describe(child, path));
        if (sprite) collect(*sprite, path + "/", objects);
    }
}

}  // namespace

std::vector<TreeObject> treeOf(platform::Stage& stage) {
    std::vector<TreeObject> objects;
    collect(stage, "", objects);
    return objects;
}

bool listensToPresses(const DisplayObject& object) {
    return object.hasEventListener(PointerEvent::CLICK) || object.hasEventListener(PointerEvent::DOWN) ||
           object.hasEventListener(PointerEvent::TOUCH_BEGIN);
}

std::optional<platform::Point> pointOn(DisplayObject& object) {
    platform::Stage* stage = object.stage();
    // Only the part that lies on the stage can be pressed. An object without a stage gets no point
    // at all.
    const auto area = object.boundsOnStage().intersected({0, 0, platform::Stage::WIDTH, platform::Stage::HEIGHT});
    if (!stage || area.isEmpty()) return std::nullopt;

    // The middle first, then outwards, for what is partly covered or oddly shaped.
    constexpr double SHARES[] = {0.5, 0.3, 0.7, 0.1, 0.9};
    // Tries up to 25 points, row by row. For an area at (10, 20), 100 wide and 40 high, the first
    // are (60, 40), (40, 40) and (80, 40), and the second row is at 32.
    for (const double down : SHARES) {
        for (const double across : SHARES) {
            const platform::Point point{std::round(area.x + area.width * across),
                                        std::round(area.y + area.height * down)};
            // When something else is found at the point, such as an object that covers this one,
            // the next point is tried.
            if (stage->objectAt(point).isWithin(object)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace velmora::headless
