/*
 * Plays the admission form through its own buttons: a search fills the results page, a selected
 * result opens a window where it becomes a wish or is given up, and the wishes page validates,
 * ranks and deletes. The tests read back what the screen shows and, where that is not enough, the
 * numbers of entities and the ranks in the game's state. Most start from the fixture's open form,
 * while the last two build their own game because they need another moment or other data. Order
 * matters throughout, since a result that has become a wish leaves the list until the next search.
 */
#include "app/Assembly.h"
#include "app/Simulation.h"
#include "constants/Links.h"
#include "constants/Texts.h"
#include "presentation/admission/AdmissionGame.h"
#include "presentation/admission/ResultGuiSystem.h"
#include "views/ui/BodyEvent.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WishMaking : public AdmissionGame {
protected:
    using AdmissionGame::AdmissionGame;

    std::string localize(std::string_view id) {
        return game.app().services().texts.localize(id, {{Texts::TAG_NAME, "Telisse"}});
    }

    // Selects a result that has to be refused and checks the reason given. The wishes and the list
    // are read before the press, so that the end can show that neither has changed. The result
    // must still be in the list of the last search.
    void expectRefusal(const std::string& result, std::string_view textId) {
        const auto before = wishes();
        game.click("btn_onglet_resultats");
        const auto top = results();
        select(result);
        // A failed assertion leaves only this helper, and the test that called it goes on; the
        // text id in the message tells which refusal it was.
        ASSERT_EQ(game.topState(), Game::KVZ_MESSAGE) << textId;
        EXPECT_EQ(game.text("text"), localize(textId));
        game.click("closeButton");
        expectTheTopOfTheListWithNothingSelected(top);
        EXPECT_EQ(wishes(), before);
    }

    /// The page's button then opens nothing.
    void expectTheTopOfTheListWithNothingSelected(const std::vector<std::string>& top) {
        ASSERT_EQ(game.topState(), Game::KVZ);
        EXPECT_EQ(results(), top);
        EXPECT_EQ(picked(), "");
        game.click("resultsViewComponent/btn_select");
        EXPECT_EQ(game.topState(), Game::KVZ);
    }
};

class WishMakingOnAPhone : public WishMaking {
protected:
    WishMakingOnAPhone() : WishMaking("iPhone") {}
};

// BTS is the type chosen when the form opens, so its description is there before any press.
TEST_F(WishMaking, TheSearchPageDescribesTheChosenTypeAndKeepsItAfterASearch) {
    EXPECT_EQ(game.text("txt_message"), "Entrer en BTS");
    search(DUT);
    EXPECT_THAT(results(), ElementsAre("Art, Lycée Ouvert", "Bois, École Haute"));

    game.click("btn_onglet_recherche");
    EXPECT_EQ(game.text("selectedText/itemText"), "DUT");
    EXPECT_EQ(game.text("txt_message2"), "Étudier en DUT");
}

TEST_F(WishMaking, TheAdviceButtonOpensOneWindowHoweverOftenThePageWasBound) {
    search(DUT);
    select("Art, Lycée Ouvert");
    game.click("cancelButton");
    game.click("btn_onglet_recherche");
    game.click("btn_conseil");
    EXPECT_THAT(game.window().links, ElementsAre(localize(Links::LINK_CONSEIL)));
}

// Both counts start from the entities there were before the first search. Had the 12 results for
// BTS stayed, the second search would end at 14 more, not at 2.
TEST_F(WishMaking, ANewSearchReplacesTheEntitiesOfTheLast) {
    const int before = game.state().entities;
    search(BTS);
    EXPECT_EQ(game.state().entities, before + 12);
    search(DUT);
    EXPECT_EQ(game.state().entities, before + 2);
}

// Giving up in the window must leave no wish behind; only the select button makes one. With both
// DUT results taken the page is empty, and its note differs from the one for a search that found
// nothing.
TEST_F(WishMaking, AResultThatBecomesAWishLeavesTheListAndTheOthersStayTrue) {
    search(DUT);
    select("Art, Lycée Ouvert");
    game.click("closeButton");
    EXPECT_THAT(wishes(), testing::IsEmpty());

    wish("Art, Lycée Ouvert");
    EXPECT_EQ(game.text("m_wish0/txt_university"), "Lycée Ouvert");
    game.click("btn_onglet_resultats");
    EXPECT_THAT(results(), ElementsAre("Bois, École Haute"));

    select("Bois, École Haute");
    EXPECT_EQ(game.text("etablissementLabel") + game.text("formationLabel") + game.text("domaineLabel"),
              "École HauteDUTBois");
    game.click("selectButton");
    EXPECT_THAT(wishes(), ElementsAre("Lycée Ouvert UNSET", "École Haute UNSET"));
    game.click("btn_onglet_resultats");
    EXPECT_THAT(results(), testing::IsEmpty());
    EXPECT_EQ(game.text("emptyNote/txt_empty"), localize(Texts::NO_RESULT_LEFT));
}

TEST_F(WishMaking, AWishGivenUpBringsBackTheTopOfTheListWithNothingSelected) {
    for (const char* wayOut : {"cancelButton", "closeButton"}) {
        SCOPED_TRACE(wayOut);
        search(BTS);
        const auto top = results();
        select("Droit, Campus Sud");
        ASSERT_EQ(game.topState(), Game::KVZ_NEW_WISH);
        // The list has to have moved first, or its return to the top would prove nothing.
        ASSERT_NE(results(), top) << "the list was scrolled to the result";
        game.click(wayOut);
        expectTheTopOfTheListWithNothingSelected(top);
    }
}

// Every type that the search page offers is taught somewhere, so no press makes a search that finds nothing.
TEST_F(WishMaking, AfterASearchThatFoundNothingTheResultsPageSaysSo) {
    search(DUT);
    // The results are taken from the system itself, after a search that did find some, to bring
    // about a state that the search page cannot reach here.
    for (const auto& system : game.app().assembly().processingOrder()) {
        if (auto* results = dynamic_cast<ResultGuiSystem*>(system.get())) results->removeResults();
    }
    game.click("btn_onglet_resultats");
    EXPECT_THAT(results(), testing::IsEmpty());
    EXPECT_EQ(game.text("emptyNote/txt_empty"), localize(Texts::NO_RESULT));
}

// Several rules are broken at once, so the text shown tells which is checked first. The five
// wishes fill the total and use three domains, three of them in art. Droit would be a fourth
// domain, and that is reported before the total; only Bois, a domain already in use, gets as far
// as the total.
TEST_F(WishMaking, EachRefusalSaysWhyInItsOrderAndReturnsToTheResults) {
    search(CPGE);
    expectRefusal("Bois, École Haute", Texts::FORMATION_NOT_AVAILABLE_FOR_THIS_PROFILE);

    search(BTS);
    for (const char* result :
         {"Art, Campus Sud", "Art, Lycée Ouvert", "Art, Institut Libre", "Bois, Campus Sud", "Chimie, Campus Sud"}) {
        wish(result);
    }
    expectRefusal("Droit, Campus Sud", Texts::MAX_PERMITTED_DOMAIN);
    expectRefusal("Bois, Lycée Ouvert", Texts::MAX_TOTAL);
    // Searching again brings back the results that had become wishes, without which an existing
    // wish could not be chosen a second time.
    search(BTS);
    expectRefusal("Art, Campus Sud", Texts::WISH_EXIST);
    // The same school and domain under another type is a new wish, so it passes the check for
    // existing ones and meets the limit for art.
    search(DUT);
    expectRefusal("Art, Lycée Ouvert", Texts::MAX_PERMITTED_PER_DOMAIN);
}

TEST_F(WishMakingOnAPhone, WishesAreValidatedRankedAndDeletedForGood) {
    search(BTS);
    for (const char* result : {"Art, Lycée Ouvert", "Art, Institut Libre", "Droit, Campus Sud"}) wish(result);
    EXPECT_THAT(game.text("txt_attention"), HasSubstr("Telisse"));

    // Campus Sud is validated in the last place, moves up past Institut Libre, and becomes first
    // once Lycée Ouvert is deleted. It keeps its decision through both changes of rank.
    decide(2, "btn_validate");
    EXPECT_FALSE(game.find("attention"));
    decide(2, "btn_wish_order_up");
    decide(0, "btn_delete");
    game.click("closeButton");
    EXPECT_THAT(wishes(), ElementsAre("Campus Sud VALIDATED", "Institut Libre UNSET"));

    game.playDay(10);  // The activity that opened the form has to end before it can open it again.
    openForm();
    game.click("btn_onglet_voeux");
    EXPECT_EQ(game.text("m_wish0/txt_university"), "Campus Sud");
    game.click("btn_onglet_resultats");
    EXPECT_EQ(results().front(), "Art, Campus Sud");
}

// The deletion is pressed without waiting, so that it and the move reach the game in the same
// frame. Two wishes must remain, and the last of them has order 1, not the 2 that a gap left by
// the deleted one would give.
TEST_F(WishMaking, DeletingAndMovingInOneFrameKeepsTheRanksApart) {
    search(BTS);
    for (const char* result : {"Art, Lycée Ouvert", "Art, Institut Libre", "Droit, Campus Sud"}) wish(result);
    game.click("btn_wishSelect0");
    ASSERT_TRUE(game.press("btn_delete"));
    game.click("btn_wish_order_down");

    EXPECT_THAT(wishes(), ElementsAre("Campus Sud UNSET", "Institut Libre UNSET"));
    EXPECT_EQ(game.state().wishes.back().order, 1);
}

// Neither the wish nor its validation may reach the next level: the pages for results and wishes
// are hidden again, and the search finds both schools, including the one wished for before.
TEST_F(WishMaking, TheNextLevelStartsAfreshWithItsOwnStudent) {
    search(DUT);
    wish("Art, Lycée Ouvert");
    decide(0, "btn_validate");
    game.click("closeButton");
    game.leaveLevel();
    game.startLevel("level1");
    openForm();
    EXPECT_FALSE(game.find("btn_onglet_resultats") || game.find("btn_onglet_voeux"));

    search(DUT);
    EXPECT_EQ(results().size(), 2U);
    wish("Art, Lycée Ouvert");
    EXPECT_THAT(game.text("txt_attention"), HasSubstr("Torvin")) << "the reminder comes back with each level";
}

// No control sends these two events.
TEST_F(WishMaking, AWishCanBeGivenARankAndHaveItsSchoolDescribed) {
    search(DUT);
    wish("Art, Lycée Ouvert");
    // The events name a wish by the handle of its entity, so it is taken from the simulation,
    // where this is the only wish.
    const ruxa::EntityHandle entity = game.app().simulation().wishes->actives().front()->handle();
    game.clip("wishesViewComponent").dispatchEvent(BodyEvent(BodyEvent::WISH_ORDER, BodyEvent::WishOrder{entity, 3}));
    EXPECT_EQ(game.state().wishes.front().order, 3);

    // Compared again at the end, to show that the window with the details leaves no entity behind
    // when it closes.
    const int entities = game.state().entities;
    game.clip("wishesViewComponent").dispatchEvent(BodyEvent(BodyEvent::DETAILS, entity));
    game.runUntil(Game::KVZ_DETAIL);
    EXPECT_EQ(game.text("etablissementLabel"), "lycée ouvert");
    EXPECT_EQ(game.text("hebergementLabel"), "Internat");
    game.click("closeButton");
    EXPECT_EQ(game.topState(), Game::KVZ);
    EXPECT_EQ(game.state().entities, entities);
}

// The state is requested directly and given two frames, so that the search is pressed before the
// form has had time to settle. The 12 new entities are those of BTS alone, the same number as in a
// search made later.
TEST(WishMakingAtOnce, ASearchInTheFormsFirstFrameIsForTheFirstTypeNotForEverything) {
    PlayedGame game({}, withSmallSchools());
    game.startLevel();
    const int before = game.state().entities;
    game.app().services().actions.request(GameActions::PUSH_GAME_STATE, Game::KVZ);
    game.run(2);
    game.click("btn_search");
    EXPECT_EQ(game.state().entities, before + 12);
}

TEST(WishMakingWithoutFormations, TheSearchSaysInRedThatNothingMatches) {
    // The schools remain, but without any formation to offer, so the search has nothing to match.
    headless::HostOptions options = withSmallSchools();
    options.files["xml/university_formation.xml"] = "<universityFormations/>";
    options.files["xml/formation_bac.xml"] = "<formationBacTypes/>";
    PlayedGame game({}, options);
    game.startLevel();
    game.request(GameActions::PUSH_GAME_STATE, Game::KVZ);

    game.click("btn_search");
    EXPECT_THAT(game.text("txt_message2"), HasSubstr("Aucune formation"));
    EXPECT_EQ(game.find("messageBackground")->tint(), 0xE20020U);
}

}  // namespace
}  // namespace velmora::test
