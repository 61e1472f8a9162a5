/*
 * Gathers the render systems in one struct of shared pointers, so that whoever puts the game
 * together can register each of them and fix their order. The constructor makes and connects them
 * all, and the struct then keeps them alive for the raw pointers and references they hold to one
 * another.
 */
#pragma once

#include <memory>

#include "app/AdmissionSystems.h"
#include "presentation/RenderSystem.h"
#include "presentation/dashboard/ChecklistSystem.h"
#include "presentation/dashboard/DashboardSystem.h"
#include "presentation/decor/DecorGuiSystem.h"
#include "presentation/hud/ActivityGuiSystem.h"
#include "presentation/hud/CalendarGuiSystem.h"
#include "presentation/hud/CategoryGuiSystem.h"
#include "presentation/hud/GaugeSystems.h"
#include "presentation/hud/RenderClockSystem.h"
#include "presentation/levels/GameLevelGuiSystem.h"
#include "presentation/popups/MessageGuiSystem.h"
#include "presentation/popups/NoteGuiSystem.h"
#include "presentation/popups/TutorialSystem.h"
#include "presentation/screens/GuiSystem.h"

namespace velmora {

class Simulation;
struct Services;

/// The render systems, connected but not registered.
struct Presentation {
    // The arguments are kept by reference in systems and callbacks, so they have to outlive this
    // struct.
    Presentation(Services& services, Simulation& simulation, ruxa::Entity& guiEntity);

    std::shared_ptr<RenderSystem> render;
    std::shared_ptr<GuiSystem> screens;
    std::shared_ptr<GameLevelGuiSystem> levelScreens;

    std::shared_ptr<MessageGuiSystem> messages;
    std::shared_ptr<NoteGuiSystem> grades;
    std::shared_ptr<TutorialSystem> tutorial;

    std::shared_ptr<ChecklistSystem> checklist;
    std::shared_ptr<DashboardSystem> dashboard;
    std::shared_ptr<DecorGuiSystem> decor;

    std::shared_ptr<CalendarGuiSystem> calendar;
    std::shared_ptr<CompletionGuiSystem> completion;
    std::shared_ptr<MoodGuiSystem> mood;
    std::shared_ptr<CategoryGuiSystem> categories;
    std::shared_ptr<ActivityGuiSystem> activities;
    // Refers to completion, mood, categories and activities by raw pointer, so those four must not
    // be replaced once it is made.
    std::shared_ptr<RenderClockSystem> renderClock;

    // Declared last, yet built before the pointers above are filled, as it is the one member set
    // in the initializer list.
    AdmissionSystems admission;
};

}  // namespace velmora
