/*
 * Plain data that GameState::of fills from the running game and that describe() writes out as
 * JSON; it keeps no reference to the game.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {
class Velmora;
}

namespace velmora::headless {

/// A look at the game's model. What only exists in a level is empty outside one.
struct GameState {
    struct Activity {
        std::string name;
        std::string type;
        std::string category;
        bool available = false;
        bool hidden = false;
        // Empty when the activity has no completion to tell, which differs from a completion of 0.
        std::optional<double> completion;
    };

    struct Note {
        std::string type;
        double note = 0;
    };

    struct Wish {
        std::string school;
        std::string formationType;
        std::string sector;
        std::string status;
        // The place in the player's ranking, by which the wishes are sorted; the lowest comes
        // first.
        int order = 0;
    };

    static GameState of(const Velmora& app);

    // The game's state stack, filled outside a level as well.
    std::vector<std::string> states;
    std::optional<int> day;
    std::optional<double> energy;
    std::optional<double> mood;
    std::optional<std::string> activity;
    std::vector<Activity> activities;
    std::vector<Note> notes;
    std::vector<Wish> wishes;  ///< Best first.
    std::optional<int> phase;
    int entities = 0;
    std::vector<std::string> sounds;
};

}  // namespace velmora::headless
