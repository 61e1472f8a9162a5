/*
 * Numbers component classes from 0 upwards on first use, so an id depends on the order of use in
 * that run.
 */
#include "ruxa/ComponentTypeManager.h"

#include <stdexcept>

namespace ruxa {

ComponentTypeManager& ComponentTypeManager::shared() {
    static ComponentTypeManager registry;
    return registry;
}

ComponentType ComponentTypeManager::getTypeFor(std::type_index componentClass) {
    if (const auto known = findTypeFor(componentClass)) return *known;
    if (count() == MAX_TYPES) throw std::length_error("We can just create 31 CompTypes!!!!!");
    // Ids 0 to 30 keep the sign bit clear; the third class gets id 2 and bit 4.
    const ComponentType type{count(), std::int32_t{1} << count()};
    types_.emplace(componentClass, type);
    return type;
}

std::optional<ComponentType> ComponentTypeManager::findTypeFor(std::type_index componentClass) const {
    const auto known = types_.find(componentClass);
    if (known == types_.end()) return std::nullopt;
    return known->second;
}

}  // namespace ruxa
