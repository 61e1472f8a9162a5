#pragma once

#include "ruxa/EntitySystem.h"

namespace velmora {

/// Moves the entities that have a velocity.
class MovementSystem final : public ruxa::EntitySystem {
public:
    MovementSystem();

private:
    void processEntities(std::span<ruxa::Entity* const> entities) override;
};

}  // namespace velmora
