/*
 * Gives the tests small component classes, a system whose hooks can be replaced, and helpers that
 * register such a system or build an entity from a list of component types.
 */
#pragma once

#include <functional>
#include <vector>

#include "ruxa/World.h"

namespace ruxa::test {

struct Position : Component {};
struct Waypoint final : Position {};
struct Speed final : Component {};

/// A system whose hooks a test can watch and steer.
class Probe : public EntitySystem {
public:
    explicit Probe(Aspect aspect = {}) : EntitySystem(aspect) {}

    std::vector<int> memberIds() const {
        std::vector<int> ids;
        for (const Entity* member : actives()) ids.push_back(member->id());
        return ids;
    }

    // Starts as a function that does nothing, because calling an empty std::function would throw.
    std::function<void(Entity&)> onAdded = [](Entity&) {};
    std::function<void(Entity&)> onRemoved = [](Entity&) {};

private:
    void added(Entity& entity) override { onAdded(entity); }
    void removed(Entity& entity) override { onRemoved(entity); }
};

// Without type arguments the aspect requires nothing, so any refreshed entity matches.
template <typename... Components>
Probe& watch(World& world) {
    return world.getSystemManager().emplaceSystem<Probe>(aspect<Components...>());
}

// The entity reaches the systems at the next loopStart(), not here.
template <typename... Components>
Entity& spawn(World& world) {
    Entity& entity = world.createEntity();
    (entity.emplaceComponent<Components>(), ...);
    return entity;
}

}  // namespace ruxa::test
