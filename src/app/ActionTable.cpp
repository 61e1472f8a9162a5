/*
 * Pairs action ids with functions that unpack positional arguments and call the system in charge,
 * so that whoever requests an action needs only its id and arguments. One list reaches the
 * simulation, the other the screens, and actionTable() joins them. The functions hold references
 * to services and systems and run after the builders have returned, so all of these must outlive
 * the table. The index and type of an argument are a contract with those who request the action.
 */
#include "app/ActionTable.h"

#include "app/Presentation.h"
#include "app/Services.h"
#include "app/Simulation.h"
#include "constants/GameActions.h"
#include "simulation/actions/Deadline.h"

namespace velmora {

using Id = GameActions;
using Args = const ActionArguments&;

// A row is an id, a function and, for some, arguments fixed in the table. The game and the systems
// given local names are dereferenced at once, so those pointers must be set before the call. A row
// that goes through simulation, such as RESET_ACTIVITY, follows its pointer only when it runs.
std::vector<ActionBinding> simulationActions(Services& services, Simulation& simulation) {
    Game& game = *services.game;
    EntityFactory& factory = simulation.factory;
    ActivitySystem& activities = *simulation.activities;
    WishSystem& wishes = *simulation.wishes;
    ValidationSystem& validation = *simulation.validation;
    GameLevelSystem& levels = *simulation.levels;

    // Three rows copy this function. PUSH_GAME_STATE has no state of its own and needs one in the
    // request, while NOTES and RESULTS carry theirs in the row.
    const auto push = [&](Args a) { game.pushState(a.text(0)); };
    // The last number is where the test starts among the action's arguments: 0 when they hold
    // nothing else, as for DEADLINE_MOOD.
    const auto test = [&](Args a) { return Deadline(services.actions, a, 0); };
    // Argument 0 is taken by the thing to be tested, so the test starts at 1.
    const auto testAfterSubject = [&](Args a) { return Deadline(services.actions, a, 1); };

    // clang-format off
    return {
        {Id::CHANGE_GAME_STATE, [&](Args a) { game.setState(a.text(0)); }},
        {Id::PUSH_GAME_STATE,   push},
        {Id::POP_GAME_STATE,    [&](Args) { game.popState(); }},
        {Id::RESET_GAME_STATE,  [&](Args a) { game.resetState(a.text(0)); }},
        {Id::NOTES,             push, ActionArguments::of(Game::NOTES)},
        {Id::RESULTS,           push, ActionArguments::of(Game::RESULTS)},

        {Id::LAUNCH_ACTIVITY, [&](Args a) { activities.launchActivity(a.integer(0), a.flag(1, true)); }},
        {Id::ENABLE_ACTIVITY, [&](Args a) { activities.enableActivity(a.integer(0)); }},
        {Id::UNABLE_ACTIVITY, [&](Args a) { activities.unableActivity(a.integer(0)); }},
        {Id::RESET_ACTIVITY,  [&](Args a) { simulation.activityCompletion->resetActivity(a.integer(0)); }},
        {Id::CHANGE_ACTIVITY_VISIBILITY,
            [&](Args a) { activities.changeActivityVisibility(a.integer(0), a.flag(1, true)); }},
        {Id::CHANGE_ACTIVITY_VALUE,
            [&](Args a) { activities.changeActivityValue(a.integer(0), a.text(1), a.text(2), a.text(3), a.number(4)); }},

        {Id::DEADLINE_ACTIVITY, [&, testAfterSubject](Args a) {
            // The helper is captured by copy because it is a local of this function and would be
            // gone by the time the action runs. Capturing simulation by reference is fine, since
            // it refers to an object outside.
            simulation.activityCompletion->deadlineActivity(a.integer(0), testAfterSubject(a)); }},
        {Id::DEADLINE_CATEGORY, [&, testAfterSubject](Args a) {
            simulation.categoryCompletion->deadlineCategory(a.integer(0), testAfterSubject(a)); }},
        {Id::DEADLINE_WISH, [&, testAfterSubject](Args a) {
            // Wishes are identified by text, whereas activities and categories go by integer.
            wishes.deadlineWish(a.text(0), testAfterSubject(a)); }},
        {Id::DEADLINE_WISH2, [&, testAfterSubject](Args a) {
            wishes.deadlineUndesiredWish(a.text(0), testAfterSubject(a)); }},
        {Id::DEADLINE_ENERGY,        [&, test](Args a) { simulation.energy->deadLineEnergy(test(a)); }},
        {Id::DEADLINE_MOOD,          [&, test](Args a) { simulation.mood->deadLineMood(test(a)); }},
        {Id::DEADLINE_SEMESTER_NOTE, [&, test](Args a) { simulation.noting->deadlineSemesterAverageNote(test(a)); }},
        {Id::DEADLINE_BAC_NOTE,      [&, test](Args a) { simulation.noting->deadlineBacNote(test(a)); }},
        {Id::DEADLINE_DOMAIN_STARS,  [&, test](Args a) { wishes.deadlineDomainStars(test(a)); }},
        {Id::DEADLINE_FORMATION_TYPE_STARS, [&, test](Args a) { wishes.deadlineFormationTypeStars(test(a)); }},

        {Id::KVZ_CLOSE_WISH,            [&](Args) { wishes.closeWish(); }},
        {Id::KVZ_CLOSE_ORDERING,        [&](Args) { wishes.closeOrdering(); }},
        {Id::VALIDATION,                [&](Args) { validation.validation(); }},
        {Id::SKIP_VALIDATION,           [&](Args) { validation.skipValidation(); }},
        {Id::KVZ_VALIDATE_ACCEPTED_BUT, [&](Args) { validation.validateAcceptedBut(); }},
        {Id::KVZ_CLOSE_VALIDATION,      [&](Args) { validation.closeValidation(); }},

        {Id::LEVEL_END,                   [&](Args a) { levels.endLevel(a.flag(0), a.text(1)); }},
        {Id::SET_DOMAIN_FEEDBACK,         [&](Args a) { levels.setDomainFeedback(a.text(0)); }},
        {Id::SET_FORMATION_TYPE_FEEDBACK, [&](Args a) { levels.setFormationTypeFeedback(a.text(0)); }},

        {Id::CREATE_BULLE,   [&](Args a) { factory.createBulle(a.text(0), a.integer(1), a.text(2)); }},
        {Id::CREATE_MESSAGE, [&](Args a) { factory.createMessage(a.text(0), a.unsignedInteger(1), a.text(2)); }},
        {Id::CREATE_NEW_SEMESTER_MESSAGE, [&](Args a) { factory.createNewSemesterMessage(a.text(0)); }},
        {Id::CREATE_TUTO_MESSAGE,         [&](Args a) { factory.createTutorial(a.text(0), a.text(1)); }},
        {Id::ADD_CHECKLIST_EVENT, [&](Args a) {
            // Arguments 1 and 2 have the same type, so the compiler would not notice if they were
            // swapped.
            factory.createChecklistEvent(a.text(0), a.unsignedInteger(1), a.unsignedInteger(2), a.text(3)); }},

        {Id::PLAY_SOUND, [&](Args a) { services.sounds.playSound(a.text(0), a.integer(1)); }},
    };
    // clang-format on
}

namespace {

// The two screen systems are dereferenced while the table is built, so they must exist by then.
// Replacing a pointer in Presentation later would not redirect these actions.
std::vector<ActionBinding> presentationActions(Presentation& presentation) {
    ActivityGuiSystem& boxes = *presentation.activities;
    ChecklistSystem& checklist = *presentation.checklist;

    // clang-format off
    return {
        {Id::HIGHTLIGHT_ACTIVITY,      [&](Args a) { boxes.hightlightActivity(a.integer(0)); }},
        {Id::VALIDATE_CHECKLIST_EVENT, [&](Args a) { checklist.checklistEventDone(a.text(0)); }},
        {Id::CHECKLIST_EVENT_START,    [&](Args a) { checklist.checklistEventActive(a.text(0)); }},
        {Id::CHECKLIST_WARNING,        [&](Args a) { checklist.checklistEventWarning(a.text(0)); }},
        {Id::CHECKLIST_MISSED,         [&](Args a) { checklist.checklistEventMissed(a.text(0)); }},
        {Id::PURGE_CHECKLIST,          [&](Args a) { checklist.purgeChecklistEvents(a.unsignedInteger(0)); }},
    };
    // clang-format on
}

}  // namespace

std::vector<ActionBinding> actionTable(Services& services, Simulation& simulation, Presentation& presentation) {
    // Simulation rows come first and screen rows follow. Ids are not compared here, so an id
    // present in both lists would stand in the table twice.
    std::vector<ActionBinding> table = simulationActions(services, simulation);
    // The loop keeps the returned vector alive until it ends, so its rows can be moved out instead
    // of copied.
    for (ActionBinding& row : presentationActions(presentation)) table.push_back(std::move(row));
    return table;
}

}  // namespace velmora
