#include "app/Assembly.h"

#include "app/ActionTable.h"
#include "app/Services.h"
#include "constants/Assets.h"
#include "content/ContentError.h"

namespace velmora {

namespace {

/// Makes the tutorial entity, then the GUI entity, which it returns.
ruxa::Entity& createScreenEntities(const Services& services, EntityFactory& factory) {
    for (const std::string_view id : {Assets::TUTORIAL, Assets::GUI}) {
        if (!services.assets.getSymbol(id)) throw ContentError(id, "there is no symbol for " + std::string(id));
    }
    factory.intanciateTutorial(services.layers.tutoLayer, 0, 0);
    return factory.createGui(services.layers.guiLayer, 0, 0);
}

}  // namespace

Assembly::Assembly(Services& services)
    : simulation_(services),
      presentation_(services, simulation_, createScreenEntities(services, simulation_.factory)),
      clock_(simulation_.makeClock(nullptr)),
      processingOrder_(makeProcessingOrder()) {
    for (const auto& system : makeRegistrationOrder()) simulation_.world.getSystemManager().setSystem(system);
    simulation_.createPermanentEntities(actionTable(services, simulation_, presentation_));
}

void Assembly::runFrame(int deltaMs) {
    simulation_.world.loopStart();
    simulation_.world.setDelta(deltaMs);
    for (const auto& system : processingOrder_) system->process();
}

// This is also the order in which the systems meet a new entity, so its display object is made first.
Assembly::Systems Assembly::makeRegistrationOrder() const {
    return {
        simulation_.assetManagement,      // 0
        simulation_.movement,             // 2
        simulation_.calendar,             // 3
        simulation_.mood,                 // 4
        simulation_.energy,               // 5
        simulation_.activityCompletion,   // 6
        simulation_.activities,           // 7
        simulation_.inscriptionLauncher,  // 8
        simulation_.categories,           // 9
        simulation_.categoryCompletion,   // 10
        simulation_.expiration,           // 11
        clock_,                           // 12
        simulation_.gameActions,          // 18
        simulation_.levels,               // 20
        simulation_.wishes,               // 21
        simulation_.noting,               // 22
        simulation_.validation,           // 23
    };
}

Assembly::Systems Assembly::makeProcessingOrder() const {
    return {
        // Update.
        simulation_.levels,
        simulation_.assetManagement,
        simulation_.movement,
        simulation_.wishes,
        simulation_.noting,
        simulation_.validation,
        clock_,
        // Render.
        // Only now may the state stack change.
        simulation_.gameActions,
    };
}

}  // namespace velmora
