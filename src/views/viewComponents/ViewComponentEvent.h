#pragma once

#include "platform/events/Event.h"

namespace velmora {

/// What a window reports of the player's presses. It does not bubble: listen on the window itself.
class ViewComponentEvent final : public platform::Event {
public:
    static constexpr platform::EventType ACCEPT = "ACCEPT";
    static constexpr platform::EventType CANCEL = "CANCEL";
    /// Sent by close, cancel and next buttons alike.
    static constexpr platform::EventType CLOSE = "CLOSE";

    using Event::Event;
};

}  // namespace velmora
