/*
 * Shows a message in a pop-up, keeps it while it is displayed, and announces the closing by
 * events. WarningPopUp tints its background first, then leaves the rest to the base class.
 */
#include "views/viewComponents/PopUps.h"

#include "simulation/components/Message.h"
#include "views/Fill.h"
#include "views/viewComponents/ViewComponentEvent.h"

namespace velmora {

void IMessageDisplayer::onCreated() {
    close().addEventListener(press_, onClose_);
}

void IMessageDisplayer::displayMessage(std::shared_ptr<const Message> message) {
    fill::text(*this, "text", message->text);
    currentMessage_ = std::move(message);
}

void IMessageDisplayer::closeMessage() {
    // Both events go out before the message is released, so it is still held while their listeners
    // run.
    dispatchEvent(ViewComponentEvent(ViewComponentEvent::CLOSE));
    dispatchEvent(ViewComponentEvent(CLOSING));
    currentMessage_.reset();
}

void WarningPopUp::displayMessage(std::shared_ptr<const Message> message) {
    setColor(message->color);
    IMessageDisplayer::displayMessage(std::move(message));
}

void WarningPopUp::setColor(std::uint32_t color) {
    // Zero means no colour of its own: the background keeps the tint it has.
    if (color != 0) child("background").setTint(color);
}

}  // namespace velmora
