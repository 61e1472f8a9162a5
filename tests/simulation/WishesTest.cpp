/*
 * Plays the wish list of a student: admission limits, ranks, closing, proposals and stars. Each
 * test starts from a launched default level and adds wishes through the fixture's wish(), which
 * runs a frame so that each is admitted or refused before the next. Ranks start at 0. Deletions
 * and changes of status or rank are likewise followed by frames before they are checked.
 */
#include "simulation/YearTest.h"
#include "simulation/components/KVZ.h"

namespace velmora::test {
namespace {

class Wishes : public YearTest {
protected:
    void SetUp() override { launch(script()); }

    // A refused wish reads -1. The shared pointer from wish() keeps the component readable even
    // after its entity is deleted.
    int rankOf(int school, std::string_view sector) { return wish(school, Wish::UNSET, sector)->order; }

    // The index is a position in the active wishes, not a school. The frame lets the deletion
    // happen and the ranks close up.
    void withdraw(std::size_t index) {
        sim.wishes->actives()[index]->deleteMe();
        frames();
    }
};

TEST_F(Wishes, AreAdmittedWithinTheLimitsAndOtherwiseDeletedAtOnce) {
    // The list is played in order, each step building on those before. At its end five wishes
    // stand, three of them in domain "a" and one each in "b" and "c".
    const struct {
        int school;
        std::string_view sector;
        int rank;
        std::string_view why;
    } steps[] = {
        {1, "a", 0, ""}, {1, "a", -1, "a duplicate"},     {1, "b", 1, "the same formation in another domain"},
        {1, "c", 2, ""}, {1, "d", -1, "a fourth domain"}, {2, "a", 3, ""},
        {3, "a", 4, ""}, {2, "b", -1, "a sixth wish"},
    };
    for (const auto& step : steps) EXPECT_EQ(rankOf(step.school, step.sector), step.rank) << step.why;
    EXPECT_EQ(all<Wish>().size(), 5U);

    // Removes school 1 in "c", the only wish of that domain. "a" is still full with three, while
    // "d" can now be the third domain and takes rank 4.
    withdraw(2);
    EXPECT_EQ(rankOf(4, "a"), -1) << "a fourth wish in one domain";
    EXPECT_EQ(rankOf(1, "d"), 4) << "the last wish of a domain frees it";
}

TEST_F(Wishes, RanksCloseUpInThePlayersOrder) {
    const auto first = wish(1);
    wish(2);
    const auto third = wish(3);
    // Uses another domain, because a fourth wish in the default one would be refused.
    const auto fourth = wish(4, Wish::VALIDATED, "b");
    // The ranks become 3, 1, 2, 0. Withdrawing index 1 removes the wish of school 2, so third
    // drops from 2 to 1 and first from 3 to 2.
    std::swap(first->order, fourth->order);
    withdraw(1);
    EXPECT_THAT((std::vector{fourth->order, third->order, first->order}), ElementsAre(0, 1, 2));
}

TEST_F(Wishes, ClosingTheListDropsThoseNotValidated) {
    wish(1, Wish::UNSET);
    const auto kept = wish(2);
    act(GameActions::KVZ_CLOSE_WISH);
    EXPECT_THAT(all<Wish>(), ElementsAre(kept.get()));
    // The kept wish moves up from rank 1 as the unset one before it goes.
    EXPECT_EQ(kept->order, 0);
    EXPECT_TRUE(find<KVZ>(Names::KVZ)->close());
}

TEST_F(Wishes, ClosingTheOrderingLeavesOnlyTheWishesTab) {
    act(GameActions::KVZ_CLOSE_ORDERING);
    const KVZFormFlags& tabs = services.formFlags;
    EXPECT_FALSE(find<KVZ>(Names::KVZ)->ordering);
    EXPECT_TRUE(tabs.wishesEnable && !tabs.searchEnable && !tabs.resultsEnable);
}

TEST_F(Wishes, ABetterProposalThatStillStandsDropsOnlyTheHeldWishesRankedAfterIt) {
    const auto better = wish(1, Wish::ACCEPTED_BUT);
    const auto proposal = wish(2, Wish::AVAILABLE);
    wish(3, Wish::ACCEPTED_BUT);
    const auto last = wish(4, Wish::CONFIRMED, "b");
    // The proposals that already stood before. One counts only if it is in this list and still
    // AVAILABLE; the steps below take away one condition at a time.
    const std::vector<const Wish*> earlier = {proposal.get()};
    sim.wishes->clearAcceptedBut(earlier);
    frames();
    EXPECT_EQ(all<Wish>().size(), 4U) << "nothing goes while a wish is confirmed";

    last->status = Wish::ACCEPTED_BUT;
    sim.wishes->clearAcceptedBut({});
    frames();
    EXPECT_EQ(all<Wish>().size(), 4U) << "nor for a proposal that has only just come";
    proposal->status = Wish::INDISPONIBLE;
    sim.wishes->clearAcceptedBut(earlier);
    frames();
    EXPECT_EQ(all<Wish>().size(), 4U) << "nor for one that has just gone";

    proposal->status = Wish::AVAILABLE;
    sim.wishes->clearAcceptedBut(earlier);
    frames();
    // The proposal has rank 1: the held wishes at ranks 2 and 3 go, while the one at rank 0 stays
    // because the player prefers it.
    EXPECT_THAT(all<Wish>(), ElementsAre(better.get(), proposal.get()));
}

TEST_F(Wishes, StarsAreThoseOfTheBestRankedConfirmedWish) {
    const auto stars = [&] {
        return std::pair(sim.wishes->getDomainStarsCount(), sim.wishes->getFormationTypeStarsCount());
    };
    const auto liked = wish(1, Wish::CONFIRMED);
    const auto other = wish(2, Wish::CONFIRMED, "droit", "licence");
    // The first wish matches the student's preferences, 3 stars for the domain and 2 for the
    // formation type. The comparison ignores case, as the wish says "arts" and the student "Arts".
    EXPECT_EQ(stars(), std::pair(3U, 2U));

    std::swap(liked->order, other->order);
    frames();
    EXPECT_EQ(sim.wishes->confirmedWish(), other);
    // "droit" and "licence" are not among the student's preferences and count 1 star each.
    EXPECT_EQ(stars(), std::pair(1U, 1U));

    sim.wishes->markPanic();
    frames();
    EXPECT_EQ(sim.wishes->getNumberOfWishesForState(Wish::PANIC), 2);
    EXPECT_EQ(sim.wishes->confirmedWish(), nullptr);
    // With no confirmed wish left, both counts still read 1.
    EXPECT_EQ(stars(), std::pair(1U, 1U));
}

}  // namespace
}  // namespace velmora::test
