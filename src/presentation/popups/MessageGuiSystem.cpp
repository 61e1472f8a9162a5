/*
 * Message entities of a pop-up type are queued as they are added, each as an entity handle and a
 * shared hold on its message. Each pass shows the oldest message whose type equals the current
 * state, then requests a push for queued types whose state is not on the stack. Closing deletes
 * the entity on show and takes it out of the queue, so the next pass shows its successor. When
 * none of that type is left, the pop-up is told by ALL_MESSAGES_CLOSED.
 */
#include "presentation/popups/MessageGuiSystem.h"

#include <algorithm>

#include "constants/GameActions.h"
#include "presentation/Lookups.h"
#include "simulation/actions/ActionQueue.h"
#include "simulation/components/Message.h"
#include "simulation/components/Student.h"
#include "views/Fill.h"
#include "views/viewComponents/PopUps.h"
#include "views/viewComponents/ViewComponentEvent.h"

namespace velmora {

namespace {

// A pop-up type is also the name of a game state, since process() pushes the type itself. Messages
// of other types do not enter the queue.
bool isPopUpType(std::string_view type) {
    return type == Message::MESSAGE || type == Message::KVZ_MESSAGE || type == Message::SEMESTER_MESSAGE;
}

}  // namespace

// onClose_ is attached to the pop-up itself, so currentTarget() is the displayer. On any other
// kind of object the reference cast would throw std::bad_cast.
MessageGuiSystem::MessageGuiSystem(const ruxa::Entity& guiEntity, ActionQueue& actions)
    : EntitySystem(ruxa::aspect<Message>()),
      gui_(guiEntity),
      actions_(actions),
      onClose_(
          [this](platform::Event& event) { closeHandler(dynamic_cast<IMessageDisplayer&>(*event.currentTarget())); }) {}

void MessageGuiSystem::process() {
    const Game& game = gameOf(world());
    if (isPopUpType(game.getState())) display(game.getState());

    // A change already requested would pop or reset the very state pushed here.
    if (actions_.isStateChangePending()) return;
    // The whole stack is searched, so a type whose state lies beneath another is not requested
    // again.
    for (const Queued& queued : queue_) {
        if (!game.containsState(queued.message->type)) actions_.requestPushOnce(queued.message->type);
    }
}

std::size_t MessageGuiSystem::getMessagesCount(std::string_view type) const {
    const auto ofType = [type](const Queued& queued) { return queued.message->type == type; };
    return static_cast<std::size_t>(std::count_if(queue_.begin(), queue_.end(), ofType));
}

bool MessageGuiSystem::awaitsPush() const {
    const Game& game = gameOf(world());
    const auto unshown = [&game](std::string_view type) { return isPopUpType(type) && !game.containsState(type); };
    // A pop-up is on its way from the request that makes it, through its entity's first frame, until its push.
    for (const ActionRequest& request : actions_.pending()) {
        // The argument goes through typeAskedFor first, because unshown() compares message types.
        if (request.actionId == GameActions::CREATE_MESSAGE &&
            unshown(Message::typeAskedFor(request.arguments.text(2))))
            return true;
        if (request.actionId == GameActions::CREATE_NEW_SEMESTER_MESSAGE && unshown(Message::SEMESTER_MESSAGE))
            return true;
    }
    for (const ruxa::Entity* entity : world().awaitingRefresh()) {
        const Message* message = entity->getComponent<Message>();
        if (message && unshown(message->type)) return true;
    }
    return std::any_of(queue_.begin(), queue_.end(),
                       [&unshown](const Queued& queued) { return unshown(queued.message->type); });
}

void MessageGuiSystem::deleteQueuedMessages() {
    // The queue is emptied at once instead of through removed(), so getMessagesCount gives 0 as
    // soon as this returns.
    for (const Queued& queued : queue_) queued.entity->deleteMe();
    queue_.clear();
}

void MessageGuiSystem::added(ruxa::Entity& entity) {
    auto message = entity.getSharedComponent<Message>();
    if (isPopUpType(message->type)) queue_.push_back({entity.handle(), std::move(message)});
}

void MessageGuiSystem::removed(ruxa::Entity& entity) {
    // This covers entities deleted from elsewhere. For one that closeHandler has already taken
    // out, nothing matches.
    std::erase_if(queue_, [&entity](const Queued& queued) { return queued.entity.get() == &entity; });
}

void MessageGuiSystem::display(std::string_view type) {
    const auto popUp = gui_->getViewComponent<IMessageDisplayer>();
    if (!popUp) return;
    const auto head = std::find_if(queue_.begin(), queue_.end(),
                                   [type](const Queued& queued) { return queued.message->type == type; });
    if (head == queue_.end()) {
        // The state can outlast its messages, for instance after deleteQueuedMessages. While a
        // change is pending nothing is dispatched, and the next pass tests again.
        if (!actions_.isStateChangePending()) popUp->dispatchEvent(platform::Event(ALL_MESSAGES_CLOSED));
        return;
    }
    if (const Student* student = world().findComponent<Student>(Names::PLAYER))
        fill::label(*popUp, "perso", student->name());
    // This runs on every pass while the state lasts, so the pop-up is handed the same message
    // repeatedly until it is closed.
    popUp->displayMessage(head->message);
    popUp->addEventListener(ViewComponentEvent::CLOSE, onClose_);
}

void MessageGuiSystem::closeHandler(IMessageDisplayer& popUp) {
    const auto& message = popUp.currentMessage();
    // The entry is found by the message the pop-up holds, not by its place in the queue. A close
    // for a message already taken out ends here.
    const auto closed = std::find_if(queue_.begin(), queue_.end(),
                                     [&message](const Queued& queued) { return queued.message == message; });
    if (closed == queue_.end()) return;
    closed->entity->deleteMe();
    queue_.erase(closed);
    // Counted after the erase: with two waiting, the first close leaves 1 and dispatches nothing,
    // and the second leaves 0 and dispatches the event.
    if (getMessagesCount(message->type) == 0) popUp.dispatchEvent(platform::Event(ALL_MESSAGES_CLOSED));
}

}  // namespace velmora
