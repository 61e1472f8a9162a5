#pragma once

#include <memory>

#include "platform/events/Listener.h"
#include "presentation/screens/ScreenSetUp.h"
#include "simulation/OncePerPush.h"

namespace platform {
class Clip;
}

namespace velmora {

class AssetsLoader;
class GameLevelSystem;
class GAStatistics;
struct ProgressEvent;

/// The screen flow's share of the way through a level: it wires the tiles of the unlocked levels, moves the loading
/// bar, and reports the result.
class LevelScreens final : public ScreenSetUp {
public:
    LevelScreens(const GameLevelSystem& levels, AssetsLoader& assets, const GAStatistics& statistics);

    void setUp(Gui& gui, const Game& game, ScreenWiring& wiring) override;

private:
    void wireTiles(const Gui& gui, ScreenWiring& wiring) const;
    void showProgress(const ProgressEvent& progress) const;

    const GameLevelSystem& levels_;
    const GAStatistics& statistics_;
    std::weak_ptr<platform::Clip> progressBar_;
    OncePerPush report_;
    platform::Listener onProgress_;
};

}  // namespace velmora
