#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Services.h"
#include "app/Simulation.h"
#include "backends/headless/host/Host.h"

namespace velmora::test {

/// The real simulation and action table on small tables of its own, without any screen.
/// Its levels are 0 Telisse, 1 Torvin (locked) and 2 Sivane (locked); a school "ecoleN" requires the note N.
class ScreenlessGame {
public:
    static constexpr std::string_view SCRIPT_PATH = "assets/xml/level.xml";

    ScreenlessGame();

    void frames(int count = 1, int deltaMs = 16);
    /// Does what the level screens do, up to the push of LOADING.
    void startLoading(std::string_view script, std::uint32_t levelId = 0);
    /// Also waits until LOADING has given way.
    void launch(std::string_view script, std::uint32_t levelId = 0);
    void leaveLevel();

    template <typename T>
    T* find(std::string_view entityName) const {
        return sim.world.findComponent<T>(entityName);
    }

    headless::Host host;
    Services services;
    Simulation sim;
    Game& game = *services.game;
    ActionQueue& actions = services.actions;
    /// The requests that would have gone to the screens: the action's id, a blank, its first argument.
    std::vector<std::string> screenRequests;

private:
    Services& loadAssets();

    std::shared_ptr<ClockSystem> clock_;
};

}  // namespace velmora::test
