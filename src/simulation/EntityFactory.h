/*
 * Turns content, script definitions and form choices into entities of one world. The factory
 * borrows the world, the content, the action queue and the form flags; its own state is a single
 * bit mask. Callers change that mask around a group of creations: `LevelLoader` sets the in-game
 * bit before it builds a level and clears it once that level's entities are deleted. The order of
 * those calls therefore decides which entities go with the level.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "constants/TimeManagement.h"
#include "ruxa/Entity.h"
#include "simulation/actions/ActionArguments.h"

namespace platform {
class Sprite;
}

namespace velmora {

// These types appear here only in references, pointers and declarations, so naming them is enough.
// `LevelEntry` is taken by value, so a caller of `createLevel` needs its full definition.
class ActionQueue;
class Game;
class UniversityProxy;
class XML2VO;
struct ActionBinding;
struct ActivityDefinition;
struct Category;
struct KVZConfirm;
struct KVZFormFlags;
struct LevelEntry;
struct NewWish;

/// The one place where entities are made. Each gets the factory's flag word, which holds `Flags::IN_GAME_ENTITY`
/// during a level, so that all that a level makes goes with it.
class EntityFactory final {
public:
    using Container = std::shared_ptr<platform::Sprite>;

    // Stores references only, so all four objects must outlive the factory. The mask starts at 0:
    // what is made before the first `setFlag` carries no in-game bit.
    EntityFactory(ruxa::World& world, const XML2VO& content, ActionQueue& actions, KVZFormFlags& formFlags)
        : world_(world), content_(content), actions_(actions), formFlags_(formFlags) {}

    // Adds bits and keeps the others: from 1, `setFlag(4)` gives 5 and `unsetFlag(4)` then gives 1
    // again.
    void setFlag(std::int32_t bits) { flags_ |= bits; }
    void unsetFlag(std::int32_t bits) { flags_ &= ~bits; }
    // Overwrites the whole mask, so bits set earlier are lost: from 5, `setFlags(2)` leaves 2.
    void setFlags(std::int32_t bits) { flags_ = bits; }

    // What lives as long as the application.
    ruxa::Entity& intanciateTutorial(Container container, double x, double y);
    ruxa::Entity& createGui(Container container, double x, double y);
    ruxa::Entity& createGame(std::shared_ptr<Game> game, const std::vector<ActionBinding>& actionTable);
    /// Also carries the action CHANGE_ACTIVITY.
    ruxa::Entity& createPlayer();
    void createUniversities();
    ruxa::Entity& createLevel(LevelEntry entry);
    /// Replaces the entity's `Student`. Throws for a persona that the student table lacks.
    void createStudent(ruxa::Entity& entity, std::string_view personaName);

    // What a launch makes.
    void createKVZ(std::string_view name);
    ruxa::Entity& createCalendar(int nbDays, int millisecondsPerDay = TimeManagement::MS_PER_DAY);
    ruxa::Entity& createCategory(const Category& category);
    ruxa::Entity& createActivity(const ActivityDefinition& definition);
    // With the default count of 0 the event has no firings left, so a caller that wants it to
    // happen must pass a count above 0.
    ruxa::Entity& createCalendarEvent(int dayToStart, int dayToFinish, std::string_view gameActionId,
                                      ActionArguments params = {}, int nbTimesToHappen = 0);
    /// `name` is the persona's, in lower case.
    ruxa::Entity& createDecor(std::string_view name, Container container, double x, double y);
    // `LevelLoader` uses this id both to load the decor file and to look up its symbol, so the
    // same name must give the same id each time.
    static std::string decorAssetId(std::string_view name);

    // What the year makes.
    ruxa::Entity& createBulle(std::string_view text, int lifeTime, std::string_view priority);
    /// Without a type, a MESSAGE.
    ruxa::Entity& createMessage(std::string_view text, std::uint32_t color = 0, std::string_view type = {});
    ruxa::Entity& createNewSemesterMessage(std::string_view text);
    ruxa::Entity& createTutorial(std::string_view frameLabel, std::string_view text);
    ruxa::Entity& createChecklistEvent(std::string_view title, std::uint32_t startDay, std::uint32_t endDay,
                                       std::string_view id);
    ruxa::Entity& createNote(std::string_view type, double note, std::uint32_t semester, std::string_view evaluation);

    // What the admission form makes.
    ruxa::Entity& createWish(const UniversityProxy& school, std::string_view sectorId,
                             std::string_view formationTypeId);
    ruxa::Entity& createResult(const UniversityProxy& school, std::string_view sectorId,
                               std::string_view formationTypeId);
    void createUniversityDetails(const UniversityProxy& school, std::string_view sectorId,
                                 std::string_view formationTypeId);
    // Being static, it has no access to the world or the mask: it returns a component that belongs
    // to no entity yet, and the caller decides where it goes.
    static std::shared_ptr<NewWish> createNewWishComponent(const UniversityProxy& school, std::string_view sectorId,
                                                           std::string_view formationTypeId);
    static std::shared_ptr<KVZConfirm> createKVZConfirmComponent(const UniversityProxy& school,
                                                                 std::string_view sectorId,
                                                                 std::string_view formationTypeId);

private:
    // `Component` cannot be deduced from the arguments and must be spelled out in the call. The
    // body is not in this header, so calls can only be compiled where the definition is visible.
    template <typename Component, typename... Arguments>
    ruxa::Entity& createWith(Arguments&&... arguments);
    ruxa::Entity& createEntity();
    ruxa::Entity& createShown(std::string_view name, std::string_view assetId, Container container, double x, double y);

    ruxa::World& world_;
    const XML2VO& content_;
    ActionQueue& actions_;
    KVZFormFlags& formFlags_;
    std::int32_t flags_ = 0;
};

}  // namespace velmora
