#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ruxa/Component.h"

namespace velmora {

/// What the level list says of one level.
struct LevelEntry {
    std::uint32_t id = 0;
    std::string name;  ///< The persona.
    std::string bacType;
    std::string bacLabel;
    std::string regionLabel;
    std::uint32_t difficulty = 1;  ///< From 1 to 3; chosen anew before each launch.
    bool unlocked = true;
    std::string description;
    std::vector<std::string> levelUrlsByDifficulty;  ///< The script of difficulty 1 comes first.
    std::string gfxuri;                              ///< The persona's decor library.
};

/// One persona's school year, and how its last run ended.
struct GameLevel final : ruxa::Component, LevelEntry {
    explicit GameLevel(LevelEntry entry) : LevelEntry(std::move(entry)) {}

    /// The level is taken up once LOADING is the top state.
    void launch() { toLaunch = true; }

    /// The script of the chosen difficulty; empty when the list names none.
    std::string levelUrl() const {
        const bool listed = difficulty >= 1 && difficulty <= levelUrlsByDifficulty.size();
        return listed ? levelUrlsByDifficulty[difficulty - 1] : std::string();
    }

    bool toLaunch = false;
    bool finished = false;  ///< The last run was won.
    std::string generalFeedback;
    std::string domainFeedback;
    std::string formationTypeFeedback;
};

}  // namespace velmora
