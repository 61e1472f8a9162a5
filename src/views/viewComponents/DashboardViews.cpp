#include "views/viewComponents/DashboardViews.h"

#include <algorithm>
#include <array>

#include "platform/display/TextField.h"
#include "views/Fill.h"

namespace velmora {

using platform::TextField;

namespace {

/// A text of two lines keeps its place; one of a single line moves to that of its neighbour.
void setTextBeside(TextField& field, std::string_view text, const platform::DisplayObject& neighbour) {
    field.setText(text);
    if (field.numLines() == 1) field.setY(neighbour.y());
}

}  // namespace

void Dashboard::onCreated() {
    const std::array buttons = {find("closeButton"), find("tab_checklist"), find("tab_log"), find("tab_mission")};
    if (std::count(buttons.begin(), buttons.end(), nullptr) == 0) {
        for (const auto& button : buttons) button->setHandCursor(true);
    }
    gotoAndStop(1);
}

void ChecklistTask::onCreated() {
    for (const std::string_view name : {"label", "dates"}) {
        auto& field = child<TextField>(name);
        field.setText("");
        field.setTextColor(0x000000);
    }
    normal();
}

void ChecklistTask::setLabel(std::string_view title) {
    setTextBeside(child<TextField>("label"), title, child("dates"));
}

void ChecklistTask::setDates(std::string_view dates) {
    fill::text(*this, "dates", dates);
}

void ChecklistTask::settle(std::string_view outcome) {
    gotoAndStop(outcome);
    checkOff();
}

void ChecklistTask::showNewCheck(bool shown) {
    fill::label(*this, "newCheck", shown ? "on" : "off");
    fill::visible(*this, "newCheck", shown);
    fill::alpha(*this, "newCheck", shown ? 1 : 0);
}

void ImportantFact::display(std::string_view month, std::string_view message) {
    fill::text(*this, "month", month);
    auto& field = child<TextField>("message");
    // Whether it takes one line is judged on the plain text; the log's tighter letters come after.
    setTextBeside(field, message, child("month"));
    field.setLetterSpacing(LETTER_SPACING);
}

}  // namespace velmora
