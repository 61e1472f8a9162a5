/*
 * Gives the admission systems their shared lookups and requests, and drives the pages of the form.
 * State changes go through the action queue. FormPageSystem compares the view on top with `bound_`
 * in each frame to choose between bind, fillPage and unbind.
 */
#include "presentation/admission/AdmissionSystem.h"

#include "constants/GameActions.h"
#include "constants/Names.h"
#include "constants/Texts.h"
#include "content/L10n.h"
#include "ruxa/World.h"
#include "simulation/EntityFactory.h"
#include "simulation/actions/ActionQueue.h"
#include "simulation/components/FormationChoice.h"
#include "simulation/components/Student.h"
#include "views/viewComponents/admission/KVZForm.h"

namespace velmora {

std::shared_ptr<KVZForm> AdmissionSystem::form() const {
    return needs_.gui->getViewComponent<KVZForm>();
}

std::string AdmissionSystem::studentName() const {
    const Student* student = world().findComponent<Student>(Names::PLAYER);
    // Without a player the name is empty, and aboutStudent puts that into the text.
    return student ? student->name() : std::string();
}

std::string AdmissionSystem::aboutStudent(std::string_view textId) const {
    return needs_.texts.localize(textId, {{Texts::TAG_NAME, studentName()}});
}

void AdmissionSystem::pushState(std::string_view state) const {
    needs_.actions.request(GameActions::PUSH_GAME_STATE, state);
}

void AdmissionSystem::popState() const {
    needs_.actions.request(GameActions::POP_GAME_STATE);
}

void AdmissionSystem::requestDetails(const FormationChoice& choice) const {
    // The school must be set, as it is dereferenced here. The details are created before the state
    // that shows them is requested.
    needs_.factory.createUniversityDetails(*choice.university, choice.sectorId, choice.formationTypeId);
    pushState(Game::KVZ_DETAIL);
}

void FormPageSystem::process() {
    const auto shown = viewOfTopState<KVZForm>(Game::KVZ);
    if (shown && bound_) {
        fillPage();
    } else if (shown) {
        bind(*shown);
    } else if (bound_) {
        unbind();
    }
    // Updated last, so the frame that binds does not also fill the page.
    bound_ = shown != nullptr;
}

}  // namespace velmora
