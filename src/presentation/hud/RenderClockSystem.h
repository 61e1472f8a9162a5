#pragma once

#include "simulation/systems/ClockSystem.h"

namespace velmora {

/// The clock of the HUD's systems, which therefore stand still under every window.
class RenderClockSystem final : public ClockSystem {
public:
    using ClockSystem::ClockSystem;
};

}  // namespace velmora
