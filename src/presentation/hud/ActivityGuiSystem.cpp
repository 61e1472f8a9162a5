/*
 * Keeps one `Box` per activity entity and decides on each pass whether it takes a slot, slides
 * back or is hidden. The category boxes report openings and closings, which only change
 * `openCategory_`; the next pass turns that into movement. A press goes the other way: `choose`
 * queues a request and closes the category, and that closing returns through the observer. The
 * glow of an activity is tied to that of its category.
 */
#include "presentation/hud/ActivityGuiSystem.h"

#include "constants/GameActions.h"
#include "constants/Layout.h"
#include "presentation/Lookups.h"
#include "presentation/hud/CategoryGuiSystem.h"
#include "simulation/actions/ActionQueue.h"
#include "simulation/components/Activity.h"
#include "simulation/components/Category.h"
#include "simulation/components/Layer.h"
#include "simulation/components/Transform.h"
#include "simulation/systems/ActivitySystem.h"
#include "simulation/systems/CategorySystem.h"
#include "views/Fill.h"
#include "views/viewComponents/ActivityBox.h"

namespace velmora {

namespace {

// Being unavailable outweighs the rest. The obligation colour is kept for categories 0 and 1, so
// an available obligation of category 2 has its category's colour.
platform::Rgb colorOf(const Activity& activity, platform::Rgb categoryColor) {
    if (!activity.available) return ActivityBox::UNAVAILABLE_COLOR;
    const bool restOrWork = activity.categoryId == 0 || activity.categoryId == 1;
    return activity.type == Activity::OBLIGATION && restOrWork ? ActivityBox::OBLIGATION_COLOR : categoryColor;
}

}  // namespace

ActivityGuiSystem::ActivityGuiSystem(std::shared_ptr<platform::Sprite> hudLayer2, const ActivitySystem& activities,
                                     const CategorySystem& categories, CategoryGuiSystem& categoryBoxes,
                                     ActionQueue& actions, platform::Tweener& tweener, platform::EventType press)
    : EntitySystem(ruxa::aspect<Activity, Asset>()),
      hudLayer2_(std::move(hudLayer2)),
      activities_(activities),
      categories_(categories),
      categoryBoxes_(categoryBoxes),
      actions_(actions),
      tweener_(tweener),
      press_(press) {
    // Replaces any observer set before. The callbacks hold `this`, so this system must exist for
    // as long as the category boxes can call them.
    categoryBoxes.setObserver(
        {.opened = [this](int id) { openActivites(id); }, .closed = [this](int id) { closeActivities(id); }});
}

void ActivityGuiSystem::closeActivities(int categoryId) {
    // A closing that concerns another category is ignored: with 2 open, closing 1 changes nothing
    // here.
    if (openCategory_ == categoryId) openCategory_.reset();
}

void ActivityGuiSystem::hightlightActivity(int activityId) {
    const Box* box = boxOf(activities_.getActivityEntityByActivityId(activityId));
    if (!box) return;
    box->view->setHighlight();
    categoryBoxes_.hightlightCategory(box->activity->categoryId);
}

void ActivityGuiSystem::added(ruxa::Entity& entity) {
    const auto view = viewOf<ActivityBox>(&entity);
    const auto activity = entity.getSharedComponent<Activity>();
    const ruxa::Entity* category = categories_.getCategoryEntityById(activity->categoryId);
    const Transform* categoryPlace = category ? category->getComponent<Transform>() : nullptr;
    // Without a category box to stand above, the activity has no box on screen.
    if (!view || !categoryPlace) return;

    const auto place = entity.emplaceComponent<Transform>(categoryPlace->x(), Layout::INI_ACTIVITY_Y, 0, false);
    entity.emplaceComponent<Layer>(hudLayer2_);
    const platform::Rgb color = category->getComponent<Category>()->color;
    view->child<platform::Clip>("background").stop();
    view->setColor(color);
    view->setLabel(activity->name);
    fill::label(*view, "downReflex", "with");
    if (activity->type == Activity::VOEUX || activity->type == Activity::LOISIR)
        fill::visible(*view, "completion", false);

    // Looks the box up by entity id at the time of the press, because the box is stored only after
    // its listener is made.
    const platform::Listener onPress([this, id = entity.id()] { choose(boxByEntityId_.at(id)); });
    view->getButton().addEventListener(press_, onPress);
    boxByEntityId_.emplace(entity.id(), Box{view, activity, color, BoxSlider(place, tweener_), onPress});
}

void ActivityGuiSystem::removed(ruxa::Entity& entity) {
    if (const Box* box = boxOf(&entity)) box->view->stopHighlight();
    boxByEntityId_.erase(entity.id());
}

void ActivityGuiSystem::processEntities(std::span<ruxa::Entity* const> entities) {
    // Slots are counted apart because the boxes stand over different categories. With three boxes
    // shown for the open category and the running activity in another, the three take slots 0, 1
    // and 2 and the running one takes slot 0.
    int nextOpenSlot = 0;
    int nextClosedSlot = 0;
    for (const ruxa::Entity* entity : entities) {
        Box* box = boxOf(entity);
        if (!box) continue;
        const Activity& activity = *box->activity;
        // Skipped before a slot is handed out, so a hidden activity leaves no gap in the stack.
        if (activity.hide) {
            box->slider.hide();
            continue;
        }
        if (activity.active) stopHighlight(*box);
        box->view->setColor(colorOf(activity, box->categoryColor));

        const bool open = openCategory_ == activity.categoryId;
        // An obligation shows only while it is active, even when its category is open.
        if (activity.active || (open && activity.type != Activity::OBLIGATION)) {
            box->slider.show(open ? nextOpenSlot++ : nextClosedSlot++);
        } else {
            box->slider.close();
        }
    }
}

// Gives null both for a null entity and for one without a box. The pointer holds until that
// entity's box is erased, as a std::map does not move its elements.
ActivityGuiSystem::Box* ActivityGuiSystem::boxOf(const ruxa::Entity* entity) {
    const auto found = entity ? boxByEntityId_.find(entity->id()) : boxByEntityId_.end();
    return found == boxByEntityId_.end() ? nullptr : &found->second;
}

// The glow goes out even when the activity is unavailable and nothing is requested. Closing the
// category resets `openCategory_` through the observer if it was the open one, and the boxes slide
// back on the next pass.
void ActivityGuiSystem::choose(const Box& box) {
    stopHighlight(box);
    if (!box.activity->available) return;
    actions_.request(GameActions::CHANGE_ACTIVITY, box.activity->id);
    categoryBoxes_.closeCategory(box.activity->categoryId);
}

void ActivityGuiSystem::stopHighlight(const Box& box) {
    // Without this test, each pass over an active activity would put out its category's glow, even
    // when that was lit for another activity.
    if (!box.view->isGlowing()) return;
    box.view->stopHighlight();
    categoryBoxes_.unhightlightCategory(box.activity->categoryId);
}

}  // namespace velmora
