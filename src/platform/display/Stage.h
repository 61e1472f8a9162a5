#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {

enum class InputMode { GESTURES, TOUCH_POINTS };

/// The root of the display tree. It dispatches Event::ENTER_FRAME, Event::ACTIVATE and Event::DEACTIVATE.
class Stage final : public Sprite {
public:
    static constexpr double WIDTH = 650;
    static constexpr double HEIGHT = 433;
    static constexpr Rgb BACKGROUND = 0x14284B;
    static constexpr double TIMELINE_FRAME_MS = 1000.0 / 30;

    /// An object that follows the pointer.
    struct Drag {
        std::weak_ptr<DisplayObject> object;
        Point start;  ///< Its position when the drag began.
        Point pointerStart;
        std::optional<Rect> bounds;
    };

    InputMode inputMode = InputMode::GESTURES;
    /// A pressed pointer that drags nothing reports a move once it has gone this far, so that lists step row by row.
    double moveStep = 20;
    Point pointerPosition;
    std::optional<Drag> drag;
    /// Is given what a listener, a timer or a tween has thrown. Without it, the error reaches the back end.
    std::function<void(const std::exception&)> onUncaughtError;

    /// Runs code of the application on behalf of the back end.
    void guard(const std::function<void()>& work);

    /// One frame: timelines advance by the time elapsed, ENTER_FRAME is dispatched, then the FRAME_CONSTRUCTED due.
    void runFrame(double elapsedMs);
    void notifyWhenConstructed(std::shared_ptr<DisplayObject> clip);

    /// The object that a press at that point reaches: the stage itself when nothing else does.
    DisplayObject& objectAt(Point point);

    /// Whether anything may look different since the last call.
    bool takeChanged() { return std::exchange(changed_, false); }

    /// An object that is not on show but soon will be, standing as it will then: its images are made ahead, in frames
    /// with time to spare, so that the frame that shows it need not make them. One at a time; null drops it. It must
    /// not change while it waits.
    void prepare(std::shared_ptr<const DisplayObject> upcoming) { upcoming_ = std::move(upcoming); }
    const std::shared_ptr<const DisplayObject>& upcoming() const { return upcoming_; }

private:
    void invalidate() override { changed_ = true; }

    std::vector<std::shared_ptr<DisplayObject>> constructed_;
    std::shared_ptr<const DisplayObject> upcoming_;
    double timelineMs_ = 0;
    bool changed_ = true;
};

}  // namespace platform
