#pragma once

#include "ruxa/EntitySystem.h"
#include "simulation/components/Activity.h"
#include "simulation/systems/EntityIndex.h"

namespace velmora {

class Deadline;
class SoundManager;

/// Advances the running activity, and asks it to stop once it is complete or unavailable.
class ActivityCompletionSystem final : public ruxa::EntitySystem {
public:
    explicit ActivityCompletionSystem(SoundManager& sounds);

    /// From 0 to 1; 0 for an activity, or a completion, that the level lacks.
    double getActivityCompletion(int id) const;

    /// Both throw std::runtime_error for an activity without a completion.
    void resetActivity(int id);
    void deadlineActivity(int id, const Deadline& deadline) const;

private:
    void added(ruxa::Entity& entity) override { index_.add(entity); }
    void removed(ruxa::Entity& entity) override { index_.remove(entity); }
    void processEntities(std::span<ruxa::Entity* const> entities) override;

    SoundManager& sounds_;
    EntityIndex<Activity> index_;
};

}  // namespace velmora
