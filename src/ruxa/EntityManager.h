#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ruxa/Entity.h"

namespace ruxa {

/// Owns the entities of one world and their components, and recycles removed entities, last removed first.
class EntityManager final {
public:
    explicit EntityManager(World& world) : world_(world) {}

    /// The live entity of that id, or null.
    Entity* getEntity(int id) const;
    bool isActive(int id) const { return getEntity(id) != nullptr; }

    /// The first component of a type refreshes the entity. One that is held already is not attached again.
    void addComponent(Entity& entity, std::shared_ptr<Component> component);
    /// The last component of a type refreshes the entity. Null, or one that is not held, changes nothing.
    void removeComponent(Entity& entity, const Component* component);
    /// Both return what they detach, by type and then in the order of attachment.
    ComponentList removeComponents(Entity& entity, ComponentType type);
    ComponentList removeComponents(Entity& entity);

    Component* getComponentByComponentTypeId(const Entity& entity, int typeId) const {
        return components_.first(entity.id(), typeId);
    }
    std::span<const std::shared_ptr<Component>> getComponentsByComponentTypeId(const Entity& entity, int typeId) const {
        return components_.find(entity.id(), typeId);
    }
    const ComponentStore& components() const { return components_; }

    int nextAvailableId() const { return static_cast<int>(entities_.size()); }
    int count() const { return static_cast<int>(totalCreated_ - totalRemoved_); }
    std::int64_t totalCreated() const { return totalCreated_; }
    std::int64_t totalRemoved() const { return totalRemoved_; }
    std::string toString() const;

private:
    friend class World;

    Entity& create();
    void remove(Entity& entity);

    World& world_;
    ComponentStore components_;
    std::vector<std::unique_ptr<Entity>> entities_;  // By id, live or pooled.
    std::vector<Entity*> pool_;
    std::int64_t totalCreated_ = 0;
    std::int64_t totalRemoved_ = 0;
};

}  // namespace ruxa
