#pragma once

#include <string_view>

#include "ruxa/EntitySystem.h"
#include "simulation/components/Category.h"
#include "simulation/systems/EntityIndex.h"

namespace velmora {

/// Finds the level's categories. An id that the level lacks gives null; a name that it lacks means category 0.
class CategorySystem final : public ruxa::EntitySystem {
public:
    CategorySystem() : EntitySystem(ruxa::aspect<Category>()) {}

    /// Null for the idle category too.
    Category* getCategoryById(int id) const { return id == Category::IDLE_ID ? nullptr : index_.find(id); }
    ruxa::Entity* getCategoryEntityById(int id) const { return index_.findEntity(id); }
    int getCategoryIdByName(std::string_view name) const { return index_.findId(name).value_or(0); }
    Category* getCategoryByName(std::string_view name) const { return getCategoryById(getCategoryIdByName(name)); }

private:
    void added(ruxa::Entity& entity) override { index_.add(entity); }
    void removed(ruxa::Entity& entity) override { index_.remove(entity); }

    EntityIndex<Category> index_;
};

}  // namespace velmora
