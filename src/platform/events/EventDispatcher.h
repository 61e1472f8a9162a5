#pragma once

#include <memory>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/Listener.h"

namespace platform {

struct ListenOptions {
    bool capture = false;  ///< Hear events of descendants on their way down, instead of at the target and after.
    int priority = 0;      ///< Higher is called first; equals in the order they were added.
    bool weak = true;      ///< When false, the dispatcher keeps the listener alive.
};

/// A source of events. Dispatch is re-entrant and runs over the listeners as they were when it reached the object.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    /// Adding the same listener twice adds nothing.
    void addEventListener(EventType type, const Listener& listener, ListenOptions options = {});
    /// A temporary would be gone before its first event.
    void addEventListener(EventType, Listener&&, ListenOptions = {}) = delete;
    void removeEventListener(EventType type, const Listener& listener, bool capture = false);
    bool hasEventListener(EventType type) const;

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }

protected:
    using Route = std::vector<std::shared_ptr<EventDispatcher>>;

    /// This object, then its ancestors; empty outside a tree. Holding it keeps them alive during a dispatch.
    virtual Route eventRoute() { return {}; }

private:
    struct Entry {
        EventType type;
        ListenOptions options;
        std::weak_ptr<Listener::Callback> callback;
        std::shared_ptr<Listener::Callback> keptAlive;

        bool is(EventType otherType, const Listener& listener, bool capture) const;
    };

    void notify(Event& event, bool capture);

    std::vector<Entry> entries_;
};

}  // namespace platform
