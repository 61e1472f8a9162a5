#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "ruxa/Component.h"

namespace ruxa {

/// The number and the bit that stand for one component class.
struct ComponentType {
    int id = 0;
    std::int32_t bit = 0;
};

/// Numbers component classes in the order in which they are first used.
class ComponentTypeManager final {
public:
    static constexpr int MAX_TYPES = 31;

    /// The registry that every world of the process uses.
    static ComponentTypeManager& shared();

    /// Throws std::length_error for a class beyond the limit.
    ComponentType getTypeFor(std::type_index componentClass);
    int getId(std::type_index componentClass) { return getTypeFor(componentClass).id; }
    std::int32_t getBit(std::type_index componentClass) { return getTypeFor(componentClass).bit; }
    /// The type of a class already used, or none: looking does not register it.
    std::optional<ComponentType> findTypeFor(std::type_index componentClass) const;
    int count() const { return static_cast<int>(types_.size()); }

private:
    std::unordered_map<std::type_index, ComponentType> types_;
};

/// The type of a component class in the shared registry, looked up once.
template <typename T>
ComponentType typeOf() {
    static_assert(std::is_base_of_v<Component, T>, "only components have a component type");
    static const ComponentType type = ComponentTypeManager::shared().getTypeFor(typeid(T));
    return type;
}

/// The component classes that an entity must carry to interest a system.
struct Aspect {
    std::int32_t typeFlags = 0;
};

template <typename... Components>
Aspect aspect() {
    Aspect result;
    ((result.typeFlags |= typeOf<Components>().bit), ...);
    return result;
}

}  // namespace ruxa
