/*
 * Shows the backdrop while the stack holds no level, and hides the invitation button only on a
 * mobile device that is showing something other than the main menu.
 */
#include "presentation/screens/MenuScreens.h"

#include "simulation/components/Game.h"
#include "util/DeviceDetector.h"
#include "views/Fill.h"
#include "views/viewComponents/Gui.h"

namespace velmora {

void MenuScreens::setUp(Gui& gui, const Game& game, ScreenWiring& /*wiring*/) {
    fill::visible(gui, "menuBackdrop", !game.containsState(Game::INGAME));

    const auto invite = gui.find("invite");
    if (!invite) return;
    invite->setVisible(gui.shows(Game::MAIN_MENU) || !DeviceDetector::isMobile());
    invite->addEventListener(press_, onInvite_);
}

}  // namespace velmora
