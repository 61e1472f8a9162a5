#pragma once

namespace velmora {

/// The thresholds of the school report.
struct Notes {
    /// The step between a small and a large change of the semester grade.
    static constexpr double MESSAGE = 0.5;
};

}  // namespace velmora
