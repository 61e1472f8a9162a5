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
    static constexpr double BOX_WIDTH = 158;
    static constexpr double BOX_HEIGHT = 70;
    /// Between two boxes of a column, so that each reads as a box of its own.
    static constexpr double GAP = 4;

    /// The box rests behind its category's box, where `place` stands.
    BoxSlider(std::shared_ptr<Transform> place, platform::Tweener& tweener);

    /// The top of a box shown in that slot; slot 0 is just above the category.
    static double topOfSlot(int slot);
    /// Where the box stands when it is not moved sideways: above its category.
    double homeX() const { return homeX_; }
    /// `shift` moves the box sideways from above its category.
    void show(int slot, double shift = 0);
    /// Slides back, and is hidden on arrival.
    void close();
    /// Goes at once, without sliding.
    void hide();

private:
    struct Spot {
        int slot = 0;
        double shift = 0;
        bool operator==(const Spot&) const = default;
    };

    std::shared_ptr<Transform> place_;
    platform::Tweener& tweener_;
    double homeX_;
    std::optional<Spot> spot_;
};

}  // namespace velmora
