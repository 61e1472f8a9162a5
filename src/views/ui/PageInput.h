#pragma once

#include "platform/events/Event.h"

namespace velmora {

/// How the player works the admission pages.
struct PageInput {
    platform::EventType press;  ///< The buttons' event.
    bool touch = true;          ///< The touch lists, rather than the ready-made controls.
};

}  // namespace velmora
