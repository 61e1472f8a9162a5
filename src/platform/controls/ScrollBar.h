/*
 * Declares a vertical scroll bar made of a track, a thumb and two arrows, and the event that
 * carries a position and a delta. The arrow listeners feed scrollTo with a position one lower or
 * higher, while the thumb's pair first grabs it and then follows it. The listeners share
 * position_, so a step starts from wherever the last movement ended.
 */
#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform {

class Box;
class Shape;

class ScrollEvent final : public Event {
public:
    static constexpr EventType SCROLL = "scroll";

    ScrollEvent(double position, double delta) : Event(SCROLL), position_(position), delta_(delta) {}

    double position() const { return position_; }
    double delta() const { return delta_; }

private:
    double position_;
    double delta_;
};

/// A ready-made vertical scroll bar. An arrow scrolls by 1, the track by a page, the thumb as it is dragged;
/// each dispatches a ScrollEvent.
class ScrollBar final : public Sprite {
public:
    ScrollBar();

    void setSize(double width, double height);
    // Both setters pass the other dimension on unchanged and end in setSize, which replaces the
    // scaling that DisplayObject would do.
    void setWidth(double width) override { setSize(width, height_); }
    void setHeight(double height) override { setSize(width_, height); }
    /// The width of the track and the thumb.
    double barWidth() const { return barWidth_; }
    void setBarWidth(double width);
    double arrowHeight() const { return arrowHeight_; }
    void setArrowHeight(double height);

    void setScrollProperties(double pageSize, double minPosition, double maxPosition, double pageScrollSize);
    double pageSize() const { return pageSize_; }
    double maxScrollPosition() const { return maxPosition_; }
    double scrollPosition() const { return position_; }
    /// Moves the thumb without an event.
    void setScrollPosition(double position);

private:
    // The bounds are the nominal size, whatever the parts cover.
    Rect contentBounds() const override { return {0, 0, width_, height_}; }
    void layOut();
    void scrollTo(double position);
    void scrollByPage(Point stagePoint);
    void grabThumb();
    void followThumb();
    double thumbTravel() const;

    std::shared_ptr<Box> track_;
    std::shared_ptr<Box> thumb_;
    std::shared_ptr<Shape> upArrow_;
    std::shared_ptr<Shape> downArrow_;
    double width_ = 16;
    double height_ = 100;
    double barWidth_ = 16;
    double arrowHeight_ = 16;
    double pageSize_ = 10;
    double pageScrollSize_ = 10;
    double minPosition_ = 0;
    // Equal to minPosition_ at first, so the range holds the single position 0.
    double maxPosition_ = 0;
    double position_ = 0;

    Listener onUp_{[this] { scrollTo(position_ - 1); }};
    Listener onDown_{[this] { scrollTo(position_ + 1); }};
    // Gets no handler here, unlike its neighbours, whose lambdas need only the bar itself.
    Listener onTrack_;
    Listener onThumb_{[this] { grabThumb(); }};
    Listener onDrag_{[this] { followThumb(); }};
};

}  // namespace platform
