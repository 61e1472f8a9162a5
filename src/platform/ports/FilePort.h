#pragma once

#include <functional>
#include <string>

namespace platform {

/// How a load reports: any number of `progress` calls, then `complete` or `failure`. Each may be left empty.
struct LoadCallbacks {
    std::function<void(double bytesLoaded, double bytesTotal)> progress;
    std::function<void(std::string bytes)> complete;
    std::function<void(std::string reason)> failure;
};

/// Reads the game's files.
class FilePort {
public:
    virtual ~FilePort() = default;

    /// `path` is relative to the assets folder and stays inside it. The callbacks, none empty, may come at once or
    /// later.
    virtual void read(const std::string& path, LoadCallbacks callbacks) = 0;
};

}  // namespace platform
