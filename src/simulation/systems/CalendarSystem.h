#pragma once

#include <cstdint>
#include <string_view>

#include "ruxa/IntervalEntitySystem.h"
#include "simulation/systems/EventTable.h"

namespace platform {
class Random;
}

namespace velmora {

class ActionQueue;
class Activity;
class ActivitySystem;
struct Player;

/// Turns game time into days. Each day it fires the script's events that are due, then launches the activity that
/// the player chose or, when nothing runs, an idle one.
class CalendarSystem final : public ruxa::IntervalEntitySystem {
public:
    CalendarSystem(ActionQueue& actions, const ActivitySystem& activities, platform::Random& random);

    void process() override;

    /// Whole months of 30 days since the start of the year; 0 outside a level.
    std::uint32_t getNbMonths() const;
    std::size_t waitingEventCount() const { return events_.size(); }
    /// Whether an event of the script that is still to come may request that action.
    bool schedules(std::string_view actionId) const;

private:
    void added(ruxa::Entity& entity) override;
    void removed(ruxa::Entity& entity) override;

    void playDay();
    void consider(ruxa::Entity& entity, int day);
    void launchNextActivity(Player& player);
    const Activity* pickIdleActivity(int previousId);

    ActionQueue& actions_;
    const ActivitySystem& activities_;
    platform::Random& random_;
    EventTable events_;
    bool obligationOK_ = false;  // Idle activities begin only after a first obligation or a first choice.
};

}  // namespace velmora
