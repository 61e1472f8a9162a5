#include "util/ListenerHandler.h"

#include <algorithm>
#include <utility>

namespace velmora {

ListenerHandler& ListenerHandler::operator=(ListenerHandler&& other) noexcept {
    unlisten();
    dispatcher_ = std::move(other.dispatcher_);
    records_ = std::exchange(other.records_, {});
    return *this;
}

void ListenerHandler::listen(platform::EventType type, platform::Listener listener, platform::ListenOptions options) {
    const auto previous = std::find_if(records_.begin(), records_.end(), [&](const Record& record) {
        return record.type == type && record.capture == options.capture;
    });
    if (previous != records_.end()) {
        detach(*previous);
        records_.erase(previous);
    }
    if (const auto dispatcher = getDispatcher()) dispatcher->addEventListener(type, listener, options);
    records_.push_back({type, options.capture, std::move(listener)});
}

void ListenerHandler::unlisten() {
    for (const Record& record : std::exchange(records_, {})) detach(record);
}

void ListenerHandler::detach(const Record& record) const {
    if (const auto dispatcher = getDispatcher()) {
        dispatcher->removeEventListener(record.type, record.listener, record.capture);
    }
}

}  // namespace velmora
