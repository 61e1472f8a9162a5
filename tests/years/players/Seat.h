#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/playtest/Driver.h"

namespace velmora::years {

/// What the calendar, the gauges and the boxes tell during the year.
struct Hud {
    struct Box {
        std::string name;
        std::string category;
        bool open = false;  ///< Neither grey nor hidden.
    };

    bool isOpen(std::string_view activity) const;

    int day = 0;
    double energy = 0;
    double mood = 0;      ///< From 0 to 1, like its gauge.
    std::string running;  ///< Empty while the student idles.
    std::vector<Box> boxes;
};

/// The place in front of the game. From it a scripted player presses what can be pressed and reads what is shown.
/// A control that is missing or out of reach throws, since a real player would be stuck there.
class Seat {
public:
    explicit Seat(std::uint32_t seed);

    /// Goes from the main menu to the first day.
    void launch(int tile, int grade, int difficulty);

    const std::string& screen() const { return driver_.topState(); }
    std::vector<std::string> stackedScreens() const { return driver_.state().states; }
    Hud hud() const;
    /// The visible objects whose path ends so, bottom first.
    std::vector<headless::TreeObject> look(std::string_view pathEnd = "");
    bool sees(std::string_view pathEnd) { return driver_.find(pathEnd) != nullptr; }
    std::string read(std::string_view pathEnd) { return driver_.text(pathEnd); }
    platform::Rect boundsOf(std::string_view pathEnd);

    /// Lets a screen finish what it was asked to do.
    void wait();
    void press(std::string_view pathEnd);
    void tap(platform::Point point);
    void drag(platform::Point from, double down);

    /// Opens the activity's category if need be, and presses its box.
    void choose(std::string_view activity);
    /// Opens a category that glows, and answers the open activity that glows in it.
    std::optional<std::string> followHighlight();
    /// Opens the dashboard, and answers the titles of the tasks still to do, from the top.
    std::vector<std::string> readChecklist();

private:
    std::vector<headless::TreeObject> boxesShown();
    bool pressBox(std::string_view label);
    void openCategory(std::string_view category);

    headless::Driver driver_;
};

/// The text of a field of an object that is on screen.
std::string textIn(const headless::TreeObject& object, std::string_view field);

}  // namespace velmora::years
