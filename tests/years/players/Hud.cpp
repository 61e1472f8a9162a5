/*
 * Turns one look at the object tree into what a scripted player can read: the boxes, the day, the
 * two gauges and the running activity. The boxes are gathered once from the paths, and the gauges
 * and the running activity are then found among them by label, so the fields of a Hud describe the
 * same moment. A missing date or gauge throws, while an ordinary box may lack a gauge or a press
 * point.
 */
#include "years/players/Hud.h"

#include <algorithm>
#include <stdexcept>

#include "constants/Months.h"

namespace velmora::years {

namespace {

using headless::TreeObject;

/// As the tables name the categories whose boxes carry the gauges.
constexpr std::string_view ENERGY_BOX = "Énergie";
// Labels are compared exactly, so capitals and accents must match what the boxes display.
constexpr std::string_view MOOD_BOX = "MORAL";
/// The first frame of a gauge shows it empty, and this many more fill it.
constexpr double GAUGE_STEPS = 100;

// Frame 1 gives 0, frame 51 gives (51 - 1) / 100 = 0.5 and frame 101 gives 1.
std::optional<double> gaugeAt(const Look& look, std::string_view path) {
    const TreeObject* gauge = look.at(path);
    if (!gauge || !gauge->frame) return std::nullopt;
    return (gauge->frame->number - 1) / GAUGE_STEPS;
}

/// The calendar shows the month's name, and the date in the month.
int dayOnTheCalendar(const Look& look) {
    std::string month, date;
    for (const TreeObject& object : look.objects()) {
        if (!object.text) continue;
        // The month is a text directly in the calendar and the date sits one level deeper, so the
        // parent's path tells them apart.
        if (parentOf(object.path).ends_with("/calendary")) month = object.text->content;
        if (parentOf(object.path).ends_with("/calendary/jauge")) date = object.text->content;
    }
    const auto name = std::find(Months::NAMES.begin(), Months::NAMES.end(), month);
    if (name == Months::NAMES.end() || date.empty()) throw std::runtime_error("the calendar shows no date");
    // The third name with date 5 gives 2 * 30 + 5 = 65.
    return static_cast<int>(name - Months::NAMES.begin()) * Months::DAYS_PER_MONTH + std::stoi(date);
}

std::string runningIn(const std::vector<Box>& boxes, const Timetable& timetable, std::string_view openCategory) {
    for (const Box& box : boxes) {
        // Category and gauge boxes have no category of their own and are passed over. Boxes over
        // the open category are merely on offer, so they do not tell what is running.
        const std::string category = timetable.categoryOf(box.label);
        if (!category.empty() && category != openCategory) return box.label;
    }
    return "";
}

double gaugeOf(const std::vector<Box>& boxes, std::string_view label) {
    const Box* box = boxLabelled(boxes, label);
    if (!box || !box->gauge) throw std::runtime_error("no gauge shows on " + std::string(label));
    return *box->gauge;
}

}  // namespace

std::vector<Box> boxesIn(const Look& look) {
    std::vector<Box> boxes;
    for (const TreeObject& button : look.objects()) {
        if (!button.path.ends_with("/button")) continue;
        const std::string box(parentOf(button.path));
        std::string label = look.textAt(box + "/label");
        if (label.empty()) continue;
        const TreeObject* whole = look.at(box);
        boxes.push_back({.label = std::move(label),
                         .bounds = button.bounds,
                         .press = button.press,
                         .gauge = gaugeAt(look, box + "/completion"),
                         .locked = look.at(box + "/lock") != nullptr,
                         .glowing = whole && whole->glowing});
    }
    return boxes;
}

const Box* boxLabelled(const std::vector<Box>& boxes, std::string_view label) {
    const auto found = std::find_if(boxes.begin(), boxes.end(), [label](const Box& box) { return box.label == label; });
    // The pointer leads into the caller's vector: keep that vector alive and unchanged while using
    // it.
    return found == boxes.end() ? nullptr : &*found;
}

Hud Hud::of(const Look& look, const Timetable& timetable, std::string_view openCategory) {
    const std::vector<Box> boxes = boxesIn(look);
    return {.day = dayOnTheCalendar(look),
            .energy = gaugeOf(boxes, ENERGY_BOX),
            .mood = gaugeOf(boxes, MOOD_BOX),
            .running = runningIn(boxes, timetable, openCategory)};
}

}  // namespace velmora::years
