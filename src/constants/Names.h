#pragma once

#include <string_view>

namespace velmora {

/// The names of the entities of which there is only one.
struct Names {
    static constexpr std::string_view GAME = "GAME";
    static constexpr std::string_view GUI = "GUI";
    static constexpr std::string_view PLAYER = "PLAYER";
    static constexpr std::string_view TUTORIAL = "TUTORIAL";

    // Only while a level runs.
    static constexpr std::string_view CALENDAR = "CALENDAR";
    static constexpr std::string_view DECOR = "DECOR";
    static constexpr std::string_view KVZ = "KVZ";

    // Reserved: no entity bears them.
    static constexpr std::string_view CHECKLIST = "CHECKLIST";
    static constexpr std::string_view DETAIL_FORM = "DETAIL_FORM";
    static constexpr std::string_view INSCRIPTION_FORM = "INSCRIPTION_FORM";
    static constexpr std::string_view PROFILE = "PROFILE";
};

}  // namespace velmora
