/*
 * Plays the level's calendar one day at a time. Each day it takes the events filed under that day,
 * queues their actions, files the lasting ones under the next day, and then requests an activity:
 * the player's choice or an idle one. Nothing is carried out here, since every effect goes through
 * the action queue. The calendar and the player are looked up by name in the world, and a day is
 * neither played nor counted while one of them is absent.
 */
#include "simulation/systems/CalendarSystem.h"

#include <algorithm>
#include <utility>

#include "constants/GameActions.h"
#include "constants/Months.h"
#include "constants/Names.h"
#include "constants/TimeManagement.h"
#include "ruxa/World.h"
#include "simulation/actions/ActionQueue.h"
#include "simulation/components/Calendar.h"
#include "simulation/components/CalendarEvent.h"
#include "simulation/components/Category.h"
#include "simulation/components/Completion.h"
#include "simulation/components/Player.h"
#include "simulation/script/ScriptActions.h"
#include "simulation/systems/ActivitySystem.h"
#include "util/Log.h"
#include "util/utils.h"

namespace velmora {

// The interval given here is only the first one; playDay replaces it with the calendar's own day
// length.
CalendarSystem::CalendarSystem(ActionQueue& actions, const ActivitySystem& activities, platform::Random& random)
    : IntervalEntitySystem(TimeManagement::MS_PER_DAY, ruxa::aspect<CalendarEvent>()),
      actions_(actions),
      activities_(activities),
      random_(random) {}

void CalendarSystem::process() {
    if (checkProcessing()) playDay();
}

std::uint32_t CalendarSystem::getNbMonths() const {
    const auto* calendar = world().findComponent<Calendar>(Names::CALENDAR);
    // The division counts whole months, so a month that has only begun is left out.
    return calendar ? static_cast<std::uint32_t>(calendar->currentDay / Months::DAYS_PER_MONTH) : 0;
}

bool CalendarSystem::schedules(std::string_view actionId) const {
    const auto* calendar = world().findComponent<Calendar>(Names::CALENDAR);
    if (!calendar) return false;
    // Looks at every live event, including those whose first day is still to come. One that has
    // used up its count or is past its last day does not matter.
    return std::any_of(actives().begin(), actives().end(), [&](const ruxa::Entity* entity) {
        const auto* event = entity->getComponent<CalendarEvent>();
        return event->nbTimesToHappen > 0 && event->dayToFinish >= calendar->currentDay &&
               mayRequest(event->gameActionId, event->params, actionId);
    });
}

void CalendarSystem::added(ruxa::Entity& entity) {
    // Events wait under their first day, so a day touches only the events filed for it.
    events_.add(entity, entity.getComponent<CalendarEvent>()->dayToStart);
}

void CalendarSystem::removed(ruxa::Entity& entity) {
    events_.remove(entity);
}

void CalendarSystem::playDay() {
    auto* calendar = world().findComponent<Calendar>(Names::CALENDAR);
    auto* player = world().findComponent<Player>(Names::PLAYER);
    if (!calendar || !player) return;

    // The length is read again each day, so a change of speed takes effect from the next day
    // played.
    setInterval(calendar->millisecondsPerDay);
    Log::d(this, "day", calendar->currentDay);
    for (ruxa::Entity* event : events_.take(calendar->currentDay)) consider(*event, calendar->currentDay);
    // The player's choice must be read before the next line clears it; a choice counts for one
    // day.
    launchNextActivity(*player);
    player->activityToApplyId = Activity::INACTIVE_ID;
    ++calendar->currentDay;
}

// Fires an event for one day and decides whether it stays. One that runs from day 3 to day 5 fires
// on 3, 4 and 5; if its count reaches 0 after day 3, day 4 deletes it instead.
void CalendarSystem::consider(ruxa::Entity& entity, int day) {
    // Shared ownership matters because the queued action may hold the event after its entity is
    // deleted below.
    const auto event = entity.getSharedComponent<CalendarEvent>();
    const bool fires = event->nbTimesToHappen > 0 && day <= event->dayToFinish;
    if (fires) {
        // The arguments are copied so that the event appended below stays out of `params`, where
        // mayRequest expects the follow-up to come last.
        ActionArguments arguments = event->params;
        const ScriptAction* action = findScriptAction(event->gameActionId);
        if (action && action->kind == ScriptAction::COUNTED_DEADLINE) arguments.append(event);
        actions_.requestWith(event->gameActionId, std::move(arguments));
        // Filed under the following day, the event is not met again in today's loop.
        if (day < event->dayToFinish) events_.add(entity, day + 1);
    }
    if (!fires || event->dayToStart == event->dayToFinish) entity.deleteMe();
}

void CalendarSystem::launchNextActivity(Player& player) {
    const Activity* current = activities_.getCurrentActivity();
    // The flag is raised once an obligation has been seen running, and from then on idle
    // activities may fill the gaps.
    if (current && current->type == Activity::OBLIGATION) obligationOK_ = true;

    const ruxa::Entity* chosen = activities_.getActivityEntityByActivityId(player.activityToApplyId);
    if (chosen && !chosen->getComponent<Activity>()->toActivate()) {
        player.alreadyAppliedActivity = true;
        const auto* progress = chosen->getComponent<Completion>();
        // A choice that is already complete is not launched, but it still counts as applied and
        // keeps an idle activity from being requested that day.
        if (progress && progress->completion() < 1) {
            actions_.request(GameActions::LAUNCH_ACTIVITY, player.activityToApplyId, true);
        }
    } else if (!current && (obligationOK_ || player.alreadyAppliedActivity)) {
        if (const Activity* idle = pickIdleActivity(player.lastInactivityId)) {
            player.lastInactivityId = idle->id;
            actions_.request(GameActions::LAUNCH_ACTIVITY, idle->id, true);
        }
    }
}

const Activity* CalendarSystem::pickIdleActivity(int previousId) {
    const std::vector<Activity*> candidates = activities_.getActivitiesByCategoryId(Category::IDLE_ID);
    // With exactly two candidates the last in the list is taken without a draw, whatever the
    // previous one was.
    if (candidates.size() == 2) return candidates.back();

    const auto drawable = [previousId](const Activity* idle) { return idle->id != 0 && idle->id != previousId; };
    // Without this test the loop below would never end when no candidate qualifies. It also
    // returns for an empty list, so `last` is at least 0.
    if (std::none_of(candidates.begin(), candidates.end(), drawable)) return nullptr;
    const int last = static_cast<int>(candidates.size()) - 1;
    // Draws again until a candidate qualifies: with the ids 0, 7, 8 and 9 and 8 as the previous
    // one, only 7 and 9 are accepted.
    while (true) {
        const Activity* drawn = candidates[static_cast<std::size_t>(utils::randomIntBetween(random_, 0, last))];
        if (drawable(drawn)) return drawn;
    }
}

}  // namespace velmora
