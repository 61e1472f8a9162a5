/*
 * Computes each curve from the time alone, without state; quadOut and smooth reach 1 with zero
 * slope.
 */
#include "platform/time/Easing.h"

#include <cmath>
#include <numbers>

namespace platform::easing {

double linear(double time) {
    return time;
}

double quadOut(double time) {
    return time * (2 - time);
}

double smooth(double time) {
    return time * time * (3 - 2 * time);
}

double elasticOut(double time) {
    constexpr double DAMPING = 7;
    constexpr double SWINGS = 2.75;  // The last swing ends exactly on the goal.
    // The cosine of 5.5 pi is 0 only up to rounding, so the end is returned exactly.
    if (time >= 1) return 1;
    return 1 - std::exp(-DAMPING * time) * std::cos(2 * std::numbers::pi * SWINGS * time);
}

}  // namespace platform::easing
