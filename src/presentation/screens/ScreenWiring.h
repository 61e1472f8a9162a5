#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/events/Listener.h"

namespace platform {
class DisplayObject;
}

namespace velmora {

class ActionQueue;
class Game;
class Gui;

/// Ties the buttons and windows of the screen on show to changes of state, until that screen is left.
class ScreenWiring final {
public:
    /// A game action on the state stack.
    struct Request {
        std::string_view actionId;
        std::string_view state;
    };

    ScreenWiring(ActionQueue& actions, platform::EventType press) : actions_(actions), press_(press) {}

    /// Wires what the table lists for the screen. A child or a window that the frame lacks is skipped.
    void wire(const Gui& gui, const Game& game);
    /// Wires a button that the table cannot list.
    void addListener(const std::shared_ptr<platform::DisplayObject>& button, Request request);
    void removeListeners();

private:
    struct Wire {
        std::weak_ptr<platform::DisplayObject> button;  ///< Empty for the event of a window.
        platform::Listener listener;
    };

    platform::Listener requester(Request request) const;

    ActionQueue& actions_;
    platform::EventType press_;
    std::vector<Wire> wires_;
};

}  // namespace velmora
