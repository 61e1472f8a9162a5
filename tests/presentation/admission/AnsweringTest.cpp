/*
 * Plays the admission phases, in which schools propose places and the player accepts, holds,
 * refuses or renounces. A test fills the wish list on the form, closes the list, and then calls
 * `nextPhase` for each round of proposals, answering with `decide` in between. It checks the
 * status of the wishes and whether the form can be left, since a proposal without an answer locks
 * it. Lines are counted from 0 in the list on show, while `wishes` reads the game's state, where
 * refused wishes remain.
 */
#include "app/Simulation.h"
#include "presentation/admission/AdmissionGame.h"
#include "simulation/systems/ValidationSystem.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;

/// The student wishes for École Haute, which refuses, then for two schools that admit.
class Answering : public AdmissionGame {
protected:
    using AdmissionGame::AdmissionGame;

    void closeTheListWithThreeWishes() {
        search(DUT);
        wish("Bois, École Haute");
        wish("Art, Lycée Ouvert");
        search(BTS);
        wish("Art, Campus Sud");
        for (int line = 0; line < 3; ++line) decide(line, "btn_validate");
        closeTheList();
    }

    void closeTheList() {
        // The form is closed first, then both stages of the list are ended by request, so the
        // calendar needn't be played up to them.
        game.click("closeButton");
        game.request(GameActions::KVZ_CLOSE_WISH);
        game.request(GameActions::KVZ_CLOSE_ORDERING);
    }

    /// Closes the form if it is open, and goes through the next notice.
    void nextPhase() {
        // This works when the form can be left. A test that leaves a proposal unanswered has to
        // end the phase before calling this.
        if (game.topState() == Game::KVZ) game.click("closeButton");
        game.request(GameActions::VALIDATION);
        game.click("closeButton");
        // A fatal failure here ends this helper but not the test that called it.
        ASSERT_EQ(game.topState(), Game::KVZ);
    }

    // The form shows its close button when no proposal is waiting for an answer.
    bool canLeave() { return game.find("closeButton") != nullptr; }

    std::string statusOn(int line) {
        return std::string(game.clip("m_wish" + std::to_string(line) + "/status").currentLabel());
    }
};

/// With a mouse, and with a finger, which presses as it touches.
class AnsweringOnEachDevice : public Answering, public testing::WithParamInterface<const char*> {
protected:
    AnsweringOnEachDevice() : Answering(GetParam()) {}
};

// The device names become part of the test names, which googletest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Devices, AnsweringOnEachDevice, testing::Values("Linux", "iPhone"),
                         [](const auto& device) { return std::string(device.param); });

TEST_P(AnsweringOnEachDevice, HoldThenRefuseThenFindNothingLeftToAnswer) {
    closeTheListWithThreeWishes();
    nextPhase();
    EXPECT_FALSE(canLeave());
    decide(1, "btn_acceptBut");

    nextPhase();
    EXPECT_FALSE(canLeave());
    decide(2, "btn_refuse");
    EXPECT_THAT(wishes(), ElementsAre("École Haute INDISPONIBLE", "Lycée Ouvert ACCEPTED_BUT", "Campus Sud REFUSED"));

    nextPhase();
    EXPECT_FALSE(game.find("m_wish2"));
    EXPECT_TRUE(canLeave());
}

TEST_P(AnsweringOnEachDevice, RefuseThenAcceptTheNextProposal) {
    closeTheListWithThreeWishes();
    nextPhase();
    decide(1, "btn_refuse");
    nextPhase();
    decide(1, "btn_accept");
    EXPECT_THAT(wishes(), ElementsAre("École Haute INDISPONIBLE", "Lycée Ouvert REFUSED", "Campus Sud CONFIRMED"));
    EXPECT_TRUE(canLeave());
}

// The top wish in the first phase, and any line in the last: nothing better can come, and the place stays held.
TEST_F(Answering, APlaceCanBeHeldOnTheTopLineAndInTheLastPhase) {
    const struct {
        int skipped;
        bool topWishAdmits;
        int line;
        const char* frame;
    } cases[] = {{0, true, 0, "bestWish"}, {2, false, 1, "lastPhase"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        search(DUT);
        if (!c.topWishAdmits) wish("Bois, École Haute");
        wish("Art, Lycée Ouvert");
        for (int line = 0; line <= c.line; ++line) decide(line, "btn_validate");
        closeTheList();
        for (int skip = 0; skip < c.skipped; ++skip) game.request(GameActions::SKIP_VALIDATION);
        nextPhase();
        game.click("btn_wishSelect" + std::to_string(c.line));
        EXPECT_EQ(game.clip("m_wishButtons" + std::to_string(c.line)).currentLabel(), c.frame);
        EXPECT_TRUE(game.find("acceptButNote"));
        decide(c.line, "btn_acceptBut");
        EXPECT_EQ(wishes().back(), "Lycée Ouvert ACCEPTED_BUT");
        EXPECT_TRUE(canLeave());
        // A new level gives the next case an empty list and a fresh set of phases. The form has to
        // be opened again because the fixture did so for the first level only.
        game.click("closeButton");
        game.leaveLevel();
        game.startLevel();
        openForm();
    }
}

TEST_F(Answering, APhaseWithOnlyAHeldOrAConfirmedWishDoesNotLockTheForm) {
    const struct {
        const char* answer;
        const char* status;
    } cases[] = {{"btn_acceptBut", "Lycée Ouvert ACCEPTED_BUT"}, {"btn_accept", "Lycée Ouvert CONFIRMED"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        search(DUT);
        wish("Bois, École Haute");
        wish("Art, Lycée Ouvert");
        for (int line = 0; line < 2; ++line) decide(line, "btn_validate");
        closeTheList();
        nextPhase();
        decide(1, c.answer);
        const auto answered = wishes();
        EXPECT_THAT(answered, ElementsAre("École Haute INDISPONIBLE", c.status));

        nextPhase();
        EXPECT_TRUE(canLeave());
        // With nothing left to settle, the phase is already closed when the form shows, and the
        // held or confirmed wish keeps its status.
        EXPECT_TRUE(game.app().simulation().validation->isClosedValidation());
        EXPECT_EQ(wishes(), answered);
        game.click("closeButton");
        EXPECT_EQ(game.topState(), Game::INGAME);
        game.leaveLevel();
        game.startLevel();
        openForm();
    }
}

TEST_F(Answering, APhaseWithoutAnyWishSaysSoAndLetsThePlayerGo) {
    closeTheList();
    nextPhase();
    EXPECT_EQ(game.clip("wishesViewComponent/footer").currentLabel(), "noneLeft");
    EXPECT_TRUE(canLeave());
}

TEST_F(Answering, AWishLeftOutIsOutWhenTheScriptAsksForNoOtherPhase) {
    closeTheListWithThreeWishes();
    nextPhase();
    // Two phases could still follow by count, but the script has none, so the refusal is shown as
    // final at once.
    EXPECT_EQ(statusOn(0), "unavailable");
}

/// The script asks for one more phase later in the year.
class AnsweringBeforeAPhaseToCome : public Answering {
protected:
    // The event at 300 is never reached in these tests. It is there so that the game knows of a
    // phase still to come.
    AnsweringBeforeAPhaseToCome() : Answering("Linux", small_schools::NOBODY, event(300, GameActions::VALIDATION)) {}
};

TEST_F(AnsweringBeforeAPhaseToCome, AWishLeftOutIsNotYetOutUntilNoLaterPhaseCanProposeIt) {
    closeTheListWithThreeWishes();
    nextPhase();
    EXPECT_EQ(statusOn(0), "notYet");
    decide(1, "btn_refuse");

    nextPhase();
    EXPECT_EQ(statusOn(0), "notYet");
    decide(1, "btn_refuse");
    EXPECT_EQ(statusOn(0), "unavailable") << "a third phase would find nothing to settle";
}

TEST_F(AnsweringBeforeAPhaseToCome, AWishLeftOutInTheLastPhaseIsOut) {
    closeTheListWithThreeWishes();
    // Two skips make the next phase the third. It is the last one, so the refusal is final even
    // though the script still holds a later request.
    game.request(GameActions::SKIP_VALIDATION);
    game.request(GameActions::SKIP_VALIDATION);
    nextPhase();
    EXPECT_EQ(statusOn(0), "unavailable");
}

/// École Haute admits from a note of 9, which a first semester without work gives (10 against an annual 12) and a
/// second one takes away (a mean of 9 gives 7).
class AnsweringAsTheNoteMoves : public Answering {
protected:
    // École Haute requires 9 here instead of the fixture's default, so the student's note decides
    // whether it admits.
    AnsweringAsTheNoteMoves() : Answering("Linux", 9) {}

    void report() {
        game.request(GameActions::NOTES);
        game.click("closeButton");
    }
};

TEST_F(AnsweringAsTheNoteMoves, AHeldPlaceOutlivesABetterProposalThatGoesAgain) {
    search(DUT);
    wish("Bois, École Haute");
    wish("Art, Lycée Ouvert");
    for (int line = 0; line < 2; ++line) decide(line, "btn_validate");
    // The application file has to be done before the list closes, so the form is left for the
    // level, the file is chosen there, and the game plays on for two days.
    game.click("closeButton");
    game.clickBox("S'INSCRIRE");
    game.clickBox("Dossier");  // A selective school reads the application file.
    game.playDay(*game.state().day + 2);
    game.request(GameActions::KVZ_CLOSE_WISH);
    game.request(GameActions::KVZ_CLOSE_ORDERING);

    nextPhase();
    decide(1, "btn_acceptBut");
    // The first report brings the note to 10, above the 9 required, so École Haute proposes a
    // place in the second phase while Lycée Ouvert stays held.
    report();
    nextPhase();
    EXPECT_THAT(wishes(), ElementsAre("École Haute AVAILABLE", "Lycée Ouvert ACCEPTED_BUT"));
    game.request(GameActions::KVZ_CLOSE_VALIDATION);  // The player let the proposal wait until the end.

    // The second report takes the note below 9. École Haute withdraws, and the held place becomes
    // an open proposal again, which locks the form until it is answered.
    report();
    nextPhase();
    EXPECT_THAT(wishes(), ElementsAre("École Haute INDISPONIBLE", "Lycée Ouvert AVAILABLE"));
    EXPECT_FALSE(canLeave());
    decide(1, "btn_accept");
    EXPECT_THAT(wishes(), ElementsAre("École Haute INDISPONIBLE", "Lycée Ouvert CONFIRMED"));
    EXPECT_TRUE(canLeave());
}

TEST_P(AnsweringOnEachDevice, RenouncingTakesAConfirmationAndThenEmptiesTheList) {
    closeTheListWithThreeWishes();
    nextPhase();
    const auto before = wishes();
    const auto listed = [this] {
        std::vector<std::string> schools;
        // Looks at five lines and skips those not on show, so the result is empty when the page
        // has been emptied.
        for (int line = 0; line < 5; ++line) {
            if (game.find("m_wish" + std::to_string(line)))
                schools.push_back(game.text("m_wish" + std::to_string(line) + "/txt_university"));
        }
        return schools;
    };
    // Either way out of the confirmation must change no wish and restore the list, with the
    // proposal still waiting.
    for (const char* wayOut : {"cancelButton", "closeButton"}) {
        decide(1, "btn_panic");
        EXPECT_THAT(game.text("message"), testing::HasSubstr("Telisse"));
        EXPECT_THAT(listed(), testing::IsEmpty()) << "the page left under the confirmation is emptied";
        EXPECT_FALSE(game.find("m_wishButtons1"));
        game.click(wayOut);
        EXPECT_EQ(wishes(), before);
        EXPECT_THAT(listed(), ElementsAre("École Haute", "Lycée Ouvert", "Campus Sud"));
        EXPECT_FALSE(canLeave());
    }

    decide(1, "btn_panic");
    game.click("acceptButton");
    // Renouncing covers the whole list, including École Haute, which had already refused.
    EXPECT_THAT(wishes(), ElementsAre("École Haute PANIC", "Lycée Ouvert PANIC", "Campus Sud PANIC"));
    EXPECT_FALSE(game.find("m_wish0"));
    game.click("closeButton");
    EXPECT_EQ(game.topState(), Game::INGAME);
}

}  // namespace
}  // namespace velmora::test
