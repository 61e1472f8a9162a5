#include "presentation/hud/BoxSlider.h"

#include <utility>

#include "constants/Layout.h"
#include "platform/time/Tweener.h"
#include "simulation/components/Transform.h"

namespace velmora {

namespace {

constexpr double SLIDE_SECONDS = 0.1;
/// The box is drawn two pixels shorter than its slot.
constexpr double DRAWN_HEIGHT = BoxSlider::BOX_HEIGHT - 2;

constexpr platform::Tweenable<Transform> X = {"x", [](const Transform& place) { return place.x(); },
                                              [](Transform& place, double x) { place.setX(x); }};
constexpr platform::Tweenable<Transform> Y = {"y", [](const Transform& place) { return place.y(); },
                                              [](Transform& place, double y) { place.setY(y); }};

}  // namespace

BoxSlider::BoxSlider(std::shared_ptr<Transform> place, platform::Tweener& tweener)
    : place_(std::move(place)), tweener_(tweener), homeX_(place_->x()) {}

double BoxSlider::topOfSlot(int slot) {
    return Layout::INI_ACTIVITY_Y + 1 - BOX_HEIGHT - slot * (DRAWN_HEIGHT + GAP);
}

void BoxSlider::show(int slot, double shift) {
    if (std::exchange(spot_, Spot{slot, shift}) == Spot{slot, shift}) return;
    place_->setVisible(true);
    tweener_.killTweensOf(*place_);
    tweener_.to(place_, {{X, homeX_ + shift}, {Y, topOfSlot(slot)}}, {.seconds = SLIDE_SECONDS});
}

void BoxSlider::close() {
    if (!std::exchange(spot_, std::nullopt)) return;
    tweener_.killTweensOf(*place_);
    tweener_.to(place_, {{X, homeX_}, {Y, Layout::INI_ACTIVITY_Y}},
                {.seconds = SLIDE_SECONDS, .onComplete = [&place = *place_] { place.setVisible(false); }});
}

void BoxSlider::hide() {
    if (!place_->visible()) return;
    spot_.reset();
    tweener_.killTweensOf(*place_);
    place_->setX(homeX_);
    place_->setY(Layout::INI_ACTIVITY_Y);
    place_->setVisible(false);
}

}  // namespace velmora
