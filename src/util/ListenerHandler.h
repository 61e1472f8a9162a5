#pragma once

#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace velmora {

/// Keeps the listeners added to one source of events, one per type and phase, so that they can be removed together.
/// It holds the source weakly, and removes its listeners when it is destroyed.
class ListenerHandler {
public:
    /// For a display object: `ListenerHandler handler{button.shared()}`.
    explicit ListenerHandler(std::weak_ptr<platform::EventDispatcher> dispatcher)
        : dispatcher_(std::move(dispatcher)) {}
    ListenerHandler(ListenerHandler&&) = default;
    ListenerHandler& operator=(ListenerHandler&& other) noexcept;
    ~ListenerHandler() { unlisten(); }

    /// Null once the source has gone.
    std::shared_ptr<platform::EventDispatcher> getDispatcher() const { return dispatcher_.lock(); }

    /// Replaces the listener of the same type and phase. The handler keeps it alive, so it may be a temporary.
    void listen(platform::EventType type, platform::Listener listener, platform::ListenOptions options = {});
    void unlisten();

private:
    struct Record {
        platform::EventType type;
        bool capture;
        platform::Listener listener;
    };

    void detach(const Record& record) const;

    std::weak_ptr<platform::EventDispatcher> dispatcher_;
    std::vector<Record> records_;
};

}  // namespace velmora
