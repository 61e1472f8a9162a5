#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "ruxa/Component.h"
#include "simulation/actions/ActionArguments.h"

namespace velmora {

/// A game action that the level script requests on each day of a range.
struct CalendarEvent final : ruxa::Component {
    CalendarEvent(int start, int finish, std::string_view actionId, ActionArguments arguments = {}, int times = 0)
        : dayToStart(start),
          dayToFinish(finish),
          gameActionId(actionId),
          params(std::move(arguments)),
          nbTimesToHappen(times) {}

    int dayToStart;
    int dayToFinish;
    std::string gameActionId;
    ActionArguments params;
    int nbTimesToHappen;  ///< The event fires while this is above 0; a deadline that holds lowers it.
};

}  // namespace velmora
