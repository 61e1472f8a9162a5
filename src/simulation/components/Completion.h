#pragma once

#include <algorithm>

#include "ruxa/Component.h"

namespace velmora {

/// The progress of an activity that has a duration, or of a category.
struct Completion final : ruxa::Component {
    explicit Completion(double milliseconds, bool resets = false, bool averaged = true)
        : msToComplete(milliseconds), autoReset(resets), average(averaged) {}

    /// From 0 to 1; not a number for a category in which no activity counts.
    double completion() const { return msCompleted > msToComplete ? 1.0 : msCompleted / msToComplete; }
    void setCompletion(double ratio) { msCompleted = msToComplete * std::clamp(ratio, 0.0, 1.0); }

    double msToComplete;
    double msCompleted = 0;
    bool autoReset;  ///< Back to 0 once complete.
    bool average;    ///< Counts in its category's completion.
};

}  // namespace velmora
