#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ruxa/EntitySystem.h"
#include "simulation/components/GameAction.h"

namespace velmora {

/// Knows the game actions by id and, after each render, runs the requests in the order in which they were made.
/// When a handler fails, the error is logged and the requests behind it wait for the next frame, where each runs
/// whatever becomes of the others: however many fail, no request waits longer than a frame.
class GameActionSystem final : public ruxa::EntitySystem {
public:
    explicit GameActionSystem(ActionQueue& queue) : EntitySystem(ruxa::aspect<GameAction>()), queue_(queue) {}

    /// Null for an id that is not registered.
    const GameAction* getAction(std::string_view id) const;
    std::size_t actionCount() const { return actions_.size(); }

private:
    struct Registration {
        std::shared_ptr<GameAction> action;
        int entityId = 0;
    };

    void added(ruxa::Entity& entity) override;
    void removed(ruxa::Entity& entity) override;
    void processEntities(std::span<ruxa::Entity* const> owners) override;
    void run(const ActionRequest& request) const;
    /// Runs the request, and answers false when its handler failed.
    bool runLogged(const ActionRequest& request) const;

    ActionQueue& queue_;
    std::map<std::string, Registration, std::less<>> actions_;
    std::size_t leftByAnError_ = 0;  ///< The requests at the head of the queue that a failure kept from the last frame.
};

}  // namespace velmora
