/*
 * Advances each entity in a straight line along its velocity's angle, by speed times the frame's
 * delta. At a speed of 0.1 and a delta of 20 it covers 2 units: at angle 0 x grows by 2, at a
 * quarter turn y does.
 */
#include "simulation/systems/MovementSystem.h"

#include <cmath>

#include "ruxa/World.h"
#include "simulation/components/Transform.h"
#include "simulation/components/Velocity.h"

namespace velmora {

MovementSystem::MovementSystem() : EntitySystem(ruxa::aspect<Transform, Velocity>()) {}

void MovementSystem::processEntities(std::span<ruxa::Entity* const> entities) {
    for (const ruxa::Entity* entity : entities) {
        const Velocity& velocity = *entity->getComponent<Velocity>();
        const double angle = velocity.getAngleAsRadians();
        const double distance = velocity.getVelocity() * world().getDelta();
        Transform& transform = *entity->getComponent<Transform>();
        transform.setLocation(transform.x() + std::cos(angle) * distance, transform.y() + std::sin(angle) * distance);
    }
}

}  // namespace velmora
