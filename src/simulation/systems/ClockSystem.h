#pragma once

#include <functional>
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

    ClockSystem(const Game& game, const std::vector<ruxa::EntitySystem*>& systems, Resets resets);

    void process() override;

    void activateSystem(const ruxa::EntitySystem& system) { setActive(system, true); }
    void deactivateSystem(const ruxa::EntitySystem& system) { setActive(system, false); }
    void pause() { running_ = false; }
    void resume() { running_ = true; }

private:
    struct Clocked {
        ruxa::EntitySystem* system = nullptr;
        bool active = true;
    };

    void setActive(const ruxa::EntitySystem& system, bool active);
    void reset() const;

    const Game& game_;
    std::vector<Clocked> clocked_;
    Resets resets_;
    bool running_ = true;
};

}  // namespace velmora
