#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Geometry.h"
#include "years/players/Look.h"
#include "years/players/Timetable.h"

namespace velmora::years {

/// A box of the HUD as it shows: a category's, the energy's, or that of an activity over its category.
struct Box {
    std::string label;
    platform::Rect bounds;
    std::optional<platform::Point> press;  ///< Where a press reaches its button.
    std::optional<double> gauge;           ///< From 0 to 1, when the box shows one.
    bool locked = false;                   ///< Grey under a padlock: its activity cannot be chosen now.
    bool glowing = false;
};

/// Every box that shows, bottom first.
std::vector<Box> boxesIn(const Look& look);
/// Null when no box shows this label.
const Box* boxLabelled(const std::vector<Box>& boxes, std::string_view label);

/// What the calendar, the gauges and the boxes show during the year.
struct Hud {
    /// Throws unless the calendar and the gauges show. Over the open category, if any, all its boxes show.
    static Hud of(const Look& look, const Timetable& timetable, std::string_view openCategory);

    int day = 0;  ///< From the month and the date that the calendar shows, at 30 days a month from September.
    double energy = 0;
    double mood = 0;      ///< Both from 0 to 1, like their gauges.
    std::string running;  ///< Over a closed category, the box of the running activity; empty while the student idles.
};

}  // namespace velmora::years
