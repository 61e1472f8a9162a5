/*
 * Tests the search page: the choice of a formation type and the messages beside it. With touch,
 * the choice is made in a drawn list that opens, scrolls and closes; without touch, a ready-made
 * combo box takes its place. Each test binds a controller through open(), works the list by pixel
 * positions and compares the visible choice with the controller's answer and the CHANGE events.
 * The list shows at most five rows at once.
 */
#include "views/admission/FormFixture.h"
#include "views/ui/SearchController.h"

namespace velmora {
namespace {

const std::string PAGE = "searchViewComponent/";
const std::string BOX = PAGE + "_iphoneFormationsCB/";
constexpr int ROW_PITCH = 42;

class SearchPage : public FormFixture {
protected:
    /// Binds a controller to a new form, and offers that many formation types, last first.
    SearchController& open(std::size_t types = 7, bool touch = true) {
        // This destroys the controller of an earlier call, so a reference returned by that call
        // must not be used any more.
        controller_ = std::make_unique<SearchController>(symbols, PageInput{PRESS, touch});
        controller_->setView(showForm(KVZForm::SEARCH).searchViewComponent().shared());
        record(*controller_, {BodyEvent::CHANGE});
        offered.clear();
        // The test comes before the decrement, so 7 gives the indexes 6 down to 0, and 0 gives
        // none. The reversed order leaves the sorting to the controller.
        while (types-- > 0)
            offered.push_back(school(types == 0 ? 0 : 3).getFormationTypeById(small_schools::TYPES[types]));
        controller_->setFormationTypes(offered);
        return *controller_;
    }

    // This is the middle of a visible slot, measured from the top of the mask: slot 1 lies 63
    // pixels below it. Slots do not move with the list, so after scrolling the same slot holds
    // another type.
    platform::Point row(int slot) const {
        return {200, shown->child(BOX + "myMask").boundsOnStage().y + (slot + 0.5) * ROW_PITCH};
    }
    std::string choice() const { return text(BOX + "combobox/selectedText/itemText"); }
    bool isOpen() const { return visible(BOX + "scrollPan"); }

    std::vector<const vo::FormationType*> offered;

private:
    std::unique_ptr<SearchController> controller_;
};

TEST_F(SearchPage, ATapThatTremblesPicksItsRowInFrenchOrder) {
    const auto& controller = open();
    EXPECT_EQ(controller.getFormationTypeId(), "bts");
    for (int slot = 0; slot < 5; ++slot) {
        reports.clear();
        press(BOX + "combobox");
        drag(row(slot), 4);
        EXPECT_EQ(choice(), small_schools::TYPES[slot]);
        EXPECT_FALSE(isOpen());
        // One pick sends exactly one CHANGE, and the type it carries must agree with the
        // controller's getter.
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(std::get<BodyEvent::Criteria>(reports[0].body()).formationTypeId, controller.getFormationTypeId());
    }
    EXPECT_EQ(controller.getFormationTypeId(), "école d'art");
}

// The controller sorts the caller's own vector, with touch and without it, so code that keeps
// indexes into that vector has to expect them to change.
TEST_F(SearchPage, TheOfferedListItselfIsPutInFrenchOrder) {
    for (const bool touch : {true, false}) {
        open(7, touch);
        std::vector<std::string> labels;
        for (const auto* type : offered) labels.push_back(type->label);
        EXPECT_THAT(labels, testing::ElementsAreArray(small_schools::TYPES)) << touch;
    }
}

TEST_F(SearchPage, ADragScrollsNoFurtherThanTheEndAndLeavesTheListOpen) {
    open();
    press(BOX + "combobox");
    // The list moves up by one row together with the pointer, so the row under it on release is
    // still the fifth type, and that one is chosen.
    drag(row(4), -ROW_PITCH);
    EXPECT_EQ(choice(), "École d'art");
    EXPECT_TRUE(isOpen());

    drag(row(4), -300);  // It ends outside the list.
    EXPECT_NEAR(shown->child(BOX + "scrollPan/scrollbar").boundsOnStage().bottom(), row(4).y + ROW_PITCH / 2.0, 0.01);
    // Seven types in five rows scroll by two at most, so the fifth slot now holds the last type.
    host.tap(row(4));
    EXPECT_EQ(choice(), "Master");
}

TEST_F(SearchPage, TheScrollBarCanBePressedToo) {
    open();
    press(BOX + "combobox");
    // Pressing the bar near its lower end scrolls to the end of the list but chooses nothing.
    host.tap({centreOf(BOX + "scrollPan/scrollbar").x, row(4).y + 15});
    EXPECT_EQ(choice(), "BTS");
    host.tap(row(4));
    EXPECT_EQ(choice(), "Master");
}

TEST_F(SearchPage, ResettingKeepsTheChoiceAndItsTabClosesTheList) {
    auto& controller = open();
    press(BOX + "combobox");
    host.tap(row(3));
    controller.setMessages("a", "b");
    // Resetting the selection empties the messages, while the chosen type stays.
    controller.resetSelection();
    EXPECT_EQ(controller.getFormationTypeId(), "dut");
    EXPECT_EQ(text(PAGE + "txt_message2"), "");

    press(BOX + "combobox");
    press("btn_onglet_recherche");
    EXPECT_FALSE(isOpen());

    reports.clear();
    // The form stays on the stage and still takes taps, but with its controller unbound none of
    // them is reported.
    controller.setView();
    press(BOX + "combobox");
    host.tap(row(0));
    EXPECT_TRUE(reports.empty());
}

TEST_F(SearchPage, TheFirstListStaysEvenInALaterForm) {
    open(3);
    open(7);
    press(BOX + "combobox");
    // The mask keeps the height of the first three rows, 126 pixels, although seven types were
    // offered to the later form. Nothing scrolls, so neither the bar nor the hint shows.
    EXPECT_EQ(shown->child(BOX + "myMask").height(), 3 * ROW_PITCH);
    EXPECT_FALSE(visible(BOX + "scrollPan/scrollbar") || visible(BOX + "dropFrame/scrollHint"));
}

TEST_F(SearchPage, AnEmptyBoxShowsAndReportsNothing) {
    open(0).resetSelection();
    EXPECT_TRUE(visible(PAGE + "_iphoneFormationsCB"));
    EXPECT_TRUE(reports.empty());
}

TEST_F(SearchPage, MessagesBreakLinesAndTintTheirBackground) {
    auto& controller = open();
    // The text holds a backslash and an "n" as two characters, which the page turns into a real
    // line break. The empty first message hides the headings.
    controller.setMessages({}, "a\\nb", 0xE20020);
    EXPECT_EQ(text(PAGE + "txt_message2"), "a\nb");
    EXPECT_EQ(shown->child(PAGE + "messageBackground").tint(), 0xE20020U);
    EXPECT_FALSE(visible(PAGE + "messageHeadings"));
    controller.setMessages("a", {});
    // A call without a colour brings back the usual tint and does not keep the one set before.
    EXPECT_EQ(shown->child(PAGE + "messageBackground").tint(), 0x134577U);
}

TEST_F(SearchPage, WithoutTouchAReadyMadeBoxMakesTheChoice) {
    auto& controller = open(7, false);
    EXPECT_FALSE(visible(PAGE + "_iphoneFormationsCB"));
    pick(PAGE + "m_formation_types", 3);
    EXPECT_EQ(controller.getFormationTypeId(), "dut");
    EXPECT_EQ(reports.size(), 1U);

    controller.reset();
    pick(PAGE + "m_formation_types", 2);
    EXPECT_EQ(reports.size(), 1U);
}

}  // namespace
}  // namespace velmora
