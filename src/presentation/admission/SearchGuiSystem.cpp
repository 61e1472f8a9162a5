/*
 * Offers the choices that the schools allow and runs the search. Schools that come or go update
 * the catalogue and raise changed_, upon which fillPage() sends fresh lists to the controller. A
 * new selection makes narrow() restrict those lists, and a press on the search button makes
 * search() replace the results kept by ResultGuiSystem, then turn to the results page or report
 * that there are none.
 */
#include "presentation/admission/SearchGuiSystem.h"

#include "constants/AssetsChildName.h"
#include "constants/Controllers.h"
#include "constants/Links.h"
#include "constants/Texts.h"
#include "content/L10n.h"
#include "platform/ports/WindowPort.h"
#include "presentation/admission/ResultGuiSystem.h"
#include "simulation/components/University.h"
#include "util/Log.h"
#include "views/ui/SearchController.h"
#include "views/ui/ViewControllerFactory.h"
#include "views/viewComponents/admission/KVZForm.h"

namespace velmora {

SearchGuiSystem::SearchGuiSystem(const Needs& needs, const ViewControllerFactory& controllers, ResultGuiSystem& results,
                                 const platform::TextPort& text, platform::WindowPort& window)
    : FormPageSystem(ruxa::aspect<University>(), needs),
      searchController_(controllers.make<SearchController>(Controllers::SEARCH)),
      results_(results),
      window_(window),
      catalogue_(text) {}

void SearchGuiSystem::added(ruxa::Entity& school) {
    catalogue_.add(*school.getComponent<University>()->universityProxy);
    changed_ = true;
}

void SearchGuiSystem::removed(ruxa::Entity& school) {
    if (const auto* university = school.getComponent<University>()) catalogue_.remove(*university->universityProxy);
    changed_ = true;
}

void SearchGuiSystem::bind(KVZForm& form) {
    platform::Sprite& page = form.searchViewComponent();
    searchController_->setView(page.shared());
    searchController_->getEventDispatcher()->addEventListener(BodyEvent::CHANGE, onChange_);
    page.child(AssetsChildName::BUTTON_SEARCH).addEventListener(needs().press, onSearch_);
    page.child(AssetsChildName::BUTTON_CONSEIL).addEventListener(needs().press, onAdvice_);
}

void SearchGuiSystem::fillPage() {
    // As long as there is no school there is nothing to offer, so changed_ stays raised until one
    // arrives.
    if (changed_ && !actives().empty()) sendOptions();
}

void SearchGuiSystem::unbind() {
    searchController_->getEventDispatcher()->removeEventListener(BodyEvent::CHANGE, onChange_);
    // The button is asked of the controller while that still has its view, hence before setView()
    // below.
    if (const auto button = searchController_->getButtonById(AssetsChildName::BUTTON_SEARCH)) {
        button->removeEventListener(needs().press, onSearch_);
    }
    searchController_->reset();
    searchController_->setView();
    // The next form needs the options again even if no school has changed in the meantime.
    changed_ = true;
}

// Sends the full lists, and so also lifts the restrictions that narrow() has put on them.
void SearchGuiSystem::sendOptions() {
    searchController_->setSectors(catalogue_.getSectors());
    auto types = catalogue_.getFormationTypes();
    searchController_->setFormationTypes(types);
    searchController_->setUniversityTypes(catalogue_.getUniversityTypes());
    searchController_->setRegions(catalogue_.getRegions());
    changed_ = false;
}

// Restricts each list by the choice made in the other, but leaves a list alone once something is
// chosen in it. With a sector and no type, only the types are sent again, limited to that sector;
// with both chosen neither list changes, and with neither both are sent in full.
void SearchGuiSystem::narrow() {
    SearchController& page = *searchController_;
    const std::string sectorId = page.getSectorId();
    const std::string typeId = page.getFormationTypeId();

    // Cleared first, so that a choice for which no type is found does not keep the description of
    // the previous one.
    page.setMessages({}, {});
    if (const auto* type = catalogue_.getFormationTypeById(typeId))
        page.setMessages(type->selection, type->description);
    if (sectorId.empty()) {
        page.setSectors(typeId.empty() ? catalogue_.getSectors() : catalogue_.getSectorsPerFormationType(typeId));
    }
    if (typeId.empty()) {
        auto types =
            sectorId.empty() ? catalogue_.getFormationTypes() : catalogue_.getFormationTypesPerSector(sectorId);
        page.setFormationTypes(types);
    }
}

void SearchGuiSystem::search() {
    // Pressed in the frame of the binding, the page has no criterion yet, or that of an earlier form.
    fillPage();
    // Copied before resetSelection() below, since the search, the results and the log still need
    // what the player had chosen.
    const SearchCriteria criteria{.universityType = searchController_->getUniversityType(),
                                  .region = searchController_->getRegion(),
                                  .formationTypeId = searchController_->getFormationTypeId(),
                                  .sectorId = searchController_->getSectorId()};
    const auto log = [&](std::string_view what, std::size_t count) {
        Log::d(this, what, count, criteria.universityType, criteria.region, criteria.formationTypeId,
               criteria.sectorId);
    };
    searchController_->resetSelection();
    sendOptions();

    const auto schools = catalogue_.search(criteria);
    log("onSearch: nb universities", schools.size());
    // The earlier results go first, so that numResults() counts this search alone.
    results_.removeResults();
    for (const UniversityProxy* school : schools)
        results_.createResults(*school, criteria.sectorId, criteria.formationTypeId);
    log("onSearch: results", results_.numResults());

    // Results are counted rather than schools, because a school may pass the search and still
    // yield no result.
    if (results_.numResults() == 0) {
        searchController_->setMessages({}, needs().texts.localize(Texts::NO_RESULT), RED_COLOR);
    } else if (const auto shown = form()) {
        shown->gotoLabel(KVZForm::RESULTS);
    }
}

void SearchGuiSystem::openAdvice() const {
    window_.openLink(needs().texts.localize(Links::LINK_CONSEIL), Links::HOW);
}

}  // namespace velmora
