#pragma once

#include <memory>
#include <utility>

#include "ruxa/Component.h"

namespace platform {
class Sprite;
}

namespace velmora {

/// The display layer that receives an entity's display object.
struct Layer final : ruxa::Component {
    explicit Layer(std::shared_ptr<platform::Sprite> layer) : container(std::move(layer)) {}

    std::shared_ptr<platform::Sprite> container;
};

}  // namespace velmora
