/*
 * Opens and closes the dashboard by comparing the game's top state with the clip's visibility on
 * each frame, so the work is done only when the two differ. Each tab handler moves the dashboard
 * to a frame and hands the scroller a list, or null for the mission tab. The checklist panel
 * belongs to ChecklistSystem, while the log panel is kept here and grows even when it is not on
 * show. Closing only requests a change of state; process() hides the clip once that change has
 * happened.
 */
#include "presentation/dashboard/DashboardSystem.h"

#include "constants/GameActions.h"
#include "constants/Sounds.h"
#include "content/SoundManager.h"
#include "platform/symbols/SymbolSpace.h"
#include "presentation/Lookups.h"
#include "presentation/StudentProfile.h"
#include "presentation/dashboard/ChecklistSystem.h"
#include "simulation/actions/ActionQueue.h"
#include "simulation/components/Student.h"
#include "simulation/systems/GameLevelSystem.h"
#include "views/Fill.h"
#include "views/viewComponents/DashboardViews.h"

namespace velmora {

namespace {

constexpr platform::Point POSITION = {7, 50};
constexpr double FACT_GAP = 5;

}  // namespace

// The layer must already be on a stage, since the scroller takes a reference to it. The scroller
// also refers to the dashboard, so dashboard_ has to stay declared before scroller_. The listeners
// are built by their member initializers before the body registers them.
DashboardSystem::DashboardSystem(platform::Sprite& guiLayer, const platform::SymbolSpace& symbols,
                                 ChecklistSystem& checklist, const GameLevelSystem& levels, ActionQueue& actions,
                                 SoundManager& sounds, platform::EventType press)
    : guiLayer_(guiLayer),
      symbols_(symbols),
      checklist_(checklist),
      levels_(levels),
      actions_(actions),
      sounds_(sounds),
      dashboard_(symbols.create<Dashboard>("Dashboard")),
      scroller_(*dashboard_, *guiLayer.stage()) {
    dashboard_->setName("dashboard");
    dashboard_->setPosition(POSITION.x, POSITION.y);
    dashboard_->setVisible(false);
    dashboard_->child("tab_checklist").addEventListener(press, onChecklistTab_);
    dashboard_->child("tab_log").addEventListener(press, onLogTab_);
    dashboard_->child("tab_mission").addEventListener(press, onMissionTab_);
    dashboard_->child("closeButton").addEventListener(press, onClose_);
    guiLayer.addChild(dashboard_);
    // The callback holds `this`, so the checklist must not call it after this system is gone. It
    // updates whichever list is on show, and does nothing when there is none.
    checklist.onChecklistPanelUpdated([this] { scroller_.update(); });
}

void DashboardSystem::process() {
    const bool wanted = gameOf(world()).isTopState(Game::DASHBOARD);
    if (wanted && !dashboard_->visible()) showDashboard();
    if (!wanted && dashboard_->visible()) hidePanels();
}

void DashboardSystem::addImportantFact(std::string_view month, std::string_view message) {
    const auto fact = symbols_.create<ImportantFact>("ImportantFact");
    // The text goes in before rowHeight() is read for the shift below.
    fact->display(month, message);
    // Runs before the new row is added, so that only older rows move down. With a row height of
    // 40, rows at 0 and 45 go to 45 and 90, which leaves the top free.
    for (const auto& older : logPanel_->children()) older->setY(older->y() + fact->rowHeight() + FACT_GAP);
    logPanel_->addChild(fact);
    scroller_.update();
}

platform::Listener DashboardSystem::button(void (DashboardSystem::*handler)()) {
    return platform::Listener([this, handler] {
        sounds_.playSound(Sounds::SOUND_CLICK);
        (this->*handler)();
    });
}

void DashboardSystem::showDashboard() {
    // The root clip came into the layer later, and its veil would lie above.
    guiLayer_.addChild(dashboard_);
    dashboard_->setVisible(true);
    showChecklistPanel();
}

// Showing null also takes the list out of the dashboard and ends a drag that is under way.
void DashboardSystem::hidePanels() {
    dashboard_->setVisible(false);
    scroller_.show(nullptr);
}

void DashboardSystem::showChecklistPanel() {
    // The frame is set first, because show() looks up `scrollpan` and `myMask` in the dashboard.
    dashboard_->gotoAndStop("checklist");
    scroller_.show(checklist_.checklistPanel());
}

void DashboardSystem::showImportantFacts() {
    dashboard_->gotoAndStop("log");
    scroller_.show(logPanel_);
}

void DashboardSystem::showMission() {
    const Student* student = world().findComponent<Student>(Names::PLAYER);
    // Without a player the tab that was open stays as it is, since nothing has been changed yet.
    if (!student) return;
    scroller_.show(nullptr);
    dashboard_->gotoAndStop("mission");
    displayStudentProfile(*dashboard_, *student);
    // With no current level the goal keeps the frame it had.
    if (const GameLevel* level = levels_.getCurrentGameLevel()) {
        fill::frame(*dashboard_, "goal", static_cast<int>(level->difficulty));
    }
}

void DashboardSystem::close() {
    actions_.request(GameActions::POP_GAME_STATE);
    checklist_.onDashBoardClose();
}

}  // namespace velmora
