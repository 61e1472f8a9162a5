/*
 * Checks how the grades and the wishes decide a player's admission. A year starts with known
 * grades, closing the ordering judges the wishes in phase 0, and up to three validation phases
 * follow, each of which may wait for the player's answer. The tests set wish statuses and
 * completions by hand between these steps, then read the phase, whether it waits, and what became
 * of each wish.
 */
#include "simulation/YearTest.h"

namespace velmora::test {
namespace {

class Admission : public YearTest {
protected:
    /// An annual grade of 12; with a semester grade of 12, the player note is 12.
    void startYear(std::optional<double> semester = 12, double file = 1, std::string_view calendar = {}) {
        // Some tests start a year per case, so the level of the case before has to be left first.
        leaveLevel();
        launch(script(calendar));
        if (semester) sim.factory.createNote("SEMESTER", *semester, 1, "");
        of(DOSSIER).setCompletion(file);
        // Lets a frame pass so that the systems have seen the new grade and completion before the
        // test acts.
        frames();
    }

    /// Requests the next phase and closes its notice; false when none was shown.
    bool runPhase() {
        act(GameActions::VALIDATION);
        // Must be read before the pop, which takes the notice away.
        const bool shown = game.isTopState(Game::VALIDATION);
        act(GameActions::POP_GAME_STATE);
        return shown;
    }

    int phase() const { return sim.validation->getCurrentPhase(); }
    // True while the current phase still expects answers from the player.
    bool waiting() const { return !sim.validation->isClosedValidation(); }
};

TEST_F(Admission, ThePlayerNoteRewardsProgressAndFindingOut) {
    // The expected notes fit the mean of both grades plus the gain over the annual 12, rounded
    // down: 14 gives 13 + 2 = 15, 10 gives 11 - 2 = 9, and 11.95 gives 11.925, so 11. The result
    // does not fall below 0. Finding out lifts 13 to 15 at full completion and does nothing at
    // 0.99. Without a semester grade the note is 0 in spite of it.
    const struct {
        std::optional<double> semester;
        double informed;
        std::uint32_t note;
    } cases[] = {{12, 0, 12},    {14, 0, 15},    {10, 0, 9}, {13, 1, 15},
                 {13, 0.99, 13}, {11.95, 0, 11}, {0, 0, 0},  {std::nullopt, 1, 0}};
    for (const auto& c : cases) {
        startYear(c.semester);
        of(SALON).setCompletion(c.informed);
        frames();
        EXPECT_EQ(sim.validation->getPlayerNote(), c.note);
    }
}

TEST_F(Admission, ClosingTheOrderingJudgesTheWishesThatAwaitIt) {
    // The player note is 12, which is enough for a required 12 but not for 13. The file must be
    // more than 0.2 complete, except for a wish that requires 0. The first four cases are judged
    // anew whatever they were before, even from INDISPONIBLE back to AVAILABLE. The last four have
    // a status that the judgement leaves alone, even where the note is far too low.
    const struct {
        int required;
        double file;
        Wish::Status before, after;
    } cases[] = {
        {12, 0.21, Wish::VALIDATED, Wish::AVAILABLE},
        {13, 1, Wish::VALIDATED, Wish::INDISPONIBLE},
        {1, 0.2, Wish::AVAILABLE, Wish::INDISPONIBLE},
        {0, 0, Wish::INDISPONIBLE, Wish::AVAILABLE},
        {0, 1, Wish::UNSET, Wish::UNSET},
        {0, 1, Wish::REFUSED, Wish::REFUSED},
        {0, 1, Wish::PANIC, Wish::PANIC},
        {20, 1, Wish::ACCEPTED_BUT, Wish::ACCEPTED_BUT},
    };
    for (const auto& c : cases) {
        startYear(12, c.file);
        const auto judged = wish(c.required, c.before);
        act(GameActions::KVZ_CLOSE_ORDERING);
        EXPECT_EQ(judged->status, c.after) << "required note " << c.required;
        // Closing the ordering leads from phase -1 to phase 0, which asks the player nothing.
        EXPECT_EQ(phase(), 0);
        EXPECT_FALSE(waiting());
    }
}

TEST_F(Admission, WithoutTheirNamesTheFileAndFindingOutAreReadFromNumberZero) {
    // The script has one activity and none of the usual names, so activity 0 stands in for both
    // the file and finding out.
    launch(script(
        "", R"(<category id="0" type="NORMAL"><activity><Completion requiredNbDays="1"/></activity></category>)"));
    sim.factory.createNote("SEMESTER", 12, 1, "");
    of(0).setCompletion(1);
    // The grades alone give 12. A required 14 is reached just because the completed activity 0
    // also counts as finding out.
    const auto judged = wish(14);
    act(GameActions::KVZ_CLOSE_ORDERING);
    EXPECT_EQ(judged->status, Wish::AVAILABLE);
}

TEST_F(Admission, OnlyThreePhasesRunAndNoneBeforeTheOrderingCloses) {
    startYear();
    // Requires nothing, so it stays open as a proposal and gives each phase something to wait for.
    wish(0);
    EXPECT_TRUE(runPhase());
    // The notice was shown, yet the request before the closing of the ordering has not moved the
    // phase.
    EXPECT_EQ(phase(), -1);
    act(GameActions::KVZ_CLOSE_ORDERING);
    // The fourth request still shows the notice and waits for answers, but the phase stays at 3.
    for (const int expected : {1, 2, 3, 3}) {
        EXPECT_TRUE(runPhase());
        EXPECT_EQ(phase(), expected);
        EXPECT_TRUE(waiting());
        act(GameActions::KVZ_CLOSE_VALIDATION);
        EXPECT_FALSE(waiting());
    }
}

// A wish that a phase left out may still be proposed only by a later phase that the script asks for.
TEST_F(Admission, AnotherPhaseIsAheadWhileTheScriptStillAsksForOneWithSomethingToSettle) {
    // An event of day 5 that counts the confirmed wishes and requests the follow-up action when
    // their number equals the given one.
    const auto deadline = [](std::string_view count, std::string_view followUp) {
        return events(5, 5, 1, GameActions::DEADLINE_WISH, {"CONFIRMED", "EQUALS", count, followUp});
    };
    const std::string direct = event(5, GameActions::VALIDATION);
    const std::string chained = deadline("0", GameActions::VALIDATION);
    // There is a single wish, so four can't be confirmed. The check still counts as a phase ahead
    // until its day has passed, because its outcome is not predicted.
    const std::string neverHolds = deadline("4", GameActions::VALIDATION);
    const struct {
        std::string calendar;
        int required;  // 0 keeps a proposal open; 20 leaves out the only wish.
        int phase, daysPlayed;
        bool ahead;
    } cases[] = {
        {direct, 20, 1, 0, true},                              // asked for on a day to come
        {chained, 20, 1, 0, true},                             // after a check of the wishes
        {deadline("0", GameActions::NOTES), 20, 1, 0, false},  // a check that leads elsewhere
        {"", 20, 1, 0, false},                                 // never asked for
        {neverHolds, 20, 1, 0, true},                          // a check still to come may hold
        {neverHolds, 20, 1, 6, false},                         // its day has gone
        {direct, 20, 0, 0, true},                              // the first phase is still to come
        {direct, 20, 2, 0, false},                             // nothing left for the third to settle
        {direct, 0, 2, 0, true},                               // a proposal left for it
        {direct, 0, 3, 0, false},                              // none after the third
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calendar + " in phase " + std::to_string(c.phase) + " after " + std::to_string(c.daysPlayed));
        startYear(12, 1, c.calendar);
        wish(c.required);
        act(GameActions::KVZ_CLOSE_ORDERING);
        // Skipping moves on one phase per call without runPhase(), so the loop ends in the phase
        // of the case.
        for (int phase = 0; phase < c.phase; ++phase) act(GameActions::SKIP_VALIDATION);
        days(c.daysPlayed);
        EXPECT_EQ(sim.validation->isAnotherPhaseAhead(), c.ahead);
    }
}

TEST_F(Admission, PausingOnTheNoticeUsesUpNoPhase) {
    startYear();
    act(GameActions::KVZ_CLOSE_ORDERING);
    act(GameActions::VALIDATION);
    // Going back from the options brings the notice to the top a second time, which must not be
    // taken for the start of another phase.
    act(GameActions::PUSH_GAME_STATE, Game::OPTIONS);
    act(GameActions::POP_GAME_STATE);
    EXPECT_EQ(phase(), 1);
}

TEST_F(Admission, WithNothingToAnswerAPhaseClosesAtOnceAndTheThirdIsNotShown) {
    startYear();
    // Out of reach for a note of 12, so there is no proposal in any phase.
    wish(20);
    act(GameActions::KVZ_CLOSE_ORDERING);
    act(GameActions::SKIP_VALIDATION);
    EXPECT_TRUE(runPhase());
    EXPECT_EQ(phase(), 2);
    EXPECT_FALSE(waiting());
    // With nothing to settle, the third phase is not even entered, and the phase stays at 2.
    EXPECT_FALSE(runPhase());
    EXPECT_EQ(phase(), 2);
}

TEST_F(Admission, AHeldWishWaitsThenComesBackInPhaseThreeOnlyWithAPointToSpare) {
    // The note is 12, so a required 11 leaves the point to spare and a required 12 does not,
    // although it would be enough for an ordinary wish.
    for (const auto& [required, comesBack] : {std::pair{11, true}, {12, false}}) {
        startYear();
        const auto held = wish(required, Wish::ACCEPTED_BUT);
        act(GameActions::KVZ_CLOSE_ORDERING);
        runPhase();
        runPhase();
        // A held wish alone keeps the first two phases waiting, and they leave its status as it
        // is.
        EXPECT_TRUE(waiting());
        EXPECT_EQ(held->status, Wish::ACCEPTED_BUT);
        runPhase();
        EXPECT_EQ(held->status, comesBack ? Wish::AVAILABLE : Wish::ACCEPTED_BUT);
        EXPECT_EQ(waiting(), comesBack);

        // Holds the wish again by hand, to show that the player's own action follows the same rule
        // as phase three.
        held->status = Wish::ACCEPTED_BUT;
        act(GameActions::KVZ_VALIDATE_ACCEPTED_BUT);
        EXPECT_EQ(held->status == Wish::AVAILABLE, comesBack);
    }
}

TEST_F(Admission, ABetterGradeOpensABetterWishWhichThenReplacesTheHeldOne) {
    startYear();
    // One point above the note of 12, so the first phase can't propose it.
    const auto dream = wish(13);
    const auto safe = wish(0);
    act(GameActions::KVZ_CLOSE_ORDERING);
    runPhase();
    safe->status = Wish::ACCEPTED_BUT;
    // Finding out raises the note from 12 to 14, which brings the required 13 within reach in the
    // second phase.
    of(SALON).setCompletion(1);
    runPhase();
    EXPECT_EQ(dream->status, Wish::AVAILABLE);
    runPhase();
    // The third phase has removed the held wish altogether, not just changed its status.
    EXPECT_THAT(all<Wish>(), ElementsAre(dream.get()));
}

TEST_F(Admission, TheWalkFollowsTheOrderOfMakingAndStopsAtAConfirmedWish) {
    startYear();
    const auto before = wish(1, Wish::ACCEPTED_BUT);
    const auto accepted = wish(2, Wish::ACCEPTED);
    const auto after = wish(3, Wish::ACCEPTED_BUT);
    // Swaps the ranks but not the order of making, so the two possible walks give different
    // results. By rank the walk would meet the last wish first and refuse that one.
    std::swap(before->order, after->order);
    act(GameActions::KVZ_CLOSE_ORDERING);
    runPhase();
    // The first phase turns the accepted wish into a confirmed one, and this is where the walk of
    // the second phase stops.
    EXPECT_EQ(accepted->status, Wish::CONFIRMED);
    runPhase();
    // Made before the confirmed wish, so the walk reaches and refuses it. The one made after it is
    // not reached and stays held.
    EXPECT_EQ(before->status, Wish::REFUSED);
    EXPECT_EQ(after->status, Wish::ACCEPTED_BUT);
}

}  // namespace
}  // namespace velmora::test
