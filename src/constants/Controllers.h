#pragma once

#include <string_view>

namespace velmora {

/// The keys of the admission form's page controllers.
struct Controllers {
    static constexpr std::string_view SEARCH = "search";
    static constexpr std::string_view MAP = "map";
    static constexpr std::string_view RESULTS = "results";
    static constexpr std::string_view WISHES = "wishes";
    static constexpr std::string_view DETAILS = "details";
};

}  // namespace velmora
