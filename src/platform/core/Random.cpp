#include "platform/core/Random.h"

namespace platform {

double Random::next() {
    // A linear congruential step, whose high bits are folded and stirred so that close seeds part at once.
    state_ = state_ * 6364136223846793005U + 1442695040888963407U;
    const std::uint64_t stirred = (state_ ^ (state_ >> 32U)) * 0x9E3779B97F4A7C15U;
    return static_cast<double>(stirred >> 11U) * 0x1p-53;
}

}  // namespace platform
