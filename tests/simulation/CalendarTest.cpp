/*
 * Checks how passing game time drives a level: the length of a day, scripted events, bubbles,
 * choices and idling, and the clock that runs the systems. The tests on CalendarDays launch a
 * script, move on by days or by frames of a chosen length, then read the day, the running activity
 * or the requests gathered in screenRequests. That list lives as long as the test, so marksByDay
 * empties it while reading. The last test needs no year and builds its own Game and clock.
 */
#include "simulation/YearTest.h"
#include "simulation/components/CalendarEvent.h"
#include "simulation/components/Expires.h"

namespace velmora::test {
namespace {

std::string mark(int start, int finish, int times, std::string_view name) {
    return events(start, finish, times, "VALIDATE_CHECKLIST_EVENT", {name});
}

class CalendarDays : public YearTest {
protected:
    /// The names of the marks that fire on each of the next days.
    std::vector<std::string> marksByDay(int count) {
        std::vector<std::string> marks;
        for (int day = 0; day < count; ++day) {
            days(1);
            marks.emplace_back();
            // Swaps the list for an empty one, so that a mark is counted on one day only. Just the
            // last character of a request is kept, so marks read this way need names of one
            // letter.
            for (const std::string& request : std::exchange(screenRequests, {})) marks.back() += request.back();
        }
        return marks;
    }

    /// Launches a level of one working activity and that many idle ones, of one day each, and makes a first choice.
    void launchWithIdle(int count, bool idleFirst) {
        const std::string work =
            R"(<category id="1"><activity name="work"><Completion requiredNbDays="1"/></activity></category>)";
        // Idle activities go in category -1 and are named from 0 up, so that a series of picks
        // reads as a string of digits.
        std::string idle = "<category id='-1'>";
        for (int i = 0; i < count; ++i)
            idle += "<activity name='" + std::to_string(i) + "'><Completion requiredNbDays='1'/></activity>";
        idle += "</category>";
        launch(script("", idleFirst ? idle + work : work + idle));
        days(2);
        EXPECT_EQ(running(), "nothing") << "no idling before a first choice";
        // The work needs one day, so the two days after the choice are enough to use it up and
        // leave the year to idling.
        act(GameActions::CHANGE_ACTIVITY, sim.activities->getActivityIdByName("work"));
        days(2);
    }

    /// What runs on every other day: an activity of one day ends just after the next tick.
    std::string idlePicks(int count) {
        std::string picks;
        for (int pick = 0; pick < count; ++pick) {
            days(1);
            // A frame of 0 ms runs the systems once more without spending game time before the
            // pick is read.
            frames(1, 0);
            picks += running();
            days(1);
        }
        return picks;
    }
};

TEST_F(CalendarDays, TheFirstDayTakesTwoSecondsAndTheNextFollowTheScript) {
    launch(script("", SCHOOL, 900));
    // At 16 ms a frame, 125 frames make the 2000 ms of day 0. After that the script's 900 ms
    // apply: 56 frames (896 ms) fall short and the 57th (912 ms) turns the day.
    frames(124);
    EXPECT_EQ(today(), 0);
    frames(1);
    EXPECT_EQ(today(), 1);
    frames(56);
    EXPECT_EQ(today(), 1);
    frames(1);
    EXPECT_EQ(today(), 2);

    // Each frame now turns a day: 57 of them lead from day 2 to day 59, and the second month
    // starts to count on day 60.
    frames(57, 900);
    EXPECT_EQ(sim.calendar->getNbMonths(), 1U);
    frames(1, 900);
    EXPECT_EQ(sim.calendar->getNbMonths(), 2U);
}

TEST_F(CalendarDays, EventsFireOnEachDayOfTheirRangeNewOnesFirst) {
    launch(
        script(mark(1, 3, 1, "a") + mark(2, 2, 0, "b") + mark(2, 3, 1, "c") + mark(0, 9, 0, "x") + mark(4, 1, 1, "y")));
    // Entry n holds the marks of day n. On day 2, b and c go before a because their range has just
    // opened, and they keep their script order between them. With a count of 0, b still fires on
    // its single day while x stays silent here; y ends before it starts and never fires.
    EXPECT_THAT(marksByDay(6), ElementsAre("", "a", "bca", "ca", "", ""));
    EXPECT_EQ(all<CalendarEvent>().size(), 2U) << "only those that fired on the last day of a range linger";
}

TEST_F(CalendarDays, EventsLeaveTheTableWithTheLevelWhateverTheirRange) {
    launch(script(mark(9, 3, 1, "reversed") + mark(0, 2147483647, 1, "wide") +
                  mark(-2147483647, 2147483647, 1, "never") + mark(9, 9, 1, "first") + mark(9, 9, 1, "second")));
    days(2);
    EXPECT_EQ(sim.calendar->waitingEventCount(), 5U);
    leaveLevel();
    EXPECT_EQ(sim.calendar->waitingEventCount(), 0U);

    screenRequests.clear();
    launch(script());
    // Goes beyond day 9, on which marks left over from the first level would fire.
    days(12);
    EXPECT_THAT(screenRequests, IsEmpty());
}

TEST_F(CalendarDays, NothingMovesWhileAnotherStateCoversTheYear) {
    launch(script());
    act(GameActions::LAUNCH_ACTIVITY, COURS);
    act(GameActions::CREATE_BULLE, "hello", 1000, "NORMAL");
    act(GameActions::PUSH_GAME_STATE, Game::OPTIONS);
    days(3);
    EXPECT_EQ(today(), 0);
    EXPECT_EQ(energy().energy(), 300);
    EXPECT_EQ(running(), "Cours");
    EXPECT_EQ(all<Expires>().at(0)->getLifeTime(), 1000);
}

TEST_F(CalendarDays, BubblesRunOutInGameTimeUnlessDisabled) {
    launch(script());
    act(GameActions::CREATE_BULLE, "shown", 1000, "NORMAL");
    act(GameActions::CREATE_BULLE, "queued", 10, "NORMAL");
    all<Expires>().at(1)->enabled = false;
    // These 1000 ms use up the first bubble, but it is only removed in the next frame. The
    // disabled one keeps its 10 ms throughout and is the one left.
    frames(2, 500);
    EXPECT_EQ(all<Expires>().size(), 2U);
    frames();
    EXPECT_EQ(all<Expires>().at(0)->getLifeTime(), 10);
}

TEST_F(CalendarDays, AChoiceStartsAtTheNextDayAndOnlyIfItHasWorkLeft) {
    launch(script());
    of(SALON).setCompletion(1);
    for (const int nothingToDo : {SALON, TELE}) {
        act(GameActions::CHANGE_ACTIVITY, nothingToDo);
        days(2);
        EXPECT_EQ(running(), "nothing");
    }
    act(GameActions::CHANGE_ACTIVITY, COURS);
    // After 1500 ms the choice still waits for the day to turn; by 2500 ms it has turned.
    frames(3, 500);
    EXPECT_EQ(running(), "nothing");
    frames(2, 500);
    EXPECT_EQ(running(), "Cours");
}

TEST_F(CalendarDays, IdlingNeverDrawsActivityZeroNorTheSameTwiceRunning) {
    launchWithIdle(3, true);
    // The first pick may be either 1 or 2, hence two accepted strings; from then on they must
    // alternate.
    EXPECT_THAT(idlePicks(8), testing::AnyOf("12121212", "21212121"));
}

TEST_F(CalendarDays, OfTwoIdleActivitiesItIsAlwaysTheSecond) {
    launchWithIdle(2, false);
    EXPECT_EQ(idlePicks(3), "111");
}

TEST_F(CalendarDays, WithNothingLeftToDrawNothingIsLaunched) {
    launchWithIdle(1, false);
    EXPECT_EQ(idlePicks(2), "0nothing");
}

TEST_F(CalendarDays, AnObligationAlsoOpensTheWayToIdling) {
    launch(script(event(0, "LAUNCH_ACTIVITY", {"Rentrée"}),
                  std::string(SCHOOL) + "<category id='-1'><activity name='idle'/></category>"));
    // No CHANGE_ACTIVITY is requested here: the scripted launch alone has to count as the start
    // that idling waits for.
    days(7);
    EXPECT_EQ(running(), "idle");
}

TEST(Clock, RunsOnlyItsActiveSystemsAndResetsThemAllOutsideALevel) {
    struct Letter final : ruxa::EntitySystem {
        Letter(char own, std::string& shared) : letter(own), trace(shared) {}
        void process() override { trace += letter; }
        void initialize() override { trace += static_cast<char>(std::toupper(letter)); }
        char letter;
        std::string& trace;
    };
    std::string trace;
    Letter a('a', trace), b('b', trace), c('c', trace);
    Game game(Game::INGAME);
    // Both a and b are processed by the clock, whereas c is only reset with them. The callback
    // runs after the resets.
    ClockSystem clock(game, {&a, &b}, {{&c}, [&] { trace += '!'; }});

    clock.process();
    clock.deactivateSystem(a);
    clock.process();
    clock.pause();
    clock.process();
    game.resetState(Game::MAIN_MENU);
    clock.process();
    // The passes give "ab", then "b" without a, then nothing while paused. Outside a level the
    // reset reaches a although it is inactive, and happens in spite of the pause.
    EXPECT_EQ(trace, "abbABC!");
}

}  // namespace
}  // namespace velmora::test
