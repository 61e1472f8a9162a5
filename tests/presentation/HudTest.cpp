/*
 * Checks the boxes of the HUD during a level: which of them show, where they stand, and what their
 * gauges, tints and glow say, and then the calendar. The fixture starts a level before each of its
 * tests and reads the boxes by their labels; a test presses boxes or requests actions, lets frames
 * pass and compares. The test of the columns builds its own game, since it needs another year.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Simulation.h"
#include "constants/Names.h"
#include "platform/display/Button.h"
#include "simulation/components/Calendar.h"
#include "support/PlayedGame.h"

namespace velmora::test {
namespace {

using platform::Clip;

class HudTest : public testing::Test {
protected:
    HudTest() { game.startLevel(); }

    int activityId(std::string_view name) { return game.app().simulation().activities->getActivityIdByName(name); }
    // Turns the name into the id that the actions take, then lets ten frames pass so that the
    // boxes can follow.
    void request(std::string_view action, std::string_view activity) {
        game.request(action, activityId(activity));
        game.run(10);
    }
    /// Nothing for a hidden box.
    std::optional<double> yOf(std::string_view label) {
        // A hidden box still has a y, which would look like a place in the column, so visibility
        // is asked first.
        return game.box(label).visible() ? std::optional(game.box(label).y()) : std::nullopt;
    }
    // The gauge has no number of its own to read: its value is the frame on which the clip stands.
    int gauge(std::string_view label) { return game.box(label).child<Clip>("completion").currentFrame(); }
    bool glows(std::string_view label) { return game.box(label).filters().glow.has_value(); }

    PlayedGame game;
};

TEST_F(HudTest, ACategoryOpensOntoItsActivitiesAndClosesOverThem) {
    EXPECT_EQ(game.box("S'INFORMER").x(), 325);
    EXPECT_EQ(yOf("Cours"), std::nullopt);
    game.clickBox("TRAVAILLER");
    EXPECT_EQ(game.box("Cours").x(), 165);
    EXPECT_EQ(yOf("Cours"), 288);
    // The second place of the column: 288 - 68.75, as each box stands 68.75 above the one below.
    EXPECT_EQ(yOf("Réviser"), 219.25);
    EXPECT_EQ(yOf("Rentrée"), std::nullopt) << "an obligation shows only while it runs";

    // Opening a category closes the one that was open, and a second press on the same box closes
    // it again.
    game.clickBox("MORAL");
    EXPECT_EQ(yOf("Cours"), std::nullopt);
    EXPECT_EQ(yOf("Dormir"), 288);
    EXPECT_FALSE(game.box("Dormir").child("completion").visible());
    game.clickBox("MORAL");
    EXPECT_EQ(yOf("Dormir"), std::nullopt);
}

TEST_F(HudTest, APressedActivityStartsTheNextDayAndStaysAboveItsCategory) {
    game.clickBox("TRAVAILLER");
    game.clickBox("Réviser");
    EXPECT_EQ(yOf("Cours"), std::nullopt);
    game.playDay(5);
    EXPECT_EQ(game.state().activity, "Réviser");
    // The column has closed, so the running activity stands alone in the lowest place, right above
    // its category.
    EXPECT_EQ(yOf("Réviser"), 288);
    EXPECT_NEAR(gauge("Réviser"), 11, 1);
    EXPECT_NEAR(gauge("TRAVAILLER"), 6, 1);

    game.app().services().actions.request(GameActions::CHANGE_ACTIVITY_VISIBILITY, activityId("Réviser"), false);
    game.run(2);
    EXPECT_EQ(yOf("Réviser"), std::nullopt);
}

TEST_F(HudTest, AnUnavailableActivityIsGreyAndAnObligationYellow) {
    game.clickBox("S'INFORMER");
    EXPECT_EQ(game.box("Salon").child("background").tint(), 0x8F8C8DU);
    game.clickBox("Salon");
    game.playDay(1);
    // The press on the grey box started nothing, and the column stayed open, as the next line
    // shows.
    EXPECT_EQ(game.state().activity, std::nullopt);
    EXPECT_EQ(yOf("Salon"), 288);

    request(GameActions::LAUNCH_ACTIVITY, "Rentrée");
    EXPECT_EQ(yOf("Rentrée"), 288);
    EXPECT_EQ(game.box("Rentrée").child("background").tint(), 0xF4C73EU);
    // The obligation is over by then, and its box goes with it.
    game.playDay(9);
    EXPECT_EQ(yOf("Rentrée"), std::nullopt);
}

TEST_F(HudTest, TheGaugesShowEnergyAndMood) {
    EXPECT_EQ(gauge("Énergie"), 51);
    EXPECT_EQ(gauge("MORAL"), 76);
}

/// In a shipped year. Each box is 70 high and overlaps the one below by 1.25.
TEST(HudColumns, StackTheOpenCategorysBoxesOverItInTheOrderOfTheYear) {
    PlayedGame game({}, {});
    game.startLevel("level2");
    // A running obligation shows in its column, and over its category while another is open.
    const std::string running = "Rentrée";
    game.request(GameActions::LAUNCH_ACTIVITY, game.app().simulation().activities->getActivityIdByName(running));
    // What follows treats this obligation as the running one, so there is no point in going on
    // without it.
    ASSERT_EQ(game.state().activity, running);
    std::vector<std::string> categories;
    for (const auto& activity : game.state().activities) {
        // Idling shows no box.
        const bool seen = std::find(categories.begin(), categories.end(), activity.category) != categories.end();
        // Keeps each category once, in the order in which the year first names it.
        if (activity.type != "INACTIVITY" && !seen) categories.push_back(activity.category);
    }
    // The loop below would pass with nothing to go through, so a year with too few categories
    // fails here.
    ASSERT_GE(categories.size(), 3U);
    for (const std::string& category : categories) {
        SCOPED_TRACE(category);
        game.clickBox(category);
        std::vector<std::string> shown;
        for (const auto& activity : game.state().activities) {
            if (activity.category != category || activity.hidden) continue;
            // Obligations that do not run have no place in the column: they are checked as hidden
            // and take no slot from those above.
            const bool idleObligation = activity.type == "OBLIGATION" && activity.name != running;
            if (!idleObligation) {
                shown.push_back(activity.name);
            } else {
                EXPECT_FALSE(game.box(activity.name).visible()) << activity.name;
            }
        }
        ASSERT_FALSE(shown.empty());
        for (std::size_t slot = 0; slot < shown.size(); ++slot) {
            const Clip& box = game.box(shown[slot]);
            EXPECT_TRUE(box.visible()) << shown[slot];
            EXPECT_EQ(box.x(), game.box(category).x()) << shown[slot];
            // 68.75 is the height of 70 less the overlap of 1.25, so the slots stand at 288,
            // 219.25, 150.5 and so on upwards.
            EXPECT_EQ(box.y(), 288 - 68.75 * static_cast<double>(slot)) << shown[slot];
        }
        // When the open category is not that of the running obligation, its box is not part of
        // this column and stays in the lowest place of its own.
        if (std::find(shown.begin(), shown.end(), running) == shown.end()) {
            EXPECT_EQ(game.box(running).y(), 288);
        }
        // Closes the category again, so that each round starts with none open.
        game.clickBox(category);
    }
}

TEST_F(HudTest, TheEnergyBoxTakesPressesLikeEveryCategoryBox) {
    auto& button = game.box("Énergie").child<Clip>("button");
    EXPECT_TRUE(dynamic_cast<platform::Button*>(&button) && button.handCursor());
    const auto point = headless::pointOn(button);
    ASSERT_TRUE(point);
    // Press and release are sent apart, with a run between them, because the "down" label shows
    // only while the button is held.
    game.down(*point);
    game.run();
    EXPECT_EQ(button.currentLabel(), "down");
    game.up(*point);
    game.run();
    EXPECT_NE(button.currentLabel(), "down");

    // Opening it shows nothing, and closes the category that was open.
    game.clickBox("TRAVAILLER");
    game.clickBox("Énergie");
    EXPECT_EQ(yOf("Cours"), std::nullopt);
    EXPECT_EQ(yOf("Réviser"), std::nullopt);
    // A single press has to open the category. Had it only been hidden and still counted as open,
    // this press would close it.
    game.clickBox("TRAVAILLER");
    EXPECT_EQ(yOf("Cours"), 288);
}

TEST_F(HudTest, AHighlightLastsUntilItIsFollowed) {
    // The highlighted activity is out of sight, so its category glows in its place. Opening the
    // category hands the glow on to the activity, and pressing that one ends it.
    request(GameActions::HIGHTLIGHT_ACTIVITY, "Salon");
    EXPECT_TRUE(glows("S'INFORMER"));
    EXPECT_FALSE(glows("Salon"));
    // The activity starts out unavailable, and a press on a grey box starts nothing.
    request(GameActions::ENABLE_ACTIVITY, "Salon");
    game.clickBox("S'INFORMER");
    EXPECT_FALSE(glows("S'INFORMER"));
    EXPECT_TRUE(glows("Salon"));
    game.clickBox("Salon");
    EXPECT_FALSE(glows("Salon"));

    request(GameActions::HIGHTLIGHT_ACTIVITY, "Cours");
    // Starting the activity by request follows the highlight as well as a press does, and clears
    // both boxes.
    request(GameActions::LAUNCH_ACTIVITY, "Cours");
    EXPECT_FALSE(glows("Cours") || glows("TRAVAILLER"));
}

TEST_F(HudTest, NoOpenCategoryAndNoBoxIsCarriedIntoTheNextLevel) {
    game.clickBox("TRAVAILLER");
    game.leaveLevel();
    EXPECT_THAT(game.app().services().layers.hudLayer2->children(), testing::IsEmpty());
    game.startLevel();
    EXPECT_EQ(yOf("Cours"), std::nullopt);
    // One press opens the category. If the open one had been remembered from the last level, the
    // press would close it.
    game.clickBox("TRAVAILLER");
    EXPECT_EQ(yOf("Cours"), 288);
}

TEST_F(HudTest, TheCalendarFollowsTheDateAndIsRightInTheFirstFrameOfAScreen) {
    game.playDay(40);
    EXPECT_EQ(game.clip("calendary").currentFrame(), 2);

    // The numbers fit months of 30 days: 316 is 10 x 30 + 16, so month 11, and 16 / 30 is 53 %,
    // shown on frame 54 because the empty gauge is frame 1. Day 29 is still month 1, and day 30
    // starts month 2 with an empty gauge.
    for (const auto& [day, month, gauge] : {std::array{29, 1, 97}, {30, 2, 1}, {316, 11, 54}}) {
        game.request(GameActions::PUSH_GAME_STATE, Game::CREDITS);
        ASSERT_FALSE(game.find("calendary"));
        // The day changes while the calendar is off the stage, so what it showed before is out of
        // date when it comes back.
        game.app().simulation().world.findComponent<Calendar>(Names::CALENDAR)->currentDay = day;
        ASSERT_TRUE(game.press("closeButton"));
        // Frames of no length leave no time for a clip to play its way to the right frame.
        game.run(2, 0);
        EXPECT_EQ(game.clip("calendary").currentFrame(), month);
        EXPECT_EQ(game.clip("jauge").currentFrame(), gauge);
    }
}

}  // namespace
}  // namespace velmora::test
