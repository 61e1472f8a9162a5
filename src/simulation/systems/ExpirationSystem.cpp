/*
 * Shortens the life of each enabled bubble by the frame's delta and requests its deletion in the
 * pass in which it expires, while a disabled one keeps its remaining time.
 */
#include "simulation/systems/ExpirationSystem.h"

#include "ruxa/World.h"

namespace velmora {

void ExpirationSystem::processEntities(std::span<ruxa::Entity* const> bubbles) {
    for (ruxa::Entity* bubble : bubbles) {
        Expires& expires = *bubble->getComponent<Expires>();
        if (!expires.enabled) continue;
        expires.reduceLifeTime(world().getDelta());
        if (expires.isExpired()) bubble->deleteMe();
    }
}

}  // namespace velmora
