/*
 * Chooses where the random player presses. The visible tree is walked for everything that answers
 * a press, each such control gets a weight, and the dice draw one and then a point within its
 * bounds. The point counts only if the stage finds that control there, so covered ones drop out
 * until one can be reached or none is left. The same lookup names what lies under a point, for the
 * record of moves.
 */
#include "random/player/Aim.h"

#include <string_view>
#include <vector>

#include "backends/headless/host/Tree.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "random/player/Dice.h"
#include "views/viewComponents/admission/KVZForm.h"

namespace velmora::test {
namespace {

using platform::DisplayObject;

struct Taste {
    std::string_view name;  ///< Of a control, or the label of a box.
    double weight;
};

/// An even hand would fail its exam, hardly ever register, and leave the form before it had made a wish.
constexpr Taste TASTES[] = {
    {"jouer", 4},         {"nextButton", 3}, {"note18", 25},
    {"difficulty1", 2},   {"options", 0.15}, {"dashboard_button", 0.15},
    {"resume", 3},        {"sites", 0.2},    {"MORAL", 2},
    {"Dormir", 6},        {"TRAVAILLER", 2}, {"Cours", 8},
    {"Réviser", 6},       {"S'INSCRIRE", 3}, {"Inscription", 12},
    {"Vœux", 6},          {"Dossier", 20},   {"btn_search", 4},
    {"touchArea", 3},     {"btn_select", 6}, {"selectButton", 5},
    {"btn_validate", 10}, {"combobox", 3},   {"btn_refuse", 2},
    {"btn_acceptBut", 5},
};
// Multiplies the taste: a glowing "Dossier" weighs 20 x 5 = 100, against 1 for a plain control
// that is not in the table.
constexpr double GLOW_FACTOR = 5;
/// Of a locked box, and of the button that closes the form.
constexpr double RELUCTANCE = 0.15;
/// A control that so many points miss is covered, or nearly.
constexpr int TRIES_PER_CONTROL = 3;

// The object belongs to the tree, so the pointer holds only while no frame runs. The dice read the
// member `weight` by that name.
struct Control {
    DisplayObject* object;
    double weight;
};

// The control must have a parent, which is where its lock, label and glow are looked up.
// Reluctance comes before taste, so a locked "Dossier" weighs 0.15 and not 20.
double weightOf(const DisplayObject& control) {
    const platform::Sprite& holder = *control.parent();
    const auto lock = holder.find("lock");
    if (lock && lock->visible()) return RELUCTANCE;
    if (control.name() == "closeButton" && dynamic_cast<const KVZForm*>(&holder)) return RELUCTANCE;

    // Boxes share the name "button", so only their label tells them apart.
    const auto label = control.name() == "button" ? holder.find<platform::TextField>("label") : nullptr;
    const std::string& name = label ? label->text() : control.name();
    const double glow = holder.filters().glow ? GLOW_FACTOR : 1;
    for (const Taste& taste : TASTES) {
        if (taste.name == name) return taste.weight * glow;
    }
    return glow;
}

// A hidden object is skipped with all that it holds. The walk goes on inside a control too, since
// it may hold others.
void collectControls(const platform::Sprite& parent, std::vector<Control>& controls) {
    for (const auto& child : parent.children()) {
        if (!child->visible()) continue;
        if (child->handCursor() || headless::listensToPresses(*child)) {
            controls.push_back({child.get(), weightOf(*child)});
        }
        if (const auto* sprite = dynamic_cast<const platform::Sprite*>(child.get())) collectControls(*sprite, controls);
    }
}

}  // namespace

std::optional<platform::Point> aimAtControl(platform::Stage& stage, Dice& dice) {
    std::vector<Control> controls;
    collectControls(stage, controls);
    while (!controls.empty()) {
        const auto control = dice.weighted(controls);
        const platform::Rect bounds = control->object->boundsOnStage();
        // Bounds are a rectangle, and the control may fill only part of it or lie under something
        // else, hence the check of each point. A control missed three times is erased, so the loop
        // ends at the latest when all are gone.
        for (int tries = 0; tries < TRIES_PER_CONTROL; ++tries) {
            const platform::Point point = dice.pointIn(bounds);
            if (stage.objectAt(point).isWithin(*control->object)) return point;
        }
        controls.erase(control);
    }
    return std::nullopt;
}

std::string pathAt(platform::Stage& stage, platform::Point point) {
    std::string path;
    // Climbs from the innermost object to the stage and puts each name in front of the last;
    // objects without a name leave no trace.
    for (const DisplayObject* object = &stage.objectAt(point); object; object = object->parent()) {
        if (!object->name().empty()) path.insert(0, object->name() + "/");
    }
    return path;
}

}  // namespace velmora::test
