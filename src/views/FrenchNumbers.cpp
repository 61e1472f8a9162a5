/*
 * Formats a number with a fixed count of decimals, then turns its point into a comma.
 */
#include "views/FrenchNumbers.h"

#include <algorithm>

#include "platform/core/Numbers.h"

namespace velmora {

std::string frenchDecimal(double value, int decimals) {
    std::string text = platform::formatFixed(value, decimals);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

}  // namespace velmora
