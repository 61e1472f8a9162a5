#include "platform/display/Stage.h"

#include <algorithm>

namespace platform {
namespace {

/// After a stall, timelines lose time rather than rush to catch up.
constexpr double MAX_TIMELINE_BACKLOG_MS = 4 * Stage::TIMELINE_FRAME_MS;
/// A listener may show another frame, which is announced in the next round; one that always does cannot hang the frame.
constexpr int MAX_CONSTRUCTED_ROUNDS = 4;

}  // namespace

void Stage::guard(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        if (!onUncaughtError) throw;
        onUncaughtError(error);
    }
}

void Stage::runFrame(double elapsedMs) {
    timelineMs_ = std::min(timelineMs_ + elapsedMs, MAX_TIMELINE_BACKLOG_MS);
    while (timelineMs_ >= TIMELINE_FRAME_MS) {
        timelineMs_ -= TIMELINE_FRAME_MS;
        advanceTimeline();
    }

    dispatchEvent(Event(Event::ENTER_FRAME));

    for (int round = 0; round < MAX_CONSTRUCTED_ROUNDS && !constructed_.empty(); ++round) {
        for (const auto& clip : std::exchange(constructed_, {})) {
            if (clip->hasEventListener(Event::FRAME_CONSTRUCTED)) clip->dispatchEvent(Event(Event::FRAME_CONSTRUCTED));
        }
    }
}

void Stage::notifyWhenConstructed(std::shared_ptr<DisplayObject> clip) {
    if (std::find(constructed_.begin(), constructed_.end(), clip) == constructed_.end()) {
        constructed_.push_back(std::move(clip));
    }
}

DisplayObject& Stage::objectAt(Point point) {
    DisplayObject* hit = Rect{0, 0, WIDTH, HEIGHT}.contains(point) ? hitTest(point) : nullptr;
    return hit ? *hit : *this;
}

}  // namespace platform
