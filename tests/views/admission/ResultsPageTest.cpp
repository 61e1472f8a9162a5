/*
 * Tests the results list in its two forms: rows that are dragged on a touch screen, and drawn
 * lines with a scroll bar without touch. A test opens the page with a number of results and an
 * announced total, then taps or drags and compares the visible text with what the select button
 * reports. Touch rows are sorted by sector, while the drawn lines keep the order of arrival. Both
 * show five results at a time.
 */
#include "views/admission/FormFixture.h"
#include "views/ui/ResultsController.h"

namespace velmora {
namespace {

const std::string PAGE = "resultsViewComponent/";
const std::string LIST = PAGE + "_iphoneResults/";

class ResultsPage : public FormFixture {
protected:
    /// Binds a controller, and hands it that many of the twelve BTS of a search that announces `announced`.
    void open(std::size_t count, std::size_t announced, bool touch = true) {
        // The view is bound and the recording started before the total is announced, and results
        // come last. The list of results is not emptied here, so a second call in one test would
        // add only those still lacking.
        controller = std::make_unique<ResultsController>(symbols.textPort(), PageInput{PRESS, touch});
        controller->setView(showForm(KVZForm::RESULTS).resultsViewComponent().shared());
        record(*controller, {BodyEvent::SELECT});
        controller->setNumResults(announced);
        while (results.size() < count) addNext();
    }

    // Results run through four sectors for one school before the next school begins: number 5,
    // counted from 0, is "chimie" at school 1. The sectors are not in alphabetical order, so
    // sorting has something to do.
    void addNext() {
        const char* sectors[] = {"droit", "chimie", "bois", "art"};
        ruxa::Entity& entity = world.createEntity();
        controller->addItem(
            entity, *entity.emplaceComponent<Result>(school(results.size() / 4), sectors[results.size() % 4], "bts"));
        results.push_back(entity.handle());
    }

    // Row names count from 1 but line names from 0: slot 0 is "res1" here and "searchLine0" below.
    static std::string row(int slot) { return LIST + "res" + std::to_string(slot + 1); }
    static std::string line(int slot) { return PAGE + "searchLine" + std::to_string(slot); }
    // A hidden view gives an empty string, whatever text its fields still hold.
    std::string shownIn(const std::string& view) const {
        return visible(view) ? text(view + "/txt_sector") + ", " + text(view + "/txt_university") : "";
    }

    /// What the page's button reports, as a row would show it.
    std::string selection() {
        reports.clear();
        press(PAGE + "btn_select");
        if (reports.empty()) return "";
        const Result& result = *reports.back().entity()->getComponent<Result>();
        return result.university->getSectorById(result.sectorId)->label + ", " +
               result.university->getUniversity().label;
    }

    std::unique_ptr<ResultsController> controller;
    std::vector<ruxa::EntityHandle> results;
};

TEST_F(ResultsPage, ShowsSortedOnceAllResultsAreIn) {
    open(2, 3);
    // Two of three announced results have come, so nothing is listed yet. The third, "bois",
    // arrives last and still goes to the top.
    EXPECT_EQ(shownIn(row(0)), "");
    addNext();
    EXPECT_EQ(shownIn(row(0)), "Bois, Lycée Ouvert");
    EXPECT_EQ(shownIn(row(2)), "Droit, Lycée Ouvert");
    EXPECT_FALSE(visible(row(3)) || visible(LIST + "scrollbar") || visible(LIST + "scrollHint"));
    EXPECT_EQ(selection(), "");
}

TEST_F(ResultsPage, ATapThatTremblesPicksItsRowAndOneOnNoRowPicksNone) {
    open(3, 3);
    // Four pixels of movement still count as a tap.
    drag(centreOf(row(1)), -4);
    EXPECT_EQ(label(row(1)), "highlighted");
    EXPECT_EQ(selection(), "Chimie, Lycée Ouvert");
    // With three results the fifth row is empty, and a tap there clears the selection made before.
    host.tap(centreOf(row(4)));
    EXPECT_EQ(label(row(1)), "normal");
    EXPECT_EQ(selection(), "");
}

TEST_F(ResultsPage, ASlowDragStopsOnEveryRowAndSelectsTheOneUnderIt) {
    open(12, 12);
    std::vector<std::string> tops{shownIn(row(0))};
    for (int step = 0; step < 8; ++step) {
        // Each drag of 39 pixels moves the list by one whole row. It starts on the fourth row and
        // ends over the third, which is the one selected. Twelve results in five rows allow a top
        // index of 7 at most, so the eighth drag leaves the top unchanged.
        drag(centreOf(row(3)), -40 + 1);
        tops.push_back(shownIn(row(0)));
        EXPECT_EQ(selection(), shownIn(row(2)));
    }
    EXPECT_THAT(tops, testing::ElementsAre("Art, Lycée Ouvert", "Art, Institut Libre", "Art, Campus Sud",
                                           "Bois, Lycée Ouvert", "Bois, Institut Libre", "Bois, Campus Sud",
                                           "Chimie, Lycée Ouvert", "Chimie, Institut Libre", "Chimie, Institut Libre"));
    drag(centreOf(row(0)), 200);
    EXPECT_EQ(shownIn(row(0)), tops.front());
}

TEST_F(ResultsPage, TheScrollBarFollowsThePointerUntilItLeavesAndKeepsTheSelection) {
    open(12, 12);
    host.tap(centreOf(row(0)));
    const platform::Point thumb = centreOf(LIST + "scrollbar");
    host.down(thumb);
    host.move({thumb.x, 400});
    host.run();
    // The button is still held when the pointer leaves. Moving back to the thumb's first place
    // must then not pull the list up again: the fifth row keeps showing the last of the twelve.
    host.runtime().pointer().leave();
    host.move(thumb);
    host.run();
    EXPECT_EQ(shownIn(row(4)), "Droit, Campus Sud");
    // The selected result has scrolled out of sight, but it is still the one reported.
    EXPECT_EQ(selection(), "Art, Lycée Ouvert");
}

TEST_F(ResultsPage, RowsThatHaveGoneStaleReportNothingUntilTheyAreListedAgain) {
    open(3, 3);
    // This removes "bois", which stands in the first row. Until a new total is announced, a tap on
    // that row selects nothing.
    controller->removeItem(results[2]);
    host.tap(centreOf(row(0)));
    EXPECT_EQ(selection(), "");

    // The total equals the two results that are left, so they are listed at once, with "Chimie"
    // first.
    controller->setNumResults(2);
    host.tap(centreOf(row(0)));
    EXPECT_EQ(shownIn(row(0)), "Chimie, Lycée Ouvert");
    EXPECT_EQ(selection(), "Chimie, Lycée Ouvert");
}

TEST_F(ResultsPage, WithoutTouchDrawnLinesArePagedByAScrollBar) {
    open(12, 12, false);
    const platform::Rect bar = shown->child(PAGE + "m_scrollBar").boundsOnStage();
    press(line(1) + "/btn_select");
    host.tap({bar.centre().x, bar.bottom() - 5});
    EXPECT_EQ(shownIn(line(0)), "Chimie, Lycée Ouvert");
    EXPECT_EQ(label(line(0)), "highlighted");
    EXPECT_EQ(selection(), "Chimie, Lycée Ouvert");

    drag({bar.centre().x, bar.y + 80}, 150);
    EXPECT_EQ(shownIn(line(4)), "Art, Campus Sud");
    controller->closeWish(true);
    // The list stands at its end, so removing the last result brings the one before it into the
    // bottom line at once, without a new total.
    controller->removeItem(results[11]);
    EXPECT_EQ(shownIn(line(4)), "Bois, Campus Sud");
    EXPECT_FALSE(visible(line(4) + "/btn_select"));

    controller->reset();
    EXPECT_FALSE(visible(line(0)));
}

}  // namespace
}  // namespace velmora
