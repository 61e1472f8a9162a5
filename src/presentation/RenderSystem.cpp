/*
 * Attaches display objects to their layers when entities join and detaches them when they leave.
 * In between, it copies only the flagged parts of each Transform. The map `placed_` links the
 * three by entity id; an entity without a display object never enters it and is skipped.
 */
#include "presentation/RenderSystem.h"

#include <utility>

#include "platform/display/Sprite.h"
#include "simulation/components/Asset.h"
#include "simulation/components/Layer.h"
#include "simulation/components/Transform.h"

namespace velmora {

RenderSystem::RenderSystem() : EntitySystem(ruxa::aspect<Transform, Asset, Layer>()) {}

void RenderSystem::added(ruxa::Entity& entity) {
    const auto& object = entity.getComponent<Asset>()->displayObject;
    if (!object) return;
    platform::Sprite& container = *entity.getComponent<Layer>()->container;
    // An object that already has a parent stays there, but is still recorded so that its transform
    // is copied.
    if (!object->parent()) container.addChild(object);
    placed_[entity.id()] = {object, &container};
}

void RenderSystem::removed(ruxa::Entity& entity) {
    const auto node = placed_.extract(entity.id());
    if (!node) return;
    const Placed& placed = node.mapped();
    // Leaves the object alone if it has since moved to another parent.
    if (placed.object->parent() == placed.container) placed.object->removeFromParent();
}

void RenderSystem::processEntities(std::span<ruxa::Entity* const> entities) {
    for (const ruxa::Entity* entity : entities) {
        const auto found = placed_.find(entity->id());
        Transform* transform = entity->getComponent<Transform>();
        if (found == placed_.end() || !transform) continue;

        platform::DisplayObject& object = *found->second.object;
        // Reads and clears the flag in one go, so each change is copied once.
        if (std::exchange(transform->dirtyPosition, false)) object.setPosition(transform->x(), transform->y());
        if (std::exchange(transform->dirtyRotation, false)) object.setRotation(transform->rotation());
        if (std::exchange(transform->dirtyVisible, false)) object.setVisible(transform->visible());
    }
}

}  // namespace velmora
