/*
 * Lists the wishes on their page and applies what the player decides there. fillPage() tells the
 * controller how far the procedure is open and then adds the wishes that it does not have yet. The
 * controller's events return through onDecision_ to handle(), which deals with rank changes and
 * the end of a wait itself and passes the rest to decide(). Decisions are written straight into
 * the Wish components, which the controller shares.
 */
#include "presentation/admission/WishGuiSystem.h"

#include <algorithm>

#include "constants/Controllers.h"
#include "constants/Names.h"
#include "constants/Texts.h"
#include "platform/display/TextField.h"
#include "ruxa/World.h"
#include "simulation/EntityFactory.h"
#include "simulation/components/KVZ.h"
#include "simulation/systems/ValidationSystem.h"
#include "views/ui/ViewControllerFactory.h"
#include "views/ui/WishesController.h"
#include "views/viewComponents/admission/KVZForm.h"

namespace velmora {

namespace {

// Used by both bind() and unbind(). A decision that handle() or decide() is to act on must be
// listed here, or it never arrives.
constexpr platform::EventType EVENTS[] = {
    BodyEvent::VALIDATE, BodyEvent::DELETE, BodyEvent::DETAILS,    BodyEvent::ACCEPT,        BodyEvent::ACCEPT_BUT,
    BodyEvent::REFUSE,   BodyEvent::PANIC,  BodyEvent::WISH_ORDER, BodyEvent::WISH_FINISHED,
};

// The decisions that count as an answer, with the status each gives the wish. A decision without
// an entry here does not unlock the form.
constexpr struct {
    platform::EventType event;
    Wish::Status status;
} ANSWERS[] = {
    {BodyEvent::ACCEPT, Wish::CONFIRMED},
    {BodyEvent::ACCEPT_BUT, Wish::ACCEPTED_BUT},
    {BodyEvent::REFUSE, Wish::REFUSED},
};

}  // namespace

WishGuiSystem::WishGuiSystem(const Needs& needs, const ViewControllerFactory& controllers, ValidationSystem& validation,
                             KVZFormFlags& formFlags)
    : FormPageSystem(ruxa::aspect<Wish>(), needs),
      wishesController_(controllers.make<WishesController>(Controllers::WISHES)),
      validation_(validation),
      formFlags_(formFlags),
      onDecision_([this](platform::Event& event) { handle(event.as<BodyEvent>()); }) {
    // The flag belongs to an object outside this system, so it is lowered here and raised again by
    // the first wish that is validated.
    formFlags_.oneWishValidated = false;
}

void WishGuiSystem::removed(ruxa::Entity& entity) {
    std::erase(addedItems_, &entity);
    wishesController_->removeItem(entity);
}

// Even without a wish: the page then says so, and a phase that awaits an answer can still end.
void WishGuiSystem::bind(KVZForm& form) {
    wishesController_->setView(form.wishesViewComponent().shared());
    for (const auto type : EVENTS) wishesController_->getEventDispatcher()->addEventListener(type, onDecision_);
    // From phase 1 on the form opens at the wishes; in phase 0 it stays on the page it is showing.
    if (validation_.getCurrentPhase() >= 1) form.gotoLabel(KVZForm::WISHES);
    wishesController_->setValidationPhase(validation_.getCurrentPhase());
    form.attentionText().setText(aboutStudent(Texts::WISH_ATTENTION));
}

void WishGuiSystem::fillPage() {
    const KVZ* procedure = world().findComponent<KVZ>(Names::KVZ);
    // Without a procedure the ordering counts as closed.
    wishesController_->closeOrdering(!procedure || !procedure->ordering);
    wishesController_->closeValidation(validation_.isClosedValidation());
    wishesController_->expectAnotherPhase(validation_.isAnotherPhaseAhead());

    std::vector<const ruxa::Entity*> unlisted;
    for (const ruxa::Entity* entity : actives()) {
        if (std::find(addedItems_.begin(), addedItems_.end(), entity) == addedItems_.end()) unlisted.push_back(entity);
    }
    // Only the newcomers are sorted, and they go behind what is already listed. On a first
    // filling, orders 3, 1, 2 are listed as 1, 2, 3; a wish of order 1 that arrives later is still
    // added last. Equal orders keep the sequence of actives().
    std::stable_sort(unlisted.begin(), unlisted.end(), [](const ruxa::Entity* a, const ruxa::Entity* b) {
        return a->getComponent<Wish>()->order < b->getComponent<Wish>()->order;
    });
    for (const ruxa::Entity* entity : unlisted) {
        addedItems_.push_back(entity);
        wishesController_->addItem(*entity, entity->getSharedComponent<Wish>());
    }
    wishesController_->finishListing();
}

void WishGuiSystem::unbind() {
    for (const auto type : EVENTS) wishesController_->getEventDispatcher()->removeEventListener(type, onDecision_);
    wishesController_->reset();
    wishesController_->setView();
    // Makes the next fillPage() after a bind() hand over all the wishes again, as the controller
    // has been reset.
    addedItems_.clear();
}

void WishGuiSystem::handle(const BodyEvent& event) {
    // Asked first, because the end of the wait concerns no particular wish. A rank change brings
    // its entity in the event's body, and the remaining decisions need an entity that is a wish;
    // without one they are ignored.
    if (event.type() == BodyEvent::WISH_FINISHED) {
        unlock();
    } else if (const auto* move = std::get_if<BodyEvent::WishOrder>(&event.body())) {
        if (Wish* wish = move->entity ? move->entity->getComponent<Wish>() : nullptr) wish->order = move->order;
    } else if (ruxa::Entity* entity = event.entity(); entity && entity->getComponent<Wish>()) {
        decide(event.type(), *entity);
    }
}

void WishGuiSystem::decide(platform::EventType decision, ruxa::Entity& entity) {
    Wish& wish = *entity.getComponent<Wish>();
    if (decision == BodyEvent::VALIDATE) {
        wish.status = Wish::VALIDATED;
        formFlags_.oneWishValidated = true;
        if (const auto shown = form()) shown->showAttention(false);
    } else if (decision == BodyEvent::DELETE) {
        // Nothing below touches the wish after this, since ANSWERS has no entry for DELETE.
        entity.deleteMe();
    } else if (decision == BodyEvent::DETAILS) {
        requestDetails(wish);
    } else if (decision == BodyEvent::PANIC) {
        // The request is put on the wish before the state is pushed; KVZConfirmGuiSystem takes it
        // off once its window is filled.
        entity.addComponent(
            EntityFactory::createKVZConfirmComponent(*wish.university, wish.sectorId, wish.formationTypeId));
        pushState(Game::KVZ_CONFIRM);
    }
    for (const auto& answer : ANSWERS) {
        if (answer.event != decision) continue;
        wish.status = answer.status;
        unlock();
        // An answer may leave a later phase nothing to settle; the page redraws as soon as this returns.
        wishesController_->expectAnotherPhase(validation_.isAnotherPhaseAhead());
    }
}

void WishGuiSystem::unlock() {
    // The form may be gone already; the validation is closed in any case.
    if (const auto shown = form()) shown->close().setVisible(true);
    validation_.closeValidation();
}

}  // namespace velmora
