#pragma once

#include "ruxa/EntitySystem.h"
#include "simulation/components/Category.h"
#include "simulation/systems/EntityIndex.h"

namespace velmora {

class ActivitySystem;
class Deadline;

/// Works out each category's progress from that of its averaged activities, weighted by their durations.
class CategoryCompletionSystem final : public ruxa::EntitySystem {
public:
    explicit CategoryCompletionSystem(const ActivitySystem& activities);

    /// 0 for a category, or a completion, that the level lacks; not a number when none of its activities is averaged.
    double getCategoryCompletion(int id) const;

    /// Throws std::runtime_error for a category without a completion.
    void deadlineCategory(int id, const Deadline& deadline) const;

private:
    void added(ruxa::Entity& entity) override { index_.add(entity); }
    void removed(ruxa::Entity& entity) override { index_.remove(entity); }
    void processEntities(std::span<ruxa::Entity* const> categories) override;

    const ActivitySystem& activities_;
    EntityIndex<Category> index_;
};

}  // namespace velmora
