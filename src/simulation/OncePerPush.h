#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "simulation/components/Game.h"

namespace velmora {

/// Lets something happen once for each push of a state, however long it stays on top and however often it is covered.
class OncePerPush final {
public:
    /// True the first time that this push of `state` is seen on top.
    bool claim(const Game& game, std::string_view state) {
        if (!game.isTopState(state)) return false;
        const std::uint64_t top = game.getTopPushId();
        // Later pushes lay above this one, so they are gone.
        while (!claimed_.empty() && claimed_.back() > top) claimed_.pop_back();
        if (!claimed_.empty() && claimed_.back() == top) return false;
        claimed_.push_back(top);
        return true;
    }

private:
    std::vector<std::uint64_t> claimed_;
};

}  // namespace velmora
