/*
 * Wraps the headless driver so that a scripted player acts through what is on screen. Each action
 * runs some frames afterwards, and each query takes a new tree, so boxes and screen names read
 * earlier may be out of date after a press. The seat also remembers which category it has opened,
 * because pressing that box again would close it. A named control that cannot be pressed throws,
 * while the dashboard readers and choose() tolerate a window that came up meanwhile.
 */
#include "years/players/Seat.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "simulation/components/Game.h"

namespace velmora::years {

namespace {

using headless::TreeObject;

constexpr double FRAME_MS = 50;
constexpr int FRAMES_TO_SETTLE = 4;
constexpr int MAX_LOADING_WAITS = 50;
constexpr int MAX_CHANGING_FRAMES = 20;
/// A fifth box above a category would reach into the top bar.
constexpr double HIGHEST_BOX_Y = 70;

// Being noreturn, it lets a caller use a pointer right after its null check.
[[noreturn]] void stuck(std::string_view screen, std::string_view problem, std::string_view control) {
    throw std::runtime_error(std::string(screen) + ": " + std::string(problem) + " " + std::string(control));
}

}  // namespace

Seat::Seat(std::uint32_t seed, const Timetable& timetable) : driver_({.seed = seed}), timetable_(timetable) {
    if (const auto failure = driver_.failure()) throw std::runtime_error(*failure);
    wait();
}

void Seat::launch(int tile, int grade, int difficulty) {
    press("jouer");
    press("level" + std::to_string(tile));
    press("window/nextButton");
    press("window/nextButton");
    press("window/note" + std::to_string(grade));
    press("window/difficulty" + std::to_string(difficulty));
    press("window/nextButton");
    // Loading takes a varying number of frames, so it polls for the calendar and gives up after 50
    // waits.
    for (int waits = 0; !sees("calendary"); ++waits) {
        if (waits == MAX_LOADING_WAITS) stuck(screen(), "never shows", "calendary");
        wait();
    }
}

std::string Seat::screen() {
    return Look(driver_.tree()).rootLabel("guiLayer");
}

Hud Seat::hud() {
    return Hud::of(Look(driver_.tree()), timetable_, openCategory_);
}

std::vector<TreeObject> Seat::look(std::string_view pathEnd) {
    std::vector<TreeObject> objects = driver_.tree();
    std::erase_if(objects, [pathEnd](const TreeObject& object) { return !object.path.ends_with(pathEnd); });
    return objects;
}

platform::Rect Seat::boundsOf(std::string_view pathEnd) {
    const auto object = driver_.find(pathEnd);
    if (!object) stuck(screen(), "does not show", pathEnd);
    return object->boundsOnStage();
}

// Runs 4 frames of 50 ms, then up to 20 more until something can be pressed, so 200 to 1200 ms
// pass. Reaching that limit is no error here. The driver's failure is checked last, to cover the
// frames just run.
void Seat::wait() {
    driver_.run(FRAMES_TO_SETTLE, FRAME_MS);
    // Between two screens nothing takes a press.
    for (int frames = 0; frames < MAX_CHANGING_FRAMES && !takesPresses(); ++frames) driver_.run(1, FRAME_MS);
    if (const auto failure = driver_.failure()) throw std::runtime_error(*failure);
}

bool Seat::takesPresses() {
    const std::vector<TreeObject> objects = driver_.tree();
    return std::any_of(objects.begin(), objects.end(),
                       [](const TreeObject& object) { return object.press.has_value(); });
}

void Seat::press(std::string_view pathEnd) {
    if (!driver_.press(pathEnd)) {
        // A window in the way says why.
        const std::string shown = sees("text") ? " under: " + read("text") : "";
        stuck(screen(), "no press reaches", std::string(pathEnd) + shown);
    }
    wait();
}

// Unlike press(), this does not check that the point hits a control.
void Seat::tap(platform::Point point) {
    driver_.tap(point);
    wait();
}

// A positive distance goes down the screen: from (10, 20) with 30, the release is at (10, 50).
void Seat::drag(platform::Point from, double down) {
    driver_.down(from);
    driver_.move({from.x, from.y + down});
    driver_.up({from.x, from.y + down});
    wait();
}

std::optional<std::string> Seat::firstOffered(const std::vector<std::string_view>& activities) {
    std::vector<Box> seen = boxesShown();
    std::set<std::string> lookedInto;
    for (const std::string_view activity : activities) {
        // What a category showed is remembered once it has closed.
        const std::string category = timetable_.categoryOf(activity);
        // The order of the tests matters: a box already seen needs no opening, and insert()
        // succeeds once per category, so none is opened twice. A category that was open from the
        // start is refused by openCategory(), but its boxes are in the first list.
        if (!boxLabelled(seen, activity) && lookedInto.insert(category).second && openCategory(category)) {
            const std::vector<Box> opened = boxesShown();
            seen.insert(seen.end(), opened.begin(), opened.end());
        }
        // Looked up only now, because the insertion above may move the boxes and leave earlier
        // pointers dangling.
        const Box* box = boxLabelled(seen, activity);
        if (box && !box->locked) return std::string(activity);
    }
    return std::nullopt;
}

void Seat::choose(std::string_view activity) {
    // The result is ignored, since false may just mean that the category is already open. The box
    // found below decides.
    openCategory(timetable_.categoryOf(activity));
    const std::vector<Box> boxes = boxesShown();
    const Box* box = boxLabelled(boxes, activity);
    // Time runs meanwhile: a window may have come up, or a holiday begun.
    if (!box || box->locked) return;
    if (!box->press) {
        // In the game an unlocked box must take a press. On another screen, that screen explains
        // the block, and the choice is dropped.
        if (screen() == Game::INGAME) stuck(screen(), "no press reaches", activity);
        return;
    }
    tap(*box->press);
    openCategory_.clear();  // by the choice
}

void Seat::closeCategory() {
    // A second press on the category's box closes it. If that press is impossible, the category
    // stays recorded as open, so a later call can try again.
    if (!openCategory_.empty() && pressBox(openCategory_)) openCategory_.clear();
}

std::optional<std::string> Seat::followHighlight() {
    // This list dates from before any category opens, while the inner loop reads the boxes again
    // after each opening. On success the category stays open, ready for choose().
    for (const Box& box : boxesShown()) {
        // A box that glows is never grey, and one that is no activity's is a category's.
        if (box.glowing && timetable_.categoryOf(box.label).empty()) openCategory(box.label);
        for (const Box& inside : boxesShown()) {
            if (inside.glowing && timetable_.isChoice(inside.label)) return inside.label;
        }
    }
    closeCategory();
    return std::nullopt;
}

bool Seat::glows(std::string_view activity) {
    openCategory(timetable_.categoryOf(activity));
    const std::vector<Box> boxes = boxesShown();
    const Box* box = boxLabelled(boxes, activity);
    const bool glowing = box && box->glowing;
    // Closes the recorded category even if it was open before the call.
    closeCategory();
    return glowing;
}

std::vector<std::string> Seat::readChecklist() {
    std::vector<std::string> titles;
    // The driver is asked directly because press() would throw: a button out of reach gives an
    // empty list instead.
    if (!driver_.press("dashboard_button")) return titles;
    wait();
    if (screen() != Game::DASHBOARD) return titles;
    const Look dashboard(driver_.tree());
    for (const TreeObject& dates : dashboard.objects()) {
        if (!dates.path.ends_with("/dates")) continue;
        // For a path ending in "row/dates", the state is the frame label of "row" and the title is
        // the text of "row/label".
        const std::string row(parentOf(dates.path));
        const std::string state = dashboard.labelAt(row);
        if (state != "done" && state != "missed") titles.push_back(dashboard.textAt(row + "/label"));
    }
    press("closeButton");
    return titles;
}

std::vector<std::string> Seat::readJournal() {
    std::vector<std::string> lines;
    if (!driver_.press("dashboard_button")) return lines;
    wait();
    if (screen() != Game::DASHBOARD) return lines;
    press("tab_log");
    // The newest row is at the top.
    std::vector<TreeObject> rows = look("/message");
    // The tree comes in drawing order, so the rows are sorted by height: the smallest y is the top
    // one.
    std::ranges::sort(rows, {}, [](const TreeObject& row) { return row.bounds.y; });
    for (const TreeObject& row : rows) lines.push_back(row.text->content);
    press("closeButton");
    return lines;
}

std::vector<Box> Seat::boxesShown() {
    return boxesIn(Look(driver_.tree()));
}

bool Seat::pressBox(std::string_view label) {
    const std::vector<Box> boxes = boxesShown();
    const Box* box = boxLabelled(boxes, label);
    if (!box || !box->press) return false;
    tap(*box->press);
    return true;
}

bool Seat::openCategory(std::string_view category) {
    // The open category must be ruled out before the press, which would close it. An activity
    // unknown to the timetable has an empty category, and boxesIn() keeps no box without a label,
    // so that fails too.
    if (category == openCategory_ || !pressBox(category)) return false;
    openCategory_ = category;
    for (const Box& box : boxesShown()) {
        const bool overACategory = !timetable_.categoryOf(box.label).empty();
        // Only activity boxes are measured, since the labels of other boxes have no category.
        if (overACategory && box.bounds.y < HIGHEST_BOX_Y)
            stuck(screen(), "more than four boxes stand above", category);
    }
    return true;
}

}  // namespace velmora::years
