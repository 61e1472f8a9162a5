/*
 * Fills the window that asks the player to confirm giving up the wishes, and carries that out on
 * acceptance. The press listener on the accept button doubles as the mark that the window is
 * filled, so process() does its work once per window and then takes the requests off the wishes.
 */
#include "presentation/admission/KVZConfirmGuiSystem.h"

#include "constants/Texts.h"
#include "simulation/systems/ValidationSystem.h"
#include "simulation/systems/WishSystem.h"
#include "views/Fill.h"
#include "views/viewComponents/admission/KVZForm.h"
#include "views/viewComponents/admission/KVZWindows.h"

namespace velmora {

KVZConfirmGuiSystem::KVZConfirmGuiSystem(const Needs& needs, WishSystem& wishes, ValidationSystem& validation)
    : AdmissionSystem(ruxa::aspect<KVZConfirm>(), needs), wishes_(wishes), validation_(validation) {}

// With or without a request, so that a window that was covered and built again is not left blank.
void KVZConfirmGuiSystem::process() {
    const auto window = viewOfTopState<KVZConfirmWindow>(Game::KVZ_CONFIRM);
    if (!window || window->child("acceptButton").hasEventListener(needs().press)) return;

    window->child("acceptButton").addEventListener(needs().press, onAccept_);
    fill::text(*window, "title", aboutStudent(Texts::WARNING_TITLE));
    fill::text(*window, "message", aboutStudent(Texts::KVZ_CONFIRM_PANIC));
    for (ruxa::Entity* wish : actives()) wish->removeComponents<KVZConfirm>();
}

void KVZConfirmGuiSystem::renounce() {
    // The form may be gone by now, so its page change is optional; the validation and the wishes
    // are settled either way.
    if (const auto shown = form()) {
        shown->gotoLabel(KVZForm::WISHES);
        shown->close().setVisible(true);
    }
    validation_.closeValidation();
    wishes_.markPanic();
    popState();
}

}  // namespace velmora
