#include "simulation/systems/ClockSystem.h"

#include <utility>

#include "simulation/components/Game.h"

namespace velmora {

ClockSystem::ClockSystem(const Game& game, const std::vector<ruxa::EntitySystem*>& systems, Resets resets)
    : game_(game), resets_(std::move(resets)) {
    for (ruxa::EntitySystem* system : systems) clocked_.push_back({system});
}

void ClockSystem::process() {
    if (running_ && game_.isTopState(Game::INGAME)) {
        for (const Clocked& clocked : clocked_) {
            if (clocked.active) clocked.system->process();
        }
    } else if (!game_.containsState(Game::INGAME)) {
        reset();
    }
}

void ClockSystem::setActive(const ruxa::EntitySystem& system, bool active) {
    for (Clocked& clocked : clocked_) {
        if (clocked.system == &system) clocked.active = active;
    }
}

void ClockSystem::reset() const {
    for (const Clocked& clocked : clocked_) clocked.system->initialize();
    for (ruxa::EntitySystem* system : resets_.systems) system->initialize();
    if (resets_.stopDecorTweens) resets_.stopDecorTweens();
}

}  // namespace velmora
