/*
 * Keeps a stack of state names and a parallel list of push ids, changed together so that index n
 * means the same state in both. Every name passes `admitName` before the stack changes, so a
 * refused name leaves the stack as it was.
 */
#include "simulation/components/Game.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

namespace {

bool holds(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string Game::pushState(std::string_view name) {
    admitName(name);
    stack_.emplace_back(name);
    // Counts pushes, not depth: after two pushes, a pop and a third push, the ids are 1 and 3.
    pushIds_.push_back(++pushCount_);
    return stack_.back();
}

std::optional<std::string> Game::popState() {
    if (stack_.size() <= 1) return std::nullopt;
    std::string name = std::move(stack_.back());
    stack_.pop_back();
    pushIds_.pop_back();
    return name;
}

void Game::setState(std::string_view name) {
    const std::string next(name);  // The name may be a view of the state about to go.
    admitName(next);
    popState();
    pushState(next);
}

void Game::resetState(std::string_view name) {
    admitName(name);
    stack_ = {std::string(name)};
    pushIds_ = {++pushCount_};
    // Asks the stack, as `name` may have viewed a string just replaced.
    if (!isTopState(MAIN_MENU)) return;
    for (const auto& hook : mainMenuHooks_) hook();
}

bool Game::containsState(std::string_view name) const {
    if (holds(stack_, name)) return true;
    admitName(name);
    return false;
}

void Game::admitName(std::string_view name) const {
    if (holds(knownNames_, name)) return;
    if (knownNames_.size() == MAX_STATE_NAMES) throw std::length_error("The number of game states is limited to 32.");
    knownNames_.emplace_back(name);
}

}  // namespace velmora
