#pragma once

#include <algorithm>
#include <cstddef>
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
        return game.isTopState(state) && claimAt(game, game.getStateStack().size() - 1);
    }

    /// True the first time that the push of the state at `index` of the stack, bottom first, is claimed.
    bool claimAt(const Game& game, std::size_t index) {
        const std::vector<std::uint64_t>& live = game.getPushIds();
        // A push that has left the stack never comes back.
        std::erase_if(claimed_,
                      [&live](std::uint64_t push) { return !std::binary_search(live.begin(), live.end(), push); });
        const std::uint64_t push = live.at(index);
        if (std::find(claimed_.begin(), claimed_.end(), push) != claimed_.end()) return false;
        claimed_.push_back(push);
        return true;
    }

private:
    std::vector<std::uint64_t> claimed_;
};

}  // namespace velmora
