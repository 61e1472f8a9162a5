/*
 * Checks the windows that open over the game: messages, grade reports and the steps of the
 * tutorial. Most tests write a year as a string of events, play it up to a day, and compare the
 * stack of states, lowest first, with the texts on show. Closing a window then has to bring up the
 * next one in the right order, or give the level back. Where the moment of arrival matters, the
 * action is requested directly instead of being written into the year.
 */
#include <gmock/gmock.h>

#include "app/Simulation.h"
#include "simulation/components/Note.h"
#include "support/PlayedGame.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;

std::string message(int day, std::string_view text, std::string_view category = "MORAL") {
    return event(day, "CREATE_MESSAGE", {text, category});
}

TEST(Messages, ThoseOfOneDayShareOneStateAndComeInOrder) {
    // Three events fall on one day, yet the stack gets a single state: the second message waits
    // inside it, and the third event adds none.
    PlayedGame game(message(0, "Un") + message(0, "Deux", "TRAVAILLER") +
                    event(0, "CREATE_BULLE", {"Bulle", "1000", "NORMAL"}));
    game.startLevel();
    game.playDay(0);
    EXPECT_THAT(game.states(), ElementsAre("INGAME", "MESSAGE"));
    EXPECT_EQ(game.text("text"), "Un");
    // The background takes the colour of the message's category, so it has to change with the
    // second message.
    EXPECT_EQ(game.clip("background").tint(), 0xCC3F33U);

    // Sends the press without letting a frame pass, so the click below falls into the same frame.
    ASSERT_TRUE(game.press("closeButton"));
    game.click("closeButton");
    EXPECT_EQ(game.text("text"), "Deux") << "two presses within a frame close one message";
    EXPECT_EQ(game.clip("background").tint(), 0x2B6FC4U);
    game.click("closeButton");
    EXPECT_THAT(game.states(), ElementsAre("INGAME"));
}

TEST(Messages, OneThatArrivesWhileItsStateIsCoveredWaitsItsTurn) {
    PlayedGame game(message(0, "Un"));
    game.startLevel();
    game.playDay(0);
    game.click("options");
    // The message neither opens a second state nor comes up over the options. It queues behind the
    // one that is covered.
    game.request(GameActions::CREATE_MESSAGE, "Deux");
    EXPECT_THAT(game.states(), ElementsAre("INGAME", "MESSAGE", "OPTIONS"));

    game.click("resume");
    EXPECT_EQ(game.text("text"), "Un");
    game.click("closeButton");
    EXPECT_EQ(game.text("text"), "Deux");
}

TEST(Messages, OneThatArrivesAsTheLastIsClosedIsNotLost) {
    PlayedGame game;
    game.request(GameActions::CREATE_MESSAGE, "Un");
    // Goes straight to the actions and not through game.request, so only the run() below stands
    // between this message and the press.
    game.app().services().actions.request(GameActions::CREATE_MESSAGE, "Deux");
    game.run();
    game.click("closeButton");
    EXPECT_THAT(game.states(), ElementsAre("MAIN_MENU", "MESSAGE"));
    EXPECT_EQ(game.text("text"), "Deux");
}

TEST(Messages, GoingBackToTheMainMenuDeletesThoseStillQueued) {
    PlayedGame game;
    // Taken before anything is queued: a message left behind would show as a higher count at the
    // end.
    const int entities = game.state().entities;
    game.click("invite");
    game.leaveLevel();
    EXPECT_THAT(game.states(), ElementsAre("MAIN_MENU"));
    EXPECT_EQ(game.state().entities, entities);
}

TEST(Messages, AStateWithNothingToShowGoesAway) {
    PlayedGame game;
    // Opens the state without a message. It has to leave by itself, or the player would face an
    // empty window.
    game.request(GameActions::PUSH_GAME_STATE, Game::MESSAGE);
    EXPECT_THAT(game.states(), ElementsAre("MAIN_MENU"));
}

TEST(Messages, EachTypeHasItsOwnPopUp) {
    PlayedGame game(message(0, "Dessous") + event(0, "CREATE_NEW_SEMESTER_MESSAGE", {"Dessus"}));
    game.startLevel("level1");
    game.playDay(0);
    // Different types do not share a state: the one created later lies on top, and closing it
    // uncovers the other.
    EXPECT_THAT(game.states(), ElementsAre("INGAME", "MESSAGE", "SEMESTER_MESSAGE"));
    EXPECT_EQ(game.text("text"), "Dessus");
    EXPECT_EQ(game.clip("perso").currentLabel(), "Torvin");
    game.click("closeButton");
    EXPECT_EQ(game.text("text"), "Dessous");
}

TEST(GradeWindows, ShowTheirOwnGradeFromTheirFirstFrame) {
    PlayedGame game;
    // Stops at the settings of the level, since the annual grade of 13 has to be chosen before the
    // level starts.
    game.configureLevel("level1");
    game.click("note13");
    game.click("nextButton");
    game.runUntil(Game::INGAME);
    // No work done: each semester loses two points, and the exam gives ((10 + 13) / 2 - 3 x 2 / 3) / 0.85.
    const struct {
        // The comment is the name of a text, which differs between the two windows, and not its
        // content.
        const char *action, *comment, *grade;
    } reports[] = {{"NOTES", "message", "11.0"}, {"NOTES", "message", "9.0"}, {"RESULTS", "result", "11.2"}};
    // The order counts, as each report builds on the ones before: 13 - 2 is 11, 11 - 2 is 9, and
    // the exam gives (11.5 - 2) / 0.85 = 11.18, written as 11.2.
    for (const auto& [action, comment, grade] : reports) {
        game.app().services().actions.request(action);
        // Only two frames pass, so a grade that is filled in later would be caught.
        game.run(2);
        EXPECT_EQ(game.text("average"), grade);
        EXPECT_NE(game.text(comment), "");
        EXPECT_EQ(game.clip("perso").currentLabel(), "Torvin");
        game.click("closeButton");
    }
    EXPECT_THAT(game.states(), ElementsAre("INGAME"));
}

TEST(GradeWindows, WriteTheGradeWithOneDecimalAfterADot) {
    PlayedGame game;
    game.startLevel();
    // The cases cover rounding down (12.34), rounding up into the next whole number (12.96), and
    // whole grades that must keep their ".0", with 0 and 20 as the ends of the scale.
    const struct {
        std::string_view type, state;
        double grade;
        const char* shown;
    } cases[] = {
        {Note::SEMESTER, Game::NOTES, 9, "9.0"},      {Note::SEMESTER, Game::NOTES, 12.34, "12.3"},
        {Note::SEMESTER, Game::NOTES, 12.96, "13.0"}, {Note::BAC, Game::RESULTS, 20, "20.0"},
        {Note::BAC, Game::RESULTS, 0, "0.0"},
    };
    for (const auto& [type, state, grade, shown] : cases) {
        // Opening the window grades the semester; a note made after that is the newest, and the one shown.
        game.request(GameActions::PUSH_GAME_STATE, state);
        game.app().simulation().factory.createNote(type, grade, 1, "Commentaire");
        game.settle();
        EXPECT_EQ(game.text("average"), shown) << grade;
        game.click("closeButton");
    }
    EXPECT_THAT(game.states(), ElementsAre("INGAME"));
}

TEST(GradeWindows, ReportsOfOneDayMakeOneGradeEachInTheOrderAskedFor) {
    PlayedGame game(event(0, "NOTES") + event(0, "RESULTS"));
    game.startLevel();
    game.runUntil(Game::RESULTS);
    // The window asked for last lies on top, so the exam is read first below, although the
    // semester was graded before it.
    EXPECT_THAT(game.states(), ElementsAre("INGAME", "NOTES", "RESULTS"));
    // The semester without work gives 10 against an annual 12, and the exam counts it: ((10 + 12) / 2 - 2 x 2 / 3) /
    // 0.85.
    EXPECT_EQ(game.text("average"), "11.4");
    game.click("closeButton");
    EXPECT_EQ(game.text("average"), "10.0");
    game.click("closeButton");
    EXPECT_THAT(game.states(), ElementsAre("INGAME"));
    States made;
    // The notes are listed in the order in which they were made, which is the reverse of the order
    // in which their windows close.
    for (const auto& note : game.state().notes) made.push_back(note.type);
    EXPECT_THAT(made, ElementsAre("SEMESTER", "BAC"));
}

// The default text is for tests that do not read it. An empty text is a case of its own.
std::string step(int day, std::string_view label, std::string_view text = "Texte") {
    return event(day, "CREATE_TUTO_MESSAGE", {label, text});
}

// Opens a sequence with the choice between "tutorialEnable" and "tutorialDisable".
const std::string CHOICE = step(0, "tuto_activate_tutorial", "");

TEST(Tutorial, ASequencePausesTheYearUntilItsLastStep) {
    // The last label is in capitals and still has to end the sequence, and the code in its text
    // has to become a line break.
    PlayedGame game(CHOICE + step(0, "tuto_calendar", "Une ligne") + step(0, "TUTO_END", "Deux&#10;lignes"));
    game.startLevel();
    game.playDay(0);
    EXPECT_NE(game.text("bulle_tuto/message"), "") << "an empty text leaves the drawn one";
    game.click("tutorialEnable");
    EXPECT_EQ(game.text("bulle_tuto/message"), "Une ligne");
    EXPECT_EQ(game.find("bulle_tuto/fond")->height(), 90);
    EXPECT_TRUE(game.find("hightlight_me")->filters().glow);

    // Two presses within a frame may move on by one step only. With two, the sequence would be
    // over and the view gone.
    ASSERT_TRUE(game.press("bouton_next"));
    game.click("bouton_next");
    game.run(100);
    EXPECT_THAT(game.states(), ElementsAre("INGAME", "TUTORIAL_VIEW"));
    // The bubble grows with its text: 90 for one line, 24 more for the second.
    EXPECT_EQ(game.find("bulle_tuto/fond")->height(), 114);
    // A hundred frames have passed and the day has not moved.
    EXPECT_EQ(game.state().day, 1);
    EXPECT_TRUE(game.plays("TUTO_THEME"));

    game.click("bouton_next");
    EXPECT_THAT(game.states(), ElementsAre("INGAME"));
    EXPECT_FALSE(game.find("bulle_tuto"));
    // The theme gets some frames to stop and is not expected to be silent at once.
    game.run(70);
    EXPECT_FALSE(game.plays("TUTO_THEME"));
}

/// The title of the scene on show, when it shows.
std::shared_ptr<platform::DisplayObject> sceneTitle(PlayedGame& game) {
    // Needs the scene to be the first child of the layer: at() throws on an empty layer, and the
    // cast throws if the child is no Clip.
    const auto& decor = dynamic_cast<platform::Clip&>(*game.app().services().layers.gameLayer->children().at(0));
    const auto title = decor.find("mot");
    return title && title->visible() ? title : nullptr;
}

/// Each step, with what it speaks of and the caption of its button.
struct Pointing {
    const char* step;
    std::vector<std::string> controls;  ///< Paths, or the labels of boxes.
    const char* caption = "next";
};

/// The ring of the step on show surrounds every control, its arrow reaches the ring, and no scene title shows through
/// the arrow.
void expectToPointAt(PlayedGame& game, const Pointing& pointing) {
    SCOPED_TRACE(pointing.step);
    EXPECT_EQ(game.clip("bouton_next/caption").currentLabel(), pointing.caption);
    // A step that speaks of no control must show no ring, and without one there is nothing more to
    // measure.
    if (pointing.controls.empty()) {
        EXPECT_FALSE(game.find("hightlight_me"));
        return;
    }
    // A failed ASSERT leaves this function only, and the calling test goes on with its next step.
    ASSERT_TRUE(game.find("hightlight_me") && game.find("arrow"));
    // One unit of play on each side, so that bounds which differ by a fraction still count as
    // inside.
    const platform::Rect ring = game.find("hightlight_me")->boundsOnStage().inflated(1, 1);
    for (const std::string& control : pointing.controls) {
        const auto path = game.find(control);
        // Each name is tried as a path first, and taken as the label of a box when nothing is
        // found.
        const platform::Rect bounds = path ? path->boundsOnStage() : game.box(control).boundsOnStage();
        // The union equals the ring only if the control lies inside it: one that sticks out on any
        // side makes the union larger.
        EXPECT_EQ(bounds.united(ring), ring) << control;
    }
    const platform::Rect arrow = game.find("arrow")->boundsOnStage();
    // The tip need not touch: with the 1 added above, a gap of less than 9 still counts as
    // reaching the ring.
    EXPECT_FALSE(arrow.intersected(ring.inflated(8, 8)).isEmpty());
    if (const auto title = sceneTitle(game)) {
        EXPECT_TRUE(arrow.intersected(title->boundsOnStage()).isEmpty()) << "through the scene's title";
    }
}

TEST(Tutorial, EachStepPointsAtWhatItSpeaksOf) {
    const std::vector<Pointing> steps = {
        {"tuto_calendar", {"calendary"}},
        {"tuto_categories", {"MORAL", "TRAVAILLER", "S'INFORMER", "S'INSCRIRE"}},
        {"tuto_dashboard", {"dashboard_button"}},
        {"tuto_tb_obj", {"dashboard_button"}, "close"},
        {"tuto_work", {"TRAVAILLER"}},
        {"tuto_energy", {"Énergie"}},
        {"tuto_mood", {"MORAL"}},
        {"tuto_energy_menu", {"MORAL"}, "close"},
        {"tuto_inform", {"S'INFORMER"}},
        {"tuto_pause", {"options"}},
        {"tuto_inscription", {"S'INSCRIRE"}},
        {"tuto_voeux", {"S'INSCRIRE"}},
        {"tuto_validation_voeux", {"exampleValidate"}, "close"},
        {"tuto_end", {}, "last"},
    };
    std::string year = event(1, "NOTES") + step(1, "tuto_bulletin", "Le bulletin");
    for (const Pointing& pointing : steps) year += step(0, pointing.step, "Un pas");
    PlayedGame game(year);
    game.startLevel();
    game.playDay(0);
    // The steps were written into the year in this order, so each click has to bring up the next
    // entry of the list.
    for (const Pointing& pointing : steps) {
        expectToPointAt(game, pointing);
        game.click("bouton_next");
    }
    // Also shows that this scene has a title, since the check against the arrow is skipped when
    // none is on show.
    EXPECT_TRUE(sceneTitle(game)) << "the title is back";

    game.playDay(1);
    // Here the step lies over the grade window, and the control it points at belongs to that
    // window.
    expectToPointAt(game, {"tuto_bulletin", {"average"}, "close"});
}

TEST(Tutorial, AStepWithoutATextDoesNotRepeatTheLastOne) {
    PlayedGame game(step(0, "tuto_work", "Avant") + step(0, "tuto_end", ""));
    game.startLevel();
    game.playDay(0);
    game.click("bouton_next");
    // An empty message proves something only while the bubble is still there.
    ASSERT_TRUE(game.find("bulle_tuto/message"));
    EXPECT_EQ(game.text("bulle_tuto/message"), "");
}

TEST(Tutorial, DecliningHoldsForThatLevelOnly) {
    PlayedGame game(CHOICE + step(0, "tuto_end") + step(2, "tuto_end"));
    // Day 2's step has to stay away as well as day 0's. The second round can click
    // "tutorialDisable" only if the new level offers the choice again.
    for (int level = 0; level < 2; ++level) {
        game.startLevel();
        game.playDay(0);
        game.click("tutorialDisable");
        game.playDay(3);
        EXPECT_FALSE(game.find("bulle_tuto"));
        game.leaveLevel();
    }
}

TEST(Tutorial, AStepOverAWindowLeavesThatWindow) {
    for (const char* window : {"NOTES", "RESULTS", "VALIDATION"}) {
        PlayedGame game(event(0, window) + step(0, "tuto_bulletin"));
        game.startLevel();
        game.playDay(0);
        // The window opened under the step, and its sound must not play while the tutorial covers
        // it.
        EXPECT_FALSE(game.plays("NOTES"));
        game.click("bouton_next");
        EXPECT_THAT(game.states(), ElementsAre("INGAME", window));
    }
}

TEST(Tutorial, AFaultySequenceNeverHoldsTheGame) {
    // No choice opens it, a frame is missing, and nothing closes it.
    PlayedGame game(step(0, "tuto_nowhere", "Jamais") + step(0, "tuto_work", "Seul") + step(0, "tuto_nowhere"));
    game.click("jouer");
    game.click("arrow");
    game.startLevel();
    game.playDay(0);
    // The unknown steps on both sides are passed over, so the only known one is shown at once.
    EXPECT_EQ(game.text("bulle_tuto/message"), "Seul");
    EXPECT_EQ(game.app().services().layers.tutoLayer->children().at(0)->alpha(), 1);
    // One press has to end the sequence, although an unknown step still follows and no end was
    // written.
    game.click("bouton_next");
    EXPECT_THAT(game.states(), ElementsAre("INGAME"));
}

}  // namespace
}  // namespace velmora::test
