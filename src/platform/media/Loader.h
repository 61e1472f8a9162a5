#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ports/FilePort.h"

namespace platform {

/// Loads files without blocking. Reports always come later, between frames, never inside the request.
class Loader {
public:
    explicit Loader(FilePort& files) : files_(files) {}

    /// `path` starts with "assets/"; one that leads anywhere else fails. Reports stop when `owner` has gone.
    void load(std::string_view path, std::weak_ptr<void> owner, LoadCallbacks callbacks);

    /// Makes the reports that have come in since the last call.
    void deliver();

private:
    using Reports = std::vector<std::function<void()>>;

    FilePort& files_;
    std::shared_ptr<Reports> reports_ = std::make_shared<Reports>();
};

}  // namespace platform
