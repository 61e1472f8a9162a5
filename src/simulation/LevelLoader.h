#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/AssetEvents.h"
#include "simulation/EntityFactory.h"

namespace platform {
class TextPort;
}

namespace velmora {

class AssetsLoader;
struct GameLevel;
struct LevelScript;

/// Brings one level at a time into the world: it loads the script, makes its entities, then does the same for the
/// decor.
class LevelLoader final {
public:
    /// How a launch goes: `scriptBuilt` then `ready`, or `failed` in place of either.
    struct Progress {
        std::function<void()> scriptBuilt;
        std::function<void()> ready;
        std::function<void(const LoadFailure&)> failed;
    };

    LevelLoader(ruxa::World& world, EntityFactory& factory, AssetsLoader& assets, const platform::TextPort& text,
                EntityFactory::Container gameLayer);

    void load(const GameLevel& level, Progress progress);
    /// Stops waiting for files, and deletes every entity of the level.
    void unload();

private:
    std::weak_ptr<LoadWaiter> await(void (LevelLoader::*next)());
    void onScriptLoaded();
    void onDecorLoaded();
    void build(const LevelScript& script);

    ruxa::World& world_;
    EntityFactory& factory_;
    AssetsLoader& assets_;
    const platform::TextPort& text_;
    EntityFactory::Container gameLayer_;

    std::string scriptPath_;
    std::string decorPath_;
    std::string decorName_;
    Progress progress_;
    std::shared_ptr<LoadWaiter> waiter_;
};

}  // namespace velmora
