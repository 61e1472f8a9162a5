/*
 * Turns the calendar's day count into frames of the `calendary` clip, every half day while the
 * game is in its INGAME state and also whenever the screen is built.
 */
#include "presentation/hud/CalendarGuiSystem.h"

#include "constants/Months.h"
#include "constants/TimeManagement.h"
#include "presentation/Lookups.h"
#include "simulation/components/Calendar.h"
#include "views/Fill.h"

namespace velmora {

CalendarGuiSystem::CalendarGuiSystem(const ruxa::Entity& guiEntity)
    : IntervalEntitySystem(TimeManagement::MS_PER_DAY / 2, ruxa::aspect<Calendar>()), gui_(guiEntity) {}

void CalendarGuiSystem::added(ruxa::Entity& /*calendar*/) {
    gui_->addEventListener(platform::Event::FRAME_CONSTRUCTED, onScreenBuilt_);
}

void CalendarGuiSystem::processEntities(std::span<ruxa::Entity* const> /*calendars*/) {
    if (gameOf(world()).isTopState(Game::INGAME)) displayDate();
}

void CalendarGuiSystem::displayDate() {
    // The screen's event can arrive when there is no calendar, and `front` needs at least one.
    if (actives().empty()) return;
    const int day = actives().front()->getComponent<Calendar>()->currentDay;
    // Days count from 0 and frames from 1. If a month had 30 days, day 45 would show page 2 and
    // gauge frame 51.
    fill::frame(*gui_, "calendary", 1 + day / Months::DAYS_PER_MONTH);
    fill::frame(*gui_, "calendary/bloc", 1);
    fill::frame(*gui_, "calendary/jauge", 1 + 100 * (day % Months::DAYS_PER_MONTH) / Months::DAYS_PER_MONTH);
}

}  // namespace velmora
