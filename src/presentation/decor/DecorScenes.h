#pragma once

#include <optional>
#include <string>

#include "presentation/decor/SceneAnimator.h"
#include "util/DeviceDetector.h"

namespace velmora {

class ActivitySystem;
class SoundManager;

/// Keeps the decor on a scene of the running activity, and plays that scene's ambience while game time runs.
class DecorScenes final {
public:
    DecorScenes(const ActivitySystem& activities, SoundManager& sounds, platform::Tweener& tweener,
                platform::Random& random)
        : activities_(activities),
          sounds_(sounds),
          random_(random),
          animator_(tweener, random, !DeviceDetector::isMobile()) {}

    /// One frame of game time.
    void play(platform::Clip& decor);
    /// One frame under a window.
    void pause();
    /// Forgets the level.
    void reset();

private:
    void changeScene(platform::Clip& decor, const std::string& label);
    void showScene(platform::Clip& decor, const std::string& label);

    const ActivitySystem& activities_;
    SoundManager& sounds_;
    platform::Random& random_;
    SceneAnimator animator_;
    bool firstScenePending_ = true;
    bool paused_ = false;
    std::optional<int> lastActivityId_;  ///< Empty after a frame in which nothing ran.
    std::string ambience_;               ///< Empty until the scene has settled.
};

}  // namespace velmora
