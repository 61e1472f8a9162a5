/*
 * Checks the DEADLINE actions, which compare a measure of the year with a value and run a nested
 * action when the comparison holds. The nested action here is TICK, whose trace in screenRequests
 * shows that a test passed. Some tests request a deadline directly through holds; others put it in
 * a script with a range of days and a count, to see how often it fires.
 */
#include "simulation/YearTest.h"

namespace velmora::test {
namespace {

constexpr std::string_view TICK = "VALIDATE_CHECKLIST_EVENT";

class Deadlines : public YearTest {
protected:
    // Passes the test's own arguments first, then the nested action and its empty argument list.
    // The list of requests is cleared beforehand, so anything in it afterwards comes from this
    // call.
    template <typename... Test>
    bool holds(std::string_view actionId, Test&&... test) {
        screenRequests.clear();
        act(actionId, std::forward<Test>(test)..., TICK, ActionArguments());
        return !screenRequests.empty();
    }
};

TEST_F(Deadlines, OperatorsCompareTheMeasureWithTheValue) {
    launch(script());
    // The measure is the starting energy, 300, and stands on the left: BIGGERTHAN 299 holds and
    // BIGGERTHAN 301 does not. Names are matched by case, and an unknown one such as OR makes the
    // test fail whatever the values.
    const struct {
        std::string_view name;
        bool against299, against300, against301;
    } cases[] = {
        {"INEQUALS", true, false, true},         {"EQUALS", false, true, false},
        {"BIGGERTHAN", true, false, false},      {"LESSTHAN", false, false, true},
        {"BIGGEREQUALSTHAN", true, true, false}, {"LESSEQUALSTHAN", false, true, true},
        {"equals", false, false, false},         {"OR", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(holds("DEADLINE_ENERGY", c.name, 299), c.against299);
        EXPECT_EQ(holds("DEADLINE_ENERGY", c.name, 300), c.against300);
        EXPECT_EQ(holds("DEADLINE_ENERGY", c.name, 301), c.against301);
        // A missing grade does not read as 0: it fails each ordered comparison and equality, and
        // satisfies INEQUALS alone.
        EXPECT_EQ(holds("DEADLINE_BAC_NOTE", c.name, 0), c.name == "INEQUALS") << "there is no grade yet";
    }
}

TEST_F(Deadlines, EachKindMeasuresItsOwnQuantityAndSevenOfThemUseUpTheirCount) {
    // Day 0 to day 4 gives five chances with a count of two, so the number of ticks tells whether
    // a kind uses up its count.
    const auto always = [](std::string_view action, Params params) { return events(0, 4, 2, action, params); };
    launch(script(always("DEADLINE_ACTIVITY", {"Réviser", "EQUALS", "0.5", TICK, "activity"}) +
                  always("DEADLINE_ENERGY", {"EQUALS", "300", TICK, "energy"}) +
                  always("DEADLINE_MOOD", {"EQUALS", "1", TICK, "mood"}) +
                  always("DEADLINE_SEMESTER_NOTE", {"EQUALS", "13", TICK, "semester"}) +
                  always("DEADLINE_BAC_NOTE", {"EQUALS", "15", TICK, "bac"}) +
                  always("DEADLINE_WISH", {"CONFIRMED", "EQUALS", "1", TICK, "wish"}) +
                  always("DEADLINE_WISH2", {"CONFIRMED", "EQUALS", "2", TICK, "wish2"}) +
                  always("DEADLINE_CATEGORY", {"TRAVAILLER", "EQUALS", "0.375", TICK, "category"}) +
                  always("DEADLINE_DOMAIN_STARS", {"EQUALS", "3", TICK, "domain"}) +
                  always("DEADLINE_FORMATION_TYPE_STARS", {"EQUALS", "2", TICK, "type"})));
    of(REVISER).setCompletion(0.5);
    // The semester deadline measures the mean, (12 + 14) / 2 = 13, while the exam grade of 15
    // stays out of it.
    sim.factory.createNote("SEMESTER", 12, 1, "");
    sim.factory.createNote("SEMESTER", 14, 2, "");
    sim.factory.createNote("BAC", 15, 3, "");
    wish(1, Wish::PANIC);
    wish(2, Wish::CONFIRMED);
    wish(3, Wish::REFUSED);
    // Six days go past the end of the range, so both limits have had their effect before the ticks
    // are counted.
    days(6);

    for (const std::string counted : {"activity", "energy", "mood", "semester", "bac", "wish", "wish2"}) {
        EXPECT_THAT(screenRequests, Contains("VALIDATE_CHECKLIST_EVENT " + counted).Times(2));
    }
    for (const std::string uncounted : {"category", "domain", "type"}) {
        // These kinds ignore the count of two and fire on each of the five days, both ends
        // included.
        EXPECT_THAT(screenRequests, Contains("VALIDATE_CHECKLIST_EVENT " + uncounted).Times(5));
    }
}

TEST_F(Deadlines, AFailedTestKeepsItsCountAndAChainRunsInOnePass) {
    launch(
        script(events(0, 9, 2, "DEADLINE_ENERGY", {"LESSTHAN", "100", "DEADLINE_MOOD", "EQUALS", "1", TICK, "both"})));
    // Energy is 300, so "LESSTHAN 100" fails for three days. Had those failures used up the count
    // of two, nothing could fire after the change to 50.
    days(3);
    EXPECT_THAT(screenRequests, IsEmpty());
    energy().setEnergy(50);
    days(1);
    // The energy test leads to the mood test and that one to the tick, all within this single day.
    EXPECT_EQ(screenRequests.size(), 1U);
    // Nine days in all stay inside the range of 0 to 9, so it is the count, not the range, that
    // stops the ticks at two.
    days(5);
    EXPECT_EQ(screenRequests.size(), 2U);
}

TEST_F(Deadlines, WishMeasuresAreUnsignedAndKnowTwoPseudoStatuses) {
    launch(script());
    wish(1, Wish::REFUSED);
    wish(2, Wish::ACCEPTED_BUT);
    const auto third = wish(3);
    // Two of the three wishes have been answered. The value 2.7 matches that 2, so its fraction is
    // dropped before the comparison.
    EXPECT_TRUE(holds("DEADLINE_WISH", "PLAYER_ANSWERED_PROPOSITION", "EQUALS", 2.7));
    // As an unsigned number -1 is very large, so the measure of an unknown status lies below it. A
    // signed comparison would fail here.
    EXPECT_TRUE(holds("DEADLINE_WISH", "nonsense", "LESSTHAN", -1));
    EXPECT_TRUE(holds("DEADLINE_WISH2", "PLAYER_ANSWERED_PROPOSITION", "EQUALS", 3));
    // Without an available wish the measure is the largest int; with one available and none
    // confirmed it drops to 0.
    EXPECT_TRUE(holds("DEADLINE_WISH", "WITH_AVAILABLE_CONFIRMED", "EQUALS", 2147483647));
    third->status = Wish::AVAILABLE;
    EXPECT_TRUE(holds("DEADLINE_WISH", "WITH_AVAILABLE_CONFIRMED", "EQUALS", 0));
}

TEST_F(Deadlines, ASubjectWithoutItsComponentIsLoggedAndSkipped) {
    // This body defines neither energy nor mood, and its only activity has no Completion.
    launch(script("", "<category id='4' type='ENERGY'><activity name='bare'/></category>"));
    // INEQUALS 7 would hold for nearly any measure, even a missing grade, so a false result means
    // that the comparison was never made.
    EXPECT_FALSE(holds("DEADLINE_ACTIVITY", 0, "INEQUALS", 7));
    EXPECT_FALSE(holds("DEADLINE_CATEGORY", 4, "INEQUALS", 7));
    EXPECT_FALSE(holds("DEADLINE_ENERGY", "INEQUALS", 7));
    EXPECT_FALSE(holds("DEADLINE_MOOD", "INEQUALS", 7));
    for (const char* error : {"Trying to test a deadline on an activity with no completion component.",
                              "Trying to test a deadline on a category with no completion component.",
                              "Trying to test an energy deadline, and no energy component existing.",
                              "Trying to test a mood deadline, and no mood component existing."}) {
        EXPECT_THAT(log.text(), HasSubstr(error));
    }
}

}  // namespace
}  // namespace velmora::test
