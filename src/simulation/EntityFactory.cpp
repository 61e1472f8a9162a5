/*
 * Builds the entities of the simulation by combining components. Apart from the universities, each
 * new entity comes from `createEntity`, which puts the factory's `flags_` on it so that
 * `World::deleteEntities` can later select it; components and perhaps a name or group follow.
 * Components can be looked up as soon as a method returns, but systems learn of the entity at the
 * next `World::loopStart`. The last two methods return a loose component instead of an entity.
 */
#include "simulation/EntityFactory.h"

#include <utility>

#include "constants/Assets.h"
#include "constants/GameActions.h"
#include "constants/Groups.h"
#include "constants/Names.h"
#include "content/models/XML2VO.h"
#include "ruxa/World.h"
#include "simulation/components/Asset.h"
#include "simulation/components/ChecklistEvent.h"
#include "simulation/components/Completion.h"
#include "simulation/components/Expires.h"
#include "simulation/components/FormationFilter.h"
#include "simulation/components/Game.h"
#include "simulation/components/GameAction.h"
#include "simulation/components/GameLevel.h"
#include "simulation/components/KVZ.h"
#include "simulation/components/Layer.h"
#include "simulation/components/Message.h"
#include "simulation/components/Modifiers.h"
#include "simulation/components/Note.h"
#include "simulation/components/Player.h"
#include "simulation/components/Student.h"
#include "simulation/components/Transform.h"
#include "simulation/components/Tutorial.h"
#include "simulation/components/University.h"
#include "simulation/components/Wish.h"
#include "simulation/script/LevelScript.h"

namespace velmora {

namespace {

// Hands the entity back, so that naming can wrap the call that creates it.
ruxa::Entity& named(std::string_view name, ruxa::Entity& entity) {
    entity.setName(name);
    return entity;
}

ruxa::Entity& grouped(std::string_view group, ruxa::Entity& entity) {
    entity.setGroup(group);
    return entity;
}

}  // namespace

// `Component` has to be spelled out by the caller, as no argument reveals it; the rest is
// forwarded to its constructor.
template <typename Component, typename... Arguments>
ruxa::Entity& EntityFactory::createWith(Arguments&&... arguments) {
    ruxa::Entity& entity = createEntity();
    entity.emplaceComponent<Component>(std::forward<Arguments>(arguments)...);
    return entity;
}

ruxa::Entity& EntityFactory::createEntity() {
    ruxa::Entity& entity = world_.createEntity();
    entity.setFlags(flags_);
    return entity;
}

// Shared by the tutorial, the GUI and the decors, which differ in name, asset, container and
// place. The container is taken by value and moved on into the `Layer`, which spares a copy at
// each step.
ruxa::Entity& EntityFactory::createShown(std::string_view name, std::string_view assetId, Container container, double x,
                                         double y) {
    ruxa::Entity& entity = named(name, createWith<Transform>(x, y));
    entity.emplaceComponent<Asset>(assetId);
    entity.emplaceComponent<Layer>(std::move(container));
    return entity;
}

ruxa::Entity& EntityFactory::intanciateTutorial(Container container, double x, double y) {
    return createShown(Names::TUTORIAL, Assets::TUTORIAL, std::move(container), x, y);
}

ruxa::Entity& EntityFactory::createGui(Container container, double x, double y) {
    return createShown(Names::GUI, Assets::GUI, std::move(container), x, y);
}

ruxa::Entity& EntityFactory::createGame(std::shared_ptr<Game> game, const std::vector<ActionBinding>& actionTable) {
    ruxa::Entity& entity = named(Names::GAME, createEntity());
    entity.addComponent(std::move(game));
    // One entity carries a `GameAction` for each binding, in table order; `getComponents` returns
    // them all, `getComponent` just the first.
    for (const ActionBinding& binding : actionTable) entity.emplaceComponent<GameAction>(actions_, binding);
    return entity;
}

ruxa::Entity& EntityFactory::createPlayer() {
    ruxa::Entity& entity = named(Names::PLAYER, createEntity());
    // The callback holds the `Player` by shared pointer, so its target stays alive even if the
    // component is detached from the entity. Argument 0 is taken as the activity id: a first
    // argument of 4 sets `activityToApplyId` to 4.
    const auto choose = [player = entity.emplaceComponent<Player>()](const ActionArguments& arguments) {
        player->activityToApplyId = arguments.integer(0);
    };
    entity.emplaceComponent<GameAction>(actions_, ActionBinding{GameActions::CHANGE_ACTIVITY, choose});
    entity.emplaceComponent<FormationFilter>(content_.getFormationFilter());
    return entity;
}

void EntityFactory::createUniversities() {
    for (const UniversityProxy& school : content_.getUniversityProxies()) {
        // Made by the world directly, so these entities start with flags 0 and a deletion by a
        // non-zero mask passes them over.
        grouped(Groups::UNIVERSITY, world_.createEntity()).emplaceComponent<University>(school);
    }
}

ruxa::Entity& EntityFactory::createLevel(LevelEntry entry) {
    return createWith<GameLevel>(std::move(entry));
}

void EntityFactory::createStudent(ruxa::Entity& entity, std::string_view personaName) {
    const vo::Student& record = content_.getStudentProxyById(personaName).getStudent();
    // Attaching alone would leave an earlier `Student` in front, and `getComponent` returns the
    // first. The type bit is back before the next review of memberships, so the swap by itself
    // makes no system drop the entity.
    entity.removeComponents<Student>();
    const auto student = entity.emplaceComponent<Student>();
    student->setName(record.name);
    student->civil = record.civil;
    student->email = record.email;
    student->currentLocalization = record.currentLocalization;
    student->preferredAccessibility = record.preferredAccessibility;
    student->preferredLocalization = record.preferredLocalization;
    student->currentFormation = record.currentFormation;
    student->preferredDomains = record.preferredDomains;
    student->preferredFormationTypes = record.preferredFormationTypes;
    student->annualNote = record.note;
}

void EntityFactory::createKVZ(std::string_view name) {
    named(name, createWith<KVZ>(formFlags_));
}

ruxa::Entity& EntityFactory::createCalendar(int nbDays, int millisecondsPerDay) {
    return named(Names::CALENDAR, createWith<Calendar>(nbDays, millisecondsPerDay));
}

ruxa::Entity& EntityFactory::createCategory(const Category& category) {
    ruxa::Entity& entity = grouped(Groups::CATEGORIES, createWith<Category>(category));
    // A category of neither type gets no asset. The 0 given to `Completion` stands where
    // `createActivity` passes the required length.
    if (category.type == Category::ENERGY) entity.emplaceComponent<Asset>(Assets::ENERGY_BOX);
    if (category.type == Category::NORMAL) {
        entity.emplaceComponent<Asset>(Assets::ACTIVITY_BOX);
        entity.emplaceComponent<Completion>(0, false, false);
    }
    return entity;
}

ruxa::Entity& EntityFactory::createActivity(const ActivityDefinition& definition) {
    ruxa::Entity& entity = grouped(Groups::ACTIVITIES, createEntity());
    const auto activity = entity.emplaceComponent<Activity>(definition.id, definition.type);
    activity->name = definition.name;
    activity->categoryId = definition.categoryId;
    activity->blocking = definition.blocking;
    activity->available = definition.available;
    activity->sceneLabels = definition.sceneLabels;

    // A double, so that the divisions below keep their fractions whatever number type the
    // definition uses. If `DAY` were 1000, 5 per day would become a rate of 0.005, and 3 required
    // days a length of 3000.
    constexpr double DAY = TimeManagement::MS_PER_DAY;
    // Zero means no component at all, which keeps the activity out of the systems whose aspect
    // asks for that component. Negative rates are attached like positive ones.
    if (definition.moodPerDay != 0) entity.emplaceComponent<MoodModifier>(definition.moodPerDay / DAY);
    if (definition.energyPerDay != 0) entity.emplaceComponent<EnergyModifier>(definition.energyPerDay / DAY);
    if (definition.requiredNbDays != 0) {
        entity.emplaceComponent<Completion>(definition.requiredNbDays * DAY, definition.autoReset, definition.average);
    }
    // An activity of type `INACTIVITY` stays without an asset, though it is grouped with the
    // others.
    if (definition.type != Activity::INACTIVITY) entity.emplaceComponent<Asset>(Assets::ACTIVITY_BOX);
    return entity;
}

ruxa::Entity& EntityFactory::createCalendarEvent(int dayToStart, int dayToFinish, std::string_view gameActionId,
                                                 ActionArguments params, int nbTimesToHappen) {
    return createWith<CalendarEvent>(dayToStart, dayToFinish, gameActionId, std::move(params), nbTimesToHappen);
}

ruxa::Entity& EntityFactory::createDecor(std::string_view name, Container container, double x, double y) {
    // `name` only selects the asset; the entity itself is given the common name `Names::DECOR`.
    return createShown(Names::DECOR, decorAssetId(name), std::move(container), x, y);
}

std::string EntityFactory::decorAssetId(std::string_view name) {
    // For the name `park` this gives the text of `Assets::DECOR` followed by `_park`.
    return std::string(Assets::DECOR).append("_").append(name);
}

ruxa::Entity& EntityFactory::createBulle(std::string_view text, int lifeTime, std::string_view priority) {
    ruxa::Entity& entity = createMessage(text, 0, Message::BULLE);
    // Not null here, since `createMessage` has just attached the component and lookups do not wait
    // for `loopStart`.
    entity.getComponent<Message>()->priority = priority;
    // A bulle is the one kind of message that gets an `Expires` here; the other methods set no
    // lifetime.
    entity.emplaceComponent<Expires>(lifeTime);
    return entity;
}

ruxa::Entity& EntityFactory::createMessage(std::string_view text, std::uint32_t color, std::string_view type) {
    // The component stores what `Message::typeAskedFor` returns, which need not be the text that
    // the caller passed.
    return createWith<Message>(text, Message::typeAskedFor(type), color);
}

ruxa::Entity& EntityFactory::createNewSemesterMessage(std::string_view text) {
    return createMessage(text, 0, Message::SEMESTER_MESSAGE);
}

ruxa::Entity& EntityFactory::createTutorial(std::string_view frameLabel, std::string_view text) {
    return createWith<Tutorial>(frameLabel, text);
}

ruxa::Entity& EntityFactory::createChecklistEvent(std::string_view title, std::uint32_t startDay, std::uint32_t endDay,
                                                  std::string_view id) {
    return createWith<ChecklistEvent>(title, startDay, endDay, id);
}

ruxa::Entity& EntityFactory::createNote(std::string_view type, double note, std::uint32_t semester,
                                        std::string_view evaluation) {
    return grouped(Groups::NOTE, createWith<Note>(type, note, semester, evaluation));
}

ruxa::Entity& EntityFactory::createWish(const UniversityProxy& school, std::string_view sectorId,
                                        std::string_view formationTypeId) {
    return grouped(Groups::WISH, createWith<Wish>(school, sectorId, formationTypeId));
}

ruxa::Entity& EntityFactory::createResult(const UniversityProxy& school, std::string_view sectorId,
                                          std::string_view formationTypeId) {
    // Takes the same arguments as a wish but joins no group, so a search of `Groups::WISH` does
    // not list it.
    return createWith<Result>(school, sectorId, formationTypeId);
}

void EntityFactory::createUniversityDetails(const UniversityProxy& school, std::string_view sectorId,
                                            std::string_view formationTypeId) {
    createWith<UniversityDetails>(school, sectorId, formationTypeId);
}

std::shared_ptr<NewWish> EntityFactory::createNewWishComponent(const UniversityProxy& school, std::string_view sectorId,
                                                               std::string_view formationTypeId) {
    // Attached to nothing yet: the caller decides which entity carries it, and it is freed with
    // the last pointer if none does.
    return std::make_shared<NewWish>(school, sectorId, formationTypeId);
}

std::shared_ptr<KVZConfirm> EntityFactory::createKVZConfirmComponent(const UniversityProxy& school,
                                                                     std::string_view sectorId,
                                                                     std::string_view formationTypeId) {
    return std::make_shared<KVZConfirm>(school, sectorId, formationTypeId);
}

}  // namespace velmora
