#pragma once

#include <functional>
#include <string>
#include <vector>

#include "years/Levels.h"
#include "years/players/Form.h"
#include "years/players/Timetable.h"

namespace velmora::years {

class Seat;

/// A speech bubble, and the day on which it first showed.
struct Said {
    int day = 0;
    std::string text;
};

/// What a player remembers of the year so far.
struct Memory {
    std::vector<Place> places;         ///< From the content tables: all that the persona may wish for.
    Timetable timetable;               ///< From the content tables too: the activities of the year.
    std::string messages;              ///< Every pop-up that was shown, one after the other.
    std::vector<Said> said;            ///< Every bubble that the student said, in turn.
    std::vector<std::string> journal;  ///< The dashboard's log as last read, the newest first.
    std::vector<double> reports;
    int grade = 0;  ///< The one chosen at the start.
    bool wishesMade = false;
    std::vector<Place> wished;  ///< As made, the best first.
    int proposals = 0;
    std::vector<int> proposedLines;  ///< The line of the list that each proposal lit, from 0 at the top.
};

/// A way of playing: three habits, which tests mix.
struct Player {
    /// Called once a day, and as soon as the student stops. Left empty, the player does nothing but close windows.
    std::function<void(Seat&, const Memory&)> spendDay;
    /// Called when the form first opens. The best wish comes first.
    std::function<std::vector<Place>(const Memory&)> wishes;
    /// An answer that the form does not offer becomes "Oui".
    std::function<Answer(const Memory&)> answer = [](const Memory&) { return Answer::YES; };
    int grade = 12;
    bool takesTutorial = true;
    /// Looks into the dashboard's log every few days until the wishes are made.
    bool readsTheJournal = false;
};

/// What the end screen and the reports before it showed.
struct Outcome {
    bool won = false;
    int day = 0;  ///< From the game's model, for the checks: the day on which the year ended.
    std::string text;
    std::string school;
    int domainStars = 0;
    int typeStars = 0;
    double examGrade = 0;
    Memory memory;
};

/// Plays one level from the main menu to its end screen and back. Whatever the player does, the test fails unless every
/// text fits its window and the year ends in exactly one result, on time.
Outcome play(const Player& player, const std::string& persona, Difficulty difficulty);

}  // namespace velmora::years
