#pragma once

#include "platform/events/Event.h"
#include "util/Tweening.h"

namespace platform {
class SymbolSpace;
}

namespace velmora {

/// Tells `symbols` which C++ class backs each view of the menus and the school year. `press` is the buttons' event.
void registerViewClasses(platform::SymbolSpace& symbols, Tweening tweening, platform::EventType press);

}  // namespace velmora
