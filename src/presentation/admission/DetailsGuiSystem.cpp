/*
 * Fills the details window from UniversityDetails entities, which serve as one-time requests. They
 * wait until the KVZ_DETAIL state is on top with its window, are then written into its fields and
 * the sector controller, and are deleted.
 */
#include "presentation/admission/DetailsGuiSystem.h"

#include <string>
#include <vector>

#include "constants/Controllers.h"
#include "content/models/proxy/UniversityProxy.h"
#include "views/Fill.h"
#include "views/ui/DetailsController.h"
#include "views/ui/ViewControllerFactory.h"
#include "views/viewComponents/admission/KVZWindows.h"

namespace velmora {

DetailsGuiSystem::DetailsGuiSystem(const Needs& needs, const ViewControllerFactory& controllers)
    : AdmissionSystem(ruxa::aspect<UniversityDetails>(), needs),
      detailsController_(controllers.make<DetailsController>(Controllers::DETAILS)) {}

void DetailsGuiSystem::processEntities(std::span<ruxa::Entity* const> requests) {
    const auto window = viewOfTopState<KVZDetailWindow>(Game::KVZ_DETAIL);
    // Returning early keeps the requests, so they are tried again in a later frame.
    if (!window) return;

    // Only the first request is shown, and front() needs at least one to be there.
    const UniversityDetails& request = *requests.front()->getComponent<UniversityDetails>();
    const vo::University& school = request.university->getUniversity();
    fill::text(*window, "etablissementLabel", school.id);
    fill::text(*window, "formationLabel", request.formationTypeId);
    fill::text(*window, "domaineLabel", request.sectorId);
    fill::text(*window, "statutLabel", school.type);
    fill::text(*window, "regionLabel", school.region);
    fill::text(*window, "hebergementLabel", school.campus);

    std::vector<std::string> sectorIds;
    for (const vo::Sector& sector : request.university->getSectors()) sectorIds.push_back(sector.id);
    detailsController_->setView(window);
    detailsController_->setSectors(sectorIds);

    // Deletes the requests that were not shown as well, so none of them turns up in a later
    // window.
    for (ruxa::Entity* entity : requests) entity->deleteMe();
}

}  // namespace velmora
