/*
 * Keeps requested actions in a first-in, first-out queue and answers questions about those still
 * waiting. A request stops counting as soon as `takeNext` removes it, even if its action has yet
 * to run.
 */
#include "simulation/actions/ActionQueue.h"

#include <algorithm>
#include <array>

#include "constants/GameActions.h"

namespace velmora {

void ActionQueue::requestWith(std::string_view actionId, ActionArguments arguments) {
    requests_.push_back({std::string(actionId), std::move(arguments)});
}

bool ActionQueue::isStateChangePending() const {
    static constexpr std::array STATE_CHANGES = {
        GameActions::CHANGE_GAME_STATE, GameActions::PUSH_GAME_STATE, GameActions::POP_GAME_STATE,
        GameActions::RESET_GAME_STATE,  GameActions::NOTES,           GameActions::RESULTS};
    return std::any_of(requests_.begin(), requests_.end(), [](const ActionRequest& waiting) {
        // Compares ids alone, so the arguments play no part; NOTES and RESULTS count as state
        // changes too.
        return std::find(STATE_CHANGES.begin(), STATE_CHANGES.end(), waiting.actionId) != STATE_CHANGES.end();
    });
}

bool ActionQueue::isPushRequested(std::string_view state) const {
    return std::any_of(requests_.begin(), requests_.end(), [state](const ActionRequest& waiting) {
        return waiting.actionId == GameActions::PUSH_GAME_STATE && waiting.arguments.text(0) == state;
    });
}

void ActionQueue::requestPushOnce(std::string_view state) {
    // Two calls for the same state before the queue is drained leave one push; after that push is
    // taken, another call queues a new one.
    if (!isPushRequested(state)) request(GameActions::PUSH_GAME_STATE, state);
}

std::optional<ActionRequest> ActionQueue::takeNext() {
    if (requests_.empty()) return std::nullopt;
    // The request is moved out before its slot is popped, so the caller owns it and may queue more
    // while handling it.
    ActionRequest next = std::move(requests_.front());
    requests_.pop_front();
    return next;
}

}  // namespace velmora
