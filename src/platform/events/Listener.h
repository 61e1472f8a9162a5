#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/events/Event.h"

namespace platform {

/// A callback with an identity, which its copies share. Keep it as a member of the object that it calls: dispatchers
/// hold it weakly, so it is never called once that object has gone.
///
///     platform::Listener onClose_{[this] { close(); }};
class Listener {
public:
    using Callback = std::function<void(Event&)>;

    /// Takes a function of the event, or of nothing.
    template <class Function>
    requires std::is_invocable_v<Function&, Event&> || std::is_invocable_v<Function&>
    explicit Listener(Function function) {
        if constexpr (std::is_invocable_v<Function&, Event&>) {
            callback_ = std::make_shared<Callback>(std::move(function));
        } else {
            callback_ = std::make_shared<Callback>([call = std::move(function)](Event&) mutable { call(); });
        }
    }

private:
    friend class EventDispatcher;

    std::shared_ptr<Callback> callback_;
};

}  // namespace platform
