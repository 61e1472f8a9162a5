#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "presentation/GuiHandle.h"
#include "presentation/screens/ScreenSetUp.h"
#include "presentation/screens/ScreenSounds.h"
#include "presentation/screens/ScreenWiring.h"
#include "ruxa/EntitySystem.h"

namespace velmora {

/// Shows the screen of the top state, wires it and gives it its sounds.
///
/// From the request of a change of state until the next screen is ready, it keeps every press from the whole stage:
/// a second press would act for a screen that has already left.
class GuiSystem final : public ruxa::EntitySystem {
public:
    GuiSystem(const ruxa::Entity& guiEntity, platform::Sprite& stage, ActionQueue& actions, ScreenSounds sounds,
              platform::EventType press);

    void addSetUp(std::unique_ptr<ScreenSetUp> setUp) { setUps_.push_back(std::move(setUp)); }
    /// Something else that, while it answers true, is about to cover the screen: presses wait for it too.
    void alsoAwait(std::function<bool()> comingScreen) { comingScreens_.push_back(std::move(comingScreen)); }

    void process() override;
    /// False while presses are kept from the stage.
    bool isSettled() const;

private:
    void showScreen(const Game& game);

    GuiHandle gui_;
    const ActionQueue& actions_;
    ScreenSounds sounds_;
    ScreenWiring wiring_;
    std::vector<std::unique_ptr<ScreenSetUp>> setUps_;
    std::vector<std::function<bool()>> comingScreens_;
    std::string screen_;  ///< Empty until the first is shown.
    platform::Listener onAnyPress_;
};

}  // namespace velmora
