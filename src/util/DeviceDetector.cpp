#include "util/DeviceDetector.h"

#include "platform/events/PointerEvent.h"
#include "platform/ports/TextPort.h"

namespace velmora {
namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

DeviceDetector::DeviceDetector(const platform::TextPort& text, std::string_view operatingSystemName)
    : device_(text.toLower(operatingSystemName)) {
    for (const std::string_view known : {IPHONE5, IPHONE4, IPHONE, MAC_OS, WINDOWS}) {
        if (contains(device_, known)) {
            device_ = known;
            break;
        }
    }
}

platform::EventType DeviceDetector::eventToListen() const {
    const bool isPhone = contains(device_, IPHONE) || contains(device_, ANDROID);
    return isPhone ? platform::PointerEvent::DOWN : platform::PointerEvent::CLICK;
}

}  // namespace velmora
