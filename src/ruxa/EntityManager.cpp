/*
 * Makes, equips and recycles the entities of a world. Components sit in slots by entity id and
 * type, and the entity's type bits tell which of its slots are filled; systems match on these
 * bits, so both have to change together. `World` calls `create` and `remove`, and a removed entity
 * goes through the pool back to `create` with its old id.
 */
#include "ruxa/EntityManager.h"

#include <algorithm>
#include <utility>

#include "ruxa/World.h"

namespace ruxa {

namespace {

ComponentType typeOfObject(const Component& component) {
    return ComponentTypeManager::shared().getTypeFor(typeid(component));
}

}  // namespace

Entity* EntityManager::getEntity(int id) const {
    // Ids are indexes into `entities_`: with three entities made, 0 to 2 exist and 3 gives null.
    // Pooled entities keep their place, hence the check for activity below.
    if (id < 0 || id >= nextAvailableId()) return nullptr;
    Entity* entity = entities_[static_cast<std::size_t>(id)].get();
    return entity->isActive() ? entity : nullptr;
}

void EntityManager::addComponent(Entity& entity, std::shared_ptr<Component> component) {
    if (!entity.isActive() || !component) return;
    const ComponentType type = typeOfObject(*component);
    ComponentList& slot = components_.slot(entity.id(), type.id);
    if (std::find(slot.begin(), slot.end(), component) == slot.end()) slot.push_back(std::move(component));
    entity.setTypeBits(entity.typeBits() | type.bit);
}

void EntityManager::removeComponent(Entity& entity, const Component* component) {
    if (!component) return;
    // A class never used cannot be held, and must not take up one of the 31 types.
    const auto known = ComponentTypeManager::shared().findTypeFor(typeid(*component));
    if (!known) return;
    const ComponentType type = *known;
    ComponentList& slot = components_.slot(entity.id(), type.id);
    std::erase_if(slot, [component](const auto& held) { return held.get() == component; });
    if (slot.empty()) entity.setTypeBits(entity.typeBits() & ~type.bit);
}

ComponentList EntityManager::removeComponents(Entity& entity, ComponentType type) {
    entity.setTypeBits(entity.typeBits() & ~type.bit);
    return std::exchange(components_.slot(entity.id(), type.id), {});
}

ComponentList EntityManager::removeComponents(Entity& entity) {
    ComponentList detached;
    for (int typeId = 0; typeId < ComponentTypeManager::MAX_TYPES; ++typeId) {
        if (!getComponentByComponentTypeId(entity, typeId)) continue;
        const ComponentList ofType = std::exchange(components_.slot(entity.id(), typeId), {});
        detached.insert(detached.end(), ofType.begin(), ofType.end());
    }
    // Written directly, so that one refresh covers all the detached types.
    entity.typeBits_ = 0;
    entity.refresh();
    return detached;
}

std::string EntityManager::toString() const {
    return "count: " + std::to_string(count()) + ", totalCreated: " + std::to_string(totalCreated_) +
           ", totalRemoved: " + std::to_string(totalRemoved_) +
           ", nextAvailableId: " + std::to_string(nextAvailableId());
}

Entity& EntityManager::create() {
    if (pool_.empty()) {
        // The size before the insertion becomes the id, which makes id and index equal for good.
        entities_.push_back(std::unique_ptr<Entity>(new Entity(world_, components_, nextAvailableId())));
        pool_.push_back(entities_.back().get());
    }
    Entity& entity = *pool_.back();
    pool_.pop_back();
    entity.reset();
    ++totalCreated_;
    return entity;
}

// The order matters. The type bits are zero before the hooks run, yet the components and the life
// stay until each system has let go, because `removed` hooks may read them. The entity enters the
// pool last, so an entity made by a hook cannot take over this object.
void EntityManager::remove(Entity& entity) {
    entity.active_ = false;
    entity.flags_ = 0;
    entity.typeBits_ = 0;
    for (const auto& system : world_.getSystemManager().getsystems()) {
        if (entity.isMemberOf(system->getId())) system->deactivate(entity);
    }
    removeComponents(entity);
    entity.life_.reset();
    ++totalRemoved_;
    pool_.push_back(&entity);
}

}  // namespace ruxa
