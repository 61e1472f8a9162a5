/*
 * Drains the queue in two stages: first the requests that a failure held back last frame, whatever
 * their outcome, then the rest until one fails. An unknown id is only logged and counts as run, so
 * it holds nothing up.
 */
#include "simulation/systems/GameActionSystem.h"

#include <exception>
#include <utility>

#include "util/Log.h"

namespace velmora {

const GameAction* GameActionSystem::getAction(std::string_view id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second.action.get();
}

void GameActionSystem::added(ruxa::Entity& entity) {
    for (const auto& action : entity.getComponents<GameAction>()) actions_[action->id()] = {action, entity.id()};
}

void GameActionSystem::removed(ruxa::Entity& entity) {
    // Matching on the owner spares an id that another entity has registered since.
    std::erase_if(actions_, [&entity](const auto& entry) { return entry.second.entityId == entity.id(); });
}

void GameActionSystem::processEntities(std::span<ruxa::Entity* const> /*owners*/) {
    // If A fails ahead of B and C, the count becomes 2. In the next frame B and C both run even if
    // B fails, and the exchange has already cleared the count for a new failure.
    for (std::size_t left = std::exchange(leftByAnError_, 0); left > 0; --left) {
        if (const auto request = queue_.takeNext()) runLogged(*request);
    }
    while (const auto request = queue_.takeNext()) {
        if (!runLogged(*request)) {
            leftByAnError_ = queue_.pending().size();
            return;
        }
    }
}

bool GameActionSystem::runLogged(const ActionRequest& request) const {
    try {
        run(request);
        return true;
    } catch (const std::exception& error) {
        Log::w(this, "game action failed", request.actionId, error.what());
        return false;
    }
}

void GameActionSystem::run(const ActionRequest& request) const {
    if (const GameAction* action = getAction(request.actionId)) {
        action->run(request.arguments);
    } else {
        Log::w(this, "unknown game action", request.actionId);
    }
}

}  // namespace velmora
