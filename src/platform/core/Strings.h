#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The text without the ASCII white space at its ends.
std::string_view trim(std::string_view text);

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

/// The number of bytes of the first character of a UTF-8 text; 0 when it is empty.
std::size_t firstCharacterSize(std::string_view text);

/// The length of a UTF-8 text in 16-bit units.
std::size_t utf16Length(std::string_view text);

bool isValidUtf8(std::string_view text);

}  // namespace platform
