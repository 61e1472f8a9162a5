#pragma once

#include <memory>
#include <unordered_map>

#include "ruxa/EntitySystem.h"

namespace platform {
class DisplayObject;
class Sprite;
}  // namespace platform

namespace velmora {

/// Puts each entity's display object into its layer, and copies onto it what has changed in its `Transform`.
class RenderSystem final : public ruxa::EntitySystem {
public:
    RenderSystem();

private:
    /// Remembered, because an entity that leaves may have lost the component that named them.
    struct Placed {
        std::shared_ptr<platform::DisplayObject> object;
        const platform::Sprite* container = nullptr;
    };

    void added(ruxa::Entity& entity) override;
    void removed(ruxa::Entity& entity) override;
    void processEntities(std::span<ruxa::Entity* const> entities) override;

    std::unordered_map<int, Placed> placed_;
};

}  // namespace velmora
