/*
 * Offers a search result as a wish and, when the player accepts, turns it into one.
 * processEntities() keeps the result of the request in result_, and both listeners work on that
 * handle: selecting makes the wish and deletes the result, closing only withdraws the request.
 * Both end in dropRequest(), which empties the handle, so the second of them finds nothing left to
 * do.
 */
#include "presentation/admission/NewWishGuiSystem.h"

#include <string>
#include <utility>

#include "constants/Texts.h"
#include "content/L10n.h"
#include "content/models/proxy/UniversityProxy.h"
#include "simulation/EntityFactory.h"
#include "simulation/components/FormationChoice.h"
#include "views/Fill.h"
#include "views/viewComponents/admission/FormationTexts.h"
#include "views/viewComponents/admission/KVZForm.h"
#include "views/viewComponents/admission/KVZWindows.h"

namespace velmora {

NewWishGuiSystem::NewWishGuiSystem(const Needs& needs) : AdmissionSystem(ruxa::aspect<NewWish>(), needs) {}

void NewWishGuiSystem::processEntities(std::span<ruxa::Entity* const> requests) {
    const auto window = viewOfTopState<KVZNewWishWindow>(Game::KVZ_NEW_WISH);
    // A window that has been filled is listened to.
    if (!window || window->child("selectButton").hasEventListener(needs().press)) return;

    result_ = requests.front()->handle();
    const NewWish& request = *result_->getComponent<NewWish>();
    const auto* type = request.university->getFormationTypeById(request.formationTypeId);
    showFormation(*window, request, WINDOW_FIELDS);
    // A formation type that the school does not know is announced with 0 places.
    fill::text(*window, "description",
               needs().texts.localize(Texts::NEW_WISH, {{Texts::TAG_PLACES, std::to_string(type ? type->places : 0)},
                                                        {Texts::TAG_NAME, studentName()}}));
    window->child("selectButton").addEventListener(needs().press, onSelect_);
    window->addEventListener(ViewComponentEvent::CLOSE, onClose_);
}

void NewWishGuiSystem::makeWish() {
    if (!result_) return;
    const NewWish& request = *result_->getComponent<NewWish>();
    // Has to come before dropRequest(), because request refers to the very component that is
    // removed there.
    needs().factory.createWish(*request.university, request.sectorId, request.formationTypeId);
    result_->deleteMe();
    dropRequest();
    if (const auto shown = form()) shown->gotoLabel(KVZForm::WISHES);
    popState();
}

void NewWishGuiSystem::dropRequest() {
    // The handle is emptied before the component goes, so whatever reacts to the removal already
    // finds no pending result.
    if (const auto result = std::exchange(result_, {})) result->removeComponents<NewWish>();
}

}  // namespace velmora
