#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ruxa/Component.h"

namespace platform {
class Sprite;
}

namespace velmora {

/// The library symbol that shows an entity.
struct Asset final : ruxa::Component {
    explicit Asset(std::string_view assetId) : name(assetId) {}

    std::string name;
    /// Made by `AssetManagementSystem`, before any other system meets the entity.
    std::shared_ptr<platform::Sprite> displayObject;
};

}  // namespace velmora
