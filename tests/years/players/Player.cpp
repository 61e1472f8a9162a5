/*
 * Plays one year by looking at the screen turn after turn: in the game it lets the player's habits
 * act and time pass, and on another screen it reads what is shown and closes it. What it reads
 * gathers in a Memory inside the Outcome, which the player's callbacks receive to decide by. The
 * turns end on victory or defeat, when the end screen is checked and read, or with an exception
 * when no end comes.
 */
#include "years/players/Player.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "simulation/components/Game.h"
#include "years/players/Hud.h"
#include "years/players/Seat.h"

namespace velmora::years {

namespace {

// In the calendar's count this is date 17 of the eleventh month: 10 * 30 + 17.
constexpr int LAST_DAY = 317;
/// Several times what the slowest year takes.
constexpr int MAX_TURNS = 10'000;
constexpr int DAYS_BETWEEN_READS = 4;

/// One year in progress: it reacts to whichever screen is up.
class Playthrough {
public:
    // The seat keeps a reference to the timetable inside outcome_, so outcome_ must stay declared
    // before seat_, and a Playthrough must not be copied or moved. The seed depends on level and
    // difficulty alone, so a replay gets the same one: id 4 with difficulty 1 gives 13.
    Playthrough(const Player& player, Content& content, const std::string& persona, Difficulty difficulty)
        : player_(player),
          outcome_{.memory = {.places = content.placesOpenTo(persona),
                              .timetable = Timetable(content.script(persona, difficulty)),
                              .grade = player.grade}},
          seat_(content.level(persona).id * 3 + difficulty, memory().timetable) {
        seat_.launch(static_cast<int>(content.level(persona).id), player.grade, difficulty);
    }

    Outcome playToTheEnd() {
        for (int turn = 0; seat_.screen() != Game::VICTORY && seat_.screen() != Game::DEFEAT; ++turn) {
            // The turn limit catches a game that hangs on one day or window, and the day limit one
            // that runs past its end.
            if (turn == MAX_TURNS || lastDay_ > LAST_DAY) {
                throw std::runtime_error("no end comes; on " + seat_.screen() + ", day " + std::to_string(lastDay_));
            }
            if (seat_.screen() == Game::INGAME) {
                liveOn();
            } else {
                handleWindow();
            }
        }
        readEndScreen();
        return outcome_;
    }

private:
    Memory& memory() { return outcome_.memory; }

    void liveOn() {
        const Hud hud = seat_.hud();
        listen(hud.day);
        // exchange stores the new value and returns the old one, so both flags mark a change since
        // the last look. The initial -1 makes the first look a new day, and the initial empty name
        // keeps idling at the start from counting as a stop.
        const bool newDay = std::exchange(lastDay_, hud.day) != hud.day;
        const bool stopped = !std::exchange(lastRunning_, hud.running).empty() && hud.running.empty();
        // The log only grows, so a look that the dashboard did not answer keeps the last one.
        if (newDay && player_.readsTheJournal && !memory().wishesMade && hud.day % DAYS_BETWEEN_READS == 0) {
            if (std::vector<std::string> lines = seat_.readJournal(); !lines.empty())
                memory().journal = std::move(lines);
        }
        if ((newDay || stopped) && player_.spendDay) player_.spendDay(seat_, memory());
        // Moves the game on even when the player did nothing this turn.
        seat_.wait();
    }

    void listen(int day) {
        std::string bubble = seat_.read("bulle/text");
        // A bubble stays up over many turns, so it is stored only when it differs from the last
        // one: A, A, B, A is kept as A, B, A.
        if (!bubble.empty() && (memory().said.empty() || memory().said.back().text != bubble)) {
            memory().said.push_back({.day = day, .text = std::move(bubble)});
        }
    }

    void handleWindow() {
        seat_.wait();
        expectTextsToFit();
        const std::string screen = seat_.screen();
        if (seat_.sees("tutorialEnable"))
            return seat_.press(player_.takesTutorial ? "tutorialEnable" : "tutorialDisable");
        // While this button shows, the turn ends here, so a message or grade is read once, on the
        // page without it.
        if (seat_.sees("bouton_next")) return seat_.press("bouton_next");
        if (screen == Game::KVZ) return useForm();
        if (screen == Game::MESSAGE) memory().messages += seat_.read("text");
        if (screen == Game::NOTES) memory().reports.push_back(gradeShown());
        if (screen == Game::RESULTS) outcome_.examGrade = gradeShown();
        seat_.press("closeButton");
    }

    void useForm() {
        Form form(seat_);
        // Once the list has closed, the search is gone: a player who comes late can only answer.
        if (!memory().wishesMade && seat_.sees("btn_onglet_recherche")) {
            // Set before the callback runs, so wishes() already sees it as true. It also ends the
            // journal reads in liveOn().
            memory().wishesMade = true;
            memory().wished = player_.wishes(memory());
            for (const Place& place : memory().wished) form.wishFor(place);
        } else if (const std::optional<int> line = form.openProposal()) {
            // The line is stored before the player is asked, so answer() can use it, but the
            // proposal is counted afterwards: at the first one, the callback sees proposals at 0.
            memory().proposedLines.push_back(*line);
            const Answer answer = player_.answer(memory());
            form.answer(form.offers(answer) ? answer : Answer::YES);
            ++memory().proposals;
        }
        expectTextsToFit();
        form.close();
    }

    void readEndScreen() {
        seat_.wait();
        expectTextsToFit();
        const headless::GameState model = seat_.model();
        // The model must hold the game and the end screen in this order and nothing else, so a
        // leftover window or a second result fails here.
        EXPECT_THAT(model.states, testing::ElementsAre(Game::INGAME, seat_.screen()));
        outcome_.won = seat_.screen() == Game::VICTORY;
        outcome_.day = model.day.value();
        outcome_.text = seat_.read("window/label");
        outcome_.school = seat_.read("window/etablissementLabel");
        outcome_.domainStars = brightStars("domainStar");
        outcome_.typeStars = brightStars("formationStar");
        EXPECT_LE(outcome_.day, LAST_DAY);
        // Leaves the end screen, so the readings above have to come first.
        seat_.press("window/nextButton");
        EXPECT_EQ(seat_.screen(), Game::MAIN_MENU);
    }

    int brightStars(const std::string& name) {
        int count = 0;
        for (const char* rank : {"1", "2", "3"}) {
            // Dimmed stars are in the tree too, and only full opacity counts: ranks 1 and 2 at
            // alpha 1 with rank 3 below it give 2.
            for (const auto& star : seat_.look(name + rank)) count += star.object->alpha() == 1 ? 1 : 0;
        }
        return count;
    }

    /// The report writes the grade out of 20 with one decimal after a dot.
    double gradeShown() {
        const std::string shown = seat_.read("average");
        EXPECT_THAT(shown, testing::MatchesRegex("(1?[0-9]|20)[.][0-9]"));
        // A failed EXPECT does not stop the test, so stod still gets a malformed text, and throws
        // if it does not start with a number.
        return std::stod(shown);
    }

    void expectTextsToFit() {
        for (const auto& object : seat_.look()) {
            if (object.text) {
                EXPECT_TRUE(object.text->fits) << object.path << ": " << object.text->content;
            }
        }
    }

    const Player& player_;
    Outcome outcome_;
    Seat seat_;
    // As the calendar and the boxes last showed them.
    int lastDay_ = -1;
    std::string lastRunning_;
};

}  // namespace

// The content is local to the call, so plays share none of it, and it outlives the playthrough
// that uses it.
Outcome play(const Player& player, const std::string& persona, Difficulty difficulty) {
    Content content;
    return Playthrough(player, content, persona, difficulty).playToTheEnd();
}

}  // namespace velmora::years
