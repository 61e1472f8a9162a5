#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// A call that is due later. Dropping or replacing the timer cancels it, so it never outlives the object it is in.
class Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    bool isRunning() const { return task_ && !task_->finished; }
    void stop() { task_.reset(); }

private:
    friend class Scheduler;

    struct Task {
        double due = 0;
        double period = 0;  ///< 0 for a single call.
        std::function<void()> call;
        bool finished = false;
    };

    std::shared_ptr<Task> task_;
};

/// The millisecond clock, and the timers that run on it between frames.
class Scheduler {
public:
    /// Milliseconds since the application started, as of the current frame.
    double now() const { return now_; }

    /// With a delay of 0, the call comes once the current handler has returned.
    [[nodiscard]] Timer after(double delayMs, std::function<void()> call);
    [[nodiscard]] Timer every(double periodMs, std::function<void()> call);

    /// Sets the clock and makes the calls that are due, earliest first; each timer at most once.
    void advanceTo(double nowMs);

private:
    Timer start(Timer::Task task);

    double now_ = 0;
    std::vector<std::weak_ptr<Timer::Task>> tasks_;
};

}  // namespace platform
