/*
 * Passes the frame on to the clocked systems, or resets them, depending on the state stack and the
 * pause flag. A pause while INGAME is on top does neither. A reset also reaches deactivated
 * systems, but leaves the deactivations and the pause as they are.
 */
#include "simulation/systems/ClockSystem.h"

#include <utility>

#include "simulation/components/Game.h"

namespace velmora {

ClockSystem::ClockSystem(const Game& game, std::vector<ruxa::EntitySystem*> systems, Resets resets)
    : game_(game), systems_(std::move(systems)), resets_(std::move(resets)) {}

void ClockSystem::process() {
    if (running_ && game_.isTopState(Game::INGAME)) {
        for (ruxa::EntitySystem* system : systems_) {
            if (!deactivated_.contains(system)) system->process();
        }
    } else if (!game_.containsState(Game::INGAME)) {
        reset();
    }
}

void ClockSystem::reset() const {
    for (ruxa::EntitySystem* system : systems_) system->initialize();
    for (ruxa::EntitySystem* system : resets_.systems) system->initialize();
    if (resets_.stopDecorTweens) resets_.stopDecorTweens();
}

}  // namespace velmora
