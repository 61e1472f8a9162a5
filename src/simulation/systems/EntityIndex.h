#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ruxa/Entity.h"

namespace velmora {

/// Finds a system's members by the id and the name that the level script gave their component of class T.
/// Of two that share an id or a name, the later one is found.
template <typename T>
class EntityIndex final {
public:
    void add(ruxa::Entity& entity) {
        const T& component = *entity.getComponent<T>();
        entityById_[component.id] = entity.handle();
        entityByName_[component.name] = entity.handle();
    }

    void remove(const ruxa::Entity& entity) {
        const T* component = entity.getComponent<T>();
        if (!component) return;  // Its entries are of no harm: they no longer answer.
        if (findEntity(component->id) == &entity) entityById_.erase(component->id);
        if (findByName(component->name) == component) entityByName_.erase(component->name);
    }

    ruxa::Entity* findEntity(int id) const { return lookUp(entityById_, id); }

    /// The component of any class on the entity of that id.
    template <typename Other = T>
    Other* find(int id) const {
        const ruxa::Entity* entity = findEntity(id);
        return entity ? entity->getComponent<Other>() : nullptr;
    }

    std::optional<int> findId(std::string_view name) const {
        const T* component = findByName(name);
        return component ? std::optional(component->id) : std::nullopt;
    }

private:
    template <typename Map, typename Key>
    static ruxa::Entity* lookUp(const Map& map, const Key& key) {
        const auto found = map.find(key);
        ruxa::Entity* entity = found == map.end() ? nullptr : found->second.get();
        return entity && entity->getComponent<T>() ? entity : nullptr;
    }

    const T* findByName(std::string_view name) const {
        const ruxa::Entity* entity = lookUp(entityByName_, name);
        return entity ? entity->getComponent<T>() : nullptr;
    }

    std::unordered_map<int, ruxa::EntityHandle> entityById_;
    std::map<std::string, ruxa::EntityHandle, std::less<>> entityByName_;
};

}  // namespace velmora
