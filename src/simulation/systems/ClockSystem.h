#pragma once

#include <functional>
#include <set>
#include <vector>

#include "ruxa/EntitySystem.h"

namespace velmora {

class Game;

/// The gate of game time: runs its systems while INGAME is the top state, leaves them alone while it is covered,
/// and puts them back in their start state on every frame outside a level.
class ClockSystem : public ruxa::EntitySystem {
public:
    /// What else is put back outside a level, after the clocked systems.
    struct Resets {
        std::vector<ruxa::EntitySystem*> systems;
        std::function<void()> stopDecorTweens;
    };

    ClockSystem(const Game& game, std::vector<ruxa::EntitySystem*> systems, Resets resets);

    void process() override;

    /// In the order in which they run.
    const std::vector<ruxa::EntitySystem*>& systems() const { return systems_; }
    void activateSystem(const ruxa::EntitySystem& system) { deactivated_.erase(&system); }
    void deactivateSystem(const ruxa::EntitySystem& system) { deactivated_.insert(&system); }
    void pause() { running_ = false; }
    void resume() { running_ = true; }

private:
    void reset() const;

    const Game& game_;
    std::vector<ruxa::EntitySystem*> systems_;
    std::set<const ruxa::EntitySystem*> deactivated_;
    Resets resets_;
    bool running_ = true;
};

}  // namespace velmora
