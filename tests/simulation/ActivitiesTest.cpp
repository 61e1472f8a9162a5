/*
 * Checks how activities are launched, replaced, completed and disabled, and how the script changes
 * them. A test starts an activity through a game action, lets frames or days pass, and then reads
 * which activity runs and what its components hold. A day lasts 2000 ms here, which links the days
 * of the script to the milliseconds of the components.
 */
#include <cmath>

#include "simulation/YearTest.h"
#include "simulation/components/Modifiers.h"

namespace velmora::test {
namespace {

// Starts each test in a level with the standard script. The tests of scripted changes use the
// plain fixture instead, because they launch scripts of their own.
class Activities : public YearTest {
protected:
    void SetUp() override { launch(script()); }
    void start(int id, bool mandatory = true) { act(GameActions::LAUNCH_ACTIVITY, id, mandatory); }
};

TEST_F(Activities, ALaunchReplacesTheRunningOneWhichKeepsItsProgress) {
    start(COURS);
    days(2);
    start(REVISER);
    days(1);
    EXPECT_EQ(running(), "Réviser");
    start(COURS);
    days(1);
    // Cours takes 20000 ms. Two days before the switch and one after it make 6000 / 20000 = 0.3,
    // so the interruption has cost nothing.
    EXPECT_EQ(of(COURS).completion(), 0.3);
    act(GameActions::RESET_ACTIVITY, COURS);
    EXPECT_EQ(of(COURS).completion(), 0);
}

TEST_F(Activities, OfTwoLaunchesInAFrameTheFirstRunsAndTheOtherIsLost) {
    // With the call of start() there are three launches in one frame. Salon wins as the first, and
    // since nothing runs after it, Cours was dropped and not queued.
    actions.request(GameActions::LAUNCH_ACTIVITY, SALON);
    actions.request(GameActions::LAUNCH_ACTIVITY, COURS);
    start(SALON);
    EXPECT_EQ(running(), "Salon");
    days(3);
    EXPECT_EQ(running(), "nothing");
}

TEST_F(Activities, ABlockingOneLosesMandatoryLaunchesAndMakesOrdinaryOnesWait) {
    start(RENTREE);
    // Mandatory, so it is lost while Rentrée blocks. The two ordinary launches after it are kept
    // and run one after the other in the order of their requests.
    start(COURS);
    start(DOSSIER, false);
    start(REVISER, false);
    EXPECT_EQ(running(), "Rentrée");
    days(4);
    EXPECT_EQ(running(), "Dossier");
    days(5);
    EXPECT_EQ(running(), "Réviser");
}

TEST_F(Activities, LaunchingTheRunningOneDoesNotUndoTheNextChoice) {
    start(COURS);
    start(COURS);
    start(REVISER);
    days(1);
    EXPECT_EQ(running(), "Réviser");

    // A launch of the activity that already runs does not count as the first of its frame, so
    // Cours still gets its turn, unlike the second launch in the test above.
    actions.request(GameActions::LAUNCH_ACTIVITY, REVISER);
    start(COURS);
    days(1);
    EXPECT_EQ(running(), "Cours") << "nor one made in the same frame";
}

TEST_F(Activities, CompletingStopsAndOnlyAutoResetGoesBackToZero) {
    // Both complete between 3500 and 4200 ms. Salon then keeps its full ratio, while Dormir resets
    // itself and can be seen at 0.
    for (const auto& [id, ratio] : {std::pair{SALON, 1.0}, {DORMIR, 0.0}}) {
        start(id);
        frames(7, 500);
        EXPECT_NE(running(), "nothing");
        frames(1, 700);
        EXPECT_EQ(running(), "nothing");
        EXPECT_EQ(of(id).completion(), ratio);
        EXPECT_THAT(heard(), ElementsAre("sound_jauge_100"));
    }
}

TEST_F(Activities, BecomingUnavailableStopsOnlyAnActivityThatHasACompletion) {
    start(COURS);
    act(GameActions::UNABLE_ACTIVITY, COURS);
    EXPECT_EQ(running(), "nothing");
    act(GameActions::ENABLE_ACTIVITY, COURS);
    start(COURS);
    EXPECT_EQ(running(), "Cours");

    // Télé has no Completion, so being disabled does not interrupt it.
    start(TELE);
    act(GameActions::UNABLE_ACTIVITY, TELE);
    EXPECT_EQ(running(), "Télé");
}

TEST_F(Activities, ACategoryWeighsItsAveragedActivitiesByTheirLength) {
    of(COURS).setCompletion(1);
    of(DOSSIER).setCompletion(1);
    frames();
    // A quarter of the category's total length is done. What counts is the length of the finished
    // activities, not their number.
    EXPECT_EQ(sim.categoryCompletion->getCategoryCompletion(1), 0.25);
    // NaN is unequal even to itself, so a plain comparison would fail. An unknown category gives 0
    // instead.
    EXPECT_TRUE(std::isnan(sim.categoryCompletion->getCategoryCompletion(0)));
    EXPECT_EQ(sim.categoryCompletion->getCategoryCompletion(99), 0);
}

TEST_F(Activities, TheWishFormOpensOncePerRunOfItsActivity) {
    for (int run = 0; run < 2; ++run) {
        start(VOEUX);
        EXPECT_THAT(game.getStateStack(), ElementsAre("INGAME", "KVZ"));
        act(GameActions::POP_GAME_STATE);
        // Closing the form does not end the activity, and the rest of the run must not open it
        // again. The second round of the loop shows that a new run does.
        EXPECT_EQ(running(), "Vœux");
        days(1);
        EXPECT_THAT(game.getStateStack(), ElementsAre("INGAME"));
    }
}

TEST_F(Activities, UnknownIdsChangeNothingAndUnknownNamesMeanActivityZero) {
    start(99);
    act(GameActions::UNABLE_ACTIVITY, -1);
    EXPECT_EQ(running(), "nothing");
    // A script with a misspelled name therefore acts on activity 0.
    EXPECT_EQ(sim.activities->getActivityByName("Jongler")->name, "Cours");
}

using ScriptedChanges = YearTest;

TEST_F(ScriptedChanges, ValuesAreConvertedToTheComponentsUnitButFactorsAreNot) {
    const auto change = [](std::string_view activity, const std::string& componentClass, std::string_view property,
                           std::string_view operation, std::string_view value) {
        return event(0, "CHANGE_ACTIVITY_VALUE",
                     {activity, "components.domain." + componentClass, property, operation, value});
    };
    // The events all fall on day 0 and work on the standard activities, so the expected values
    // below build on the standard lengths and rates.
    launch(script(change("Cours", "EnergyModifier", "energyPerDay", "MULTIPLY", "2") +
                  change("Cours", "Completion", "requiredNbDays", "MULTIPLY", "2") +
                  change("Soucis", "MoodModifier", "moodPerDay", "ADDITION", "1.5") +
                  change("Salon", "Completion", "requiredNbDays", "ASSIGN", "3") +
                  change("Salon", "Completion", "requiredNbDays", "DIVIDE", "3") +
                  change("Salon", "Completion", "autoReset", "ASSIGN", "true") +
                  change("Salon", "Completion", "average", "ASSIGN", "false") +
                  change("Télé", "Completion", "requiredNbDays", "ASSIGN", "3")));
    days(1);
    // The rate is kept per millisecond, so times 2000 gives it per day. The factor 2 is applied as
    // it is and turns -20 a day into -40.
    EXPECT_DOUBLE_EQ(of<EnergyModifier>(COURS).energyPerMs * 2000, -40);
    EXPECT_EQ(of(COURS).msToComplete, 40000);
    // An added amount is converted: 1.5 a day becomes 1.5 / 2000 per ms and lifts -0.5 a day to 1.
    EXPECT_DOUBLE_EQ(of<MoodModifier>(SOUCIS).moodPerMs * 2000, 1);
    // The 3 assigned days are 3 * 2000 ms. The DIVIDE leaves no trace in the result.
    EXPECT_EQ(of(SALON).msToComplete, 6000);
    EXPECT_TRUE(of(SALON).autoReset && !of(SALON).average);
    // A change to a component that the activity lacks does not create it.
    EXPECT_EQ(sim.activities->getActivityEntityByActivityId(TELE)->getComponent<Completion>(), nullptr);
}

TEST_F(ScriptedChanges, VisibilityWithoutItsFlagShowsTheActivity) {
    // The event of day 0 hides the activity, so that the one of day 1, which names no flag, has
    // something to show.
    launch(script(event(0, "CHANGE_ACTIVITY_VISIBILITY", {"Salon", "false"}) +
                  event(1, "CHANGE_ACTIVITY_VISIBILITY", {"Salon"})));
    days(1);
    EXPECT_TRUE(of<Activity>(SALON).hide);
    days(1);
    EXPECT_FALSE(of<Activity>(SALON).hide);
}

}  // namespace
}  // namespace velmora::test
