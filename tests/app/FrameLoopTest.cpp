/*
 * Drives the game frame by frame to check how time is counted, what losing the focus does during
 * play, and where errors in scripts, systems and listeners end up. Tests feed it chosen gaps in
 * milliseconds, presses or faulty content, then read the world's delta, the state stack or the
 * failure text.
 */
#include <gmock/gmock.h>

#include "app/Simulation.h"
#include "app/Velmora.h"
#include "backends/headless/playtest/Driver.h"
#include "constants/GameActions.h"
#include "platform/events/PointerEvent.h"
#include "simulation/Scripts.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class FrameLoop : public testing::Test, public headless::Driver {
protected:
    void launch(const std::string& script) {
        run();
        GameLevel& level = *app().simulation().levels->getLevelById(0);
        // Level 0 is pointed at one file whose text the test supplies. The URL has the assets/
        // prefix, which the key in files() leaves out.
        level.levelUrlsByDifficulty = {"assets/xml/year.xml"};
        files()["xml/year.xml"] = script;
        level.launch();
        app().services().actions.request(GameActions::PUSH_GAME_STATE, Game::LOADING);
        run(10);
    }

    int deltaAfter(double gapMs) {
        run(1, gapMs);
        return app().simulation().world.getDelta();
    }

    void awayAndBack() {
        runtime().setActive(false);
        EXPECT_TRUE(app().services().sounds.getMute());
        // These 20 frames of 500 ms would be 10 seconds of play if time went on.
        run(20, 500);
        runtime().setActive(true);
    }

    const std::vector<std::string>& states() { return app().game().getStateStack(); }
};

TEST_F(FrameLoop, ALongGapCountsAsOneMillisecondAndFractionsAreNotLost) {
    // 900 ms is the longest gap still counted whole; one more and it shrinks to 1.
    EXPECT_EQ(deltaAfter(900), 900);
    EXPECT_EQ(deltaAfter(901), 1);
    EXPECT_EQ(deltaAfter(16.5), 16);
    // The half millisecond left over from the frame before is carried on: 0.5 + 16.5 = 17.
    EXPECT_EQ(deltaAfter(16.5), 17);
}

TEST_F(FrameLoop, LosingTheFocusDuringPlayStopsTimeAndComesBackOnThePauseMenuOnce) {
    launch(test::script());
    awayAndBack();
    awayAndBack();
    // No active frame has run since the return, so the menu is not there yet. The next one adds
    // OPTIONS once for both absences.
    EXPECT_THAT(states(), ElementsAre("INGAME"));
    run();
    EXPECT_THAT(states(), ElementsAre("INGAME", "OPTIONS"));
    EXPECT_EQ(state().day, 0);
    EXPECT_FALSE(app().services().sounds.getMute());

    // With OPTIONS already open a further absence adds nothing, and sound that was muted
    // beforehand stays muted.
    app().services().sounds.setMute(true);
    awayAndBack();
    run();
    EXPECT_THAT(states(), ElementsAre("INGAME", "OPTIONS"));
    EXPECT_TRUE(app().services().sounds.getMute());
}

TEST_F(FrameLoop, ABrokenScriptLeadsBackToTheLevelMenuUnderAMessage) {
    launch("<gameLevel/>");
    EXPECT_THAT(states(), ElementsAre("MAIN_MENU", "LEVEL_MENU", "MESSAGE"));
    EXPECT_EQ(failure(), std::nullopt);
}

TEST(Personas, OneWithoutARecordIsAnErrorOnlyOnceChosen) {
    headless::Driver game({.files = {{"xml/student.xml", "<students/>"}}});
    // No failure may show before either press, although the record is missing from the start.
    for (const std::string_view button : {"jouer", "level0"}) {
        game.run(10);
        EXPECT_EQ(game.failure(), std::nullopt);
        ASSERT_TRUE(game.press(button));
    }
    game.run(10);
    EXPECT_THAT(game.text("message"), testing::EndsWith("assets/xml/student.xml"));
}

TEST_F(FrameLoop, AnErrorInASystemEndsOnTheErrorScreenRatherThanInTheBackEnd) {
    run();
    // Takes away the entity that the validation system works on, so that a later frame throws.
    app().simulation().validation->actives().front()->deleteMe();
    run(2);
    EXPECT_THAT(failure(), testing::Optional(testing::HasSubstr("school")));
    EXPECT_NE(find("StartupError"), nullptr);
}

TEST_F(FrameLoop, SoDoesAnErrorInTheAnswerToAPress) {
    run();
    const platform::Listener faulty([] { throw std::runtime_error("a faulty listener"); });
    stage().addEventListener(platform::PointerEvent::DOWN, faulty);
    tap({1, 1});
    EXPECT_THAT(failure(), testing::Optional(testing::HasSubstr("a faulty listener")));
    EXPECT_NE(find("StartupError"), nullptr);
}

}  // namespace
}  // namespace velmora
