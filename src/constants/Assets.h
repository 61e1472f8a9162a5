#pragma once

#include <string_view>

namespace velmora {

/// The ids under which the manifest lists what the code asks for.
struct Assets {
    static constexpr std::string_view MANIFEST = "assets";

    // Symbols.
    static constexpr std::string_view ACTIVITY_BOX = "activityBox";
    static constexpr std::string_view ENERGY_BOX = "energyBox";
    static constexpr std::string_view GUI = "gui";
    static constexpr std::string_view TUTORIAL = "tutorial";
    static constexpr std::string_view UNIVERSITY_POINT = "universityPoint";
    /// Followed by "_" and the lower-case name of a persona.
    static constexpr std::string_view DECOR = "decor";

    // Tables.
    static constexpr std::string_view GAME_LEVEL = "gameLevels";
    static constexpr std::string_view TEXTS = "texts";
    static constexpr std::string_view UNIVERSITIES = "universities";
    static constexpr std::string_view FORMATION_TYPES = "formationTypes";
    static constexpr std::string_view UNIVERSITY_FORMATION = "university_formation";
    static constexpr std::string_view STUDENT = "student";
    static constexpr std::string_view FORMATION_BAC = "formation_bac";

    /// The locale in which texts are read.
    static constexpr std::string_view LOCALE = "FR";

    // Reserved: the manifest has no such items.
    static constexpr std::string_view CALENDAR = "calendar";
    static constexpr std::string_view HAPPY_BOX = "happyBox";
    static constexpr std::string_view LEVEL_ASSET = "levelButton";
    static constexpr std::string_view LEVEL_DESCRIPTION_POPUP = "levelDescription";
    static constexpr std::string_view MODAL = "modalBackground";
};

}  // namespace velmora
