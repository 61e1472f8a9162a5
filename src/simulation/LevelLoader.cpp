/*
 * Brings a level into the world as a chain of callbacks: load the script, build its entities, load
 * the decor, show it. The members filled by `load` carry the paths, the name and the progress
 * callbacks from step to step, and `waiter_` stands for the step now awaited. A failure ends the
 * chain through `failed`, and `unload` undoes what was built.
 */
#include "simulation/LevelLoader.h"

#include <stdexcept>
#include <utility>

#include "constants/Assets.h"
#include "constants/Flags.h"
#include "constants/Names.h"
#include "content/AssetsLoader.h"
#include "platform/ports/TextPort.h"
#include "ruxa/World.h"
#include "simulation/components/Player.h"
#include "simulation/script/LevelParser.h"

namespace velmora {

namespace {

// Without a value the entity keeps the component it has. Otherwise the old one is removed first,
// so that the copy does not stand beside it.
template <typename Component>
void replace(ruxa::Entity& entity, const std::optional<Component>& value) {
    if (!value) return;
    entity.removeComponents<Component>();
    entity.emplaceComponent<Component>(*value);
}

}  // namespace

LevelLoader::LevelLoader(ruxa::World& world, EntityFactory& factory, AssetsLoader& assets,
                         const platform::TextPort& text, EntityFactory::Container gameLayer)
    : world_(world), factory_(factory), assets_(assets), text_(text), gameLayer_(std::move(gameLayer)) {}

void LevelLoader::load(const GameLevel& level, Progress progress) {
    scriptPath_ = level.levelUrl();
    decorPath_ = level.gfxuri;
    decorName_ = text_.toLower(level.name);
    progress_ = std::move(progress);
    if (scriptPath_.empty() || decorPath_.empty()) {
        const std::string levelList = assets_.getAssetUrl(Assets::GAME_LEVEL).value_or("");
        progress_.failed({levelList, "the level " + level.name + " lacks a decor, or a script of that difficulty"});
        return;
    }
    // The path is passed twice, and `onScriptLoaded` asks for the document by that same path.
    assets_.loadXML(scriptPath_, scriptPath_, await(&LevelLoader::onScriptLoaded));
}

void LevelLoader::unload() {
    // The loader holds the lasting strong reference, so dropping it first keeps a file that
    // arrives later from resuming the chain.
    waiter_.reset();
    world_.deleteEntities(Flags::IN_GAME_ENTITY);
    // Cleared last, so that entities made between levels do not get the level's lifetime.
    factory_.unsetFlag(Flags::IN_GAME_ENTITY);
}

std::weak_ptr<LoadWaiter> LevelLoader::await(void (LevelLoader::*next)()) {
    // Replaces the previous waiter, so one step is awaited at a time. The callback captures
    // `this`, while `failed` is copied.
    waiter_ = std::make_shared<LoadWaiter>(LoadWaiter{[this, next] { (this->*next)(); }, progress_.failed});
    return waiter_;
}

void LevelLoader::onScriptLoaded() {
    try {
        // Building is inside the `try` as well, so a runtime error from the factory is reported
        // like a parse error. Entities made before it stay until `unload`.
        build(parseGameLevel(assets_.requireXml(scriptPath_), scriptPath_));
    } catch (const std::runtime_error& error) {
        progress_.failed({scriptPath_, error.what()});
        return;
    }
    progress_.scriptBuilt();
    assets_.loadItem(EntityFactory::decorAssetId(decorName_), decorPath_, true, false,
                     await(&LevelLoader::onDecorLoaded));
}

void LevelLoader::onDecorLoaded() {
    const std::string assetId = EntityFactory::decorAssetId(decorName_);
    // A file can load and still lack the symbol, so this is checked before an entity is made from
    // it.
    if (!assets_.getSymbol(assetId)) {
        progress_.failed({decorPath_, "it lacks the symbol that the manifest names for " + assetId});
        return;
    }
    factory_.createDecor(decorName_, gameLayer_, 0, 0);
    progress_.ready();
}

void LevelLoader::build(const LevelScript& script) {
    // Must precede the creations below, or `unload` would not find their entities by this flag.
    factory_.setFlag(Flags::IN_GAME_ENTITY);
    factory_.createKVZ(Names::KVZ);
    factory_.createCalendar(script.calendar.nbDays, script.calendar.millisecondsPerDay);

    // The player outlives levels, so it must already exist with a `Player` component, which is
    // reset in place.
    ruxa::Entity& player = *world_.getEntityByName(Names::PLAYER);
    *player.getComponent<Player>() = Player();
    // A script that gives no energy or mood leaves the player's current component untouched.
    replace(player, script.energy);
    replace(player, script.mood);

    for (const CategoryDefinition& definition : script.categories) {
        factory_.createCategory(definition.category);
        for (const ActivityDefinition& activity : definition.activities) factory_.createActivity(activity);
    }
    for (const CalendarEvent& event : script.events) {
        factory_.createCalendarEvent(event.dayToStart, event.dayToFinish, event.gameActionId, event.params,
                                     event.nbTimesToHappen);
    }
}

}  // namespace velmora
