#pragma once

#include <string>

namespace velmora {

/// A number as the player reads it, with a decimal comma: frenchDecimal(12.94, 1) is "12,9".
std::string frenchDecimal(double value, int decimals);

}  // namespace velmora
