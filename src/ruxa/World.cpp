/*
 * Collects requests during a frame and settles them in `loopStart`, where systems gain and lose
 * their members. A deletion passes from `deleteEntity` through the queue to `remove`, which clears
 * the entity out of the managers.
 */
#include "ruxa/World.h"

namespace ruxa {

namespace {

/// Settles the requests that are waiting now, and leaves those made meanwhile in the queue.
template <typename Settle>
void settleWaiting(std::deque<EntityHandle>& queue, Settle settle) {
    // The count is taken once: with 3 waiting and 1 added by a hook, 3 are settled and 1 stays.
    for (std::size_t waiting = queue.size(); waiting > 0; --waiting) {
        Entity* entity = queue.front().get();
        queue.pop_front();
        if (entity) settle(*entity);
    }
}

}  // namespace

void World::deleteEntity(Entity& entity) {
    if (!entity.isActive() || entity.deletionPending_) return;
    entity.deletionPending_ = true;
    deletions_.push_back(entity.handle());
}

void World::deleteEntities(std::int32_t mask) {
    for (int id = 0; id < entities_.nextAvailableId(); ++id) {
        Entity* entity = getEntity(id);
        // Mask 3 takes flags 7 but not 1; mask 0 takes every live entity.
        if (entity && (entity->flags() & mask) == mask) deleteEntity(*entity);
    }
}

void World::loopStart() {
    settleWaiting(refreshes_, [this](Entity& entity) { reviewMemberships(entity); });
    settleWaiting(deletions_, [this](Entity& entity) { remove(entity); });
}

std::vector<const Entity*> World::awaitingRefresh() const {
    std::vector<const Entity*> waiting;
    for (const EntityHandle& handle : refreshes_) {
        if (const Entity* entity = handle.get()) waiting.push_back(entity);
    }
    return waiting;
}

void World::setManager(const std::shared_ptr<IManager>& manager) {
    IManager& added = *manager;
    userManagers_[typeid(added)] = manager;
    added.setWorld(*this);
}

void World::reviewMemberships(Entity& entity) {
    // Cleared before the hooks run, so that a change made in one can queue a new refresh.
    entity.validate();
    for (const auto& system : systems_.getsystems()) {
        const EntityValidationResult result = system->check(entity);
        if (result.contains && !result.interest) system->deactivate(entity);
        if (result.interest && !result.contains) system->activate(entity);
    }
}

void World::remove(Entity& entity) {
    // The group is gone before the `removed` hooks run inside `entities_.remove`, while the name
    // lasts until after them.
    groups_.remove(entity);
    entities_.remove(entity);
    names_.remove(entity);
}

}  // namespace ruxa
