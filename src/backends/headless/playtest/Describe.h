#pragma once

#include <vector>

#include "backends/headless/host/Tree.h"
#include "backends/headless/playtest/GameState.h"
#include "backends/headless/playtest/Json.h"

namespace velmora::headless {

// Each adds what it is given to a JSON object. The browser's debug mode uses them too, so they need no library.

void describe(const GameState& state, Json& answer);
void describe(const std::vector<TreeObject>& tree, Json& answer);

}  // namespace velmora::headless
