/*
 * Plays whole games through PlayedGame and checks what a player would meet: the stack of states,
 * the texts, the look of the clips and the calls made to the web page. Each test builds its own
 * game, some with asset files replaced or with a script made of `event(...)`, and moves it on by
 * pressing named buttons or requesting game actions. After `click` the resulting state can be read
 * at once. Tests that look inside a change of screen use `press`, which tells whether the press
 * landed, and step the frames with `run`.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

#include "constants/Texts.h"
#include "support/PlayedGame.h"

namespace velmora::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The shipped level list with the first occurrence of a text replaced.
headless::HostOptions withLevelList(std::string_view from, std::string_view to) {
    std::ostringstream file;
    file << std::ifstream(headless::shippedAssets() / "xml/levels.xml").rdbuf();
    std::string list = file.str();
    // A `from` that the list doesn't contain makes `find` return npos, and `replace` then throws
    // std::out_of_range, so a test can't go on unnoticed with the shipped list.
    return {.files = {{"xml/levels.xml", list.replace(list.find(from), from.size(), to)}}};
}

// Filter for `makeWish` that looks at the school alone and takes one that requires a note of 0,
// whatever the sector and type.
bool isOpenToAll(const vo::University& school, const vo::Sector&, const vo::FormationType&) {
    return school.requiredNote == 0;
}

// The rows form one walk, each starting where the one before ended, so their order matters. The
// level screens replace one another above MAIN_MENU instead of piling up, which is why `arrow`
// leads from LEVEL_CONFIG straight to LEVEL_MENU and the stack never holds more than two states
// here.
TEST(ScreenFlow, ButtonsLeadThroughTheMenusAndBack) {
    const struct {
        std::string_view button;
        States then;
    } steps[] = {
        {"credits", {"MAIN_MENU", "CREDITS"}},
        {"closeButton", {"MAIN_MENU"}},
        {"footer", {"MAIN_MENU", "DISCLAIMER"}},
        {"closeButton", {"MAIN_MENU"}},
        {"sites", {"MAIN_MENU", "SITES"}},
        {"closeButton", {"MAIN_MENU"}},
        {"jouer", {"MAIN_MENU", "LEVEL_MENU"}},
        {"level7", {"MAIN_MENU", "LEVEL_DESC"}},
        {"arrow", {"MAIN_MENU", "LEVEL_MENU"}},
        {"level1", {"MAIN_MENU", "LEVEL_DESC"}},
        {"nextButton", {"MAIN_MENU", "LEVEL_DETAIL"}},
        {"nextButton", {"MAIN_MENU", "LEVEL_CONFIG"}},
        {"arrow", {"MAIN_MENU", "LEVEL_MENU"}},
        {"arrow", {"MAIN_MENU"}},
    };
    PlayedGame game;
    for (const auto& step : steps) {
        game.click(step.button);
        // Fatal, because after one wrong state the later buttons would be looked for on the wrong
        // screen.
        ASSERT_EQ(game.states(), step.then) << step.button;
    }
}

TEST(ScreenFlow, AScreenThatHasAskedToLeaveTakesNoMorePresses) {
    PlayedGame game(event(0, "NOTES"));
    game.startLevel();
    game.runUntil(Game::NOTES);
    game.click("options");

    // Three presses land on the same button, but just one state may be popped. The stack is
    // INGAME, NOTES and the pause, so a second pop would take NOTES as well and leave INGAME
    // alone.
    ASSERT_TRUE(game.press("resume"));
    ASSERT_TRUE(game.press("resume"));
    game.run();
    ASSERT_TRUE(game.press("resume")) << "the state has gone, and its screen not yet";
    game.settle();
    EXPECT_THAT(game.states(), ElementsAre("INGAME", "NOTES"));
}

TEST(ScreenFlow, AScreenThatHasAskedForAPopUpTakesNoMorePresses) {
    PlayedGame game;
    for (const std::string_view button : {"invite", "invite", "jouer", "invite"}) {
        // The result is dropped because the test doesn't depend on which presses land. What counts
        // is that, after the first `invite`, neither another `invite` adds a second message nor
        // `jouer` opens the level menu.
        std::ignore = game.press(button);
        game.run();
    }
    game.settle();
    EXPECT_THAT(game.states(), ElementsAre("MAIN_MENU", "MESSAGE"));
    // A second warning waiting behind the first would show up here, as the state left after one
    // close.
    game.click("closeButton");
    game.settle();
    EXPECT_THAT(game.states(), ElementsAre("MAIN_MENU")) << "one warning, closed once";
}

TEST(ScreenFlow, HammeringTheNextButtonLaunchesTheChosenLevelOnce) {
    PlayedGame game;
    game.click("jouer");
    game.click("level1");
    // Sixty presses, two in each frame, carry the game from the description through the detail and
    // configuration screens into the level. Many find no button, during a change of screen or once
    // the level runs, so their results are ignored.
    for (int frame = 0; frame < 30; ++frame) {
        for (int press = 0; press < 2; ++press) std::ignore = game.press("nextButton");
        game.run();
    }
    EXPECT_THAT(game.states(), ElementsAre("INGAME"));
    // The same count as after an ordinary `startLevel`, so the repeated presses have not changed
    // what the level holds.
    EXPECT_EQ(game.state().activities.size(), 8U);
    game.request(GameActions::LEVEL_END, true, "Fin");
    // The outer ElementsAre requires exactly one call to the page, and the name in it shows that
    // the level chosen with `level1` was the one launched.
    EXPECT_THAT(game.page().calls, ElementsAre(ElementsAre("sendResult", "Torvin", "Niveau Débutant", "Victoire")));
}

TEST(LevelScreens, AreFilledInTheFrameInWhichTheyAppear) {
    const struct {
        std::string_view button, field, text;
    } steps[] = {
        {"jouer", "level3/nameLabel", "Durmo"},
        {"level1", "window/title", "Torvin a besoin de toi pour son orientation..."},
        {"nextButton", "wishLabel1", "Lettres et langues"},
        {"nextButton", "note17/note", "17"},
    };
    PlayedGame game;
    for (const auto& step : steps) {
        ASSERT_TRUE(game.press(step.button));
        // Two frames are what a change of screen takes: the old screen stops taking presses in the
        // first and the new one is there in the second. Reading the text right then, without
        // settling, would catch a screen that appears empty and is filled a frame later.
        game.run(2);
        EXPECT_EQ(game.text(step.field), step.text);
    }
    EXPECT_EQ(game.clip("window/perso").currentLabel(), "Torvin");
}

TEST(LevelScreens, TheChosenGradeAndDifficultyAreLaunchedAndOnlyTheDifficultyIsRemembered) {
    // Just the hard script of this level is replaced, by one that opens the report at 0, so
    // `runUntil` below needs no play through the shipped calendar.
    PlayedGame game("", {.files = {{"xml/levels/Telisse_Niveau_Hard.xml", script(event(0, "NOTES"))}}});
    // A chosen grade or difficulty button stands on frame 2.
    const auto isChosen = [&](std::string_view button) { return game.clip(button).currentFrame() == 2; };
    game.configureLevel();
    EXPECT_TRUE(isChosen("note12") && isChosen("difficulty1"));
    game.click("note17");
    game.click("difficulty3");
    EXPECT_TRUE(isChosen("note17") && isChosen("difficulty3"));
    EXPECT_FALSE(isChosen("note12") || isChosen("difficulty1"));

    game.click("nextButton");
    game.runUntil(Game::NOTES);
    EXPECT_GT(game.state().notes.at(0).note, 12) << "without any work, a student who starts from 12 falls below it";

    game.leaveLevel();
    game.configureLevel();
    // The launched difficulty is kept for the next visit, while the grade is back at 12 although
    // the level was played with 17.
    EXPECT_TRUE(isChosen("note12") && isChosen("difficulty3"));

    // This choice of 6 is never launched. The two arrows go from the configuration to the level
    // menu and on to the main menu, from where another level is configured. That level shows
    // difficulty 1, so the 3 remembered above belongs to the level it was played on.
    game.click("note6");
    game.click("arrow");
    game.click("arrow");
    game.configureLevel("level1");
    EXPECT_TRUE(isChosen("note12") && isChosen("difficulty1"));
}

TEST(LevelScreens, TheTreeOffersATileOnlyOnceItsScreenTakesPresses) {
    PlayedGame game;
    const auto offers = [&game](std::string_view pathEnd) {
        const auto tree = game.tree();
        // Paths are compared by their end, so the test needn't know the ancestors of a button. An
        // object counts as offered when the tree gives it a press.
        return std::any_of(tree.begin(), tree.end(),
                           [&](const auto& each) { return each.press && each.path.ends_with(pathEnd); });
    };
    ASSERT_TRUE(game.press("jouer"));
    game.run();
    // After one frame the main menu has already withdrawn its buttons; the tiles of the next
    // screen take presses from the second frame on.
    EXPECT_FALSE(offers("jouer"));
    game.run();
    EXPECT_TRUE(offers("level7/hitZone"));
}

TEST(LevelScreens, ALockedTileIsDimmedAndDeaf) {
    // Since the first occurrence alone is replaced, `level0` is locked and `level1` keeps its full
    // alpha for comparison.
    PlayedGame game("", withLevelList("<unlocked>true", "<unlocked>false"));
    game.click("jouer");
    EXPECT_EQ(game.clip("level0").alpha(), 0.12);
    EXPECT_EQ(game.clip("level1").alpha(), 1);
    game.click("level0");
    EXPECT_EQ(game.topState(), Game::LEVEL_MENU);
}

TEST(LevelScreens, ADifficultyThatNoButtonOffersGivesWayToTheNearest) {
    // The first difficulty in the list becomes 0, for which no button exists. Without a fallback
    // nothing would be chosen on the configuration screen; the 8 activities show that a level was
    // loaded and launched all the same.
    PlayedGame game("", withLevelList("<difficulty>1", "<difficulty>0"));
    game.startLevel();
    EXPECT_EQ(game.state().activities.size(), 8U);
}

TEST(LevelScreens, TheBarFollowsTheLoadAndAFailureLeadsBackToAWorkingMenu) {
    // A file given as std::nullopt is absent for the game, so loading this level fails.
    PlayedGame game("", {.files = {{"xml/levels/Telisse_Niveau_Easy.xml", std::nullopt}}});
    game.configureLevel();
    ASSERT_TRUE(game.press("nextButton"));
    game.run(2);
    EXPECT_EQ(game.clip("progressBar").currentFrame(), 2);
    // The bar's frame is one past the percentage. 49.6 of 100 shows frame 51, whereas cutting off
    // the fraction would give 50, and 250 of 100 is held at 100 and shows frame 101. The events
    // are dispatched by hand with no frame run in between, so the real load can't move the bar.
    for (const auto& [loaded, frame] : {std::pair{49.6, 51}, std::pair{250.0, 101}}) {
        game.app().services().assets.dispatchEvent(ProgressEvent(loaded, 100));
        EXPECT_EQ(game.clip("progressBar").currentFrame(), frame);
    }

    game.runUntil(Game::MESSAGE);
    EXPECT_THAT(game.text("text"), HasSubstr("Telisse_Niveau_Easy.xml"));
    // Closing the message must bring back a level menu that still takes presses, which opening
    // another level proves.
    game.click("closeButton");
    game.click("level1");
    EXPECT_EQ(game.text("header"), "Torvin");
}

TEST(EndScreens, ADefeatShowsItsCauseAndNoStarAndIsReportedOnce) {
    // The arguments of LEVEL_END are whether the player has won and the text to show.
    PlayedGame game(event(0, "LEVEL_END", {"false", "Raté"}));
    game.startLevel();
    game.runUntil(Game::DEFEAT);
    // A message is laid over the end screen and closed again, so the screen comes to the top a
    // second time. The result must not be sent again then: the check of `calls` below accepts
    // exactly one.
    game.request(GameActions::CREATE_MESSAGE, "Par-dessus");
    game.click("closeButton");

    EXPECT_EQ(game.clip("window").currentFrame(), 2);
    EXPECT_EQ(game.text("window/label"), "Raté");
    EXPECT_EQ(game.clip("window/perso").currentLabel(), "Telisse");
    EXPECT_EQ(game.clip("domainStar1").alpha(), 0.12);
    EXPECT_THAT(game.page().calls, ElementsAre(Contains("Défaite")));
    game.click("nextButton");
    EXPECT_THAT(game.states(), ElementsAre("MAIN_MENU"));
}

TEST(EndScreens, AVictoryShowsThePlaceObtainedWithItsStarsOrSaysThereIsNone) {
    // The first level ends without a confirmed wish, so there is no place to show and nothing to
    // share. The second has one and runs in the same game, which also shows that the feedback of
    // the first level is gone.
    PlayedGame game;
    game.startLevel();
    game.request(GameActions::SET_DOMAIN_FEEDBACK, "Beau domaine");
    game.request(GameActions::LEVEL_END, true, "Bravo");
    EXPECT_EQ(game.text("domainFeedback"), "Beau domaine");
    EXPECT_TRUE(game.find("noSchool"));
    EXPECT_FALSE(game.find("shareButton"));
    EXPECT_EQ(game.text("etablissementLabel"), "");
    EXPECT_EQ(game.clip("domainStar1").alpha(), 1);
    EXPECT_EQ(game.clip("domainStar2").alpha(), 0.12);
    game.click("nextButton");

    game.startLevel();
    Wish& wish = game.makeWish([](const vo::University&, const vo::Sector& sector, const vo::FormationType& type) {
        return sector.id == "maths et physique" && type.id == "dut";
    });
    // Set by hand, which spares the test the ordering of wishes and the admission phases.
    wish.status = Wish::CONFIRMED;
    game.request(GameActions::LEVEL_END, true, "Bravo");
    EXPECT_FALSE(game.find("noSchool"));
    EXPECT_EQ(game.text("domainFeedback"), "");
    EXPECT_EQ(game.text("etablissementLabel"), wish.university->getUniversity().label);
    EXPECT_EQ(game.text("formationLabel"), "DUT");
    EXPECT_EQ(game.text("domaineLabel"), "Maths et physique");
    EXPECT_EQ(game.text("regionLabel"), wish.university->getUniversity().region);
    EXPECT_EQ(game.clip("domainStar3").alpha(), 1);
    EXPECT_EQ(game.clip("formationStar2").alpha(), 1);
    EXPECT_EQ(game.clip("formationStar3").alpha(), 0.12);
}

TEST(PhaseScreens, TheNoticeAnnouncesAProposalOnlyWhenThereIsOneWhichThenLocksTheForm) {
    // These texts say nothing for a phase without a proposal.
    const std::string texts =
        R"(<data><locale id="FR"><item id="VALIDATION_2">Phase 2\nUne place pour {NAME}</item></locale></data>)";
    // Both notices begin with the line of the phase and name the student; the line about a place
    // belongs to the one with a proposal.
    for (const bool proposal : {true, false}) {
        PlayedGame game({}, {.files = {{"xml/texts.xml", texts}}});
        game.startLevel();
        if (proposal) game.makeWish(isOpenToAll).status = Wish::VALIDATED;
        game.request(GameActions::KVZ_CLOSE_ORDERING);
        // Skipping uses up the first phase, so the VALIDATION that follows is the second and takes
        // the text VALIDATION_2, the one item in the replaced file.
        game.request(GameActions::SKIP_VALIDATION);
        game.request(GameActions::VALIDATION);
        EXPECT_THAT(game.text("label"), testing::StartsWith("Phase 2\n"));
        EXPECT_EQ(game.text("label").find("Une place") != std::string::npos, proposal);
        EXPECT_THAT(game.text("label"), testing::HasSubstr("Telisse"));

        game.click("closeButton");
        EXPECT_THAT(game.states(), ElementsAre("INGAME", "KVZ"));
        // With a proposal waiting, the form offers no way out, so the press finds nothing and the
        // form stays. Without one, the press lands and leads back to the level.
        EXPECT_EQ(game.press("closeButton"), !proposal);
        game.settle();
        EXPECT_EQ(game.topState(), proposal ? Game::KVZ : Game::INGAME);
    }
}

TEST(ScreenFlow, TheOrderingNoticeLeadsBackByEitherOfItsButtons) {
    PlayedGame game;
    game.startLevel();
    for (const char* button : {"nextButton", "closeButton"}) {
        game.request(GameActions::PUSH_GAME_STATE, Game::KVZ_ORDERING);
        ASSERT_THAT(game.states(), ElementsAre("INGAME", "KVZ_ORDERING"));
        game.click(button);
        EXPECT_THAT(game.states(), ElementsAre("INGAME")) << button;
    }
}

TEST(ScreenFlow, ANoticeOverTheFormLeadsBackToThatForm) {
    PlayedGame game;
    game.startLevel();
    game.request(GameActions::PUSH_GAME_STATE, Game::KVZ);
    // The form is already open under this notice. Closing the notice must reveal it and not push a
    // second KVZ, as the exact list of states checks.
    game.request(GameActions::VALIDATION);
    game.click("closeButton");
    EXPECT_THAT(game.states(), ElementsAre("INGAME", "KVZ"));
}

/// Over a message, a report or a phase notice the pause button opens the pause menu, which leads back to the window,
/// so it stands above the veil; the dashboard button opens nothing there, so it lies under the veil.
TEST(ScreenFlow, OverEachWindowOnlyThePauseButtonLooksAndIsPressable) {
    PlayedGame game;
    game.startLevel();
    // Whether the button can be pressed and whether it shows a hand, read from the first object in
    // the tree whose path ends with the name. A button that isn't in the tree gives false for
    // both.
    const auto stateOf = [&](std::string_view button) {
        for (const headless::TreeObject& object : game.tree()) {
            if (object.path.ends_with(button)) return std::pair{object.press.has_value(), object.object->handCursor()};
        }
        return std::pair{false, false};
    };
    // True when the topmost object at the button's centre belongs to something else, which means
    // that something covers it. The button has to exist.
    const auto veiled = [&](std::string_view button) {
        const auto object = game.find(button);
        return !game.stage().objectAt(object->boundsOnStage().centre()).isWithin(*object);
    };
    const std::tuple<std::string_view, std::string_view, std::string_view> windows[] = {
        {Game::MESSAGE, GameActions::CREATE_MESSAGE, "Un message."},
        {Game::SEMESTER_MESSAGE, GameActions::CREATE_NEW_SEMESTER_MESSAGE, "Le second semestre."},
        {Game::NOTES, GameActions::NOTES, ""},
        {Game::RESULTS, GameActions::RESULTS, ""},
        {Game::VALIDATION, GameActions::VALIDATION, ""},
    };
    for (const auto& [window, action, text] : windows) {
        SCOPED_TRACE(window);
        // An empty text in the table marks an action that is requested without an argument.
        text.empty() ? game.request(action) : game.request(action, text);
        ASSERT_EQ(game.topState(), window);
        EXPECT_EQ(stateOf("options"), std::pair(true, true));
        EXPECT_FALSE(veiled("options"));
        EXPECT_EQ(stateOf("dashboard_button"), std::pair(false, false));
        EXPECT_TRUE(veiled("dashboard_button"));

        game.click("options");
        EXPECT_EQ(game.topState(), Game::OPTIONS);
        game.click("resume");
        EXPECT_EQ(game.topState(), window);
        // Closes the window itself, so the next round opens its own above INGAME alone.
        game.click("closeButton");
    }
}

}  // namespace
}  // namespace velmora::test
