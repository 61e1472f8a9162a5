#pragma once

#include "ruxa/EntitySystem.h"
#include "simulation/components/Expires.h"

namespace velmora {

/// Counts speech bubbles down in game time and deletes those that run out.
class ExpirationSystem final : public ruxa::EntitySystem {
public:
    ExpirationSystem() : EntitySystem(ruxa::aspect<Expires>()) {}

private:
    void processEntities(std::span<ruxa::Entity* const> bubbles) override;
};

}  // namespace velmora
