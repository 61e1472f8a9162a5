#pragma once

#include <string_view>

#include "views/viewComponents/ViewComponentBase.h"

namespace velmora {

/// The panel of the checklist, the log and the mission: one frame for each tab.
class Dashboard final : public ViewComponentBase {
private:
    void onCreated() override;
};

/// One row of the checklist. Its frame label is the state of its task.
class ChecklistTask final : public ViewComponentBase {
public:
    static constexpr double HEIGHT = 45.7;

    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view WARNING = "warning";
    static constexpr std::string_view DONE = "done";
    static constexpr std::string_view MISSED = "missed";

    void setLabel(std::string_view title);
    void setDates(std::string_view dates);

    void normal() { gotoAndStop(NORMAL); }
    void warning() { gotoAndStop(WARNING); }
    void done() { settle(DONE); }
    void missed() { settle(MISSED); }

    /// Shows the mark of a task that has just begun.
    void active() { showNewCheck(true); }
    void checkOff() { showNewCheck(false); }

private:
    void onCreated() override;
    void settle(std::string_view outcome);
    void showNewCheck(bool shown);
};

/// One row of the log: something the student said, and the month in which it was said.
class ImportantFact final : public ViewComponentBase {
public:
    static constexpr double LETTER_SPACING = -0.95;

    void display(std::string_view month, std::string_view message);
    double rowHeight() const { return child("background").height(); }
};

}  // namespace velmora
