#pragma once

#include <memory>
#include <vector>

#include "content/models/XML2VO.h"
#include "ruxa/World.h"
#include "simulation/EntityFactory.h"
#include "simulation/LevelLoader.h"
#include "simulation/systems/ActivityCompletionSystem.h"
#include "simulation/systems/ActivitySystem.h"
#include "simulation/systems/AssetManagementSystem.h"
#include "simulation/systems/CalendarSystem.h"
#include "simulation/systems/CategoryCompletionSystem.h"
#include "simulation/systems/CategorySystem.h"
#include "simulation/systems/ClockSystem.h"
#include "simulation/systems/EnergySystem.h"
#include "simulation/systems/ExpirationSystem.h"
#include "simulation/systems/GameActionSystem.h"
#include "simulation/systems/GameLevelSystem.h"
#include "simulation/systems/InscriptionLauncherSystem.h"
#include "simulation/systems/MoodSystem.h"
#include "simulation/systems/MovementSystem.h"
#include "simulation/systems/NotingSystem.h"
#include "simulation/systems/ValidationSystem.h"
#include "simulation/systems/WishSystem.h"

namespace velmora {

struct Services;

/// The game without its screens: the content model, the world and the update systems, connected but not registered.
class Simulation final {
public:
    /// The required assets must be in. Throws a ContentError when a table is at fault.
    explicit Simulation(Services& services);

    /// What both clocks put back outside a level. `decor` is null when there are no screens.
    ClockSystem::Resets clockResets(ruxa::EntitySystem* decor) const;
    std::shared_ptr<ClockSystem> makeClock(ruxa::EntitySystem* decor) const;
    /// Makes the game, the player, the schools and the levels.
    void createPermanentEntities(const std::vector<ActionBinding>& actionTable);

    XML2VO content;
    ruxa::World world;
    EntityFactory factory;
    LevelLoader levelLoader;

    // Each comes after those that it is built with.
    const std::shared_ptr<AssetManagementSystem> assetManagement;
    const std::shared_ptr<MovementSystem> movement;
    const std::shared_ptr<MoodSystem> mood;
    const std::shared_ptr<EnergySystem> energy;
    const std::shared_ptr<ActivityCompletionSystem> activityCompletion;
    const std::shared_ptr<ActivitySystem> activities;
    const std::shared_ptr<CalendarSystem> calendar;
    const std::shared_ptr<InscriptionLauncherSystem> inscriptionLauncher;
    const std::shared_ptr<CategorySystem> categories;
    const std::shared_ptr<CategoryCompletionSystem> categoryCompletion;
    const std::shared_ptr<ExpirationSystem> expiration;
    const std::shared_ptr<GameActionSystem> gameActions;
    const std::shared_ptr<GameLevelSystem> levels;
    const std::shared_ptr<WishSystem> wishes;
    const std::shared_ptr<NotingSystem> noting;
    const std::shared_ptr<ValidationSystem> validation;

private:
    Services& services_;
};

}  // namespace velmora
