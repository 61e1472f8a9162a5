#include "presentation/dashboard/ListScroller.h"

#include <algorithm>

#include "platform/events/PointerEvent.h"

namespace velmora {

using platform::PointerEvent;

void ListScroller::show(std::shared_ptr<platform::Sprite> list) {
    if (list_) {
        list_->stopDrag();
        list_->removeFromParent();
    }
    list_ = std::move(list);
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
    list_->setY(std::max(list_->y(), -range()));
    placeThumb();
}

double ListScroller::range() const {
    return std::max(0.0, list_->height() - dashboard_.child("myMask").height());
}

void ListScroller::placeThumb() {
    const auto thumb = dashboard_.find("scrollbar");
    if (!list_ || !thumb) return;
    thumb->setVisible(range() > 0);
    if (!thumb->visible()) return;

    const platform::DisplayObject& mask = dashboard_.child("myMask");
    const double shareShown = mask.height() / list_->height();
    thumb->setHeight(mask.height() * shareShown);
    thumb->setY(mask.y() - list_->y() * shareShown);
}

void ListScroller::startDrag() {
    if (list_ && range() > 0) list_->startDrag(platform::Rect{list_->x(), -range(), 0, range()});
}

void ListScroller::stopDrag() {
    if (list_) list_->stopDrag();
    placeThumb();
}

}  // namespace velmora
