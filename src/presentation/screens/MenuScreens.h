#pragma once

#include "platform/events/Listener.h"
#include "presentation/screens/ScreenSetUp.h"
#include "presentation/sharing/Invitation.h"

namespace velmora {

/// Sets up the invitation button, and the backdrop of the windows that come up with no level behind them.
class MenuScreens final : public ScreenSetUp {
public:
    MenuScreens(Invitation invitation, platform::EventType press) : invitation_(std::move(invitation)), press_(press) {}

    void setUp(Gui& gui, const Game& game, ScreenWiring& wiring) override;

private:
    Invitation invitation_;
    platform::EventType press_;
    platform::Listener onInvite_{[this] { invitation_.invite(); }};
};

}  // namespace velmora
