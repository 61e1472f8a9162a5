#pragma once

#include <string>
#include <string_view>

namespace platform {
class TextPort;
}

/// Comparison and clean-up of the texts of the content files.
namespace velmora::StringsUtils {

/// Whether two ids are the same but for letter case, and for a first apostrophe typed as a closing quotation mark.
bool isEqual(const platform::TextPort& port, std::string_view a, std::string_view b);

/// Turns every backslash followed by "n" into a line feed.
std::string lineFeed(std::string_view text);

/// Spells accented Latin letters and ligatures in plain ASCII.
std::string decomposeUnicode(std::string_view text);

}  // namespace velmora::StringsUtils
