/*
 * Keeps listeners sorted by priority and carries an event along a route of dispatchers.
 * dispatchEvent calls notify for the ancestors from the root down, then for the target, then, if
 * the event bubbles, for the ancestors back up. Once the event is stopped, notify returns at its
 * start, so these loops need no check of their own.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace platform {

bool EventDispatcher::Entry::is(EventType otherType, const Listener& listener, bool capture) const {
    // Compares ownership, which works without a lock even when the callback has expired.
    const bool sameOwner = !callback.owner_before(listener.callback_) && !listener.callback_.owner_before(callback);
    return sameOwner && options.capture == capture && type == otherType;
}

void EventDispatcher::addEventListener(EventType type, const Listener& listener, ListenOptions options) {
    const auto same = [&](const Entry& entry) { return entry.is(type, listener, options.capture); };
    // The first registration stands: adding it again with another priority changes nothing.
    if (std::any_of(entries_.begin(), entries_.end(), same)) return;

    std::erase_if(entries_, [](const Entry& entry) { return entry.callback.expired(); });
    const auto lower = [&](const Entry& entry) { return entry.options.priority < options.priority; };
    // Goes in before the first lower priority: 3 lands between 5 and 0, and a second 0 after the
    // first.
    entries_.insert(std::find_if(entries_.begin(), entries_.end(), lower),
                    {type, options, listener.callback_, options.weak ? nullptr : listener.callback_});
}

void EventDispatcher::removeEventListener(EventType type, const Listener& listener, bool capture) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.is(type, listener, capture); });
}

bool EventDispatcher::hasEventListener(EventType type) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.type == type && !entry.callback.expired(); });
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    event.stopped_ = event.stoppedAtOnce_ = false;
    const Route route = eventRoute();
    // Index 0 is the target, so this pass ends at 1. An empty route skips it.
    for (std::size_t i = route.size(); i > 1; --i) route[i - 1]->notify(event, true);
    notify(event, false);
    if (!event.bubbles()) return;
    for (std::size_t i = 1; i < route.size(); ++i) route[i]->notify(event, false);
}

void EventDispatcher::notify(Event& event, bool capture) {
    if (event.stopped_) return;
    std::vector<Entry> snapshot;
    for (const Entry& entry : entries_) {
        if (entry.options.capture == capture && entry.type == event.type()) snapshot.push_back(entry);
    }
    for (const Entry& entry : snapshot) {
        event.currentTarget_ = this;
        // The lock keeps the callback alive while it runs, even if it drops its own listener.
        if (const auto callback = entry.callback.lock()) (*callback)(event);
        if (event.stoppedAtOnce_) return;
    }
}

}  // namespace platform
