#pragma once

#include <array>
#include <functional>
#include <map>
#include <string_view>

#include "platform/graphics/Geometry.h"

namespace platform {
class Clip;
class DisplayObject;
class Random;
class Tweener;
}  // namespace platform

namespace velmora {

/// Throws the parts of a decor's scene off the stage, and springs those of the next one into place.
class SceneAnimator final {
public:
    /// With `blurs`, which is for pointer devices, the student and the bubble blur as the scene changes.
    SceneAnimator(platform::Tweener& tweener, platform::Random& random, bool blurs)
        : tweener_(tweener), random_(random), blurs_(blurs) {}

    void animateOut(platform::Clip& decor);
    /// Brings in the scene that the decor shows. `onSettled` is not called if another scene comes before the end.
    void animateIn(platform::Clip& decor, std::function<void()> onSettled);
    /// To be called before another decor is animated.
    void forgetRestPositions() { restPositions_.clear(); }

private:
    static constexpr std::array<std::string_view, 7> MOVING_PARTS = {"skyline", "objet1", "objet2", "objet3",
                                                                     "objet4",  "objet5", "mot"};
    using Positions = std::array<platform::Point, MOVING_PARTS.size()>;

    const Positions& restPositionsOf(const platform::Clip& decor);
    void placeOffStage(platform::DisplayObject& part);
    void blurIn(const platform::Clip& decor);

    platform::Tweener& tweener_;
    platform::Random& random_;
    bool blurs_;
    std::map<int, Positions> restPositions_;  ///< By frame of the decor.
};

}  // namespace velmora
