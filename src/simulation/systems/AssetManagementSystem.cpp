/*
 * Fills in an asset's display object when its entity joins the system, so that later users of the
 * component find either the named symbol's instance or an empty sprite.
 */
#include "simulation/systems/AssetManagementSystem.h"

#include "content/AssetsLoader.h"
#include "platform/symbols/SymbolSpace.h"
#include "simulation/components/Asset.h"

namespace velmora {

// Both references are kept and must outlive the system.
AssetManagementSystem::AssetManagementSystem(const AssetsLoader& loader, const platform::SymbolSpace& symbols)
    : EntitySystem(ruxa::aspect<Asset>()), loader_(loader), symbols_(symbols) {}

void AssetManagementSystem::added(ruxa::Entity& entity) {
    Asset& asset = *entity.getComponent<Asset>();
    if (const platform::Symbol symbol = loader_.getSymbol(asset.name)) {
        asset.displayObject = symbols_.instantiate(symbol);
    } else {
        asset.displayObject = std::make_shared<platform::Sprite>();
    }
}

}  // namespace velmora
