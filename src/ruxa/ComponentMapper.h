/*
 * Reads the column of T in a world's store by entity id, so a mapper must not outlive its world.
 */
#pragma once

#include <vector>

#include "ruxa/World.h"

namespace ruxa {

/// Reads the components of one class by entity id.
template <typename T>
class ComponentMapper final {
public:
    explicit ComponentMapper(const World& world) : store_(&world.getEntityManager().components()) {}

    // The unchecked cast relies on the column holding exactly T; the result is null when the
    // entity has none.
    T* getComponent(int entityId) const { return static_cast<T*>(store_->first(entityId, typeId_)); }

    std::vector<T*> getComponents(int entityId) const {
        std::vector<T*> result;
        for (const auto& component : store_->find(entityId, typeId_))
            result.push_back(static_cast<T*>(component.get()));
        return result;
    }

private:
    const ComponentStore* store_;
    int typeId_ = typeOf<T>().id;
};

}  // namespace ruxa
