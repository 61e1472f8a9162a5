/*
 * Copies what a tester may want to know out of the running game into a plain GameState. The
 * states, the entity count and the sounds are read at any time; the rest is filled by
 * describeLevel only while a level exists. The result holds its own strings and numbers, so it
 * stays as it was when the game moves on.
 */
#include "backends/headless/playtest/GameState.h"

#include <algorithm>

#include "app/Simulation.h"
#include "app/Velmora.h"
#include "constants/Groups.h"
#include "constants/Names.h"
#include "content/models/proxy/UniversityProxy.h"
#include "simulation/components/Activity.h"
#include "simulation/components/Calendar.h"
#include "simulation/components/Category.h"
#include "simulation/components/Completion.h"
#include "simulation/components/Energy.h"
#include "simulation/components/Mood.h"
#include "simulation/components/Note.h"
#include "simulation/components/Wish.h"

namespace velmora::headless {
namespace {

// The entity must have an Activity component, which is read without a check. Category and
// completion may be missing: the first then gives an empty name, the second an empty optional.
GameState::Activity describeActivity(const ruxa::Entity& entity, const CategorySystem& categories) {
    const Activity& activity = *entity.getComponent<Activity>();
    const ruxa::Entity* category = categories.getCategoryEntityById(activity.categoryId);
    const auto* completion = entity.getComponent<Completion>();
    // The values are matched to the fields by position, so this order must follow the declaration
    // of GameState::Activity.
    return {activity.name,      activity.type, category ? category->getComponent<Category>()->name : "",
            activity.available, activity.hide, completion ? std::optional(completion->completion()) : std::nullopt};
}

void describeLevel(const Simulation& simulation, GameState& state) {
    const ruxa::World& world = simulation.world;
    // Without a player or the component, the field stays empty rather than becoming 0, which would
    // look like a real value.
    if (const auto* energy = world.findComponent<Energy>(Names::PLAYER)) state.energy = energy->energy();
    if (const auto* mood = world.findComponent<Mood>(Names::PLAYER)) state.mood = mood->mood();
    if (const Activity* current = simulation.activities->getCurrentActivity()) state.activity = current->name;
    state.phase = simulation.validation->getCurrentPhase();

    const ruxa::GroupManager& groups = world.getGroupManager();
    // Members of the three groups must carry the component of their group, since the loops read it
    // unchecked.
    for (const ruxa::Entity* entity : groups.getEntities(Groups::ACTIVITIES)) {
        state.activities.push_back(describeActivity(*entity, *simulation.categories));
    }
    for (const ruxa::Entity* entity : groups.getEntities(Groups::NOTE)) {
        const Note& note = *entity->getComponent<Note>();
        state.notes.push_back({note.type, note.note()});
    }
    for (const ruxa::Entity* entity : groups.getEntities(Groups::WISH)) {
        const Wish& wish = *entity->getComponent<Wish>();
        // The school is given by its label, while formation type and sector are given by their
        // ids.
        state.wishes.push_back({wish.university->getUniversity().label, wish.formationTypeId, wish.sectorId,
                                std::string(wish.statusName()), wish.order});
    }
    // Puts the lowest order first: 3, 1, 2 becomes 1, 2, 3. Being stable, it leaves wishes of
    // equal order as the group lists them.
    std::stable_sort(state.wishes.begin(), state.wishes.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
}

}  // namespace

GameState GameState::of(const Velmora& app) {
    const Simulation& simulation = app.simulation();
    // Fields that are not named here start from their defaults, which is what a caller sees
    // outside a level.
    GameState state{.states = app.game().getStateStack(), .entities = simulation.world.getEntityManager().count()};
    // Adds an id for each call, without removing repeats.
    app.services().sounds.forEachPlaying([&](const std::string& id) { state.sounds.push_back(id); });
    const auto* calendar = simulation.world.findComponent<Calendar>(Names::CALENDAR);
    // Both are required: a calendar alone does not mean that a level is being played.
    if (calendar && app.game().containsState(Game::INGAME)) {
        state.day = calendar->currentDay;
        describeLevel(simulation, state);
    }
    return state;
}

}  // namespace velmora::headless
