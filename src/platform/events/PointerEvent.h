#pragma once

#include "platform/events/Event.h"
#include "platform/graphics/Geometry.h"

namespace platform {

/// Input from a mouse or a finger. All kinds bubble, except ROLL_OVER and ROLL_OUT.
class PointerEvent final : public Event {
public:
    static constexpr EventType DOWN = "pointerDown";
    static constexpr EventType UP = "pointerUp";
    static constexpr EventType MOVE = "pointerMove";
    static constexpr EventType CLICK = "click";  ///< Pressed and released on the same object.
    static constexpr EventType OVER = "pointerOver";
    static constexpr EventType OUT = "pointerOut";
    static constexpr EventType ROLL_OVER = "rollOver";  ///< Entered the object, its children counting as part of it.
    static constexpr EventType ROLL_OUT = "rollOut";
    static constexpr EventType TOUCH_BEGIN = "touchBegin";  ///< Only in InputMode::TOUCH_POINTS; a mouse sends it too.
    static constexpr EventType TOUCH_END = "touchEnd";

    explicit PointerEvent(EventType type, Point stagePosition = {}, int touchPointId = 0)
        : Event(type, type != ROLL_OVER && type != ROLL_OUT), position_(stagePosition), touchPointId_(touchPointId) {}

    Point stagePosition() const { return position_; }
    int touchPointId() const { return touchPointId_; }

private:
    Point position_;
    int touchPointId_;
};

}  // namespace platform
