/*
 * Builds the systems of the admission form from one shared set of needs: the GUI entity, the game,
 * the actions, the entity factory, the texts and the press event. The systems are only stored
 * here; whoever owns this struct has to register them and process them. The wish, validation and
 * level systems of the simulation are dereferenced on the way, so they must already exist.
 */
#include "app/AdmissionSystems.h"

#include "app/Services.h"
#include "app/Simulation.h"
#include "platform/Runtime.h"
#include "presentation/admission/DetailsGuiSystem.h"
#include "presentation/admission/KVZConfirmGuiSystem.h"
#include "presentation/admission/NewWishGuiSystem.h"
#include "presentation/admission/ResultGuiSystem.h"
#include "presentation/admission/SearchGuiSystem.h"
#include "presentation/admission/WishGuiSystem.h"
#include "views/ui/ViewControllerFactory.h"
#include "views/viewComponents/admission/AdmissionViewClasses.h"

namespace velmora {

AdmissionSystems::AdmissionSystems(Services& services, Simulation& simulation, const ruxa::Entity& guiEntity) {
    platform::Runtime& runtime = services.runtime;
    // View classes, controllers and systems are all given this one event type, so that they agree
    // on what a press is.
    const platform::EventType press = services.device.eventToListen();
    registerAdmissionViewClasses(runtime.symbols(), runtime.stage(), services.formFlags, press);

    const ViewControllerFactory controllers(runtime, services.assets, {press, DeviceDetector::isMobile()});
    const AdmissionSystem::Needs needs{GuiHandle(guiEntity), *services.game, services.actions,
                                       simulation.factory,   services.texts, press};

    // It is kept under its own type for a moment because the search system takes a
    // ResultGuiSystem, while the results member knows it only as an EntitySystem. For the same
    // reason it is made before search.
    const auto resultSystem =
        std::make_shared<ResultGuiSystem>(needs, controllers, *simulation.wishes, *simulation.levels);
    results = resultSystem;
    search = std::make_shared<SearchGuiSystem>(needs, controllers, *resultSystem, runtime.ports().text,
                                               runtime.ports().window);
    wishes = std::make_shared<WishGuiSystem>(needs, controllers, *simulation.validation, services.formFlags);
    details = std::make_shared<DetailsGuiSystem>(needs, controllers);
    newWish = std::make_shared<NewWishGuiSystem>(needs);
    confirm = std::make_shared<KVZConfirmGuiSystem>(needs, *simulation.wishes, *simulation.validation);
}

}  // namespace velmora
