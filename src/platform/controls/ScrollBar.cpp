/*
 * Keeps a position within a range and shows it as a thumb on a track between two arrows. The
 * setters store a measure and call layOut, which sizes the parts and places the thumb again.
 * Player input goes through scrollTo, which sends a ScrollEvent, whereas setScrollPosition moves
 * the thumb silently, so an owner can set it without hearing back.
 */
#include "platform/controls/ScrollBar.h"

#include <algorithm>

#include "platform/controls/Look.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"

namespace platform {
namespace {

constexpr double MIN_THUMB_HEIGHT = 16;

void drawArrow(Shape& arrow, const Rect& area, double direction) {
    arrow.clear();
    arrow.draw({.path = Path::rectangle(area, 6, 6), .fill = Paint{{look::INK}}});
    arrow.draw(look::chevron(area, direction, look::FACE));
}

}  // namespace

ScrollBar::ScrollBar()
    : track_(look::plate(0, 0, look::TRACK)),
      thumb_(look::plate(0, 0, look::ACCENT)),
      upArrow_(std::make_shared<Shape>()),
      downArrow_(std::make_shared<Shape>()),
      onTrack_([this](Event& event) { scrollByPage(event.as<PointerEvent>().stagePosition()); }) {
    const auto addPart = [this](const std::shared_ptr<DisplayObject>& part, const char* partName,
                                const Listener& onPress) {
        part->setName(partName);
        part->setHandCursor(true);
        part->addEventListener(PointerEvent::DOWN, onPress);
        addChild(part);
    };
    addPart(track_, "track", onTrack_);
    // Added after the track so that it lies on top and takes the presses that fall on it.
    addPart(thumb_, "thumb", onThumb_);
    addPart(upArrow_, "upArrow", onUp_);
    addPart(downArrow_, "downArrow", onDown_);
    layOut();
}

void ScrollBar::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    layOut();
}

void ScrollBar::setBarWidth(double width) {
    barWidth_ = width;
    layOut();
}

void ScrollBar::setArrowHeight(double height) {
    arrowHeight_ = height;
    layOut();
}

void ScrollBar::setScrollProperties(double pageSize, double minPosition, double maxPosition, double pageScrollSize) {
    pageSize_ = pageSize;
    minPosition_ = minPosition;
    // An inverted range collapses to its minimum, since std::clamp requires ordered bounds.
    maxPosition_ = std::max(minPosition, maxPosition);
    pageScrollSize_ = pageScrollSize;
    layOut();
}

void ScrollBar::setScrollPosition(double position) {
    position_ = std::clamp(position, minPosition_, maxPosition_);
    const double range = maxPosition_ - minPosition_;
    // With arrows 40 high, a travel of 45 and a range of 0 to 3, position 1 puts the thumb at 40 +
    // 15 = 55. An empty range keeps it at the top.
    thumb_->setY(arrowHeight_ + (range > 0 ? (position_ - minPosition_) / range * thumbTravel() : 0));
}

double ScrollBar::thumbTravel() const {
    return track_->height() - thumb_->height();
}

void ScrollBar::layOut() {
    drawArrow(*upArrow_, {0, 0, barWidth_, arrowHeight_}, -1);
    drawArrow(*downArrow_, {0, height_ - arrowHeight_, barWidth_, arrowHeight_}, 1);
    const double trackHeight = std::max(height_ - 2 * arrowHeight_, 0.0);
    track_->setY(arrowHeight_);
    track_->setWidth(barWidth_);
    track_->setHeight(trackHeight);
    // A page of 5 over positions 0 to 3 shows 5/8 of the content, so a track of 120 gets a thumb
    // of 75.
    const double shown = pageSize_ / (maxPosition_ - minPosition_ + pageSize_);
    thumb_->setWidth(barWidth_);
    // The track's height is applied last, so the minimum cannot make the thumb longer than a short
    // track.
    thumb_->setHeight(std::min(std::max(trackHeight * shown, MIN_THUMB_HEIGHT), trackHeight));
    // Comes last because the thumb's place depends on both heights set above, and a changed range
    // may clamp the position.
    setScrollPosition(position_);
}

void ScrollBar::scrollTo(double position) {
    const double before = position_;
    setScrollPosition(position);
    // Compared after clamping, so pushing on at either end sends no event.
    if (position_ != before) dispatchEvent(ScrollEvent(position_, position_ - before));
}

void ScrollBar::scrollByPage(Point stagePoint) {
    // A press above the thumb's top goes back a page; any other goes forward.
    scrollTo(position_ + (stagePoint.y < thumb_->boundsOnStage().y ? -pageScrollSize_ : pageScrollSize_));
}

void ScrollBar::grabThumb() {
    // The zero width holds the thumb to vertical movement.
    thumb_->startDrag(Rect{0, arrowHeight_, 0, thumbTravel()});
    // On the stage, because the pointer may stray from the thumb while it drags it.
    if (Stage* root = stage()) root->addEventListener(PointerEvent::MOVE, onDrag_);
}

void ScrollBar::followThumb() {
    // Moves after the release are ignored, and a thumb that fills its track would mean dividing by
    // zero.
    if (!thumb_->isDragged() || thumbTravel() <= 0) return;
    // Reverses the sum in setScrollPosition: a thumb at 55 gives 15 / 45 * 3 = 1.
    scrollTo(minPosition_ + (thumb_->y() - arrowHeight_) / thumbTravel() * (maxPosition_ - minPosition_));
}

}  // namespace platform
