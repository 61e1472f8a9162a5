/*
 * Turns presses on a drawn scroll bar into fractions from 0 to 1 for the owner's callback. A press
 * on the track starts a drag; while it lasts, the pointer is read from the stage once a frame, and
 * a release seen by the stage ends it. attach must come before the other calls, since it sets the
 * two pointers that they dereference.
 */
#include "views/viewComponents/ScrollTrack.h"

#include <algorithm>
#include <utility>

#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"

namespace velmora {

using platform::Event;
using platform::PointerEvent;

namespace {

/// A pointer that leaves the window never comes up: it only rolls out of the stage.
constexpr platform::EventType RELEASES[] = {PointerEvent::UP, PointerEvent::ROLL_OUT};

}  // namespace

ScrollTrack::ScrollTrack(platform::Stage& stage, std::function<void(double)> onScroll)
    : stage_(stage), onScroll_(std::move(onScroll)) {}

void ScrollTrack::attach(const platform::Sprite& holder) {
    track_ = &holder.child("scrollTrack");
    thumb_ = &holder.child("scrollbar");
    // A press on the thumb has to reach the track, whose listener serves both.
    thumb_->setPointerEnabled(false);
    track_->addEventListener(PointerEvent::DOWN, onDown_);
}

void ScrollTrack::setVisible(bool visible) const {
    track_->setVisible(visible);
    thumb_->setVisible(visible);
}

void ScrollTrack::grab() {
    const platform::Rect thumb = thumb_->boundsOnStage();
    const double offset = stage_.pointerPosition.y - thumb.y;
    // A press on the thumb keeps its grip; one elsewhere takes the thumb by its middle, so a
    // 40-high thumb pressed 50 below its top gets 20.
    gripOffset_ = offset >= 0 && offset <= thumb.height ? offset : thumb.height / 2;
    stage_.addEventListener(Event::ENTER_FRAME, onFrame_);
    for (const auto type : RELEASES) stage_.addEventListener(type, onUp_);
}

void ScrollTrack::follow() const {
    const platform::Rect track = track_->boundsOnStage();
    const double travel = track.height - thumb_->boundsOnStage().height;
    // With a track at 100 of height 200, a thumb of 40 and a grip of 10, a pointer at 180 gives 70
    // / 160, about 0.44. A thumb as tall as the track has no travel, and the test avoids dividing
    // by zero.
    if (travel > 0) onScroll_(std::clamp((stage_.pointerPosition.y - gripOffset_ - track.y) / travel, 0.0, 1.0));
}

void ScrollTrack::release() {
    // Reports the final position first, as the pointer may have moved since the last frame.
    follow();
    stage_.removeEventListener(Event::ENTER_FRAME, onFrame_);
    for (const auto type : RELEASES) stage_.removeEventListener(type, onUp_);
}

}  // namespace velmora
