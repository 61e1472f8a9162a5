#pragma once

#include <optional>
#include <string>

#include "presentation/decor/SceneAnimator.h"
#include "util/DeviceDetector.h"

namespace platform {
class Stage;
}  // namespace platform

namespace velmora {

class Activity;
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

    /// One frame of game time. The activity chosen to run next, if any, has its scene made ready ahead of the change.
    void play(platform::Clip& decor, int nextActivityId);
    /// One frame under a window.
    void pause();
    /// Forgets the level, and the scene drawn for the activity chosen next.
    void reset();

private:
    /// A scene drawn for an activity before it runs.
    struct Foreseen {
        int activityId;
        std::string label;
        platform::Stage* stage;  ///< Where a copy of the decor on that scene waits to be made ready; may be null.
    };

    void changeScene(platform::Clip& decor, const std::string& label);
    void showScene(platform::Clip& decor, const std::string& label);
    /// The scene that the activity shows when it starts: the one foreseen for it, or else one drawn now.
    std::string sceneOf(const Activity& activity);
    void foresee(platform::Clip& decor, int activityId);
    void forgetForeseen();

    const ActivitySystem& activities_;
    SoundManager& sounds_;
    platform::Random& random_;
    SceneAnimator animator_;
    bool firstScenePending_ = true;
    bool paused_ = false;
    std::optional<int> lastActivityId_;  ///< Empty after a frame in which nothing ran.
    std::string ambience_;               ///< Empty until the scene has settled.
    std::optional<Foreseen> foreseen_;
};

}  // namespace velmora
