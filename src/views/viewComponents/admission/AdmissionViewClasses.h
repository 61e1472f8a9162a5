#pragma once

#include "platform/events/Event.h"

namespace platform {
class Stage;
class SymbolSpace;
}  // namespace platform

namespace velmora {

struct KVZFormFlags;

/// Tells `symbols` which C++ class backs each view of the admission form. `press` is the buttons' event.
void registerAdmissionViewClasses(platform::SymbolSpace& symbols, platform::Stage& stage, KVZFormFlags& flags,
                                  platform::EventType press);

}  // namespace velmora
