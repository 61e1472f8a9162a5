#pragma once

namespace velmora {

/// The units of game time.
struct TimeManagement {
    /// The day in which rates and required days are counted, whatever the calendar's speed.
    static constexpr int MS_PER_DAY = 2000;

    // In seconds: how long a scene of the decor takes to come in and to leave.
    static constexpr double ANIMATION_IN_TIME = 0.75;
    static constexpr double ANIMATION_OUT_TIME = 0.2;
};

}  // namespace velmora
