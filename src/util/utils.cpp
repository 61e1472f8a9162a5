#include "util/utils.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace velmora::utils {

double toRadians(double degrees) {
    constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180;
    return degrees * RADIANS_PER_DEGREE;
}

double euclideanDistance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

std::int32_t randomIntBetween(platform::Random& random, double min, double max) {
    return platform::toInt32(std::floor(random.next() * (max - min) + 0.5) + min);
}

bool stringToBoolean(std::string_view text) {
    constexpr std::string_view NO = "false";
    return !std::equal(text.begin(), text.end(), NO.begin(), NO.end(),
                       [](char letter, char lower) { return letter == lower || letter == lower - 'a' + 'A'; });
}

double stringToNumber(std::string_view text) {
    const double value = platform::parseNumber(text).value_or(0);
    return std::isfinite(value) ? value : 0;
}

std::int32_t stringToInt(std::string_view text) {
    return platform::toInt32(stringToNumber(text));
}

std::uint32_t stringToUint(std::string_view text) {
    return platform::toUint32(stringToNumber(text));
}

}  // namespace velmora::utils
