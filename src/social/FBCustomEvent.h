#pragma once

#include "platform/events/Event.h"

namespace velmora {

/// What FBMobileSingleton reports.
struct FBCustomEvent final : platform::Event {
    static constexpr platform::EventType EVENT_SECTION_START = "event_section_start";
    static constexpr platform::EventType EVENT_LOGIN = "event_login";
    static constexpr platform::EventType EVENT_ERROR_LOGIN = "event_error_login";
    static constexpr platform::EventType EVENT_POST_SUCCESS = "event_post_success";
    static constexpr platform::EventType EVENT_POST_ERROR = "event_post_error";
    static constexpr platform::EventType EVENT_LOGOUT = "event_logout";
    static constexpr platform::EventType EVENT_CANCEL = "event_cancel";

    using Event::Event;
};

}  // namespace velmora
