/*
 * Drives the scroll bar and the combo box with taps at stage positions and checks the events and
 * the state that follow. The taps in a test build on one another, so their order matters: scroll
 * position, scrolled rows and selection carry over.
 */
#include "Scene.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ScrollBar.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Controls = Scene;

TEST_F(Controls, AScrollBarStepsPagesAndFollowsItsThumb) {
    const auto bar = std::make_shared<ScrollBar>();
    host.stage().addChild(bar);
    bar->setSize(16, 232);
    bar->setScrollProperties(100, 0, 300, 100);
    std::vector<double> deltas;
    const Listener onScroll([&](Event& event) { deltas.push_back(event.as<ScrollEvent>().delta()); });
    bar->addEventListener(ScrollEvent::SCROLL, onScroll);

    // The tap at the top end finds the bar at 0 and reports nothing, so three taps give two
    // deltas: a step of 1, then a page of 100.
    host.tap({8, 8});
    host.tap({8, 224});
    host.tap({8, 200});
    EXPECT_THAT(deltas, ElementsAre(1, 100));

    host.down(bar->child("thumb").boundsOnStage().centre());
    host.up({200, 420});
    EXPECT_EQ(bar->scrollPosition(), 300);
}

TEST_F(Controls, AComboBoxReportsAnotherEntryPickedFromItsScrolledList) {
    const auto box = std::make_shared<ComboBox>(host.runtime().ports().text, ComboBox::Style{.rowCount = 2});
    host.stage().addChild(box);
    box->setEntries({{"a", "Un"}, {"b", "Deux"}, {"c", "Trois"}});
    note(*box, Event::CHANGE, "change");
    const Point face{20, 20};
    const Point secondRow{20, 100};

    host.tap(face);
    host.tap(box->child("scrollBar/downArrow").boundsOnStage().centre());
    host.tap(secondRow);
    EXPECT_EQ(box->selectedEntry()->id, "c");
    EXPECT_FALSE(box->isOpen());

    // Picking c again is no change, and neither is closing the list by a tap outside it.
    host.tap(face);
    host.tap(secondRow);
    host.tap(face);
    host.tap({400, 400});
    EXPECT_FALSE(box->isOpen());
    EXPECT_THAT(heard, ElementsAre("change"));
}

}  // namespace
}  // namespace platform
