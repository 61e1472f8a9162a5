#pragma once

#include <vector>

#include "platform/events/Listener.h"
#include "presentation/screens/ScreenSetUp.h"

namespace platform {
class WindowPort;
}

namespace velmora {

class L10n;

/// Makes the link buttons of a screen's `window` open their addresses, which are items of the texts.
class LinkButtons final : public ScreenSetUp {
public:
    LinkButtons(platform::WindowPort& window, const L10n& texts, platform::EventType press)
        : window_(window), texts_(texts), press_(press) {}

    void setUp(Gui& gui, const Game& game, ScreenWiring& wiring) override;

private:
    platform::WindowPort& window_;
    const L10n& texts_;
    platform::EventType press_;
    std::vector<platform::Listener> listeners_;
};

}  // namespace velmora
