#pragma once

#include <string>
#include <string_view>

namespace platform {
class TextPort;
}

namespace velmora::vo {

/// What most content records have: a key, and a name to show.
struct Item {
    /// Stores the label with its first character in upper case.
    void setLabel(const platform::TextPort& text, std::string_view written);

    std::string id;
    std::string label;
};

}  // namespace velmora::vo
