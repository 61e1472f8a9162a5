#pragma once

#include <string_view>

namespace platform {

class EventDispatcher;

/// The name of a kind of event. It is always a constant, so a view of it never dangles.
using EventType = std::string_view;

/// Something that happened to a dispatcher. Subclasses carry the details.
class Event {
public:
    static constexpr EventType ACTIVATE = "activate";       ///< On the stage, when the focus comes back.
    static constexpr EventType DEACTIVATE = "deactivate";   ///< On the stage, when the focus is lost.
    static constexpr EventType ENTER_FRAME = "enterFrame";  ///< On the stage, once per frame.
    /// On a clip that was asked to show a frame: after the ENTER_FRAME listeners, before the frame is painted.
    static constexpr EventType FRAME_CONSTRUCTED = "frameConstructed";
    static constexpr EventType CHANGE = "change";
    static constexpr EventType COMPLETE = "complete";

    explicit Event(EventType type, bool bubbles = false, bool cancelable = false)
        : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    EventType type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    /// The object it happened to.
    EventDispatcher* target() const { return target_; }
    /// The object whose listeners are being called.
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// Objects further along the route will not hear it.
    void stopPropagation() { stopped_ = true; }
    /// Nor will the remaining listeners of this object.
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }

    /// The event as the subclass that its type implies.
    template <class Kind>
    Kind& as() {
        return dynamic_cast<Kind&>(*this);
    }

private:
    friend class EventDispatcher;

    EventType type_;
    bool bubbles_;
    bool cancelable_;
    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace platform
