#pragma once

#include <optional>
#include <string_view>

#include "views/viewComponents/ViewComponentBase.h"

namespace velmora {

/// What the boxes of the HUD share: a tinted background, a label, a button and a gauge.
class IActivityBox : public ViewComponentBase {
public:
    /// The sides on which a box has a neighbour, as bits.
    enum Direction : unsigned { NONE = 0, UP = 1, DOWN = 2, LEFT = 4, RIGHT = 8, ALL = UP | DOWN | LEFT | RIGHT };

    void setColor(platform::Rgb color);
    void setLabel(std::string_view label);
    platform::DisplayObject& getButton() const { return child("button"); }
    /// A ratio outside 0 to 1 shows the nearest end.
    void setCompletion(double ratio);
    /// Chooses the background and the reflections that suit these neighbours. Only the first call counts.
    void setOccupiedNeighbors(unsigned directions);

protected:
    std::optional<platform::Rgb> currentColor() const { return currentColor_; }
    virtual void onColorChanged() {}

private:
    std::optional<platform::Rgb> currentColor_;
    bool occupiedNeighborsSet_ = false;
};

/// The box of the energy gauge.
class ActivityEnergyBox final : public IActivityBox {};

}  // namespace velmora
