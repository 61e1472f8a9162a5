#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The window or the page that the game is shown in.
class WindowPort {
public:
    virtual ~WindowPort() = default;

    virtual std::string operatingSystemName() const = 0;
    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual void setHandCursor(bool shown) = 0;
    /// Opens a web address in the browser window of that name. A failure is not reported.
    virtual void openLink(std::string_view url, std::string_view windowName) = 0;
};

}  // namespace platform
