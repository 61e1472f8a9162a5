/*
 * Turns slots into slides of a box's y. `slot_` is where the box stands or is heading, and is
 * empty once it is sent back, so repeating a call on every frame starts no new slide.
 */
#include "presentation/hud/BoxSlider.h"

#include <utility>

#include "constants/Layout.h"
#include "platform/time/Tweener.h"
#include "simulation/components/Transform.h"

namespace velmora {

namespace {

constexpr double SLIDE_SECONDS = 0.1;
constexpr double OVERLAP = 1.25;

constexpr platform::Tweenable<Transform> Y = {"y", [](const Transform& place) { return place.y(); },
                                              [](Transform& place, double y) { place.setY(y); }};

}  // namespace

void BoxSlider::show(int slot) {
    if (std::exchange(slot_, slot) == slot) return;
    // Slot 0 lies 69 above the starting line and slot 1 lies 137.75 above it, each box overlapping
    // the one below by 1.25.
    const double y = Layout::INI_ACTIVITY_Y + 1 - BOX_HEIGHT - slot * (BOX_HEIGHT - OVERLAP);
    place_->setVisible(true);
    // Ends a slide back still under way, whose arrival would hide the box again.
    tweener_.killTweensOf(*place_);
    tweener_.to(place_, {{Y, y}}, {.seconds = SLIDE_SECONDS});
}

void BoxSlider::close() {
    if (!std::exchange(slot_, std::nullopt)) return;
    tweener_.killTweensOf(*place_);
    tweener_.to(place_, {{Y, Layout::INI_ACTIVITY_Y}},
                {.seconds = SLIDE_SECONDS, .onComplete = [&place = *place_] { place.setVisible(false); }});
}

void BoxSlider::hide() {
    // Tests visibility and not `slot_`, because a box sliding back has no slot but is still on
    // screen.
    if (!place_->visible()) return;
    slot_.reset();
    tweener_.killTweensOf(*place_);
    place_->setY(Layout::INI_ACTIVITY_Y);
    place_->setVisible(false);
}

}  // namespace velmora
