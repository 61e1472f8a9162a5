#pragma once

#include <array>
#include <memory>

#include "platform/display/Sprite.h"

namespace velmora {

/// The five display layers.
struct Layers {
    using Layer = std::shared_ptr<platform::Sprite>;

    Layer gameLayer = named("gameLayer");  ///< The decor.
    Layer hudLayer2 = named("hudLayer2");  ///< The activity boxes.
    Layer hudLayer = named("hudLayer");    ///< The category boxes.
    Layer guiLayer = named("guiLayer");    ///< The root screen clip and the dashboard.
    Layer tutoLayer = named("tutoLayer");  ///< The tutorial overlay.

    std::array<Layer, 5> bottomToTop() const { return {gameLayer, hudLayer2, hudLayer, guiLayer, tutoLayer}; }

private:
    static Layer named(const char* name) {
        auto layer = std::make_shared<platform::Sprite>();
        layer->setName(name);
        return layer;
    }
};

}  // namespace velmora
