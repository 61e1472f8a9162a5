#pragma once

#include <sys/types.h>

#include <string>

namespace velmora::desktop {

/// An X server with no window manager, on a display of its own, for the life of the object.
class BareXServer {
public:
    /// Throws std::runtime_error when Xvfb cannot be started.
    BareXServer(int width, int height);
    BareXServer(const BareXServer&) = delete;
    BareXServer& operator=(const BareXServer&) = delete;
    ~BareXServer();

    /// Such as ":3", for DISPLAY.
    const std::string& display() const { return display_; }

private:
    pid_t process_ = 0;
    std::string display_;
};

}  // namespace velmora::desktop
