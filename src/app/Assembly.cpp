/*
 * Wires the simulation and the screens into one world and runs it frame by frame. Construction
 * goes from the simulation to the screens, then to the clock that needs the decor, and ends with
 * registration and the permanent entities. Two separate orders matter afterwards: the one in which
 * systems are registered, and the one in which runFrame() processes them. A new system usually
 * needs a place in both.
 */
#include "app/Assembly.h"

#include "app/ActionTable.h"
#include "app/Services.h"
#include "constants/Assets.h"
#include "content/ContentError.h"

namespace velmora {

namespace {

/// Makes the tutorial entity, then the GUI entity, which it returns.
ruxa::Entity& createScreenEntities(const Services& services, EntityFactory& factory) {
    // Both symbols are checked before either entity is made, so missing content throws before any
    // half of the pair exists.
    for (const std::string_view id : {Assets::TUTORIAL, Assets::GUI}) {
        if (!services.assets.getSymbol(id)) throw ContentError(id, "there is no symbol for " + std::string(id));
    }
    factory.intanciateTutorial(services.layers.tutoLayer, 0, 0);
    return factory.createGui(services.layers.guiLayer, 0, 0);
}

}  // namespace

// Each initialiser uses what the earlier ones made: the screens need the simulation's factory, the
// clock needs the decor, and the processing order copies the clock's pointer. Members are
// initialised in the order the class declares them, whatever the order here, so the declarations
// must keep this sequence.
Assembly::Assembly(Services& services)
    : simulation_(services),
      presentation_(services, simulation_, createScreenEntities(services, simulation_.factory)),
      clock_(simulation_.makeClock(presentation_.decor.get())),
      processingOrder_(makeProcessingOrder()) {
    for (const auto& system : makeRegistrationOrder()) simulation_.world.getSystemManager().setSystem(system);
    // The action table binds systems of both halves, and the permanent entities are created only
    // once every system is registered.
    simulation_.createPermanentEntities(actionTable(services, simulation_, presentation_));
}

// The delta is set before the first system runs, so they all work with the same step within a
// frame.
void Assembly::runFrame(int deltaMs) {
    simulation_.world.loopStart();
    simulation_.world.setDelta(deltaMs);
    for (const auto& system : processingOrder_) system->process();
}

// This only reports whether the screens have settled. runFrame() does not consult it, so holding
// presses back is up to the caller.
bool Assembly::takesPresses() const {
    return presentation_.screens->isSettled();
}

// This is also the order in which the systems meet a new entity, so its display object is made first.
Assembly::Systems Assembly::makeRegistrationOrder() const {
    // The numbers are positions counted from 0 and must be renumbered after an insertion. Some
    // systems here, such as mood and energy, are missing from makeProcessingOrder(), so runFrame()
    // does not process them itself.
    return {
        simulation_.assetManagement,      // 0
        presentation_.render,             // 1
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
        presentation_.completion,         // 13
        presentation_.mood,               // 14
        presentation_.categories,         // 15
        presentation_.activities,         // 16
        presentation_.renderClock,        // 17
        simulation_.gameActions,          // 18
        presentation_.screens,            // 19
        simulation_.levels,               // 20
        simulation_.wishes,               // 21
        simulation_.noting,               // 22
        simulation_.validation,           // 23
        presentation_.decor,              // 24
        presentation_.calendar,           // 25
        presentation_.levelScreens,       // 26
        presentation_.messages,           // 27
        presentation_.admission.search,   // 28
        presentation_.admission.results,  // 29
        presentation_.admission.wishes,   // 30
        presentation_.admission.details,  // 31
        presentation_.admission.newWish,  // 32
        presentation_.admission.confirm,  // 33
        presentation_.grades,             // 34
        presentation_.tutorial,           // 35
        presentation_.checklist,          // 36
        presentation_.dashboard,          // 37
    };
}

// The simulation goes first, so the screens show the values of the current frame, and render
// follows the other presentation systems so that it sees their changes at once.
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
        presentation_.renderClock,
        presentation_.decor,
        presentation_.calendar,
        presentation_.levelScreens,
        presentation_.screens,
        presentation_.messages,
        presentation_.admission.details,
        presentation_.admission.newWish,
        presentation_.admission.confirm,
        presentation_.admission.search,
        presentation_.admission.results,
        presentation_.grades,
        presentation_.admission.wishes,
        presentation_.tutorial,
        presentation_.checklist,
        presentation_.dashboard,
        presentation_.render,
        // Only now may the state stack change.
        simulation_.gameActions,
    };
}

}  // namespace velmora
