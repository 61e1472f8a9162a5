/*
 * Builds the content model, the world and the update systems, and passes each system the ones it
 * depends on. It also makes the clock that runs the time-bound systems, says what the clocks
 * reset, and fills the world with its lasting entities. Registration and the order of running are
 * left to the caller.
 */
#include "app/Simulation.h"

#include <utility>

#include "app/Services.h"
#include "constants/Assets.h"
#include "platform/Runtime.h"
#include "simulation/script/LevelParser.h"

namespace velmora {

using std::make_shared;

// Members are initialised in the order of their declaration, whatever the order written here.
// Since arguments such as *activities dereference earlier members, moving a declaration above one
// it uses would dereference a pointer not yet set.
Simulation::Simulation(Services& services)
    : content(services.assets, services.runtime.ports().text),
      factory(world, content, services.actions, services.formFlags),
      levelLoader(world, factory, services.assets, services.runtime.ports().text, services.layers.gameLayer),
      assetManagement(make_shared<AssetManagementSystem>(services.assets, services.runtime.symbols())),
      movement(make_shared<MovementSystem>()),
      mood(make_shared<MoodSystem>(services.sounds)),
      energy(make_shared<EnergySystem>(services.sounds)),
      activityCompletion(make_shared<ActivityCompletionSystem>(services.sounds)),
      activities(make_shared<ActivitySystem>()),
      calendar(make_shared<CalendarSystem>(services.actions, *activities, services.runtime.random())),
      inscriptionLauncher(make_shared<InscriptionLauncherSystem>(services.actions, *activities)),
      categories(make_shared<CategorySystem>()),
      categoryCompletion(make_shared<CategoryCompletionSystem>(*activities)),
      expiration(make_shared<ExpirationSystem>()),
      gameActions(make_shared<GameActionSystem>(services.actions)),
      levels(make_shared<GameLevelSystem>(*services.game, services.actions, levelLoader, services.statistics,
                                          services.texts)),
      wishes(make_shared<WishSystem>(services.formFlags)),
      noting(make_shared<NotingSystem>(*services.game, *activities, *activityCompletion, factory, services.texts,
                                       services.sounds)),
      validation(make_shared<ValidationSystem>(
          *services.game, services.actions, *wishes, *calendar,
          SchoolRecord{*noting, *activities, *activityCompletion, *categories, *categoryCompletion})),
      services_(services) {
    // The loaded texts join the defaults that Services has set. Velmora::createGame has already
    // insisted on this asset with requireXml.
    services.texts.setData(services.assets.getXml(Assets::TEXTS));
    services.texts.setLocale(Assets::LOCALE);
    // A callback closes the circle between the two: validation is built with wishes, so wishes
    // cannot be given validation in its own constructor.
    wishes->onOrderingClosed([this] { validation->preValidateWishes(); });
}

// Lists the systems to reset and adds a step that stops the tweens under the game layer. That step
// captures `this`, so the simulation must outlive both clocks.
ClockSystem::Resets Simulation::clockResets(ruxa::EntitySystem* decor) const {
    std::vector<ruxa::EntitySystem*> systems = {decor, validation.get(), wishes.get()};
    // Without screens the list starts as null, validation, wishes, and ends as validation, wishes.
    std::erase(systems, nullptr);
    return {systems, [this] { services_.runtime.tweener().killTweensBelow(*services_.layers.gameLayer); }};
}

// The clock gets raw pointers, which the members of this class keep alive. Movement, asset
// management, game actions, levels and noting are not clocked, while wishes and validation reach
// the clock only through its resets.
std::shared_ptr<ClockSystem> Simulation::makeClock(ruxa::EntitySystem* decor) const {
    const std::vector<ruxa::EntitySystem*> clocked = {calendar.get(),   mood.get(),
                                                      energy.get(),     activityCompletion.get(),
                                                      activities.get(), inscriptionLauncher.get(),
                                                      categories.get(), categoryCompletion.get(),
                                                      expiration.get()};
    return make_shared<ClockSystem>(*services_.game, clocked, clockResets(decor));
}

// Meant to run once, as each call makes every entity anew. A level table at fault stops it midway,
// with the game, the player and the schools already made.
void Simulation::createPermanentEntities(const std::vector<ActionBinding>& actionTable) {
    factory.createGame(services_.game, actionTable);
    factory.createPlayer();
    factory.createUniversities();
    // The list is a temporary of this loop, so each entry can be moved into the factory instead of
    // copied.
    for (LevelEntry& level : parseLevelList(services_.assets.requireXml(Assets::GAME_LEVEL))) {
        factory.createLevel(std::move(level));
    }
}

}  // namespace velmora
