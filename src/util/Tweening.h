#pragma once

namespace platform {
class DisplayObject;
class Tweener;
}  // namespace platform

namespace velmora {

/// The white glow that draws the player's eye to a box or a button. It has no state of its own: copy it freely.
class Tweening {
public:
    explicit Tweening(platform::Tweener& tweener) : tweener_(&tweener) {}

    /// Grows the glow in 0.2 s. With `yoyo` it pulses for ever; without, it stays lit.
    void tweenTo(platform::DisplayObject& target, bool yoyo = true) const;
    /// Stops all the target's tweens. The glow stays as it is at that moment.
    void killTweensOf(const platform::DisplayObject& target) const;
    /// Stops the tweens and takes the filters away.
    void extinguish(platform::DisplayObject& target) const;
    /// Boxes do not blink: the glow is the only highlight.
    void blinking(platform::DisplayObject& /*target*/, bool /*yoyo*/ = true) const {}

private:
    platform::Tweener* tweener_;
};

}  // namespace velmora
