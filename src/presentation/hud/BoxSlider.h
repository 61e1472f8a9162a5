#pragma once

#include <memory>
#include <optional>

namespace platform {
class Tweener;
}

namespace velmora {

class Transform;

/// Slides an activity box out from behind its category's box, and back. A box already on its way is left to arrive.
class BoxSlider final {
public:
    static constexpr double BOX_HEIGHT = 70;

    BoxSlider(std::shared_ptr<Transform> place, platform::Tweener& tweener)
        : place_(std::move(place)), tweener_(tweener) {}

    /// Slot 0 is just above the category.
    void show(int slot);
    /// Slides back, and is hidden on arrival.
    void close();
    /// Goes at once, without sliding.
    void hide();

private:
    std::shared_ptr<Transform> place_;
    platform::Tweener& tweener_;
    std::optional<int> slot_;
};

}  // namespace velmora
