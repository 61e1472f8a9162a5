#pragma once

#include <cmath>
#include <string_view>

#include "platform/core/Numbers.h"

namespace velmora {

/// A number of a script. What is empty, is no number or is not finite reads 0.
inline double readNumber(std::string_view text) {
    const double value = platform::parseNumber(text).value_or(0);
    return std::isfinite(value) ? value : 0;
}

}  // namespace velmora
