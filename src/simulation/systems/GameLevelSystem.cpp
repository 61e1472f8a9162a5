/*
 * Drives a level through its phases by comparing the current phase with the state stack on each
 * process() call. The loader's callbacks advance the phase while LOADING is on the stack, and
 * state changes go out as queued actions. Leaving the level, by whichever path, unloads it and
 * returns to idle, from where the next marked level can start.
 */
#include "simulation/systems/GameLevelSystem.h"

#include <utility>

#include "constants/GameActions.h"
#include "constants/Texts.h"
#include "content/L10n.h"
#include "simulation/LevelLoader.h"
#include "simulation/actions/ActionQueue.h"
#include "simulation/components/Game.h"
#include "util/GAStatistics.h"
#include "util/Log.h"

namespace velmora {

GameLevelSystem::GameLevelSystem(const Game& game, ActionQueue& actions, LevelLoader& loader, GAStatistics& statistics,
                                 const L10n& texts)
    : EntitySystem(ruxa::aspect<GameLevel>()),
      game_(game),
      actions_(actions),
      loader_(loader),
      statistics_(statistics),
      texts_(texts) {}

void GameLevelSystem::initialize() {
    if (phase_ != Phase::IDLE) leaveLevel();
}

void GameLevelSystem::process() {
    if (phase_ == Phase::IDLE) {
        if (game_.isTopState(Game::LOADING)) launchMarkedLevel();
    } else if (phase_ != Phase::SELECTED && game_.containsState(Game::INGAME)) {
        phase_ = Phase::PLAYING;
    } else if (phase_ == Phase::PLAYING || !game_.containsState(Game::LOADING)) {
        leaveLevel();
    } else if (phase_ == Phase::READY && !actions_.isStateChangePending()) {
        // Waiting for the frame in which nothing else changes the stack lets a reset to the menu have the last word.
        actions_.request(GameActions::RESET_GAME_STATE, Game::INGAME);
    }
}

GameLevel* GameLevelSystem::getLevelById(std::uint32_t id) const {
    // The search runs to the end, so of two levels with the same id the later one is returned.
    GameLevel* found = nullptr;
    for (const ruxa::Entity* entity : actives()) {
        if (auto* level = entity->getComponent<GameLevel>(); level->id == id) found = level;
    }
    return found;
}

void GameLevelSystem::endLevel(bool victory, std::string_view text) {
    // Null while the script is still loading, so an ending requested that early changes nothing.
    GameLevel* level = getCurrentGameLevel();
    if (!level) return;
    // A defeat sets this to false, even for a level finished before.
    level->finished = victory;
    level->generalFeedback = text;
    actions_.request(GameActions::PUSH_GAME_STATE, victory ? Game::VICTORY : Game::DEFEAT);
    if (victory) unlockLevelAfter(*level);
}

void GameLevelSystem::setDomainFeedback(std::string_view text) {
    if (GameLevel* level = getCurrentGameLevel()) level->domainFeedback = text;
}

void GameLevelSystem::setFormationTypeFeedback(std::string_view text) {
    if (GameLevel* level = getCurrentGameLevel()) level->formationTypeFeedback = text;
}

void GameLevelSystem::launchMarkedLevel() {
    for (const ruxa::Entity* entity : actives()) {
        const auto level = entity->getSharedComponent<GameLevel>();
        // The exchange stands first so that every mark is cleared, even once a level is chosen.
        // Otherwise a second marked level would start at a later launch.
        if (std::exchange(level->toLaunch, false) && !level_) level_ = level;
    }
    if (!level_) return;

    // Set before load(), so that a phase set by a callback during that call would not be
    // overwritten.
    phase_ = Phase::SELECTED;
    level_->generalFeedback.clear();
    level_->domainFeedback.clear();
    level_->formationTypeFeedback.clear();
    statistics_.setData(level_->name, level_->difficulty);
    loader_.load(*level_, {.scriptBuilt = [this] { phase_ = Phase::LOADED; },
                           .ready = [this] { phase_ = Phase::READY; },
                           .failed = [this](const LoadFailure& failure) { abandonLaunch(failure); }});
}

void GameLevelSystem::leaveLevel() {
    loader_.unload();
    level_.reset();
    phase_ = Phase::IDLE;
}

void GameLevelSystem::abandonLaunch(const LoadFailure& failure) {
    Log::toStandardError({"Cannot load", failure.source + ":", failure.reason});
    // The failure is read before leaveLevel() unloads the loader that reported it.
    const std::string message = texts_.localize(Texts::LEVEL_LOAD_ERROR, {{Texts::TAG_FILE, failure.source}});
    leaveLevel();
    // The order matters: the reset clears the way for the level menu, and the message comes after
    // both.
    actions_.request(GameActions::RESET_GAME_STATE, Game::MAIN_MENU);
    actions_.request(GameActions::PUSH_GAME_STATE, Game::LEVEL_MENU);
    actions_.request(GameActions::CREATE_MESSAGE, message);
}

void GameLevelSystem::unlockLevelAfter(const GameLevel& won) const {
    const GameLevel* previous = nullptr;
    for (const ruxa::Entity* entity : actives()) {
        auto* level = entity->getComponent<GameLevel>();
        // Goes by list order and compares addresses: of A, B and C, winning B unlocks C, and
        // winning C unlocks nothing.
        if (previous == &won) level->unlocked = true;
        previous = level;
    }
}

}  // namespace velmora
