/*
 * Moves one list behind a mask and keeps a scroll bar in step with it. The list's y is the only
 * record of the scroll position: it runs from 0 at the top down to -range(), and the thumb is
 * worked out from it. Dragging the list, dragging the bar and a change of height all end in
 * placeThumb().
 */
#include "presentation/dashboard/ListScroller.h"

#include <algorithm>

#include "platform/events/PointerEvent.h"

namespace velmora {

using platform::PointerEvent;

ListScroller::ListScroller(const platform::Sprite& dashboard, platform::Stage& stage)
    : dashboard_(dashboard), track_(stage, [this](double fraction) { scrollTo(fraction); }) {
    track_.attach(dashboard);
}

void ListScroller::show(std::shared_ptr<platform::Sprite> list) {
    // The old list is released first, so that it doesn't go on following the pointer or stay in
    // the pan beside the new one.
    if (list_) {
        list_->stopDrag();
        list_->removeFromParent();
    }
    list_ = std::move(list);
    track_.setVisible(false);
    if (!list_) return;

    list_->setPosition(0, 0);
    dashboard_.child<platform::Sprite>("scrollpan").addChild(list_);
    list_->addEventListener(PointerEvent::DOWN, onDown_);
    list_->addEventListener(PointerEvent::MOVE, onMove_);
    list_->addEventListener(PointerEvent::UP, onRelease_);
    list_->addEventListener(PointerEvent::ROLL_OUT, onRelease_);
    update();
}

void ListScroller::update() {
    if (!list_) return;
    // Pulls up a list that has become shorter. At y -300, with the range down from 300 to 150, it
    // moves to -150; a list that grew stays where it is.
    list_->setY(std::max(list_->y(), -range()));
    placeThumb();
}

// Needs a list. One of height 500 behind a mask of 200 gives 300, and one that fits gives 0.
double ListScroller::range() const {
    return std::max(0.0, list_->height() - dashboard_.child("myMask").height());
}

void ListScroller::placeThumb() {
    const bool scrolls = list_ && range() > 0;
    track_.setVisible(scrolls);
    if (!scrolls) return;
    const platform::DisplayObject& mask = dashboard_.child("myMask");
    // A positive range means that the list's height is above zero, so the division holds. For 200
    // of 500 the share is 0.4: the thumb is 80 high, and at y -300 it sits 120 below the mask's
    // top, its end level with the mask's.
    const double shareShown = mask.height() / list_->height();
    track_.thumb().setHeight(mask.height() * shareShown);
    track_.thumb().setY(mask.y() - list_->y() * shareShown);
}

void ListScroller::scrollTo(double fraction) {
    if (list_) list_->setY(-fraction * range());
    placeThumb();
}

void ListScroller::startDrag() {
    // The zero width locks the list to its present x, while y may run from -range() to 0.
    if (list_ && range() > 0) list_->startDrag(platform::Rect{list_->x(), -range(), 0, range()});
}

void ListScroller::stopDrag() {
    if (list_) list_->stopDrag();
    placeThumb();
}

}  // namespace velmora
