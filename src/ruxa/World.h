#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "ruxa/EntityManager.h"
#include "ruxa/GroupManager.h"
#include "ruxa/IManager.h"
#include "ruxa/NamingManager.h"
#include "ruxa/SystemManager.h"

namespace ruxa {

/// Owns entities and systems, and settles once a frame which entity belongs to which system.
class World final {
public:
    World() : entities_(*this), systems_(*this) {}

    Entity& createEntity() { return entities_.create(); }
    /// Queues the entity for removal at the next `loopStart`.
    void deleteEntity(Entity& entity);
    /// Queues every entity whose flags hold all the bits of the mask.
    void deleteEntities(std::int32_t mask);

    /// Settles the queued refreshes, then the queued deletions. What a hook asks of the step under way waits a frame.
    void loopStart();

    /// The entities that the next `loopStart` will settle, which systems do not know yet.
    std::vector<const Entity*> awaitingRefresh() const;

    /// The frame's time step, in milliseconds.
    int getDelta() const { return delta_; }
    void setDelta(int milliseconds) { delta_ = milliseconds; }

    Entity* getEntity(int id) const { return entities_.getEntity(id); }
    Entity* getEntityByName(std::string_view name) const { return names_.getEntityByName(name); }

    /// The component of that class on the entity of that name; null when either is missing.
    template <typename T>
    T* findComponent(std::string_view entityName) const {
        const Entity* entity = getEntityByName(entityName);
        return entity ? entity->getComponent<T>() : nullptr;
    }

    EntityManager& getEntityManager() { return entities_; }
    const EntityManager& getEntityManager() const { return entities_; }
    SystemManager& getSystemManager() { return systems_; }
    const SystemManager& getSystemManager() const { return systems_; }
    NamingManager& getNamingManager() { return names_; }
    const NamingManager& getNamingManager() const { return names_; }
    GroupManager& getGroupManager() { return groups_; }
    const GroupManager& getGroupManager() const { return groups_; }

    /// Keeps the manager in place of any other of its exact class, then gives it the world.
    void setManager(const std::shared_ptr<IManager>& manager);

    /// The manager of exactly that class, or null.
    template <typename T>
    T* getManager() const {
        const auto found = userManagers_.find(typeid(T));
        return found == userManagers_.end() ? nullptr : static_cast<T*>(found->second.get());
    }

private:
    friend class Entity;

    void refreshEntity(const Entity& entity) { refreshes_.push_back(entity.handle()); }
    void reviewMemberships(Entity& entity);
    void remove(Entity& entity);

    EntityManager entities_;
    NamingManager names_;
    GroupManager groups_;
    // Handles, so that a request outliving its entity never hits the next owner of the id.
    std::deque<EntityHandle> refreshes_;
    std::deque<EntityHandle> deletions_;
    int delta_ = 0;
    std::unordered_map<std::type_index, std::shared_ptr<IManager>> userManagers_;
    SystemManager systems_;  // Last, so that systems are destroyed while the rest is whole.
};

}  // namespace ruxa
