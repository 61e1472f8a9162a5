#pragma once

#include <string_view>

namespace velmora {

/// The names of the groups of entities.
struct Groups {
    static constexpr std::string_view ACTIVITIES = "ACTIVITIES";
    static constexpr std::string_view CATEGORIES = "CATEGORIES";
    static constexpr std::string_view NOTE = "NOTE";
    static constexpr std::string_view UNIVERSITY = "UNIVERSITY";
    static constexpr std::string_view WISH = "WISH";
};

}  // namespace velmora
