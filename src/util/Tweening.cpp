#include "util/Tweening.h"

#include "platform/time/DisplayTweens.h"

namespace velmora {

void Tweening::tweenTo(platform::DisplayObject& target, bool yoyo) const {
    namespace tween = platform::tween;
    constexpr platform::Rgb WHITE = 0xFFFFFF;

    if (platform::Filters filters = target.filters(); filters.glow) {
        filters.glow->color = WHITE;
        target.setFilters(filters);
    }
    tweener_->to(target,
                 {{tween::GLOW_ALPHA, 1}, {tween::GLOW_BLUR_X, 5}, {tween::GLOW_BLUR_Y, 5}, {tween::GLOW_STRENGTH, 4}},
                 {.seconds = 0.2, .repeat = yoyo ? platform::TweenOptions::FOR_EVER : 0, .yoyo = yoyo});
}

void Tweening::killTweensOf(const platform::DisplayObject& target) const {
    tweener_->killTweensOf(target);
}

void Tweening::extinguish(platform::DisplayObject& target) const {
    killTweensOf(target);
    target.clearFilters();
}

}  // namespace velmora
