/*
 * Keeps weak references to tasks that their Timers own, so dropping a Timer is enough to cancel
 * its call.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

namespace platform {

Timer Scheduler::after(double delayMs, std::function<void()> call) {
    return start({.due = now_ + delayMs, .call = std::move(call)});
}

Timer Scheduler::every(double periodMs, std::function<void()> call) {
    // At least 1, because a period of 0 marks a single call.
    return start({.due = now_ + periodMs, .period = std::max(periodMs, 1.0), .call = std::move(call)});
}

Timer Scheduler::start(Timer::Task task) {
    Timer timer;
    timer.task_ = std::make_shared<Timer::Task>(std::move(task));
    tasks_.push_back(timer.task_);
    return timer;
}

void Scheduler::advanceTo(double nowMs) {
    now_ = nowMs;
    std::erase_if(tasks_, [](const auto& task) { return task.expired() || task.lock()->finished; });

    // Collected before any call runs, since a call may add to tasks_; what it starts waits for the
    // next advance.
    std::vector<std::weak_ptr<Timer::Task>> due;
    for (const auto& task : tasks_) {
        if (task.lock()->due <= now_) due.push_back(task);
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.lock()->due < b.lock()->due; });

    for (const auto& candidate : due) {
        // The strong reference lets a call drop its own timer.
        const auto task = candidate.lock();
        if (!task) continue;  // An earlier call has stopped it.
        task->finished = task->period == 0;
        task->due += task->period;
        // Missed periods are skipped: due at 100 with period 100, a clock of 350 gives 450 next.
        if (task->due <= now_) task->due = now_ + task->period;
        task->call();
    }
}

}  // namespace platform
