#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ruxa/EntitySystem.h"
#include "simulation/components/GameLevel.h"

namespace velmora {

class ActionQueue;
class Game;
class GAStatistics;
class L10n;
class LevelLoader;
struct LoadFailure;

/// The life of a level. While LOADING is on top it launches the marked level, then resets the stack to INGAME, or goes
/// back to the level menu with a message when a file is at fault. It deletes the level once the player has left it.
class GameLevelSystem final : public ruxa::EntitySystem {
public:
    GameLevelSystem(const Game& game, ActionQueue& actions, LevelLoader& loader, GAStatistics& statistics,
                    const L10n& texts);

    void initialize() override;
    void process() override;

    /// Null for an id that no level bears.
    GameLevel* getLevelById(std::uint32_t id) const;
    /// The level whose script has been built; null outside a level.
    GameLevel* getCurrentGameLevel() const { return phase_ == Phase::SELECTED ? nullptr : level_.get(); }

    /// A victory also unlocks the next level of the list.
    void endLevel(bool victory, std::string_view text);
    void setDomainFeedback(std::string_view text);
    void setFormationTypeFeedback(std::string_view text);

private:
    enum class Phase {
        IDLE,
        SELECTED,  ///< The script is loading.
        LOADED,    ///< Its entities exist, and LOADING has not given way yet.
        READY,     ///< Its decor is in too: INGAME takes over in the next frame that changes no state otherwise.
        PLAYING,
    };

    void launchMarkedLevel();
    void leaveLevel();
    void abandonLaunch(const LoadFailure& failure);
    void unlockLevelAfter(const GameLevel& won) const;

    const Game& game_;
    ActionQueue& actions_;
    LevelLoader& loader_;
    GAStatistics& statistics_;
    const L10n& texts_;
    Phase phase_ = Phase::IDLE;
    std::shared_ptr<GameLevel> level_;  // Null exactly while idle.
};

}  // namespace velmora
