/*
 * Checks how activities drain and fill energy and mood, when an empty gauge stops an activity, and
 * which sounds go with it. Each test launches an activity, lets an exact time pass and reads the
 * gauges. Calling heard also empties the list of sounds, so each check covers only what was played
 * since the one before.
 */
#include "simulation/YearTest.h"

namespace velmora::test {
namespace {

using Gauges = YearTest;

TEST_F(Gauges, RatesCountInDaysOfTwoSecondsWhateverTheCalendarsSpeed) {
    launch(script("", SCHOOL, 900));
    act(GameActions::LAUNCH_ACTIVITY, COURS);
    frames(1, 900);
    // Cours costs 20 a day: 900 ms are 0.45 of a 2000 ms day, so 300 - 9 = 291. Counted in the
    // script's 900 ms days it would be 280.
    EXPECT_DOUBLE_EQ(energy().energy(), 291);
}

TEST_F(Gauges, ReachingZeroEnergySighsAndOnlyGoingBelowItStops) {
    launch(script());
    energy().setEnergy(5);
    act(GameActions::LAUNCH_ACTIVITY, COURS);
    // 500 ms cost exactly the 5 that are left. Landing on 0 is allowed; the next frame would go
    // below it and stops the activity.
    frames(1, 500);
    EXPECT_EQ(energy().energy(), 0);
    EXPECT_EQ(running(), "Cours");
    EXPECT_THAT(heard(), ElementsAre("sound_jauge_energy_0_f"));
    frames(1, 500);
    EXPECT_EQ(running(), "nothing");
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Gauges, AFloorAboveZeroNeverStopsAnActivity) {
    launch(script("", std::string(SCHOOL) + "<energy min='10' max='20' value='99'/>"));
    // The value 99 is brought down to the maximum of 20.
    EXPECT_EQ(energy().energy(), 20);
    act(GameActions::LAUNCH_ACTIVITY, COURS);
    days(3);
    EXPECT_EQ(energy().energy(), 10);
    EXPECT_EQ(running(), "Cours");
}

TEST_F(Gauges, AnObligationRunsOnWithBothGaugesPinned) {
    launch(script(), 1);
    act(GameActions::LAUNCH_ACTIVITY, RENTREE);
    days(2);
    EXPECT_THAT(heard(), ElementsAre("sound_jauge_energy_0_m"));
    days(1);
    EXPECT_EQ(running(), "Rentrée");
    EXPECT_EQ(energy().energy(), 0);
    EXPECT_EQ(mood().mood(), -1);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Gauges, AMoodDrainPastTheFloorStopsTheActivityEachTime) {
    launch(script());
    // The second attempt begins with the mood already at -1, and has to stop and sound again all
    // the same.
    for (int attempt = 0; attempt < 2; ++attempt) {
        act(GameActions::LAUNCH_ACTIVITY, SOUCIS);
        days(5);
        EXPECT_EQ(running(), "nothing");
        EXPECT_EQ(mood().mood(), -1);
        EXPECT_THAT(heard(), ElementsAre("sound_jauge_moral_0"));
    }
}

TEST_F(Gauges, TheSoundsAreArmedAgainOnlyByARealChange) {
    launch(script());
    const auto spend = [&](int id, int milliseconds) {
        act(GameActions::LAUNCH_ACTIVITY, id);
        frames(1, milliseconds);
        return heard();
    };
    EXPECT_THAT(spend(DORMIR, 100), IsEmpty()) << "a level starts full without a cheer";
    spend(COURS, 100);
    EXPECT_THAT(spend(DORMIR, 100), ElementsAre("sound_jauge_energy_100_f"));
    EXPECT_THAT(spend(DORMIR, 100), IsEmpty());

    energy().setEnergy(1.5);
    // 1.5 - 1 leaves 0.5, which already sounds as empty.
    EXPECT_THAT(spend(COURS, 100), ElementsAre("sound_jauge_energy_0_f"));
    spend(DORMIR, 40);  // To 2.5.
    // Down to 0.5 again, but a rise to 2.5 was too small to arm the sound; the rise to 3.5 below
    // is enough.
    EXPECT_THAT(spend(COURS, 200), IsEmpty());
    spend(DORMIR, 60);  // To 3.5.
    EXPECT_THAT(spend(COURS, 300), ElementsAre("sound_jauge_energy_0_f"));
}

}  // namespace
}  // namespace velmora::test
