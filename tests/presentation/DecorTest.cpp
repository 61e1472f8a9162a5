/*
 * Plays games frame by frame and checks the decor behind the student and the speech bubbles in
 * front of it. Scripted events take effect when their day is played, direct requests without
 * waiting for one. Scenes and bubbles both arrive by animation, so the tests run a set number of
 * frames before they read a settled state, and fewer when they want one in mid-flight.
 */
#include <gmock/gmock.h>

#include "app/Simulation.h"
#include "backends/desktop/ports/PangoText.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "presentation/decor/SceneAnimator.h"
#include "support/PlayedGame.h"

namespace velmora::test {
namespace {

// Enough frames for a scene to settle and sound. If an entrance is made longer than this, the
// tests that read settled positions would catch the parts still moving.
constexpr int ANIMATION_FRAMES = 50;

// Looks the decor up at each call, so a test sees the one now in place after a change of scene or
// level. Throws if the layer is empty or its first child is not a Clip.
platform::Clip& decorOf(PlayedGame& game) {
    return dynamic_cast<platform::Clip&>(*game.app().services().layers.gameLayer->children().at(0));
}

std::vector<platform::Point> partPositions(PlayedGame& game) {
    std::vector<platform::Point> positions;
    for (const auto& part : decorOf(game).children()) positions.push_back({part->x(), part->y()});
    return positions;
}

void say(PlayedGame& game, std::string_view text, int lifeTime) {
    game.request(GameActions::CREATE_BULLE, text, lifeTime, "NORMAL");
}

TEST(Decor, TheSceneFollowsTheActivityAndSoundsOnceItHasSettled) {
    // The event waits for day 0 to be played, so starting the level still shows the opening scene.
    PlayedGame game(event(0, "LAUNCH_ACTIVITY", {"Réviser"}));
    game.startLevel();
    EXPECT_EQ(decorOf(game).currentLabel(), "rentree");
    game.playDay(0);
    EXPECT_EQ(decorOf(game).currentLabel(), "reviser");
    EXPECT_FALSE(game.plays("rentree") || game.plays("reviser"));
    game.run(ANIMATION_FRAMES);
    EXPECT_TRUE(game.plays("reviser"));

    game.click("options");
    EXPECT_FALSE(game.plays("reviser"));
    // The entrance is long over by now, so closing the window has to start the sound again without
    // an animation ending.
    game.click("resume");
    EXPECT_TRUE(game.plays("reviser"));

    game.leaveLevel();
    EXPECT_FALSE(game.plays("reviser"));
    game.startLevel("level1");
    EXPECT_EQ(decorOf(game).currentLabel(), "rentree");
}

TEST(Decor, ASceneThatSettlesUnderAWindowWaitsToSound) {
    PlayedGame game;
    game.startLevel();
    game.click("options");
    // The scene settles during these frames, so its sound falls due under the window. It is
    // checked after each frame because a sound that started and stopped would escape a single
    // check at the end.
    for (int frame = 0; frame < ANIMATION_FRAMES; ++frame) {
        game.run();
        ASSERT_FALSE(game.plays("rentree"));
    }
    game.click("resume");
    EXPECT_TRUE(game.plays("rentree"));
}

TEST(Decor, ASceneShownAgainInMidFlightStillLandsWhereItIsDrawn) {
    PlayedGame game;
    game.startLevel();
    game.run(ANIMATION_FRAMES);
    const auto drawn = partPositions(game);
    game.leaveLevel();

    game.startLevel();
    constexpr int RENTREE_ID = 4;
    game.request(GameActions::LAUNCH_ACTIVITY, RENTREE_ID);
    ASSERT_EQ(game.state().activity, "Rentrée");
    // Proves that the activity was launched again while the parts were still on their way. Had the
    // second entrance taken those places as its goal, the parts would come to rest away from where
    // they are drawn.
    EXPECT_NE(partPositions(game), drawn);
    game.run(ANIMATION_FRAMES);
    EXPECT_EQ(partPositions(game), drawn);
}

TEST(Decor, TheSceneOfAChosenActivityIsReadiedWhereTheDecorStandsUntilItShows) {
    PlayedGame game;
    game.startLevel();
    game.playDay(0);
    ASSERT_EQ(decorOf(game).currentLabel(), "rentree");
    EXPECT_FALSE(game.stage().upcoming());

    const int reviser = game.app().simulation().activities->getActivityIdByName("Réviser");
    game.request(GameActions::CHANGE_ACTIVITY, reviser);
    // The cast gives null both when nothing is upcoming and when it is not a Clip, and the
    // assertion stops the test before the pointer is used.
    const auto upcoming = std::dynamic_pointer_cast<const platform::Clip>(game.stage().upcoming());
    ASSERT_TRUE(upcoming);
    EXPECT_EQ(upcoming->currentLabel(), "reviser");
    // Not shown yet, but already under the same matrix as the decor, so it is readied at the size
    // and place it will have on stage.
    EXPECT_EQ(upcoming->matrixToStage(), decorOf(game).matrixToStage());
    EXPECT_EQ(decorOf(game).currentLabel(), "rentree") << "the scene changes with the day";

    game.playDay(1);
    EXPECT_EQ(decorOf(game).currentLabel(), "reviser");
    EXPECT_FALSE(game.stage().upcoming());

    // A choice that the year is left before is not made ready in the menus.
    game.request(GameActions::CHANGE_ACTIVITY, game.app().simulation().activities->getActivityIdByName("Rentrée"));
    ASSERT_TRUE(game.stage().upcoming());
    game.leaveLevel();
    EXPECT_FALSE(game.stage().upcoming());
}

TEST(Decor, OnAPointerDeviceTheStudentBlursThenComesBackSharp) {
    PlayedGame game;
    game.startLevel();
    game.run(ANIMATION_FRAMES);
    const auto blur = [&game] { return game.find("perso")->filters().blur.value_or(platform::BlurFilter{}).blurX; };
    // Built by hand on the game's own tweener, so the blurring entrance runs whatever the game's
    // own animator does.
    SceneAnimator animator(game.runtime().tweener(), game.runtime().random(), true);
    animator.animateOut(decorOf(game));
    animator.animateIn(decorOf(game), [] {});
    // Only 50 ms in, when the blur is still close to its full 40.
    game.run(5, 10);
    EXPECT_NEAR(blur(), 40, 1);
    game.run(ANIMATION_FRAMES);
    EXPECT_EQ(blur(), 0);
}

TEST(SpeechBubbles, SpeakInTurnAndOnlyInGameTime) {
    PlayedGame game;
    game.startLevel();
    EXPECT_FALSE(game.find("bulle"));
    say(game, "Un", 1000);
    say(game, "Un", 1000);
    say(game, "Deux", 1000);
    game.click("options");
    // Far more frames than a bubble of 1000 lasts, so the first one survives only if its time
    // stands still under the window.
    game.run(200);
    game.click("resume");
    EXPECT_EQ(game.text("bulle/text"), "Un");

    // The limit of 70 keeps the test from hanging if the second text never comes. The loop stops
    // on the frame where it appears, early enough to catch it still growing.
    for (int frame = 0; frame < 70 && game.text("bulle/text") != "Deux"; ++frame) game.run();
    EXPECT_LT(game.clip("bulle").scaleX(), 1) << "each pops in";
    game.run(60);
    EXPECT_EQ(game.text("bulle/text"), "Deux") << "it has not aged while waiting";
    game.run(5);
    EXPECT_FALSE(game.find("bulle")) << "the duplicate is never shown";

    // A text is dropped as a duplicate only while its twin shows or waits; once that is gone it
    // can be said again.
    say(game, "Un", 1000);
    EXPECT_EQ(game.text("bulle/text"), "Un");
}

TEST(SpeechBubbles, OneThatComesWithASceneChangeReachesItsFullSize) {
    // Both events fall on the same day, so the bubble pops in while the scene is changing. Its
    // life of 9000 keeps it on show beyond the frames run below.
    PlayedGame game(event(0, "LAUNCH_ACTIVITY", {"Rentrée"}) + event(0, "CREATE_BULLE", {"Bonjour", "9000", "NORMAL"}));
    game.startLevel();
    game.playDay(0);
    game.run(ANIMATION_FRAMES);
    EXPECT_EQ(game.text("bulle/text"), "Bonjour");
    EXPECT_EQ(game.clip("bulle").scaleX(), 1);
}

TEST(SpeechBubbles, PopInWithinTheStageAndHideNoMoreOfTheSceneThanTheirTextNeeds) {
    const std::string longText =
        "Je ne sais pas encore ce que je ferai l’an prochain, mais je sais que je veux apprendre un métier utile.";
    // Rentrée has its bubble on the left, Dormir on the right.
    for (const char* activity : {"Rentrée", "Dormir"}) {
        PlayedGame game(event(0, "LAUNCH_ACTIVITY", {activity}));
        game.startLevel();
        game.playDay(0);
        game.run(ANIMATION_FRAMES);
        std::vector<double> widths;
        for (const std::string& text : {std::string("Oui."), longText}) {
            SCOPED_TRACE(std::string(activity) + ", " + text);
            say(game, text, 1000);
            // The edges are checked on each frame of the entrance, the first included, so a bubble
            // that swells past the stage before it settles fails as well.
            for (int frame = 0; frame < 30; ++frame) {
                const platform::Rect bounds = game.find("bulle")->boundsOnStage();
                EXPECT_GE(bounds.x, 0) << frame;
                EXPECT_GE(bounds.y, 0) << frame;
                EXPECT_LE(bounds.right(), platform::Stage::WIDTH) << frame;
                game.run();
            }
            EXPECT_TRUE(game.clip("bulle").child<platform::TextField>("text").fits());
            widths.push_back(game.find("bulle")->boundsOnStage().width);
            // With the 30 frames above this outlasts the bubble's 1000, so the next text is shown
            // at once and not queued behind this one.
            game.run(70);
        }
        EXPECT_LT(widths[0], widths[1] / 2) << "a short text has a small bubble";
    }
}

/// Lays texts out as the host does, and counts the lines it measures.
struct CountingText final : platform::TextPort {
    double measure(std::string_view text, const platform::Font& font) override {
        ++measured;
        return pango.measure(text, font);
    }
    std::string toLower(std::string_view text) const override { return pango.toLower(text); }
    std::string toUpper(std::string_view text) const override { return pango.toUpper(text); }
    int collate(std::string_view a, std::string_view b) const override { return pango.collate(a, b); }

    desktop::PangoText pango;
    int measured = 0;
};

TEST(SpeechBubbles, AreLaidOutWhenWrittenAndNotOnEachFrame) {
    CountingText text;
    // The game is given a pointer to the port, so the port is declared first and outlives it.
    PlayedGame game({}, {.text = &text});
    game.startLevel();
    game.run(ANIMATION_FRAMES);
    const auto measuredOver = [&](int frames) {
        const int before = text.measured;
        game.run(frames);
        return text.measured - before;
    };
    // Other texts on screen may be measured as the frames go by, so the bubble is held against
    // this count and not against zero.
    const int silent = measuredOver(60);
    const int beforeWriting = text.measured;
    say(game, "Je me demande encore si je préfère une licence ou un BTS, et dans quelle ville.", 100000);
    EXPECT_GT(text.measured, beforeWriting) << "it is laid out when written";
    game.run(ANIMATION_FRAMES);
    EXPECT_LE(measuredOver(60), silent) << "and not again while it shows";
}

TEST(SpeechBubbles, LongTextsAreSetSmaller) {
    PlayedGame game;
    game.startLevel();
    // Up to 110 letters are set at 20, 111 to 130 at 18 and 131 at 16. Each é takes two bytes in
    // UTF-8, so 110 of them make 220 bytes: a count of bytes would give the wrong size.
    for (const auto& [length, size] : {std::pair{131, 16}, {110, 20}, {111, 18}, {130, 18}}) {
        std::string text;
        for (int i = 0; i < length; ++i) text += "é";
        say(game, text, 100);
        EXPECT_EQ(game.clip("bulle").child<platform::TextField>("text").format().font.size, size) << length;
        // Ten frames outlast the life of 100, so the next text does not wait behind this one.
        game.run(10);
    }
}

}  // namespace
}  // namespace velmora::test
