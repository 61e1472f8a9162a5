#pragma once

#include <cstdint>
#include <memory>

#include "views/viewComponents/IWindow.h"

namespace velmora {

struct Message;

/// A pop-up that shows one message. Its close button sends ViewComponentEvent::CLOSE, then CLOSING.
class IMessageDisplayer : public IWindow {
public:
    static constexpr platform::EventType CLOSING = "CLOSING";

    explicit IMessageDisplayer(platform::EventType press) : press_(press) {}

    virtual void displayMessage(std::shared_ptr<const Message> message);
    /// Listeners of the close events still find here the message being closed; afterwards it is null.
    const std::shared_ptr<const Message>& currentMessage() const { return currentMessage_; }

private:
    void onCreated() override;
    void closeMessage();

    platform::EventType press_;
    std::shared_ptr<const Message> currentMessage_;
    platform::Listener onClose_{[this] { closeMessage(); }};
};

/// The pop-up of ordinary and admission messages, framed in the message's colour.
class WarningPopUp final : public IMessageDisplayer {
public:
    using IMessageDisplayer::IMessageDisplayer;

    void displayMessage(std::shared_ptr<const Message> message) override;
    /// 0 leaves the colour as it is.
    void setColor(std::uint32_t color);
};

/// The pop-up that opens a semester, beside the persona's portrait `perso`.
class NewSemesterMessage final : public IMessageDisplayer {
public:
    using IMessageDisplayer::IMessageDisplayer;
};

}  // namespace velmora
