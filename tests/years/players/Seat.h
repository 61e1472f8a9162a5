#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/playtest/Driver.h"
#include "years/players/Hud.h"
#include "years/players/Timetable.h"

namespace velmora::years {

/// The place in front of the game. From it a scripted player presses what can be pressed and reads what is shown.
/// A control that is missing or out of reach throws, since a real player would be stuck there.
class Seat {
public:
    /// The timetable is the player's, and must outlive the seat.
    Seat(std::uint32_t seed, const Timetable& timetable);

    /// Goes from the main menu to the first day.
    void launch(int tile, int grade, int difficulty);

    /// The name of the screen that is up, which its clip's frame shows.
    std::string screen();
    Hud hud();
    /// The game's model, for the checks of a test: nothing that a player decides comes from it.
    headless::GameState model() const { return driver_.state(); }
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

    // A category that the seat opens stays open until a choice in it, or closeCategory().

    /// The first of the activities whose box shows without a padlock. It opens each category that it needs to look
    /// into, once.
    std::optional<std::string> firstOffered(const std::vector<std::string_view>& activities);
    /// Opens the activity's category if need be, and presses its box.
    void choose(std::string_view activity);
    void closeCategory();
    /// Opens a category that glows, and answers the activity that glows in it and can be chosen. Closes the category
    /// when there is none.
    std::optional<std::string> followHighlight();
    /// Whether the activity's box glows, in its category opened to look and closed again.
    bool glows(std::string_view activity);
    /// Opens the dashboard, and answers the titles of the tasks still to do, from the top.
    std::vector<std::string> readChecklist();
    /// Opens the dashboard's log, and answers its lines, the newest first.
    std::vector<std::string> readJournal();

private:
    bool takesPresses();
    std::vector<Box> boxesShown();
    bool pressBox(std::string_view label);
    /// False when it was open already, or cannot be pressed.
    bool openCategory(std::string_view category);

    headless::Driver driver_;
    const Timetable& timetable_;
    std::string openCategory_;  ///< Empty when all are closed.
};

}  // namespace velmora::years
