#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class Random;
}

/// Small conversions of numbers and texts.
namespace velmora::utils {

double toRadians(double degrees);

double euclideanDistance(double x1, double y1, double x2, double y2);
inline double distance(double x1, double y1, double x2, double y2) {
    return euclideanDistance(x1, y1, x2, y2);
}

/// Both ends are possible, each half as likely as a value between them.
std::int32_t randomIntBetween(platform::Random& random, double min, double max);

/// False for "false" in any letter case; true for anything else, the empty text included.
bool stringToBoolean(std::string_view text);

/// 0 when the text is empty or spells no finite number.
double stringToNumber(std::string_view text);
/// The same number without its fraction.
std::int32_t stringToInt(std::string_view text);
std::uint32_t stringToUint(std::string_view text);

}  // namespace velmora::utils
