#pragma once

#include <string>
#include <string_view>

#include "platform/events/Event.h"

namespace platform {
class TextPort;
}

namespace velmora {

/// Tells from the name of the operating system which event counts as the press of a button.
class DeviceDetector {
public:
    static constexpr std::string_view IPHONE = "iphone";
    static constexpr std::string_view IPHONE4 = "iphone4";
    static constexpr std::string_view IPHONE5 = "iphone5";
    static constexpr std::string_view MAC_OS = "mac os";
    static constexpr std::string_view WINDOWS = "windows";
    static constexpr std::string_view ANDROID = "android";

    DeviceDetector(const platform::TextPort& text, std::string_view operatingSystemName);

    /// One of the names above, or else the system's whole name in lower case.
    const std::string& currentDevice() const { return device_; }
    /// The event that every button listens to: the pointer going down on a phone, a click elsewhere.
    platform::EventType eventToListen() const;
    /// The game runs its touch variant everywhere.
    static constexpr bool isMobile() { return true; }

private:
    std::string device_;
};

}  // namespace velmora
