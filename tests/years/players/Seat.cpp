#include "years/players/Seat.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "simulation/components/Activity.h"
#include "simulation/components/Game.h"
#include "views/viewComponents/ActivityBox.h"

namespace velmora::years {

namespace {

using headless::TreeObject;

constexpr double FRAME_MS = 50;
constexpr int FRAMES_TO_SETTLE = 4;
constexpr int MAX_LOADING_WAITS = 50;
/// A fifth box above a category would reach into the top bar.
constexpr double HIGHEST_BOX_Y = 70;

[[noreturn]] void stuck(std::string_view screen, std::string_view problem, std::string_view control) {
    throw std::runtime_error(std::string(screen) + ": " + std::string(problem) + " " + std::string(control));
}

}  // namespace

std::string textIn(const TreeObject& object, std::string_view field) {
    return object.object->shared<platform::Sprite>()->child<platform::TextField>(field).text();
}

bool Hud::isOpen(std::string_view activity) const {
    return std::any_of(boxes.begin(), boxes.end(),
                       [activity](const Box& box) { return box.open && box.name == activity; });
}

Seat::Seat(std::uint32_t seed) : driver_({.seed = seed}) {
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
    for (int waits = 0; screen() != Game::INGAME; ++waits) {
        if (waits == MAX_LOADING_WAITS) stuck(screen(), "never gives way to", Game::INGAME);
        wait();
    }
}

Hud Seat::hud() const {
    const headless::GameState state = driver_.state();
    Hud hud{.day = state.day.value(), .energy = state.energy.value(), .mood = std::max(0.0, state.mood.value())};
    for (const auto& activity : state.activities) {
        if (activity.type == Activity::INACTIVITY) continue;
        if (activity.name == state.activity) hud.running = activity.name;
        if (activity.type == Activity::OBLIGATION) continue;
        hud.boxes.push_back({activity.name, activity.category, activity.available && !activity.hidden});
    }
    return hud;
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

void Seat::wait() {
    driver_.run(FRAMES_TO_SETTLE, FRAME_MS);
    if (const auto failure = driver_.failure()) throw std::runtime_error(*failure);
}

void Seat::press(std::string_view pathEnd) {
    if (!driver_.press(pathEnd)) stuck(screen(), "no press reaches", pathEnd);
    wait();
}

void Seat::tap(platform::Point point) {
    driver_.tap(point);
    wait();
}

void Seat::drag(platform::Point from, double down) {
    driver_.down(from);
    driver_.move({from.x, from.y + down});
    driver_.up({from.x, from.y + down});
    wait();
}

void Seat::choose(std::string_view activity) {
    for (const Hud::Box& box : hud().boxes) {
        if (box.name == activity && !pressBox(activity)) {
            openCategory(box.category);
            // Time runs meanwhile: a window may have come up, or a holiday begun.
            if (!pressBox(activity) && screen() == Game::INGAME && hud().isOpen(activity)) {
                stuck(screen(), "no press reaches", activity);
            }
        }
    }
}

std::optional<std::string> Seat::followHighlight() {
    for (const TreeObject& box : boxesShown()) {
        if (box.glowing && !hud().isOpen(textIn(box, "label"))) openCategory(textIn(box, "label"));
        for (const TreeObject& inside : boxesShown()) {
            if (inside.glowing && hud().isOpen(textIn(inside, "label"))) return textIn(inside, "label");
        }
    }
    return std::nullopt;
}

std::vector<std::string> Seat::readChecklist() {
    std::vector<std::string> titles;
    if (!driver_.press("dashboard_button")) return titles;
    wait();
    if (screen() != Game::DASHBOARD) return titles;
    for (const TreeObject& dates : look("/dates")) {
        const auto row = dates.object->parent()->shared<platform::Clip>();
        if (row->currentLabel() != "done" && row->currentLabel() != "missed") {
            titles.push_back(row->child<platform::TextField>("label").text());
        }
    }
    press("closeButton");
    return titles;
}

std::vector<TreeObject> Seat::boxesShown() {
    std::vector<TreeObject> boxes;
    for (const TreeObject& button : look("/button")) {
        if (const auto box = button.object->parent()->shared<ActivityBox>()) {
            boxes.push_back({.object = box, .press = button.press, .glowing = box->filters().glow.has_value()});
        }
    }
    return boxes;
}

bool Seat::pressBox(std::string_view label) {
    for (const TreeObject& box : boxesShown()) {
        if (!box.press || textIn(box, "label") != label) continue;
        tap(*box.press);
        return true;
    }
    return false;
}

void Seat::openCategory(std::string_view category) {
    // A screen about to be covered by a pop-up takes no press: look again once it has come.
    if (!pressBox(category)) wait();
    for (const TreeObject& box : boxesShown()) {
        if (box.object->y() < HIGHEST_BOX_Y) stuck(screen(), "more than four boxes stand above", category);
    }
}

}  // namespace velmora::years
