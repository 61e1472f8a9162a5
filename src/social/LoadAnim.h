#pragma once

#include "platform/display/Shape.h"
#include "platform/time/Scheduler.h"

namespace velmora {

/// A spinner: a wheel of fading spokes that turns by one spoke at a time.
class LoadAnim final : public platform::Shape {
public:
    explicit LoadAnim(platform::Scheduler& scheduler, platform::Rgb color = 0xFFFFFF);

    /// How far the wheel has turned, in degrees from 0 to 330.
    int offset() const { return offset_; }
    /// Takes the drawing away for good.
    void stopAnim();

private:
    void redraw();

    platform::Rgb color_;
    int offset_ = 0;
    platform::Timer timer_;
};

}  // namespace velmora
