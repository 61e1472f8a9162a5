#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/time/Tweener.h"

/// The properties of a display object that can be tweened. Those of a filter give the object that filter.
namespace platform::tween {

using Property = Tweenable<DisplayObject>;

extern const Property X;
extern const Property Y;
extern const Property SCALE_X;
extern const Property SCALE_Y;
extern const Property ALPHA;
extern const Property BLUR_X;
extern const Property GLOW_ALPHA;
extern const Property GLOW_BLUR_X;
extern const Property GLOW_BLUR_Y;
extern const Property GLOW_STRENGTH;

}  // namespace platform::tween
