#include "simulation/systems/GameActionSystem.h"

#include <exception>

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
    std::erase_if(actions_, [&entity](const auto& entry) { return entry.second.entityId == entity.id(); });
}

void GameActionSystem::processEntities(std::span<ruxa::Entity* const> /*owners*/) {
    while (const auto request = queue_.takeNext()) {
        try {
            run(*request);
        } catch (const std::exception& error) {
            Log::w(this, "game action failed", request->actionId, error.what());
            return;
        }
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
