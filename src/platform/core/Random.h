#pragma once

#include <cstdint>

namespace platform {

/// The one source of chance. A seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double next();

private:
    std::uint64_t state_;
};

}  // namespace platform
