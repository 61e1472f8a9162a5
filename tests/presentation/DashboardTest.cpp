/*
 * Drives a whole game through requests and clicks, then reads the dashboard back from the clips on
 * show. Requests change the tasks and the log whether or not the dashboard is open, while rows can
 * be read once it has been opened on the right tab. The badge lies outside the dashboard and is
 * read without opening it. Most tests share a fixture that starts a level first.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/display/TextField.h"
#include "support/PlayedGame.h"

namespace velmora::test {
namespace {

using platform::Clip;
using platform::TextField;
using testing::ElementsAre;

/// A year under way, whose tasks the test adds and moves itself. A task's title is its id.
class DashboardTest : public testing::Test {
protected:
    DashboardTest() { game.startLevel(); }

    void add(std::string_view id, int start = 10, int end = 20) {
        game.request(GameActions::ADD_CHECKLIST_EVENT, id, start, end, id);
    }
    void say(std::string_view text, std::string_view priority = "IMPORTANT") {
        game.request(GameActions::CREATE_BULLE, text, 1, priority);
    }
    std::string_view badge() { return game.clip("puce").currentLabel(); }
    // A missing first child or one that is not a Sprite throws, which fails the test at once.
    platform::Sprite& list() { return dynamic_cast<platform::Sprite&>(*game.clip("scrollpan").children().at(0)); }

    /// The field of that name in each row on show, from the top.
    States column(std::string_view field) {
        auto rows = list().children();
        // Sorted by height, as the order of the children need not be the order on screen.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
        States texts;
        for (const auto& row : rows) texts.push_back(row->shared<Clip>()->child<TextField>(field).text());
        return texts;
    }

    PlayedGame game;
};

TEST_F(DashboardTest, TasksAreOrderedByStateThenByDates) {
    add("missed", 1, 2);
    add("redeemed", 1, 3);
    add("long", 140, 212);
    add("short", 140, 200);
    add("early", 139, 300);
    add("urgent", 200, 300);
    game.request(GameActions::CHECKLIST_MISSED, "missed");
    game.request(GameActions::CHECKLIST_MISSED, "redeemed");
    game.request(GameActions::VALIDATE_CHECKLIST_EVENT, "redeemed");
    // A task already validated is not raised by a warning: it stays below the open ones and above
    // the missed one. A warning for an id that no task has adds no row.
    game.request(GameActions::CHECKLIST_WARNING, "redeemed");
    game.request(GameActions::CHECKLIST_WARNING, "urgent");
    game.request(GameActions::CHECKLIST_WARNING, "unknown");
    game.click("dashboard_button");
    EXPECT_THAT(column("label"), ElementsAre("urgent", "early", "short", "long", "redeemed", "missed"));

    // The task that ends at 212 already goes at 211, whereas those that end at 300 stay at 298.
    // Validated and missed tasks, which ended long before, go too.
    game.request(GameActions::PURGE_CHECKLIST, 211);
    EXPECT_THAT(column("label"), ElementsAre("urgent", "early"));
    game.request(GameActions::PURGE_CHECKLIST, 298);
    EXPECT_THAT(column("label"), ElementsAre("urgent", "early"));
}

TEST_F(DashboardTest, DaysReadAsDates) {
    add("a", 0, 75);
    add("b", 120, 210);
    add("c", 270, 329);
    add("summer", 300, 330);
    add("next year", 345, 390);
    game.click("dashboard_button");
    // Day 0 is 1 September and a month counts 30 days: 75 is two months and 15 days, hence 15
    // November. Whole months are not uniform: 120 and 300 open a month, but 210 and 270 read as
    // the last day of the one before. Day 390 runs past the twelfth month into October.
    EXPECT_THAT(column("dates"),
                ElementsAre("du 1 Septembre au 15 Novembre", "du 1 Janvier au 31 Mars", "du 31 Mai au 29 Juillet",
                            "du 1 Juillet au 1 Août", "du 15 Août au 1 Octobre"));
}

TEST_F(DashboardTest, TheBadgeAndTheMarksLastUntilThePlayerHasLooked) {
    add("task");
    EXPECT_EQ(badge(), "off");
    game.request(GameActions::CHECKLIST_EVENT_START, "task");
    EXPECT_EQ(badge(), "on");
    EXPECT_TRUE(game.plays("CHECKLIST_ADDEVENT"));

    game.request(GameActions::CHECKLIST_WARNING, "task");
    game.run(4, 500);
    game.request(GameActions::CHECKLIST_WARNING, "task");
    // Four seconds have now passed since the first warning but two since the second, so the badge
    // still plays only if the second restarted the count.
    game.run(4, 500);
    EXPECT_TRUE(game.clip("puce").isPlaying()) << "a second warning starts the three seconds again";
    game.run(3, 500);
    EXPECT_EQ(badge(), "on");

    game.request(GameActions::CHECKLIST_WARNING, "task");
    game.click("dashboard_button");
    EXPECT_TRUE(game.find("newCheck"));
    game.click("closeButton");
    // These 3.5 seconds outlast the last warning's three, so what is read next no longer depends
    // on the animation.
    game.run(7, 500);
    EXPECT_EQ(badge(), "off");
    game.click("dashboard_button");
    EXPECT_FALSE(game.find("newCheck"));
}

TEST_F(DashboardTest, ABadgeDrawnAfreshIsRightInItsFirstFrame) {
    add("task");
    game.request(GameActions::CHECKLIST_EVENT_START, "task");
    // The credits take the badge off the display, so the one shown after them must find its state
    // by itself, with no new task event to set it.
    game.request(GameActions::PUSH_GAME_STATE, Game::CREDITS);
    ASSERT_FALSE(game.find("puce"));
    ASSERT_TRUE(game.press("closeButton"));
    game.run(2);
    EXPECT_EQ(badge(), "on");
}

TEST_F(DashboardTest, TheNextLevelStartsWithNoTaskAndNoCountButKeepsTheLog) {
    add("old");
    say("Souvenir");
    game.request(GameActions::CHECKLIST_EVENT_START, "old");
    game.leaveLevel();
    game.startLevel();
    EXPECT_EQ(badge(), "off");

    add("new");
    game.request(GameActions::CHECKLIST_EVENT_START, "new");
    // Had the count of the old task been carried over, validating this one would still leave one
    // pending and the badge on.
    game.request(GameActions::VALIDATE_CHECKLIST_EVENT, "new");
    EXPECT_EQ(badge(), "off");
    game.click("dashboard_button");
    EXPECT_THAT(column("label"), ElementsAre("new"));
    game.click("tab_log");
    EXPECT_THAT(column("message"), ElementsAre("Souvenir"));
}

TEST_F(DashboardTest, TheLogTakesImportantBubblesNewestFirstWithoutRepeatingItself) {
    say("A");
    say("A");
    say("Banal", "NORMAL");
    say("A");
    // Two of the three September calls are logged: the direct repeat is dropped, while the normal
    // bubble, not logged itself, parts the next A from the first. Thirty days on it is October,
    // and the same text is logged again.
    game.playDay(30);
    say("A");
    say("B");
    game.click("dashboard_button");
    game.click("tab_log");
    EXPECT_THAT(column("message"), ElementsAre("B", "A", "A", "A"));
    EXPECT_THAT(column("month"), ElementsAre("Octobre", "Octobre", "Septembre", "Septembre"));
}

TEST_F(DashboardTest, TheMissionHidesBothListsAndEveryOpeningStartsOnTheChecklist) {
    add("task");
    say("Fait");
    game.click("dashboard_button");
    game.click("tab_log");
    game.click("tab_mission");
    EXPECT_EQ(game.text("wishLabel1"), "Maths et physique");
    // The month field belongs to the log's rows and the dates field to the checklist's, so neither
    // list may be left behind the mission.
    EXPECT_FALSE(game.find("month") || game.find("dates"));

    game.click("closeButton");
    EXPECT_FALSE(game.find("dashboard"));
    game.click("dashboard_button");
    EXPECT_THAT(column("label"), ElementsAre("task"));
}

TEST(Mission, StatesTheGoalOfTheChosenDifficulty) {
    // Uses its own game, since the fixture has already started a level by the time a test could
    // choose a difficulty.
    PlayedGame game;
    game.configureLevel();
    for (const char* button : {"difficulty3", "nextButton"}) game.click(button);
    game.runUntil(Game::INGAME);
    for (const char* button : {"dashboard_button", "tab_mission"}) game.click(button);
    EXPECT_EQ(game.clip("dashboard/goal").currentFrame(), 3);
}

TEST_F(DashboardTest, MoreThanFiveRowsScrollByDraggingAndTheThumbFollows) {
    const auto dragUp = [this] {
        game.down({300, 400});
        // Moves in 23 steps of 10 rather than one jump, 230 in all, which is more than the sixth
        // row lets the list scroll. The list must therefore stop at its end.
        for (int y = 390; y >= 170; y -= 10) game.move({300, static_cast<double>(y)});
        game.up({300, 170});
    };
    for (const char* id : {"1", "2", "3", "4", "5"}) add(id);
    game.click("dashboard_button");
    dragUp();
    EXPECT_FALSE(game.find("scrollbar"));
    EXPECT_EQ(list().y(), 0);

    add("6");
    const auto thumb = game.find("scrollbar");
    ASSERT_TRUE(thumb);
    const platform::DisplayObject& mask = game.clip("dashboard").child("myMask");
    // The thumb is to the mask as the mask is to the list: with a mask of 200 and a list of 250,
    // say, it would be 160 high.
    EXPECT_NEAR(thumb->height(), mask.height() * mask.height() / list().height(), 1e-6);
    EXPECT_EQ(thumb->y(), mask.y());
    dragUp();
    // At the end of its run the list's bottom edge meets the mask's, so its y is negative by just
    // the part that does not fit.
    EXPECT_NEAR(list().y(), mask.height() - list().height(), 1e-6);
    EXPECT_NEAR(thumb->y() + thumb->height(), mask.y() + mask.height(), 1e-6);
    game.down(thumb->boundsOnStage().centre());
    game.up({thumb->boundsOnStage().centre().x, 160});
    EXPECT_EQ(list().y(), 0) << "the thumb can be dragged too";

    game.click("tab_log");
    // The checklist changes while hidden and still has six rows, yet it must not bring its thumb
    // back over the log.
    game.request(GameActions::CHECKLIST_WARNING, "1");
    EXPECT_FALSE(game.find("scrollbar")) << "the thumb belongs to the list on show";
}

}  // namespace
}  // namespace velmora::test
