/*
 * Setting up a screen wires the menu tiles, remembers the loading bar if there is one, and on a
 * victory or defeat hides the share button and sends the statistics. Loader events arrive
 * independently of set-ups and move the bar remembered last. That bar is held weakly, so an event
 * that outlives its screen does nothing.
 */
#include "presentation/levels/LevelScreens.h"

#include <cmath>
#include <string>

#include "constants/GameActions.h"
#include "content/AssetsLoader.h"
#include "platform/core/Numbers.h"
#include "presentation/screens/ScreenWiring.h"
#include "simulation/components/GameLevel.h"
#include "simulation/systems/GameLevelSystem.h"
#include "util/GAStatistics.h"
#include "views/Fill.h"
#include "views/viewComponents/Gui.h"

namespace velmora {

namespace {

constexpr int PROGRESS_STEPS = 100;

}  // namespace

LevelScreens::LevelScreens(const GameLevelSystem& levels, AssetsLoader& assets, const GAStatistics& statistics)
    : levels_(levels),
      statistics_(statistics),
      onProgress_([this](platform::Event& event) { showProgress(event.as<ProgressEvent>()); }) {
    assets.addEventListener(ProgressEvent::PROGRESS, onProgress_);
}

void LevelScreens::setUp(Gui& gui, const Game& game, ScreenWiring& wiring) {
    if (gui.shows(Game::LEVEL_MENU)) wireTiles(gui, wiring);

    // Assigned at every set-up, so a screen without a bar also makes showProgress forget the
    // earlier one.
    progressBar_ = gui.find<platform::Clip>("progressBar");
    if (const auto bar = progressBar_.lock()) bar->nextFrame();

    if (gui.shows(Game::VICTORY) || gui.shows(Game::DEFEAT)) {
        fill::visible(gui, "window/shareButton", false);
        if (report_.claim(game, game.getState())) statistics_.sendStatistics(gui.shows(Game::VICTORY));
    }
}

void LevelScreens::wireTiles(const Gui& gui, ScreenWiring& wiring) const {
    // By place in the list, as the tiles are filled.
    int index = 0;
    for (const ruxa::Entity* level : levels_.actives()) {
        // The index advances for locked levels too. If the second of three is locked, level0 and
        // level2 are wired, which matches the places used when the tiles are filled.
        const auto tile = gui.find("level" + std::to_string(index++));
        if (level->getComponent<GameLevel>()->unlocked)
            wiring.addListener(tile, {GameActions::CHANGE_GAME_STATE, Game::LEVEL_DESC});
    }
}

void LevelScreens::showProgress(const ProgressEvent& progress) const {
    const auto bar = progressBar_.lock();
    if (!bar) return;
    const double steps = std::round(PROGRESS_STEPS * progress.bytesLoaded / progress.bytesTotal);
    // Frames count from 1, so the steps are shifted by one: 50 of 200 bytes give 25 steps and
    // frame 26, and a full load gives frame 101.
    bar->gotoAndStop(1 + platform::toIntBetween(steps, 0, PROGRESS_STEPS));
}

}  // namespace velmora
