#pragma once

namespace velmora {

/// Where the row of activity boxes begins, in stage pixels.
struct Layout {
    static constexpr double INI_ACTIVITY_X = 5;
    static constexpr double INI_ACTIVITY_Y = 357;
};

}  // namespace velmora
