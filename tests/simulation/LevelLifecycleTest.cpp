/*
 * Checks a level from loading to leaving: the documented example played to defeat and to victory,
 * a second launch without traces of the first, launches given up half way, and files that cannot
 * be used. The measure for leftovers is the number of entities, taken before a level exists and
 * compared after leaving or after a refusal. The refusal tests spoil the script or the data of
 * level 0 and end in expectRefusal, which also plays level 1 to show that the game goes on.
 */
#include <fstream>
#include <sstream>

#include "simulation/YearTest.h"
#include "simulation/components/Asset.h"
#include "simulation/components/KVZ.h"
#include "simulation/components/Message.h"
#include "simulation/components/Player.h"

namespace velmora::test {
namespace {

class Levels : public YearTest {
protected:
    GameLevel& level(std::uint32_t id) const { return *sim.levels->getLevelById(id); }
    int entityCount() const { return sim.world.getEntityManager().count(); }

    /// Expects the level menu with one message that names the file, nothing else left, and another level playable.
    void expectRefusal(std::string_view file) {
        frames(2);
        EXPECT_THAT(game.getStateStack(), ElementsAre("MAIN_MENU", "LEVEL_MENU"));
        EXPECT_EQ(sim.levels->getCurrentGameLevel(), nullptr);
        // Leaves the helper here if there is no message, as front on an empty list is undefined.
        ASSERT_EQ(all<Message>().size(), 1U);
        EXPECT_EQ(all<Message>().front()->text, "LEVEL_LOAD_ERROR " + std::string(file));
        // The one extra entity is the error message itself.
        EXPECT_EQ(entityCount(), permanent_ + 1);
        EXPECT_EQ(sim.factory.createTutorial("", "").flags(), 0);

        launch(script(), 1);
        days(2);
        EXPECT_EQ(today(), 2);
    }

    // Set while the fixture is built, after the simulation in the base class and before the test
    // launches anything.
    const int permanent_ = entityCount();
};

// Cuts the example out of the documentation, from its root tag to the end of the code block, so
// the documented script is the one played. If the file or the tag is missing, start is npos and
// substr throws std::out_of_range.
std::string documentedScript() {
    std::stringstream page;
    page << std::ifstream(VELMORA_SOURCE_DIR "/docs/level-format.md").rdbuf();
    const std::string text = page.str();
    const std::size_t start = text.find("<gameLevel>");
    return text.substr(start, text.find("```", start) - start);
}

TEST_F(Levels, TheDocumentedYearIsLostByIdlingAndWonByWorking) {
    launch(documentedScript());
    days(30);
    EXPECT_THAT(game.getStateStack(), ElementsAre("INGAME", "DEFEAT"));
    // Thirty days were allowed, but the calendar stands still at 21 once DEFEAT covers the year.
    EXPECT_EQ(today(), 21);
    EXPECT_FALSE(level(0).finished);
    EXPECT_FALSE(level(1).unlocked);
    leaveLevel();

    launch(documentedScript());
    act(GameActions::CHANGE_ACTIVITY, sim.activities->getActivityIdByName("Cours"));
    days(30);
    EXPECT_THAT(game.getStateStack(), ElementsAre("INGAME", "VICTORY"));
    EXPECT_THAT(screenRequests, Contains("VALIDATE_CHECKLIST_EVENT cours").Times(1));
    EXPECT_EQ(level(0).generalFeedback, "Bravo !");
    EXPECT_TRUE(level(0).finished);
    // Winning level 0 opens the next level only, so level 2 stays locked.
    EXPECT_TRUE(level(1).unlocked);
    EXPECT_FALSE(level(2).unlocked);
}

TEST_F(Levels, ASecondLevelStartsClean) {
    // Touches as much state as it can: feedbacks, closed wishes and ordering, a grade, an ending,
    // and a bubble a day that outlasts the level.
    launch(script(event(0, "SET_DOMAIN_FEEDBACK", {"domain"}) + event(0, "SET_FORMATION_TYPE_FEEDBACK", {"type"}) +
                  event(1, "KVZ_CLOSE_WISH") + event(1, "KVZ_CLOSE_ORDERING") + event(2, "NOTES") +
                  event(2, "LEVEL_END", {"true", "won"}) + events(0, 99, 1, "CREATE_BULLE", {"hi", "99999", "NORMAL"})),
           2);
    wish(0, Wish::CONFIRMED);
    act(GameActions::CHANGE_ACTIVITY, COURS);
    days(3);
    EXPECT_EQ(level(2).domainFeedback + level(2).formationTypeFeedback, "domaintype");
    EXPECT_FALSE(level(1).unlocked);
    leaveLevel();
    EXPECT_EQ(entityCount(), permanent_);
    EXPECT_EQ(sim.calendar->waitingEventCount(), 0U);
    EXPECT_EQ(sim.levels->getCurrentGameLevel(), nullptr);

    // The same level again, so that whatever it kept from the first run would show in the checks
    // below.
    launch(script(event(0, "CREATE_MESSAGE", {"read afresh"})), 2);
    EXPECT_EQ(level(2).generalFeedback + level(2).domainFeedback + level(2).formationTypeFeedback, "");
    EXPECT_EQ(today(), 0);
    EXPECT_EQ(running(), "nothing");
    EXPECT_EQ(energy().energy(), 300);
    EXPECT_FALSE(find<Player>(Names::PLAYER)->alreadyAppliedActivity);
    EXPECT_TRUE(find<KVZ>(Names::KVZ)->ordering);
    EXPECT_TRUE(services.formFlags.searchEnable);
    EXPECT_FALSE(services.formFlags.staticClose);
    EXPECT_EQ(sim.wishes->confirmedWish(), nullptr);
    EXPECT_EQ(sim.validation->getCurrentPhase(), -1);
    days(1);
    // The message comes from the new script, which proves that the first one was not used again.
    EXPECT_EQ(all<Message>().size(), 1U);
}

TEST_F(Levels, LoadingWaitsForItsOwnScriptAndDecorAndForOneLevelOnly) {
    // This launch is overtaken by that of level 0 and must leave nothing behind, neither a second
    // calendar nor a raised toLaunch.
    level(1).launch();
    startLoading(script(), 0);
    int framesWithoutDecor = 0;
    // The bound of ten frames keeps a decor that never arrives from hanging the test.
    while (!sim.world.getEntityByName(Names::DECOR) && framesWithoutDecor++ < 10) {
        EXPECT_EQ(game.getState(), "LOADING");
        // A COMPLETE that does not come from the level's own files must not end the loading early.
        services.assets.dispatchEvent(platform::Event(platform::Event::COMPLETE));
        frames();
    }
    frames();
    EXPECT_THAT(game.getStateStack(), ElementsAre("INGAME"));
    EXPECT_EQ(find<Asset>(Names::DECOR)->name, "decor_telisse");
    EXPECT_EQ(find<Asset>(Names::DECOR)->displayObject->width(), 9);
    EXPECT_EQ(all<Calendar>().size(), 1U);
    EXPECT_NE(sim.activities->getActivityByActivityId(COURS), nullptr);
    EXPECT_FALSE(level(1).toLaunch);
}

TEST_F(Levels, ALaunchThatIsLeftHalfWayNeverComesBack) {
    // Left at each step of the loading, up to the frame in which it would have been done.
    for (int framesLoading = 0; framesLoading < 6; ++framesLoading) {
        SCOPED_TRACE(framesLoading);
        startLoading(script());
        frames(framesLoading);
        leaveLevel();
        // Gives a load still under way the time to finish, so that a late result would show up as
        // a state or an entity.
        frames(10);
        EXPECT_THAT(game.getStateStack(), ElementsAre("MAIN_MENU"));
        EXPECT_EQ(entityCount(), permanent_);
    }
}

TEST_F(Levels, AScriptThatIsNotXmlIsRefused) {
    launch("<gameLevel><calendar>");
    expectRefusal(SCRIPT_PATH);
}

TEST_F(Levels, AScriptWithABadEventIsRefusedAndTheCauseIsOnStandardError) {
    testing::internal::CaptureStderr();
    // The event is due on day 3, yet the launch itself must refuse it. The message on screen names
    // only the file; the unknown action is named on standard error.
    launch(script(event(3, "FLY")));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("GameAction 'FLY' does not exist"));
    expectRefusal(SCRIPT_PATH);
}

TEST_F(Levels, AMissingDecorIsRefusedAndTakesTheScriptsEntitiesAway) {
    level(0).gfxuri = "assets/gfx/absent.svg";
    // The script itself is sound, so its entities may already exist when the decor fails; the
    // entity count in expectRefusal shows that they are gone.
    launch(script(event(3, "NOTES")));
    expectRefusal("assets/gfx/absent.svg");
}

TEST_F(Levels, ADecorLibraryWithoutThePersonasSymbolIsRefused) {
    // The library of level 2 can be loaded but lacks the symbol that level 0 needs, so the refusal
    // comes from its content and not from a missing file.
    level(0).gfxuri = level(2).gfxuri;
    launch(script());
    expectRefusal(level(2).gfxuri);
}

TEST_F(Levels, ADifficultyWithoutAScriptBlamesTheLevelList) {
    // No script belongs to this difficulty, so there is no script path to report and the message
    // names the list that holds the levels.
    level(0).difficulty = 3;
    launch(script());
    expectRefusal("assets/xml/gameLevels.xml");
}

}  // namespace
}  // namespace velmora::test
