#pragma once

#include <memory>
#include <string_view>

#include "presentation/dashboard/ListScroller.h"
#include "ruxa/EntitySystem.h"

namespace platform {
class SymbolSpace;
}

namespace velmora {

class ActionQueue;
class ChecklistSystem;
class Dashboard;
class GameLevelSystem;
class SoundManager;

/// Shows the dashboard while DASHBOARD is the top state, switches its three tabs, and keeps the log of important facts.
class DashboardSystem final : public ruxa::EntitySystem {
public:
    DashboardSystem(platform::Sprite& guiLayer, const platform::SymbolSpace& symbols, ChecklistSystem& checklist,
                    const GameLevelSystem& levels, ActionQueue& actions, SoundManager& sounds,
                    platform::EventType press);

    void process() override;

    /// Puts a row on top of the log, which keeps the facts of every level played.
    void addImportantFact(std::string_view month, std::string_view message);

private:
    /// A listener that clicks, then calls `handler`.
    platform::Listener button(void (DashboardSystem::*handler)());
    void showDashboard();
    void hidePanels();
    void showChecklistPanel();
    void showImportantFacts();
    void showMission();
    void close();

    platform::Sprite& guiLayer_;
    const platform::SymbolSpace& symbols_;
    ChecklistSystem& checklist_;
    const GameLevelSystem& levels_;
    ActionQueue& actions_;
    SoundManager& sounds_;
    std::shared_ptr<Dashboard> dashboard_;
    std::shared_ptr<platform::Sprite> logPanel_ = std::make_shared<platform::Sprite>();
    ListScroller scroller_;
    platform::Listener onChecklistTab_ = button(&DashboardSystem::showChecklistPanel);
    platform::Listener onLogTab_ = button(&DashboardSystem::showImportantFacts);
    platform::Listener onMissionTab_ = button(&DashboardSystem::showMission);
    platform::Listener onClose_ = button(&DashboardSystem::close);
};

}  // namespace velmora
