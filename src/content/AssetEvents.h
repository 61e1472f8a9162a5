#pragma once

#include <functional>
#include <string>

#include "platform/events/Event.h"

namespace velmora {

/// How far the load of one file has come.
struct ProgressEvent final : platform::Event {
    static constexpr platform::EventType PROGRESS = "progress";

    ProgressEvent(double loaded, double total) : Event(PROGRESS), bytesLoaded(loaded), bytesTotal(total) {}

    double bytesLoaded;
    double bytesTotal;  ///< 0 when it is not known.
};

/// A file that is missing or malformed.
struct LoadFailure {
    std::string source;
    std::string reason;  ///< In English, for developers.
    bool required = false;
};

struct LoadFailureEvent final : platform::Event {
    static constexpr platform::EventType FAILED = "loadFailed";

    explicit LoadFailureEvent(LoadFailure what) : Event(FAILED), failure(std::move(what)) {}

    LoadFailure failure;
};

/// Hears how one particular load ends: exactly one of the two is called. The loader holds it weakly, so keep it in a
/// shared_ptr for as long as you care.
struct LoadWaiter {
    std::function<void()> loaded;
    std::function<void(const LoadFailure&)> failed;
};

}  // namespace velmora
