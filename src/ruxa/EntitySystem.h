#pragma once

#include <span>

#include "ruxa/Entity.h"
#include "ruxa/MemberList.h"

namespace ruxa {

/// How an entity stands with a system.
struct EntityValidationResult {
    bool interest = false;  ///< It matches the aspect.
    bool contains = false;  ///< It is a member.
};

/// Base of the systems: rules that run over the entities matching an aspect. Members change only in `World::loopStart`.
class EntitySystem {
public:
    EntitySystem(const EntitySystem&) = delete;
    EntitySystem& operator=(const EntitySystem&) = delete;
    virtual ~EntitySystem() = default;

    /// The index in the registration order.
    int getId() const { return id_; }
    /// The members, in the order in which they joined.
    std::span<Entity* const> actives() const { return members_.view(); }
    EntityValidationResult check(const Entity& entity) const;

    /// Runs `begin`, `processEntities` and `end` if `checkProcessing` agrees.
    /// A system that never looks at its members overrides this, and spares the cost of listing them.
    virtual void process();
    /// Called at registration, and again by whoever wants the system back in its start state.
    virtual void initialize() {}

protected:
    /// Without an aspect, every entity is a member.
    explicit EntitySystem(Aspect aspect = {}) : typeFlags_(aspect.typeFlags) {}

    /// Available from registration on.
    World& world() const { return *world_; }

    virtual bool checkProcessing() { return !members_.empty(); }
    virtual void begin() {}
    virtual void processEntities(std::span<Entity* const> /*members*/) {}
    virtual void end() {}
    virtual void added(Entity& /*entity*/) {}
    /// A deleted entity still has its components and its name here; one that lost a component does not have that one.
    virtual void removed(Entity& /*entity*/) {}

private:
    friend class EntityManager;
    friend class SystemManager;
    friend class World;

    void activate(Entity& entity);
    void deactivate(Entity& entity);

    std::int32_t typeFlags_;
    int id_ = -1;
    World* world_ = nullptr;
    MemberList members_;
};

}  // namespace ruxa
