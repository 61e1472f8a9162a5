#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "ruxa/ComponentTypeManager.h"

namespace ruxa {

using ComponentList = std::vector<std::shared_ptr<Component>>;

/// Holds the components of one world, in one column per type indexed by entity id.
class ComponentStore final {
public:
    /// The components of that type on that entity, in the order of attachment.
    std::span<const std::shared_ptr<Component>> find(int entityId, int typeId) const {
        const auto column = static_cast<std::size_t>(typeId);
        const auto row = static_cast<std::size_t>(entityId);
        if (column >= columns_.size() || row >= columns_[column].size()) return {};
        return columns_[column][row];
    }

    Component* first(int entityId, int typeId) const {
        const auto components = find(entityId, typeId);
        return components.empty() ? nullptr : components.front().get();
    }

    /// The same list, to be changed.
    ComponentList& slot(int entityId, int typeId) {
        auto& column = columns_.at(static_cast<std::size_t>(typeId));
        const auto row = static_cast<std::size_t>(entityId);
        if (row >= column.size()) column.resize(row + 1);
        return column[row];
    }

private:
    std::array<std::vector<ComponentList>, ComponentTypeManager::MAX_TYPES> columns_;
};

}  // namespace ruxa
