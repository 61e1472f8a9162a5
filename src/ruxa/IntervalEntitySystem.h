#pragma once

#include <cstdint>

#include "ruxa/EntitySystem.h"

namespace ruxa {

/// A system that runs once per elapsed interval, at most once a frame, with or without members.
class IntervalEntitySystem : public EntitySystem {
public:
    int getInterval() const { return interval_; }
    void setInterval(int milliseconds) { interval_ = milliseconds; }
    /// Intervals go on being used up while the system is stopped, so there is no backlog when it resumes.
    void stop() { running_ = false; }
    void resume() { running_ = true; }

protected:
    explicit IntervalEntitySystem(int interval, Aspect aspect = {}) : EntitySystem(aspect), interval_(interval) {}

    bool checkProcessing() override;

private:
    int interval_;
    std::int64_t elapsed_ = 0;
    bool running_ = true;
};

}  // namespace ruxa
