#pragma once

#include <memory>

#include "platform/time/Scheduler.h"

namespace platform {
class Clip;
}

namespace velmora {

class SoundManager;

/// The dot on the dashboard's button, with its sounds: off, on while there is something new, throbbing for a warning.
class ChecklistBadge final {
public:
    enum State { STATE_NOTHING_TO_NOTICE, STATE_SOME_ACTIVE_EVENTS, STATE_SOME_WARNING_EVENTS };

    static constexpr double WARNING_MS = 3000;

    ChecklistBadge(SoundManager& sounds, platform::Scheduler& scheduler) : sounds_(sounds), scheduler_(scheduler) {}

    /// Takes the drawing on screen, if any. A new one shows the present state at once.
    void attach(const std::shared_ptr<platform::Clip>& drawing);
    /// A warning gives way to STATE_SOME_ACTIVE_EVENTS by itself.
    void setState(State state);
    /// Turns the badge off, and keeps a warning under way from lighting it again.
    void reset();

private:
    void draw();

    SoundManager& sounds_;
    platform::Scheduler& scheduler_;
    State state_ = STATE_NOTHING_TO_NOTICE;
    std::weak_ptr<platform::Clip> drawing_;
    platform::Timer warningTimer_;
};

}  // namespace velmora
