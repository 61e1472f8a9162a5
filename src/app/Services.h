#pragma once

#include <memory>

#include "app/Layers.h"
#include "content/AssetsLoader.h"
#include "content/L10n.h"
#include "content/SoundManager.h"
#include "simulation/KVZFormFlags.h"
#include "simulation/actions/ActionQueue.h"
#include "simulation/components/Game.h"
#include "social/FBI.h"
#include "util/DeviceDetector.h"
#include "util/GAStatistics.h"

namespace velmora {

/// What exists once per application, from its start. Only this folder sees the whole: each system is handed its share.
struct Services {
    /// Starts loading the manifest.
    explicit Services(platform::Runtime& platform);

    platform::Runtime& runtime;
    Layers layers;
    AssetsLoader assets;
    L10n texts;
    SoundManager sounds;
    DeviceDetector device;
    GAStatistics statistics;
    FBI social;
    KVZFormFlags formFlags;
    ActionQueue actions;
    const std::shared_ptr<Game> game = std::make_shared<Game>(Game::MAIN_MENU);
};

}  // namespace velmora
