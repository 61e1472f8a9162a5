/*
 * Keeps the results of a search as entities and shows them on the results page. createResults()
 * makes the entities and holds their handles in entities_, while fillPage() hands the controller
 * those that addedItems_ does not hold yet, so a result is listed once per binding. Choices made
 * on the page come back through handle(), which asks for details or lets validateResult() open the
 * new-wish window or send a refusal. A new search has to call removeResults() first, or the
 * earlier results would still be counted.
 */
#include "presentation/admission/ResultGuiSystem.h"

#include <algorithm>
#include <utility>

#include "constants/Controllers.h"
#include "constants/Names.h"
#include "constants/Texts.h"
#include "content/L10n.h"
#include "content/models/proxy/FormationFilterProxy.h"
#include "content/models/proxy/UniversityProxy.h"
#include "ruxa/World.h"
#include "simulation/EntityFactory.h"
#include "simulation/components/FormationFilter.h"
#include "simulation/components/GameLevel.h"
#include "simulation/components/KVZ.h"
#include "simulation/components/Message.h"
#include "simulation/systems/GameLevelSystem.h"
#include "simulation/systems/WishSystem.h"
#include "util/Log.h"
#include "views/Fill.h"
#include "views/ui/ResultsController.h"
#include "views/ui/ViewControllerFactory.h"
#include "views/viewComponents/admission/KVZForm.h"

namespace velmora {

namespace {

// Shared by bind() and unbind(), so that the listeners added are the ones removed.
constexpr platform::EventType EVENTS[] = {BodyEvent::SELECT, BodyEvent::DETAILS};

}  // namespace

ResultGuiSystem::ResultGuiSystem(const Needs& needs, const ViewControllerFactory& controllers, const WishSystem& wishes,
                                 const GameLevelSystem& levels)
    : FormPageSystem(ruxa::aspect<Result>(), needs),
      resultsController_(controllers.make<ResultsController>(Controllers::RESULTS)),
      wishes_(wishes),
      levels_(levels) {}

// With one id given, the school's own lists supply the other half of each pair. With neither, the
// method calls itself once per formation type: a school with two types, the first taught in 3
// sectors and the second in 1, yields 4 results.
void ResultGuiSystem::createResults(const UniversityProxy& school, std::string_view sectorId,
                                    std::string_view formationTypeId) {
    const auto create = [&](std::string_view sector, std::string_view type) {
        entities_.push_back(needs().factory.createResult(school, sector, type).handle());
        searchFound_ = true;
    };
    if (!sectorId.empty() && !formationTypeId.empty()) {
        create(sectorId, formationTypeId);
    } else if (!sectorId.empty()) {
        for (const auto* type : school.getFormationTypesPerSectorId(sectorId)) create(sectorId, type->id);
    } else if (!formationTypeId.empty()) {
        for (const auto* sector : school.getSectorsPerFormationTypeId(formationTypeId))
            create(sector->id, formationTypeId);
    } else {
        for (const auto& type : school.getFormationTypes()) createResults(school, {}, type.id);
    }
}

// Only flags the results; the entities are deleted by the next fillPage(). The list is emptied
// before the loop runs, so numResults() is 0 at once and the next search can start adding.
void ResultGuiSystem::removeResults() {
    searchFound_ = false;
    for (const ruxa::EntityHandle& entity : std::exchange(entities_, {})) {
        if (Result* result = entity ? entity->getComponent<Result>() : nullptr) result->removed = true;
        resultsController_->removeItem(entity);
    }
}

// Also reached when a result has become a wish, which keeps numResults() to what is left.
// searchFound_ stays as it is, so that an emptied page can tell "none left" from "none found".
void ResultGuiSystem::removed(ruxa::Entity& entity) {
    std::erase(entities_, entity.handle());
    std::erase(addedItems_, &entity);
    resultsController_->removeItem(entity.handle());
}

void ResultGuiSystem::bind(KVZForm& form) {
    resultsController_->setView(form.resultsViewComponent().shared());
    for (const auto type : EVENTS) resultsController_->getEventDispatcher()->addEventListener(type, onChoice_);
}

void ResultGuiSystem::fillPage() {
    if (const auto shown = form()) {
        fill::text(shown->resultsViewComponent(), "_iphoneResults/emptyNote/txt_empty",
                   needs().texts.localize(searchFound_ ? Texts::NO_RESULT_LEFT : Texts::NO_RESULT));
    }
    const KVZ* procedure = world().findComponent<KVZ>(Names::KVZ);
    resultsController_->closeWish(procedure && procedure->close());
    resultsController_->setNumResults(numResults());
    for (ruxa::Entity* entity : actives()) {
        const Result& result = *entity->getComponent<Result>();
        // A flagged result is deleted here even if it was never listed, for instance when two
        // searches follow each other before the page is filled.
        if (result.removed) {
            entity->deleteMe();
        } else if (std::find(addedItems_.begin(), addedItems_.end(), entity) == addedItems_.end()) {
            addedItems_.push_back(entity);
            resultsController_->addItem(*entity, result);
        }
    }
}

void ResultGuiSystem::unbind() {
    for (const auto type : EVENTS) resultsController_->getEventDispatcher()->removeEventListener(type, onChoice_);
    resultsController_->reset();
    resultsController_->setView();
    // Forgotten together with the view, so that fillPage() lists all remaining results anew after
    // the next bind().
    addedItems_.clear();
}

void ResultGuiSystem::handle(platform::Event& event) {
    ruxa::Entity* entity = event.as<BodyEvent>().entity();
    const Result* result = entity ? entity->getComponent<Result>() : nullptr;
    if (!result) {
        Log::w(this, "error", event.type(), "of an entity that is not a result");
    } else if (event.type() == BodyEvent::SELECT) {
        validateResult(*result, *entity);
    } else {
        requestDetails(*result);
    }
}

void ResultGuiSystem::validateResult(const Result& result, ruxa::Entity& entity) {
    if (const std::string_view refusal = refusalOf(result); !refusal.empty()) {
        needs().factory.createMessage(aboutStudent(refusal), 0, Message::KVZ_MESSAGE);
        return;
    }
    // The request goes onto the result before the state is pushed, since the new-wish window is
    // filled from it.
    entity.addComponent(
        EntityFactory::createNewWishComponent(*result.university, result.sectorId, result.formationTypeId));
    pushState(Game::KVZ_NEW_WISH);
}

// The first check that fails decides which reason the player reads. A result that is already a
// wish, in a list that is also full, gives WISH_EXIST and not MAX_TOTAL. Without a current level
// there is no bac type to check against, and the result is refused as not available for the
// profile.
std::string_view ResultGuiSystem::refusalOf(const Result& result) const {
    const FormationFilterProxy& filter = *world().findComponent<FormationFilter>(Names::PLAYER)->formationFilterProxy;
    const GameLevel* level = levels_.getCurrentGameLevel();
    if (!level || !filter.checkFormationPerBacType(level->bacType, result.formationTypeId)) {
        return Texts::FORMATION_NOT_AVAILABLE_FOR_THIS_PROFILE;
    }
    if (wishes_.hasWish(*result.university, result.formationTypeId, result.sectorId)) return Texts::WISH_EXIST;
    if (!wishes_.checkMaxSector(result.sectorId)) return Texts::MAX_PERMITTED_DOMAIN;
    if (!wishes_.checkPerSector(result.sectorId)) return Texts::MAX_PERMITTED_PER_DOMAIN;
    if (!wishes_.checkTotal()) return Texts::MAX_TOTAL;
    return {};
}

}  // namespace velmora
