#pragma once

#include "platform/ports/Canvas.h"
#include "platform/ports/Ports.h"

namespace velmora::desktop {

/// Paints content/icon.svg, which is built into the program.
platform::Pixels paintAppIcon(const platform::Ports& ports);

}  // namespace velmora::desktop
