#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "ruxa/EntitySystem.h"
#include "simulation/components/Activity.h"
#include "simulation/systems/EntityIndex.h"

namespace velmora {

/// Finds the level's activities, and settles the requests to start and stop them so that at most one runs.
/// An id that the level lacks gives null, and commands on it change nothing; a name that it lacks means activity 0.
class ActivitySystem final : public ruxa::EntitySystem {
public:
    ActivitySystem() : EntitySystem(ruxa::aspect<Activity>()) {}

    Activity* getActivityByActivityId(int id) const { return index_.find(id); }
    ruxa::Entity* getActivityEntityByActivityId(int id) const { return index_.findEntity(id); }
    std::optional<int> findActivityIdByName(std::string_view name) const { return index_.findId(name); }
    int getActivityIdByName(std::string_view name) const { return findActivityIdByName(name).value_or(0); }
    Activity* getActivityByName(std::string_view name) const { return index_.find(getActivityIdByName(name)); }
    ruxa::Entity* getActivityEntityByName(std::string_view name) const;
    std::vector<Activity*> getActivitiesByCategoryId(int categoryId) const;
    std::span<ruxa::Entity* const> getActivityEntitiesByCategoryId(int categoryId) const;
    Activity* getCurrentActivity() const { return index_.find(currentActivityId_); }
    ruxa::Entity* getCurrentActivityEntity() const { return index_.findEntity(currentActivityId_); }

    /// A mandatory launch replaces the running activity, or is lost if that one is blocking; another waits its turn.
    /// Launching the activity that is running changes nothing.
    void launchActivity(int id, bool mandatory = true);
    void enableActivity(int id) { setAvailable(id, true); }
    void unableActivity(int id) { setAvailable(id, false); }
    void changeActivityVisibility(int id, bool visible);
    /// Applies ASSIGN, ADDITION or MULTIPLY to one of the properties that `ActivityProperty` lists.
    void changeActivityValue(int id, std::string_view componentClass, std::string_view property,
                             std::string_view operation, double value);

private:
    void added(ruxa::Entity& entity) override;
    void removed(ruxa::Entity& entity) override;
    void processEntities(std::span<ruxa::Entity* const> entities) override;
    void setAvailable(int id, bool available);

    EntityIndex<Activity> index_;
    std::map<int, std::vector<ruxa::Entity*>> entitiesByCategory_;
    int currentActivityId_ = Activity::INACTIVE_ID;
    std::int64_t activatedCount_ = 0;
};

}  // namespace velmora
