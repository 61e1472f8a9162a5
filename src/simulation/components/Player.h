#pragma once

#include "ruxa/Component.h"
#include "simulation/components/Activity.h"

namespace velmora {

/// The player's pending choice, and what the calendar remembers of earlier ones.
struct Player final : ruxa::Component {
    int activityToApplyId = Activity::INACTIVE_ID;  ///< Launched at the next day tick.
    bool alreadyAppliedActivity = false;
    int lastInactivityId = Activity::INACTIVE_ID;
};

}  // namespace velmora
