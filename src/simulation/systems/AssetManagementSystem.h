#pragma once

#include "ruxa/EntitySystem.h"

namespace platform {
class SymbolSpace;
}

namespace velmora {

class AssetsLoader;

/// Makes the display object of each entity that gets an `Asset`: an empty sprite when the symbol is unknown.
class AssetManagementSystem final : public ruxa::EntitySystem {
public:
    AssetManagementSystem(const AssetsLoader& loader, const platform::SymbolSpace& symbols);

private:
    void added(ruxa::Entity& entity) override;

    const AssetsLoader& loader_;
    const platform::SymbolSpace& symbols_;
};

}  // namespace velmora
