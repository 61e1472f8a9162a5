/*
 * Each pass compares the top state with screen_, the state last shown, and changes the screen when
 * they differ. Until they agree and no change or covering screen is awaited, the stage listener
 * stops every press.
 */
#include "presentation/screens/GuiSystem.h"

#include <algorithm>

#include "presentation/Lookups.h"
#include "simulation/actions/ActionQueue.h"

namespace velmora {

GuiSystem::GuiSystem(const ruxa::Entity& guiEntity, platform::Sprite& stage, ActionQueue& actions, ScreenSounds sounds,
                     platform::EventType press)
    : EntitySystem(ruxa::aspect<Game>()),
      gui_(guiEntity),
      actions_(actions),
      sounds_(std::move(sounds)),
      wiring_(actions, press),
      onAnyPress_([this](platform::Event& event) {
          if (!isSettled()) event.stopImmediatePropagation();
      }) {
    // The capture phase reaches the stage before the pressed object, so stopping the event here
    // keeps it from the buttons.
    stage.addEventListener(press, onAnyPress_, {.capture = true});
}

void GuiSystem::process() {
    const Game& game = gameOf(world());
    // First, so that a screen with music of its own name does not start it as a single sound.
    sounds_.followStack(game);
    if (!game.isTopState(screen_)) showScreen(game);
    for (const auto& setUp : setUps_) setUp->update();
}

void GuiSystem::showScreen(const Game& game) {
    wiring_.removeListeners();
    // The old sound is stopped while screen_ still names its state. The set-ups come last, because
    // they work on the new frame and add to the new wiring.
    sounds_.stopStateSound(screen_);

    screen_ = game.getState();
    gui_->gotoAndStop(screen_);
    sounds_.playStateSound(screen_);
    wiring_.wire(*gui_, game);
    for (const auto& setUp : setUps_) setUp->setUp(*gui_, game, wiring_);
}

bool GuiSystem::isSettled() const {
    return !screen_.empty() && gameOf(world()).isTopState(screen_) && !actions_.isStateChangePending() &&
           std::none_of(comingScreens_.begin(), comingScreens_.end(), [](const auto& coming) { return coming(); });
}

}  // namespace velmora
