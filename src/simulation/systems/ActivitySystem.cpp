/*
 * Keeps the activities findable by id, name and category, and decides which one runs. Launches
 * only leave a numbered request on the activity; processEntities later applies the stops, picks
 * among the requests and records the id of the winner. Between two passes the current activity is
 * thus the one last settled, even if a stop or launch has been requested since.
 */
#include "simulation/systems/ActivitySystem.h"

#include <algorithm>

#include "simulation/script/ActivityProperty.h"

namespace velmora {

namespace {

// Lets a scan keep the request with the lower number; `held` may be null at the start, `other` may
// not.
Activity* earlierRequest(Activity* held, Activity* other) {
    return held && held->activationOrder() < other->activationOrder() ? held : other;
}

}  // namespace

ruxa::Entity* ActivitySystem::getActivityEntityByName(std::string_view name) const {
    return index_.findEntity(getActivityIdByName(name));
}

std::vector<Activity*> ActivitySystem::getActivitiesByCategoryId(int categoryId) const {
    std::vector<Activity*> activities;
    for (const ruxa::Entity* entity : getActivityEntitiesByCategoryId(categoryId)) {
        activities.push_back(entity->getComponent<Activity>());
    }
    return activities;
}

// The span views the stored list, so adding or removing an activity of that category can
// invalidate it. An unknown category gives an empty span.
std::span<ruxa::Entity* const> ActivitySystem::getActivityEntitiesByCategoryId(int categoryId) const {
    const auto found = entitiesByCategory_.find(categoryId);
    if (found == entitiesByCategory_.end()) return {};
    return found->second;
}

void ActivitySystem::launchActivity(int id, bool mandatory) {
    Activity* activity = index_.find(id);
    if (!activity || activity->active) return;
    activity->mandatory = mandatory;
    // The number grows with each accepted launch, which lets processEntities tell the older
    // request from the newer.
    activity->requestActivation(activatedCount_++);
}

void ActivitySystem::changeActivityVisibility(int id, bool visible) {
    if (Activity* activity = index_.find(id)) activity->hide = !visible;
}

void ActivitySystem::changeActivityValue(int id, std::string_view componentClass, std::string_view property,
                                         std::string_view operation, double value) {
    const ruxa::Entity* entity = index_.findEntity(id);
    const ActivityProperty* changed = ActivityProperty::find(componentClass, property);
    if (entity && changed) changed->change(*entity, operation, value);
}

void ActivitySystem::setAvailable(int id, bool available) {
    if (Activity* activity = index_.find(id)) activity->available = available;
}

void ActivitySystem::added(ruxa::Entity& entity) {
    index_.add(entity);
    entitiesByCategory_[entity.getComponent<Activity>()->categoryId].push_back(&entity);
}

void ActivitySystem::removed(ruxa::Entity& entity) {
    // This comparison has to precede the removal from the index, through which the current entity
    // is looked up.
    if (getCurrentActivityEntity() == &entity) currentActivityId_ = Activity::INACTIVE_ID;
    index_.remove(entity);
    // The lists are searched for the entity itself, so the removal does not depend on what its
    // categoryId now says.
    for (auto category = entitiesByCategory_.begin(); category != entitiesByCategory_.end(); ++category) {
        auto& entities = category->second;
        const auto place = std::find(entities.begin(), entities.end(), &entity);
        if (place == entities.end()) continue;
        *place = entities.back();
        // The last entity has taken the freed place, so a removal can change the order of the
        // list.
        entities.pop_back();
        // Erasing invalidates both the iterator and `entities`, so the loop must not go on after
        // it.
        if (entities.empty()) entitiesByCategory_.erase(category);
        return;
    }
}

// One pass applies the stops and finds the running activity and the candidates; the choice is made
// only after it, when all requests are known.
void ActivitySystem::processEntities(std::span<ruxa::Entity* const> entities) {
    Activity* running = nullptr;
    Activity* firstMandatory = nullptr;
    Activity* firstOrdinary = nullptr;
    for (const ruxa::Entity* entity : entities) {
        auto* activity = entity->getComponent<Activity>();
        // Stops come first, so the place of a stopped activity can be filled in this same pass.
        if (activity->toDeactivate()) activity->active = false;
        if (activity->active) {
            running = activity;
        } else if (activity->toActivate() && activity->mandatory) {
            // A mandatory request runs now or never.
            firstMandatory = earlierRequest(firstMandatory, activity);
            activity->clearActivationRequest();
        } else if (activity->toActivate()) {
            // An ordinary request is not cleared here, so one that loses is considered again in
            // the next pass.
            firstOrdinary = earlierRequest(firstOrdinary, activity);
        }
    }

    // Only a mandatory request displaces a running activity, and never a blocking one. An ordinary
    // request waits until nothing runs.
    if (running && firstMandatory && !running->blocking) {
        running->active = false;
        running = nullptr;
    }
    // A mandatory request goes before an ordinary one, even an older one.
    if (!running) running = firstMandatory ? firstMandatory : firstOrdinary;
    if (running) {
        running->clearActivationRequest();
        running->active = true;
        // The flag belongs to the request, not to the run, so it is dropped once the activity has
        // started.
        running->mandatory = false;
    }
    currentActivityId_ = running ? running->id : Activity::INACTIVE_ID;
}

}  // namespace velmora
