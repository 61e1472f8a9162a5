#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "simulation/actions/ActionArguments.h"

namespace velmora {

/// One call of a game action that waits for the end of the frame.
struct ActionRequest {
    std::string actionId;
    ActionArguments arguments;
};

/// The game actions requested and not yet run, oldest first. `GameActionSystem` runs them after the render.
class ActionQueue final {
public:
    /// For example `request(GameActions::PUSH_GAME_STATE, Game::OPTIONS)`.
    template <typename... Values>
    void request(std::string_view actionId, Values&&... values) {
        requestWith(actionId, ActionArguments::of(std::forward<Values>(values)...));
    }

    void requestWith(std::string_view actionId, ActionArguments arguments);

    /// Whether a waiting request will push, pop, change or reset a state: the screen shown is then about to go.
    bool isStateChangePending() const;
    /// Whether a PUSH_GAME_STATE of that state is waiting.
    bool isPushRequested(std::string_view state) const;
    /// Requests a push of that state unless one is waiting already.
    void requestPushOnce(std::string_view state);

    const std::deque<ActionRequest>& pending() const { return requests_; }
    std::optional<ActionRequest> takeNext();

private:
    std::deque<ActionRequest> requests_;
};

}  // namespace velmora
