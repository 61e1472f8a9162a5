#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Drops the fraction and wraps modulo 2^32; NaN and the infinities give 0. Defined for every input, unlike a cast.
std::uint32_t toUint32(double value);

/// As toUint32, read as a signed word.
std::int32_t toInt32(double value);

/// Drops the fraction and keeps the result between the bounds; NaN gives the lower one.
int toIntBetween(double value, int lowest, int highest);

/// Reads the decimal number that opens `text` and removes it from there. Ignores the process's locale.
std::optional<double> takeNumber(std::string_view& text);

/// The number that the whole text spells, in decimal or after "0x" in hexadecimal; blanks around it are allowed.
std::optional<double> parseNumber(std::string_view text);

/// The shortest usual spelling: "12", "0.25", "NaN".
std::string formatNumber(double value);

/// Fixed-point spelling with a dot: formatFixed(9, 1) is "9.0".
std::string formatFixed(double value, int decimals);

}  // namespace platform
