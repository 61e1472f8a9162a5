#pragma once

#include <functional>

#include "platform/events/Listener.h"

namespace platform {
class DisplayObject;
class Sprite;
class Stage;
}  // namespace platform

namespace velmora {

/// Makes the drawn scroll bar of a list answer the pointer, as someone with a mouse expects it to.
/// The list keeps placing the thumb: this only tells it how far along the player wants to be.
class ScrollTrack final {
public:
    /// `onScroll` takes 0 for the top of the list and 1 for its end.
    ScrollTrack(platform::Stage& stage, std::function<void(double)> onScroll);

    /// `holder` has the children `scrollTrack` and `scrollbar`, and outlives this.
    void attach(const platform::Sprite& holder);
    void setVisible(bool visible) const;
    platform::DisplayObject& thumb() const { return *thumb_; }

private:
    void grab();
    void follow() const;
    void release();

    platform::Stage& stage_;
    std::function<void(double)> onScroll_;
    platform::DisplayObject* track_ = nullptr;
    platform::DisplayObject* thumb_ = nullptr;
    double gripOffset_ = 0;  ///< From the top of the thumb to the pointer.
    platform::Listener onDown_{[this] { grab(); }};
    platform::Listener onFrame_{[this] { follow(); }};
    platform::Listener onUp_{[this] { release(); }};
};

}  // namespace velmora
