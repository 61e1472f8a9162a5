#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "presentation/GuiHandle.h"
#include "ruxa/EntitySystem.h"

namespace velmora {

class ActionQueue;
class IMessageDisplayer;
struct Message;

/// Turns messages into pop-ups. Those of one type wait in order of arrival, and the state of that name lies in the
/// stack, once, for as long as any is waiting.
class MessageGuiSystem final : public ruxa::EntitySystem {
public:
    /// Dispatched on the pop-up when it has nothing left to show.
    static constexpr platform::EventType ALL_MESSAGES_CLOSED = "ALL_MESSAGES_CLOSED";

    MessageGuiSystem(const ruxa::Entity& guiEntity, ActionQueue& actions);

    void process() override;

    /// How many messages of that type are waiting, the one on show included.
    std::size_t getMessagesCount(std::string_view type) const;
    void deleteQueuedMessages();
    /// Whether a pop-up has been asked for and is not on the stack yet: the screen below it takes no more presses.
    bool awaitsPush() const;

private:
    struct Queued {
        ruxa::EntityHandle entity;
        std::shared_ptr<const Message> message;
    };

    void added(ruxa::Entity& entity) override;
    void removed(ruxa::Entity& entity) override;
    void display(std::string_view type);
    void closeHandler(IMessageDisplayer& popUp);

    GuiHandle gui_;
    ActionQueue& actions_;
    std::vector<Queued> queue_;
    platform::Listener onClose_;
};

}  // namespace velmora
