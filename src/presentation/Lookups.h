#pragma once

#include <memory>

#include "constants/Names.h"
#include "platform/display/Sprite.h"
#include "ruxa/World.h"
#include "simulation/components/Asset.h"
#include "simulation/components/Game.h"

namespace velmora {

/// The state stack, which exists from the first frame on.
inline const Game& gameOf(const ruxa::World& world) {
    return *world.findComponent<Game>(Names::GAME);
}

/// The display object of an entity; null when there is no entity, no object, or one that is not a `View`.
template <class View>
std::shared_ptr<View> viewOf(const ruxa::Entity* entity) {
    const Asset* asset = entity ? entity->getComponent<Asset>() : nullptr;
    return asset ? std::dynamic_pointer_cast<View>(asset->displayObject) : nullptr;
}

}  // namespace velmora
