/*
 * Turns ChecklistEvent entities into rows of a panel, and keeps the count of open tasks that
 * drives the badge. process() takes over one entity a frame and deletes it; from then on the pair
 * of event and row in checklistVec_ is what the calls by id look up. The warning, missed and done
 * calls change the row first and lay out the panel afterwards, because the sort reads each row's
 * current label. The event's alreadyDone flag keeps a task from being counted out twice.
 */
#include "presentation/dashboard/ChecklistSystem.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "platform/symbols/SymbolSpace.h"
#include "presentation/Lookups.h"
#include "presentation/dashboard/DayDate.h"
#include "simulation/components/ChecklistEvent.h"
#include "views/viewComponents/DashboardViews.h"

namespace velmora {

namespace {

constexpr double ROW_PITCH = ChecklistTask::HEIGHT + 5;

// The group is the label's index in ORDER, so WARNING gives 0 and MISSED 3; a label that is not
// listed gives 4 and sorts last. Within a group the earlier start comes first, then the earlier
// end.
auto rankOf(const ChecklistTask& row, const ChecklistEvent& event) {
    constexpr std::array ORDER = {ChecklistTask::WARNING, ChecklistTask::NORMAL, ChecklistTask::DONE,
                                  ChecklistTask::MISSED};
    const auto group = std::find(ORDER.begin(), ORDER.end(), row.currentLabel()) - ORDER.begin();
    return std::make_tuple(group, event.dateStart, event.dateEnd);
}

}  // namespace

ChecklistSystem::ChecklistSystem(const ruxa::Entity& guiEntity, const platform::SymbolSpace& symbols,
                                 SoundManager& sounds, platform::Scheduler& scheduler)
    : EntitySystem(ruxa::aspect<ChecklistEvent>()),
      gui_(guiEntity),
      symbols_(symbols),
      badge_(sounds, scheduler),
      checklistPanel_(symbols.create("ChecklistPanel")) {}

void ChecklistSystem::process() {
    if (gameOf(world()).isTopState(Game::MAIN_MENU)) {
        clear();
    } else if (!actives().empty()) {
        take(*actives().front());
    }
    badge_.attach(gui_->find<platform::Clip>("dashboard_button/puce"));
}

void ChecklistSystem::checklistEventActive(std::string_view id) {
    const Task* task = find(id);
    if (!task || task->event->alreadyDone) return;
    changeCount(+1);
    task->row->active();
}

void ChecklistSystem::checklistEventWarning(std::string_view id) {
    const Task* task = find(id);
    if (!task) return;
    // With a count of 0 this turns the badge off, so it has to come before the warning state is
    // set, or it would wipe the warning out.
    changeCount(0);
    if (task->event->alreadyDone) return;
    task->row->warning();
    badge_.setState(ChecklistBadge::STATE_SOME_WARNING_EVENTS);
    layOut();
}

void ChecklistSystem::checklistEventMissed(std::string_view id) {
    const Task* task = find(id);
    if (!task || std::exchange(task->event->alreadyDone, true)) return;
    changeCount(-1);
    task->row->missed();
    layOut();
}

void ChecklistSystem::checklistEventDone(std::string_view id) {
    const Task* task = find(id);
    if (!task) return;
    // A missed task already has the flag set and has left the count, so here only its row changes.
    if (!std::exchange(task->event->alreadyDone, true)) changeCount(-1);
    task->row->done();
    layOut();
}

void ChecklistSystem::purgeChecklistEvents(std::uint32_t day) {
    // The sum is made in 64 bits so that it can't wrap for the largest day. With day 74, a task
    // ending on 75 goes and one ending on 76 stays.
    std::erase_if(checklistVec_, [day](const Task& task) { return task.event->dateEnd <= std::uint64_t{day} + 1; });
    changeCount(0);
    layOut();
}

void ChecklistSystem::onDashBoardClose() {
    for (const Task& task : checklistVec_) task.row->checkOff();
    badge_.reset();
}

void ChecklistSystem::take(ruxa::Entity& entity) {
    // Shared ownership keeps the event alive once its entity is deleted below.
    const auto event = entity.getSharedComponent<ChecklistEvent>();
    const auto row = symbols_.create<ChecklistTask>("ChecklistTask");
    row->setLabel(event->text);
    row->setDates("du " + dateOfDay(event->dateStart) + " au " + dateOfDay(event->dateEnd));
    row->checkOff();
    checklistVec_.push_back({event, row});
    entity.deleteMe();
    layOut();
}

void ChecklistSystem::clear() {
    nbEventsActives_ = 0;
    badge_.reset();
    // process() comes here on every frame of the main menu; stopping at an empty list spares a
    // layout and a callback each time.
    if (checklistVec_.empty()) return;
    checklistVec_.clear();
    layOut();
}

// The pointer leads into checklistVec_, so it must not be kept across an insertion or a removal.
// An unknown id gives null, and of two equal ids the older task is found.
ChecklistSystem::Task* ChecklistSystem::find(std::string_view id) {
    const auto found = std::find_if(checklistVec_.begin(), checklistVec_.end(),
                                    [id](const Task& task) { return task.event->id == id; });
    return found == checklistVec_.end() ? nullptr : &*found;
}

// A drop that leaves tasks open, say from 2 to 1, doesn't touch the badge, so a warning on show
// survives it. The count is held at 0 or above.
void ChecklistSystem::changeCount(int change) {
    nbEventsActives_ = std::max(0, nbEventsActives_ + change);
    if (nbEventsActives_ == 0) {
        badge_.setState(ChecklistBadge::STATE_NOTHING_TO_NOTICE);
    } else if (change > 0) {
        badge_.setState(ChecklistBadge::STATE_SOME_ACTIVE_EVENTS);
    }
}

void ChecklistSystem::layOut() {
    // Only a copy is sorted: checklistVec_ stays in order of arrival, which the stable sort then
    // keeps between rows of equal rank.
    std::vector<Task> sorted = checklistVec_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Task& a, const Task& b) { return rankOf(*a.row, *a.event) < rankOf(*b.row, *b.event); });

    checklistPanel_->removeAllChildren();
    for (std::size_t index = 0; index < sorted.size(); ++index) {
        sorted[index].row->setPosition(0, ROW_PITCH * static_cast<double>(index));
        checklistPanel_->addChild(sorted[index].row);
    }
    // Called last, so that the listener measures a panel with its rows already in place.
    if (panelUpdated_) panelUpdated_();
}

}  // namespace velmora
