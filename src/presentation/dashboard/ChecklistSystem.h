#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "presentation/GuiHandle.h"
#include "presentation/dashboard/ChecklistBadge.h"
#include "ruxa/EntitySystem.h"

namespace platform {
class SymbolSpace;
}

namespace velmora {

struct ChecklistEvent;
class ChecklistTask;

/// Keeps the year's tasks as a panel of rows, the most pressing first, and drives the badge of the dashboard's button.
class ChecklistSystem final : public ruxa::EntitySystem {
public:
    ChecklistSystem(const ruxa::Entity& guiEntity, const platform::SymbolSpace& symbols, SoundManager& sounds,
                    platform::Scheduler& scheduler);

    void process() override;

    void checklistEventActive(std::string_view id);
    void checklistEventWarning(std::string_view id);
    void checklistEventMissed(std::string_view id);
    /// Also turns a missed task into a done one.
    void checklistEventDone(std::string_view id);
    /// Drops the tasks that end by the day after `day`, whatever their state.
    void purgeChecklistEvents(std::uint32_t day);

    const std::shared_ptr<platform::Clip>& checklistPanel() const { return checklistPanel_; }
    /// `callback` is called after every change of the list or of its order.
    void onChecklistPanelUpdated(std::function<void()> callback) { panelUpdated_ = std::move(callback); }
    /// The player has looked: the marks of new tasks and the badge go off.
    void onDashBoardClose();

private:
    struct Task {
        std::shared_ptr<ChecklistEvent> event;
        std::shared_ptr<ChecklistTask> row;
    };

    void take(ruxa::Entity& entity);
    void clear();
    Task* find(std::string_view id);
    void changeCount(int change);
    void layOut();

    GuiHandle gui_;
    const platform::SymbolSpace& symbols_;
    ChecklistBadge badge_;
    std::shared_ptr<platform::Clip> checklistPanel_;
    std::vector<Task> checklistVec_;
    int nbEventsActives_ = 0;
    std::function<void()> panelUpdated_;
};

}  // namespace velmora
