/*
 * Tests the map page with a real controller, from tapped pins and combo boxes to the reported
 * choice. The constructor binds the view, starts recording SELECT events and hands over four
 * schools. Tests then tap pins, pick rows by an index that starts at 0, and read the outcome
 * through selection().
 */
#include "views/admission/FormFixture.h"
#include "views/ui/MapController.h"
#include "views/viewComponents/admission/UniversityPoint.h"

namespace velmora {
namespace {

class MapPage : public FormFixture {
protected:
    MapPage() {
        controller.setView(show("MapPage").shared());
        record(controller, {BodyEvent::SELECT});
        // The schools are handed over twice on purpose: the second call must replace the pins,
        // which the count of one outline and one pin in region A confirms.
        for (int time = 0; time < 2; ++time)
            controller.setUniversities({&school(0), &school(1), &school(2), &school(3)});
    }

    platform::Sprite& region(char letter) const {
        return shown->child<platform::Sprite>(std::string("m_map/m_region") + letter);
    }
    // This relies on the pin being the last child of its region, after the outline.
    UniversityPoint& pin(char letter) const { return *region(letter).children().back()->shared<UniversityPoint>(); }
    void tapPin(char letter) { host.tap(pin(letter).boundsOnStage().centre()); }

    // Old reports are dropped before the press, so an empty string means that this very press
    // reported nothing.
    std::string selection() {
        reports.clear();
        press("btn_select");
        if (reports.empty()) return "";
        const auto& choice = std::get<FormationChoice>(reports.back().body());
        return choice.university->getUniversity().id + ", " + choice.formationTypeId + ", " + choice.sectorId;
    }

    MapController controller{symbols, symbols.find("viewComponents.implementation.UniversityPoint"),
                             host.runtime().random(), PRESS};
};

TEST_F(MapPage, PinsStandFromTheCentreOfTheirRegionAndFollowTheCategory) {
    EXPECT_EQ(region('A').children().size(), 2U);  // Its outline and one pin.
    EXPECT_EQ(pin('A').x(), region('A').width() / 2 + 10);
    EXPECT_EQ(pin('A').y(), region('A').height() / 2 - 5);

    // The offsets are fractions of the region's size, with 0 at its centre. A positive product
    // means that both have the same sign and neither is zero, and each must stay below a quarter.
    const double dx = pin('B').x() / region('B').width() - 0.5;
    const double dy = pin('B').y() / region('B').height() - 0.5;
    EXPECT_GT(dx * dy, 0);
    EXPECT_LT(std::max(std::abs(dx), std::abs(dy)), 0.25);

    EXPECT_TRUE(pin('B').visible() && !pin('A').visible());
    pick("m_categories", 1);
    EXPECT_TRUE(pin('A').visible() && !pin('B').visible());
}

TEST_F(MapPage, ReportsTheTappedSchoolWithItsChoices) {
    EXPECT_EQ(selection(), "");
    pick("m_categories", 1);
    tapPin('A');
    EXPECT_EQ(text("txt_university"), "Lycée Ouvert");
    pick("m_domains", 1);
    EXPECT_EQ(selection(), "lycée ouvert, bts, bois");
    // Changing the formation also replaces the sector: "bois", picked for the BTS, gives way to
    // "art" for the DUT.
    pick("m_formations", 1);
    EXPECT_EQ(selection(), "lycée ouvert, dut, art");

    tapPin('C');
    EXPECT_TRUE(pin('C').active() && !pin('A').active());
    // Another school starts from choices of its own and does not take over the DUT picked for the
    // first one.
    EXPECT_EQ(selection(), "campus sud, bts, art");
    controller.closeWish(true);
    EXPECT_EQ(selection(), "");

    controller.reset();
    tapPin('A');
    EXPECT_EQ(selection(), "");
}

}  // namespace
}  // namespace velmora
