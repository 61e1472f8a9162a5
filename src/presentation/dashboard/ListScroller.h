#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "views/viewComponents/ScrollTrack.h"

namespace velmora {

/// Shows one list in the dashboard's `scrollpan`. A list taller than `myMask` can be dragged, and so can its bar.
class ListScroller final {
public:
    ListScroller(const platform::Sprite& dashboard, platform::Stage& stage);

    /// Replaces the list on show, and starts at its top; null shows none.
    void show(std::shared_ptr<platform::Sprite> list);
    /// To be called when the list may have changed in height.
    void update();

private:
    /// How far the list can move up.
    double range() const;
    void placeThumb();
    void scrollTo(double fraction);
    void startDrag();
    void stopDrag();

    const platform::Sprite& dashboard_;
    ScrollTrack track_;
    std::shared_ptr<platform::Sprite> list_;
    platform::Listener onDown_{[this] { startDrag(); }};
    platform::Listener onMove_{[this] { placeThumb(); }};
    platform::Listener onRelease_{[this] { stopDrag(); }};
};

}  // namespace velmora
