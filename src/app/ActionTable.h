#pragma once

#include <vector>

#include "simulation/components/GameAction.h"

namespace velmora {

class Simulation;
struct Presentation;
struct Services;

/// The game actions that need no screen. CHANGE_ACTIVITY is not among them: the player entity carries it.
std::vector<ActionBinding> simulationActions(Services& services, Simulation& simulation);

/// All the game actions of the GAME entity.
std::vector<ActionBinding> actionTable(Services& services, Simulation& simulation, Presentation& presentation);

}  // namespace velmora
